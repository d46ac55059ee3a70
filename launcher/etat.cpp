/*
 * One launcher state, created on first call and shared by every page.
 */
#include "etat.h"

namespace lanceur {
Etat &etat()
{
    static Etat e;
    return e;
}

void reinitialiseEtat() { etat() = Etat{}; }
}
