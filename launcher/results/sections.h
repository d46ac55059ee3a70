// The report section of each program's result string.
#pragma once

#include <QString>

namespace resultats {

// Text of the section for the program name line `nomProg` and its result
// string `chaine`, ready to be appended to the report text (lines joined by
// CR LF). Reads the programs' data files by bare name from the current
// folder.
QString AjouteSection(const QString &nomProg, const QString &chaine);
}
