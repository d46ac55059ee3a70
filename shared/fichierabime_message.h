// The box that tells a file a program cannot use (library cadre; the text
// and the defects are in fichierabime.h, without widgets).
#pragma once

#include "fichierabime.h"

namespace cadre {
// Shows the box of texteFichierAbime() with one OK button.
void montreFichierAbime(const QString &fichier, const QString &programme, const DefautFichier &d,
                        const QString &suite = QString());
}
