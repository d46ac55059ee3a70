/*
 * Builds the teacher's dialog of reading-friendly display settings: one grid row per pupil of
 * elevesDeLaListe, with three check boxes preset from cadre::affichage::litTous. Each row's name
 * and boxes are kept in m_lignes, which cmdOk_Click reads back to build the map passed to
 * cadre::affichage::enregistre. The dialog closes only when that write returns zero; otherwise an
 * error message is shown and the dialog stays open with the boxes as ticked.
 */
#include "pageaffichage.h"

#include "affichage.h"
#include "controles.h"
#include "gestioneleves.h"
#include "fichierlignes.h"
#include "inscrits.h"
#include "plateforme.h"
#include "enregistrements.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lanceur {
namespace {
// The object name is the prefix joined to the pupil's name, such as "chkPolice_" + name, so each
// box can be found by name; the accessible name reads "name : setting".
QCheckBox *choix(QWidget *parent, const QString &objet, const QString &nom, const QString &quoi, bool coche)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(objet + nom);
    c->setAccessibleName(QStringLiteral("%1 : %2").arg(nom, quoi));
    c->setChecked(coche);
    return c;
}

// Column heading: centred text in the label's own font, made bold.
QLabel *entete(QWidget *parent, const QString &texte)
{
    auto *l = new QLabel(texte, parent);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

// Keeps the listed names that nomEleveSur accepts, in list order; a name listed twice is kept
// once, at its first place.
QStringList elevesDeLaListe()
{
    QStringList noms;
    // A name left without its code is offered too.
    for (const QString &nom : cadre::litInscrits().tousLesNoms()) {
        if (nomEleveSur(nom) && !noms.contains(nom))
            noms << nom;
    }
    return noms;
}

PageAffichage::PageAffichage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PageAffichage"));
    setWindowTitle(QStringLiteral("Affichage adapté à la lecture"));
    QFont police = font();
    // Every child widget inherits this font, 1.4 times the default size.
    police.setPointSizeF(police.pointSizeF() * 1.4);
    setFont(police);
    auto *colonne = new QVBoxLayout(this);
    auto *titre = new QLabel(QStringLiteral("Pour chaque élève, l'affichage de ses pages dans le lanceur et les "
                                            "quatre logiciels :"),
                             this);
    titre->setObjectName(QStringLiteral("lblAffichage"));
    titre->setWordWrap(true);
    colonne->addWidget(titre);

    auto *zone = new QScrollArea(this);
    zone->setObjectName(QStringLiteral("scrEleves"));
    zone->setWidgetResizable(true);
    auto *grille = new QWidget(zone);
    auto *g = new QGridLayout(grille);
    const QString quoiPolice = QStringLiteral("police de lecture");
    const QString quoiEspace = QStringLiteral("lettres espacées");
    const QString quoiContraste = QStringLiteral("fort contraste");
    g->addWidget(entete(grille, QStringLiteral("Élève")), 0, 0);
    g->addWidget(entete(grille, QStringLiteral("Police de lecture\n(%1)").arg(cadre::affichage::familleLecture())),
                 0, 1);
    g->addWidget(entete(grille, QStringLiteral("Lettres espacées")), 0, 2);
    g->addWidget(entete(grille, QStringLiteral("Fort contraste")), 0, 3);
    // Read once for all rows; a pupil missing from the map gets a default-built Reglage from
    // value().
    const QMap<QString, cadre::affichage::Reglage> tous = cadre::affichage::litTous();
    const QStringList noms = elevesDeLaListe();
    for (int i = 0; i < noms.size(); ++i) {
        const QString &nom = noms.at(i);
        const cadre::affichage::Reglage r = tous.value(nom);
        auto *lbl = new QLabel(nom, grille);
        lbl->setObjectName(QStringLiteral("lblEleve_") + nom);
        Ligne ligne{nom, choix(grille, QStringLiteral("chkPolice_"), nom, quoiPolice, r.police),
                    choix(grille, QStringLiteral("chkEspacement_"), nom, quoiEspace, r.espacement),
                    choix(grille, QStringLiteral("chkContraste_"), nom, quoiContraste, r.contraste)};
        // Row 0 holds the headings, so pupil i goes to row i + 1.
        g->addWidget(lbl, i + 1, 0);
        g->addWidget(ligne.police, i + 1, 1, Qt::AlignCenter);
        g->addWidget(ligne.espacement, i + 1, 2, Qt::AlignCenter);
        g->addWidget(ligne.contraste, i + 1, 3, Qt::AlignCenter);
        m_lignes << ligne;
    }
    // With no pupil, the message takes row 1 across all four columns.
    if (noms.isEmpty())
        g->addWidget(new QLabel(QStringLiteral("Aucun élève n'est inscrit."), grille), 1, 0, 1, 4);
    // The stretch on the row after the last one keeps the rows packed at the top when the scroll
    // area is taller than the grid.
    g->setRowStretch(noms.size() + 1, 1);
    zone->setWidget(grille);
    colonne->addWidget(zone, 1);

    QPushButton *ok = cadre::controles::rangeeOkAnnuler(this, colonne);
    connect(ok, &QPushButton::clicked, this, &PageAffichage::cmdOk_Click);
    resize(720, 520);
}

void PageAffichage::cmdOk_Click()
{
    // Pupils not on the list (a floppy pupil's) keep theirs.
    QMap<QString, cadre::affichage::Reglage> changes;
    // A later row with the same name would overwrite an earlier one, but elevesDeLaListe gives
    // each name only once.
    for (const Ligne &l : m_lignes)
        changes.insert(l.nom, {l.police->isChecked(), l.espacement->isChecked(), l.contraste->isChecked()});
    // A non-zero code means the write failed: its text is shown and the dialog stays open.
    if (const int err = cadre::affichage::enregistre(changes)) {
        cadre::plateforme::messages().montre(cadre::texteErreurEcriture(err, cadre::affichage::kFichierAffichage),
                                             QStringLiteral("ECRITURE IMPOSSIBLE"), cadre::Boutons::OK);
        return;
    }
    accept();
}
}
