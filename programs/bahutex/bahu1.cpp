/*
 * Supplies the drawer game's settings to the shell and builds its welcome page: a yellow-bordered
 * frame holding the game's title and subtitle, over the shell's pupil controls. Before the results
 * file is read, the page seeds the random generator from the clock. After a result is read, it
 * turns the stored result into a level and copies it into the shared game state, keeping any
 * higher level reached earlier in the run that could not be saved. The presentation page reads the
 * reached level from that state, and the game page reads the chosen level.
 */
#include "bahu1.h"

#include "controles.h"
#include "echelle.h"
#include "etatbahutex.h"
#include "images.h"
#include "niveaux.h"
#include "plateforme.h"
#include "texte.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace bahutex {

cadre::ParametresProgramme parametresBahutex()
{
    cadre::ParametresProgramme p;
    p.nomProgramme = QStringLiteral("BAHUTEX");
    p.resultatInitial = QStringLiteral("A");
    p.fichierReglages = QStringLiteral("systeme.bhx");
    p.nombreElementsReglages = 9;
    p.elementVersion = 4;
    p.elementsEntiers = {1};
    p.prefixeVersion = QStringLiteral("BAHUTEX - Version du ");
    p.titreAccueil = QStringLiteral("Bahutex - 1 - Accueil");
    p.titreMenuInfos = QStringLiteral("&Informations");
    p.titreMenuQuitter = QStringLiteral("&Quitter BAHUTEX");
    p.etapesZoom = 6;
    p.hautZoom = 1500;
    p.pageTravail = 1;
    p.titreBoutonRester = QStringLiteral("Continuer BAHUTEX");
    p.titreInfos = QStringLiteral("BAHUTEX - Informations");
    // The information text is kept as separate lines, each empty QString giving a blank line, and
    // cadre::lignesCRLF joins them into the one text the shell shows.
    const QStringList lignes = {
        QStringLiteral("  L'BAHUTEX AUX TRESORS"),
        QString(),
        QStringLiteral("     Voici quelques précisions utiles :"),
        QString(),
        QStringLiteral("     1- Il y a 10 niveaux de difficulté. Aux niveaux 1 à 5, le nombre de départ est toujours affiché, alors "),
        QStringLiteral("        qu'aux niveaux 6 à 10, il n'est affiché qu'une fois. Le joueur doit donc le mémoriser et vraiment"),
        QStringLiteral("        calculer de tête. S'il a oublié ce nombre, il peut le demander en cliquant sur AIDE."),
        QString(),
        QStringLiteral("     2- En cas d'erreur, le joueur accumule des points de pénalités. S'il en a trop, un tiroir ouvert se referme."),
        QStringLiteral("        L'importance des pénalités est fonction du niveau."),
        QString(),
        QStringLiteral("     3- Pour mettre un peu de piquant dans ce jeu, il y a une bombe dans un tiroir. On peut éviter d'ouvrir "),
        QStringLiteral("        le tiroir fatal si l'on a la chance d'avoir les bonnes informations à temps. Si le tiroir de la bombe"),
        QStringLiteral("        s'ouvre, rien n'est encore perdu à condition de ne plus faire d'erreur de calcul, sinon ..."),
        QString(),
        QStringLiteral("     4- Un joueur ayant atteint le niveau 5 peut choisir de jouer aux niveaux de 1 à 5. Mais il ne passera "),
        QStringLiteral("        au niveau 6 que s'il réussi le niveau 5."),
        QString(),
        QStringLiteral("     5- Si le joueur dépasse le temps alloué, rien ne se passe. Il peut continuer à ouvrir les tiroirs, mais il ne"),
        QStringLiteral("        pourra pas passer au niveau supérieur."),
        QString(),
    };
    p.texteInfos = cadre::lignesCRLF(lignes);
    return p;
}

Bahu1::Bahu1(QWidget *parent) : cadre::PageAccueil(parent)
{
    setObjectName(QStringLiteral("bahu1"));
    // Blue text on the page, not in its menu bar.
    cadre::couleurs(client(), QColor(), QColor(0x00, 0x00, 0xFF));
    using namespace cadre::controles;

    // Places are in the page's design units, in the order left, top, width, height.
    rectangle(client(), QStringLiteral("shpRectangle"), QColor(0xFF, 0xFF, 0x00), 720, 480, 8295, 2655);
    // Only the border of the rectangle is drawn: 5 units of yellow.
    auto *cadreTitre = client()->findChild<QFrame *>(QStringLiteral("shpRectangle"));
    // The colour given to rectangle is overridden here: with no auto-filled background and a
    // transparent interior, only the border shows around the title.
    cadreTitre->setAutoFillBackground(false);
    cadreTitre->setStyleSheet(QStringLiteral("QFrame#shpRectangle { border: 5px solid #FFFF00; background: transparent; }"));

    auto *titre = etiquette(client(), QStringLiteral("lblTitre1_0"), QStringLiteral("BAHUTEX"), 1560, 720, 6615, 1575);
    cadre::echelle::police(titre, QStringLiteral("Times New Roman"), 72);
    cadre::couleurs(titre, QColor(), QColor(0xFF, 0x00, 0x00));
    titre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *sousTitre = etiquette(client(), QStringLiteral("lblTitre1_1"), QStringLiteral("JEU  DE  CALCUL  MENTAL"), 2040,
                                2520, 5655, 495);
    cadre::echelle::police(sousTitre, QStringLiteral("Times New Roman"), 20.25);
    sousTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    placeMembres(QRect(2880, 3360, 3855, 975), QRect(2880, 3960, 3855, 1935), QRect(8520, 3840, 255, 495),
                 QRect(6720, 5760, 2775, 495));
    definitIcone(imageTitre);
}

void Bahu1::avantLecture()
{
    // The seed is the clock in milliseconds, truncated to 32 bits: at 12.345 s the seed is 12345,
    // so runs started in different milliseconds draw differently.
    cadre::plateforme::hasard().amorce(quint32(cadre::plateforme::horloge().secondes() * 1000.0));
}

// Always returns true. It turns the shell's stored result into a level, may raise it, and
// publishes the level and the result in the game state.
bool Bahu1::apresResultat()
{
    EtatJeu &jeu = etatJeu();
    cadre::EtatCoquille &e = cadre::coquille::etat();
    int atteint = niveauDeResultat(e.resultat);
    // A level reached earlier in this run that could not be stored is kept,
    // and stored now if the results file can be written again.
    if (jeu.niveauNonSauve > atteint) {
        // For example, if the stored result gives level 3 while level 5 was reached unsaved, level
        // 5 is put back into the shell's result and the save is tried again. niveauNonSauve is
        // cleared only when sauveResultat returns 0, so a failed save leaves it in place for the
        // next call.
        atteint = jeu.niveauNonSauve;
        e.resultat = resultatDeNiveau(atteint);
        if (cadre::coquille::sauveResultat() == 0)
            jeu.niveauNonSauve = 0;
    }
    jeu.niveauAtteint = atteint;
    jeu.resultat = e.resultat;
    // A pupil at level 1 gets no level list on the presentation page, so the chosen level is
    // forced to 1 here as well.
    if (atteint == 1)
        jeu.niveauChoisi = 1;
    return true;
}
}
