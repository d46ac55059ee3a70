/*
 * One EtatJeu per run, built on the first call and shared by all callers.
 */
#include "etatbahutex.h"

namespace bahutex {
EtatJeu &etatJeu()
{
    static EtatJeu e;
    return e;
}
}
