// tremplin-resultats --sur-mesure: the results of PRESTIX's custom
// operations ("résult.prx" of the class folder, this machine's hard disk)
// as the table of PRESTIX's protected part, or as CSV rows.
#pragma once

#include "commande.h"

namespace outil {

struct DemandeSurMesure {
    bool parOperation = false; // grouped by operation instead of by pupil
    bool tableau = false;      // CSV
    QString csv;               // CSV file; empty: the standard output
    QString pdf;               // PDF file of the text table
    bool windows1252 = false;
};

// Reads the class folder's "résult.prx" (the current folder) and writes
// the table; `ecritTexte` writes on the standard output. Returns a Sortie.
int sortieSurMesure(const DemandeSurMesure &d, const EcrivainPdf &pdf,
                    const std::function<void(const QString &texte, bool windows1252)> &ecritTexte);
}
