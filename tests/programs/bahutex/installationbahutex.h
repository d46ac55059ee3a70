// The class folder of a drawer game test: the shell emptied, the game's
// navigation, pupil LEA at work with a result already saved.
#pragma once

#include "coquille.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "navigation.h"

#include <QWidget>

namespace tests {

inline void prepareBahutex(Installation &inst)
{
    cadre::coquille::etat() = {};
    bahutex::etatJeu() = {};
    bahutex::installeNavigation();
    cadre::coquille::definitPageAccueil(nullptr);
    cadre::coquille::definitFabrique([](int) -> QWidget * { return nullptr; });
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("systeme.bhx", {"1", "BAHUTEX", "JEU", "13/12/2026", "10", "24", "0", "0", "0"});
    inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
    inst.ecritValeurs("LEA.res", {"RESULT\u00A3", "BAHUTEX", "C"});
}
}
