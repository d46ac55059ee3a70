/*
 * Gives the single EtatPrestix that every page shares, created on first use.
 */
#include "etatprestix.h"

namespace prestix {
EtatPrestix &etatPrestix()
{
    static EtatPrestix e;
    return e;
}
}
