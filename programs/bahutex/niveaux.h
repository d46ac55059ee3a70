// Levels of the drawer game: the result string letter, the level choice
// texts, the level raise at the end of a won game and the results text.
// Plain functions, without widgets.
#pragma once

#include "etatbahutex.h"

#include <QString>
#include <QStringList>

namespace bahutex {

constexpr int kNiveauMax = 10;

// Reached level of a result string: code of its first letter - 64
// ("A" = 1). A string outside "A".."J" gives the nearest valid level.
int niveauDeResultat(const QString &resultat);
// Result string of a reached level.
QString resultatDeNiveau(int niveau);

// Text of lblChoixNiv for a reached level.
QString texteChoixNiveau(int atteint);
// Rows of lstChoixNiv for a reached level ("      Niveau  1" ...).
QStringList lignesChoixNiveau(int atteint);

// Final messages of the game's endings.
QString messageAbandon();
QString messageExplosion();

// Level raise of a won game: when it was won in time, at the reached
// level, below the last level, the reached level goes up by one, the
// result string follows and the save flag is set. Returns true on a raise.
// A second call for the same game changes nothing (the chosen level is then
// below the reached one).
bool monteeNiveau(EtatJeu &etat, bool dansLeTemps);

// A game won: decides the level raise (won in time, at the reached level,
// below the last level), updates the state (reached level, result string,
// save flag) and returns the final message, also stored in messageFinal.
QString partieGagnee(EtatJeu &etat, bool dansLeTemps);

// Text of lblResult on the results page.
QString texteResultats(int niveauJoue, const QString &messageFinal);
}
