// The class folder's start-up with its message box: the graphical half of
// classe.h (library cadre), so that console programs use the rest without
// widgets.
#pragma once

#include "classe.h"

namespace cadre::classe {
// Start of every program: resolves the class folder, lays it out when new
// and makes it the current folder. On failure shows a message and returns
// false; the program then ends.
bool entreDansClasse();
}
