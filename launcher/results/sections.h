// The report section of each program's result string.
#pragma once

#include <QString>

namespace resultats {

// How the building of a section ended.
enum class EchecSection {
    Aucun,         // the section is whole
    FichierAbsent, // a data file of the program is missing
    Interrompue,   // anything else: result string too short, data file cut
                   // short or malformed, title wider than its column, ...
};

struct Section {
    QString texte;      // text to append to the report (partial on failure)
    EchecSection echec = EchecSection::Aucun;
    int erreur = 0;     // system error number of the failure (53, 62, ...)
    QString fichier;    // the data file involved, when there is one
    bool ok() const { return echec == EchecSection::Aucun; }
};

// Builds the section for the program name line `nomProg` (compared exactly)
// and its result string `chaine`. An unknown program gives an empty text.
// When something fails, the text stops where it was and `echec` says why;
// the caller decides what the report does then.
Section construitSection(const QString &nomProg, const QString &chaine);

// Whether `nomProg` is one of the program name lines that have a section.
bool sectionConnue(const QString &nomProg);

// Text of the section for the program name line `nomProg` and its result
// string `chaine`, ready to be appended to the report text (lines joined by
// CR LF). Reads the programs' data files by bare name from the current
// folder. On failure, the part built before it.
QString AjouteSection(const QString &nomProg, const QString &chaine);
}
