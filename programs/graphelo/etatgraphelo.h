// State of the dictation program kept for the whole run, shared by its
// pages: the catalogue read at start-up, the choice sets, the chosen text
// and the counts of the text in progress.
#pragma once

#include "catalogue.h"
#include "textes.h"

#include <QList>
#include <QString>

namespace graphelo {

struct EtatGraphelo {
    Donnees donnees;             // "data.grp"
    Ensembles ensembles;         // sets 1 to 70 of the run
    int niveau = 0;              // level index, 0 to 4
    int numeroTexte = 0;         // from 1
    QString cleTexte;            // key of the text in its level file
    QString fichierTexte;        // level text file
    QString titre;               // title shown for the text
    int erreurs = 0;             // wrong picks and wrong keys of the text
    int aides = 0;               // letters given by the aid button
    QList<int> erreursCategorie = QList<int>(71, 0); // wrong picks by set number
    bool abandon = false;        // the text could not be loaded
    int pageInfos = 1;           // information page, 1 to 5
    bool revisionImposee = false; // the imposed revision has been given in this run
    bool resultatNonSauve = false; // the last store failed: the string in memory is newer
    QString resultatEnAttente;   // that string, kept for the next store
    QString messageDonnees;      // what went wrong reading "data.grp", empty when all was read
};

EtatGraphelo &etatGraphelo();

// Sets the counts of a new text back to 0.
void remetCompteursAZero();
}
