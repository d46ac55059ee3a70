/*
 * Builds the results page's labels and end-of-work frame. On each load it writes the level played
 * with its final message and, when the game set the save flag, stores the result string through
 * the shell. The flag is cleared after every load, so a raised level is stored at most once per
 * game. A failed store is remembered in niveauNonSauve.
 */
#include "resultatsbahutex.h"

#include "controles.h"
#include "coquille.h"
#include "coquillefintravail.h"
#include "lecteurs.h"
#include "echelle.h"
#include "etatbahutex.h"
#include "niveaux.h"
#include "plateforme.h"

#include <QLabel>

namespace bahutex {

ResultatsBahutex::ResultatsBahutex(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("Resultats"), QStringLiteral("BAHUTEX - Résultats"));
    cadre::coquille::fondDePage(this);

    const QColor cyan(0x00, 0xFF, 0xFF);
    auto *titre = etiquette(this, QStringLiteral("lblTitre"), QStringLiteral("RESULTATS "), 2520, 360, 4815, 855);
    cadre::couleurs(titre, cyan, QColor());
    titre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(titre, QStringLiteral("Times New Roman"), 36, true);

    auto *resultat = etiquette(this, QStringLiteral("lblResult"), QString(), 120, 1680, 9375, 2175);
    cadre::couleurs(resultat, cyan, QColor());
    resultat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(resultat, QStringLiteral("MS Sans Serif"), 12);

    new cadre::CadreFinTravail(this, {QRect(2160, 4200, 5535, 1575), QRect(120, 360, 2055, 375),
                                      QRect(2280, 360, 3135, 360), QRect(1440, 960, 2775, 375)});
}

void ResultatsBahutex::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    EtatJeu &jeu = etatJeu();
    // Reads niveauChoisi and messageFinal as the game left them, so both must be set before the
    // page is loaded.
    findChild<QLabel *>(QStringLiteral("lblResult"))->setText(texteResultats(jeu.niveauChoisi, jeu.messageFinal));
    if (jeu.sauve == 1)
        sauveNiveau();
    // Cleared even when storing failed, so reloading the page does not try again; the failure is
    // kept in niveauNonSauve instead.
    jeu.sauve = 0;
}

void ResultatsBahutex::sauveNiveau()
{
    EtatJeu &jeu = etatJeu();
    cadre::EtatCoquille &e = cadre::coquille::etat();
    // The shell's result is set first, because the store below takes no argument and writes from
    // the shell's state.
    e.resultat = jeu.resultat;
    const int err = cadre::coquille::sauveAvecReprise([]() { return cadre::coquille::sauveResultat(); },
                                                      QStringLiteral("Ton nouveau niveau"));
    // Not stored: the level stays reached for the rest of the run and is
    // stored at the next reading of the results file that succeeds.
    jeu.niveauNonSauve = err ? jeu.niveauAtteint : 0;
}
}
