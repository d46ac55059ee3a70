/*
 * Converts between reached levels and the one-letter result string, builds the level choice and
 * results texts, and applies the level raise of a won game to the shared EtatJeu. partieGagnee
 * calls monteeNiveau and chooses its message from whether a raise happened, so the chosen and
 * reached levels must be set before it runs. The results page later reads the messageFinal and
 * save flag that it leaves.
 */
#include "niveaux.h"

#include "texte.h"

#include <algorithm>

namespace bahutex {

int niveauDeResultat(const QString &resultat)
{
    if (resultat.isEmpty())
        return 1;
    // Whatever cadre::valeurDe gives is clamped to 1..kNiveauMax, so an out-of-range first
    // character still lands on the nearest valid level.
    return std::clamp(cadre::valeurDe(resultat.at(0), 64), 1, kNiveauMax);
}

QString resultatDeNiveau(int niveau) { return QString(cadre::lettreDe(std::clamp(niveau, 1, kNiveauMax), 64)); }

QString texteChoixNiveau(int atteint)
{
    if (atteint <= 1)
        return QStringLiteral("Tu vas jouer au niveau 1.\n\nSi tu n'as jamais joué,\nlis attentivement la règle du jeu.");
    return QStringLiteral("Tu as atteint le niveau ") + cadre::texteSigne(atteint)
        + QStringLiteral(".\n\nMais tu peux jouer à un niveau inférieur.\nClique 2 fois sur ton choix.");
}

QStringList lignesChoixNiveau(int atteint)
{
    QStringList lignes;
    // One row per level from 1 to atteint; an atteint of 0 or less gives an empty list.
    for (int k = 0; k < atteint; ++k)
        lignes.append(QStringLiteral("      Niveau ") + cadre::texteSigne(k + 1));
    return lignes;
}

QString messageAbandon()
{
    return QStringLiteral("Mais tu as abandonné.\n\nJ'espère que tu ouvriras tous les tiroirs la prochaine fois.");
}

QString messageExplosion()
{
    return QStringLiteral("Tu as fait exploser la bombe.\n\nJ'espère que tu auras plus de chance la prochaine fois.");
}

bool monteeNiveau(EtatJeu &etat, bool dansLeTemps)
{
    // Example: chosen 3, reached 3, in time, so reached becomes 4. A repeat call then has chosen 3
    // below reached 4 and returns false.
    if (!dansLeTemps || etat.niveauChoisi != etat.niveauAtteint || etat.niveauAtteint >= kNiveauMax)
        return false;
    etat.niveauAtteint += 1;
    etat.resultat = resultatDeNiveau(etat.niveauAtteint);
    etat.sauve = 1;
    return true;
}

QString partieGagnee(EtatJeu &etat, bool dansLeTemps)
{
    QString message = QStringLiteral("Tu as ouvert tous les tiroirs. ");
    if (!dansLeTemps) {
        message += QStringLiteral("Mais tu as mis trop de temps. Tu ne pourras donc pas jouer au niveau supérieur.");
    } else if (monteeNiveau(etat, true)) {
        message += QStringLiteral("Bravo ! Tu l'as fait à temps. Tu peux maintenant jouer au niveau ")
            + cadre::texteSigne(etat.niveauAtteint) + QLatin1Char('.');
    } else if (etat.niveauChoisi >= kNiveauMax) {
        message += QStringLiteral("Bravo ! Tu l'as fait à temps, au plus haut niveau du jeu. "
                                  "Tu es un champion du calcul mental !");
    } else {
        message += QStringLiteral("Bravo ! Tu l'as fait à temps. Pour passer au niveau supérieur, "
                                  "réussis de la même façon le niveau ")
            + cadre::texteSigne(etat.niveauAtteint) + QLatin1Char('.');
    }
    etat.messageFinal = message;
    return message;
}

QString texteResultats(int niveauJoue, const QString &messageFinal)
{
    return QStringLiteral("\nTu as joué au niveau ") + cadre::texteSigne(niveauJoue) + QStringLiteral(".\n\n")
        + messageFinal;
}
}
