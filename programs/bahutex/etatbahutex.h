// State of the drawer game shared by its pages for the whole run.
#pragma once

#include <QString>

namespace bahutex {

struct EtatJeu {
    int niveauChoisi = 0;   // level of the game to play or just played; 0 = rules walk-through
    int niveauAtteint = 1;  // highest level the pupil may play, 1..10
    QString resultat;       // result string: one letter, "A" = level 1
    QString messageFinal;   // how the game ended, written by the play page
    int sauve = 0;          // 1 when a raised level waits to be stored by the results page
    int niveauNonSauve = 0; // raised level that the results file refused, kept for the run
};

EtatJeu &etatJeu();
}
