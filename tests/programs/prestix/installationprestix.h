// The class folder of a PRESTIX page test: the shell emptied, the drill's
// navigation with no page built, draws fixed, pupil LEA at work.
#pragma once

#include "coquille.h"
#include "etatprestix.h"
#include "fakes.h"
#include "hasardfixe.h"
#include "navigation.h"

#include <QWidget>

namespace tests {

inline void preparePrestix(Installation &inst)
{
    cadre::coquille::etat() = {};
    prestix::etatPrestix() = {};
    prestix::installeNavigation();
    cadre::coquille::definitPageAccueil(nullptr);
    cadre::coquille::definitFabrique([](int) -> QWidget * { return nullptr; });
    cadre::plateforme::installe(new HasardFixe(11));
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("systeme.prx", {"13/12/2026", "120"});
    inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
}
}
