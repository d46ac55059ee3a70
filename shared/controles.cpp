/*
 * Builds standard Qt widgets as children of `parent`, gives each one its object name and places it
 * with echelle::place from design coordinates. Every builder returns the new widget, and its Qt
 * parent owns it. rectangle gives a plain frame its colour, bordure adds a one-pixel box to an
 * existing label, and rangeeOkAnnuler appends the closing button row of a dialog to a layout the
 * caller already has.
 */
#include "controles.h"

#include "echelle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace cadre::controles {

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, int gauche, int haut,
                  int largeur, int hauteur)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    // Word wrap with top-left alignment lets text of several lines flow down inside the given
    // rectangle instead of being centred on one line.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    echelle::place(l, gauche, haut, largeur, hauteur);
    return l;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, int gauche, int haut,
                    int largeur, int hauteur)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    echelle::place(b, gauche, haut, largeur, hauteur);
    return b;
}

QLineEdit *zoneTexte(QWidget *parent, const QString &nom, int gauche, int haut, int largeur, int hauteur)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(nom);
    echelle::place(t, gauche, haut, largeur, hauteur);
    return t;
}

QListWidget *liste(QWidget *parent, const QString &nom, int gauche, int haut, int largeur, int hauteur)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(nom);
    echelle::place(l, gauche, haut, largeur, hauteur);
    return l;
}

QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre, int gauche, int haut,
                 int largeur, int hauteur)
{
    auto *g = new QGroupBox(titre, parent);
    g->setObjectName(nom);
    echelle::place(g, gauche, haut, largeur, hauteur);
    return g;
}

QFrame *rectangle(QWidget *parent, const QString &nom, const QColor &couleur, int gauche, int haut,
                  int largeur, int hauteur)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nom);
    // No frame shape, so nothing but the colour given to couleurs shows.
    f->setFrameShape(QFrame::NoFrame);
    // The same colour is passed for both arguments of couleurs.
    couleurs(f, couleur, couleur);
    echelle::place(f, gauche, haut, largeur, hauteur);
    return f;
}

void bordure(QLabel *l)
{
    // A box one pixel wide; the label's size and text are left as they were.
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
}
QPushButton *rangeeOkAnnuler(QDialog *d, QBoxLayout *colonne)
{
    // The row layout has no parent until addLayout below puts it into `colonne`.
    auto *boutons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setObjectName(QStringLiteral("cmdOk"));
    // setDefault makes OK the button that Enter presses in the dialog.
    ok->setDefault(true);
    auto *annuler = new QPushButton(QStringLiteral("Annuler"), d);
    annuler->setObjectName(QStringLiteral("cmdAnnuler"));
    // Without this, Annuler could become the Enter target whenever it has the focus.
    annuler->setAutoDefault(false);
    boutons->addStretch();
    boutons->addWidget(ok);
    boutons->addWidget(annuler);
    colonne->addLayout(boutons);
    // Only Annuler is wired here; OK is returned unconnected, so the caller attaches its own
    // accept work to it.
    QObject::connect(annuler, &QPushButton::clicked, d, &QDialog::reject);
    return ok;
}
}
