// State of the drill shared by its pages for the whole run.
#pragma once

#include "fichiersurmesure.h"
#include "regles.h"

#include <optional>

namespace prestix {

struct EtatPrestix {
    Progres progres;            // read from the result string by the go button
    qint64 record = 0;          // as last read from "systeme.prx"
    std::optional<OperationSurMesure> surMesure; // selected in "operatio.prx"
    cadre::DefautFichier defautOperations; // why "operatio.prx" gave no operation
    ModeTravail mode = ModeTravail::Absent;      // item 3 of "systeme.prx"
    int typeChoisi = 1;         // ready-made type chosen on the grid (1..104)
    bool serieSurMesure = false; // the series is the custom operation's
    int niveauSerie = 1;        // speed level of the series
    int score = 0;              // points of the series
    bool serieFinie = false;    // the series ended (done or exhausted), not abandoned
};

EtatPrestix &etatPrestix();
}
