/*
 * Builds the presentation page of the drawer game. On each load it draws the closed cabinet and
 * offers a start: a single play button while the reached level is at most 1, and otherwise a list
 * of the levels from 1 up to the reached one. Choosing a level, or the rules (level 0), stores
 * that number as the chosen level in the shared game state, closes this page and opens the game
 * page. The game page treats level 0 as the rules walk-through.
 */
#include "bahu2.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatbahutex.h"
#include "images.h"
#include "navigation.h"
#include "niveaux.h"
#include "toile.h"
#include "touches.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace bahutex {

Bahu2::Bahu2(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("bahu2"), QStringLiteral(" Bahutex - 2 - Présentation"));
    cadre::coquille::fondDePage(this);

    picBahutex = new Toile(QColor(0xC0, 0xC0, 0xC0), this);
    picBahutex->setObjectName(QStringLiteral("picBahutex"));
    cadre::echelle::place(picBahutex, 0, 0, kLargeurBahut, kHauteurBahut);
    picTiroir = etiquette(this, QStringLiteral("picTiroir"), QString(), 1440, 6000, 615, 375);
    picTiroir->hide();

    lblTitre = etiquette(this, QStringLiteral("lblTitre"), QString(), 5040, 240, 4335, 1335);
    lblTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(lblTitre, QStringLiteral("MS Sans Serif"), 24, true);

    lblChoixNiv = etiquette(this, QStringLiteral("lblChoixNiv"), QString(), 5040, 1800, 4335, 1095);
    lblChoixNiv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(lblChoixNiv, QStringLiteral("MS Sans Serif"), 9.75);

    // The height of 300 is only a placeholder: chargement sets it again on every load, from the
    // reached level.
    lstChoixNiv = liste(this, QStringLiteral("lstChoixNiv"), 6480, 3120, 1695, 300);
    lstChoixNiv->setAccessibleName(QStringLiteral("Choix du niveau"));
    cadre::echelle::police(lstChoixNiv, QStringLiteral("MS Sans Serif"), 9.75);
    lstChoixNiv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstChoixNiv->hide();
    // Keys reach eventFilter first, so Enter can pick a level and typed characters do not jump
    // through the list.
    lstChoixNiv->installEventFilter(this);
    connect(lstChoixNiv, &QListWidget::itemDoubleClicked, this, &Bahu2::lstChoixNiv_DblClick);

    cmdJeu = bouton(this, QStringLiteral("cmdJeu"), QStringLiteral("Pour  jouer, clique ici. "), 5760, 5400, 3015, 495);
    cmdJeu->hide();
    connect(cmdJeu, &QPushButton::clicked, this, &Bahu2::cmdJeu_Click);
    auto *regle = bouton(this, QStringLiteral("cmdRegle"), QStringLiteral("Règle du jeu"), 5760, 6000, 3015, 495);
    connect(regle, &QPushButton::clicked, this, &Bahu2::cmdRegle_Click);
    auto *retour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("RETOUR"), 120, 6000, 1215, 495);
    connect(retour, &QPushButton::clicked, this, &Bahu2::cmdRetour_Click);
}

void Bahu2::chargement()
{
    cadre::echelle::redimensionne(this, 1);

    // The names of images that fail to load are gathered while the cabinet is drawn, and they are
    // reported together in one call.
    QStringList manquantes;
    picBahutex->efface();
    picBahutex->image(QPoint(0, 0), bahutFerme(&manquantes));
    picTiroir->setPixmap(chargeImage(QStringLiteral("tiroir.bmp")));
    signaleImagesManquantes(manquantes);

    lblTitre->setText(QStringLiteral("L'BAHUTEX\nAUX TRESORS"));
    EtatJeu &jeu = etatJeu();
    lblChoixNiv->setText(texteChoixNiveau(jeu.niveauAtteint));
    // At level 0 or 1 there is nothing to choose from, so the list stays hidden and the button
    // starts level 1.
    if (jeu.niveauAtteint <= 1) {
        cmdJeu->show();
        jeu.niveauChoisi = 1;
        return;
    }
    cmdJeu->hide();
    lstChoixNiv->clear();
    lstChoixNiv->addItems(lignesChoixNiveau(jeu.niveauAtteint));
    const QRect place = cadre::echelle::placeDesign(lstChoixNiv);
    // Each level gets 270 units of height; for example, a reached level of 4 gives 1080 units,
    // four rows with no scroll bar, since the bar is always off.
    cadre::echelle::place(lstChoixNiv, place.x(), place.y(), place.width(), jeu.niveauAtteint * 270);
    lstChoixNiv->show();
}

void Bahu2::joue(int niveau)
{
    // The chosen level is stored before the page is left, so the next page finds it; 0 asks for
    // the rules walk-through.
    etatJeu().niveauChoisi = niveau;
    close();
    ouvrePage(PageJeu);
}

void Bahu2::cmdJeu_Click() { joue(1); }

void Bahu2::cmdRegle_Click() { joue(0); }

void Bahu2::cmdRetour_Click() { close(); }

void Bahu2::lstChoixNiv_DblClick()
{
    // currentRow is -1 when no row is selected, so a double click or Enter on an empty selection
    // does nothing. Row 0 is level 1.
    const int ligne = lstChoixNiv->currentRow();
    if (ligne >= 0)
        joue(ligne + 1);
}

bool Bahu2::eventFilter(QObject *o, QEvent *e)
{
    if (o == lstChoixNiv && e->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(e);
        // Enter acts as a double click on the selected row and is consumed.
        if (cadre::estEntree(touche->key())) {
            lstChoixNiv_DblClick();
            return true;
        }
        // Typed characters are discarded; keys that type nothing (arrows,
        // page keys) still move the selection.
        if (!touche->text().isEmpty() && touche->text().at(0).isPrint())
            return true;
    }
    return QWidget::eventFilter(o, e);
}
}
