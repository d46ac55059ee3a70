/*
 * Holds the run's single shared dictation state and resets a text's counters.
 */
#include "etatgraphelo.h"

namespace graphelo {

EtatGraphelo &etatGraphelo()
{
    static EtatGraphelo e;
    return e;
}

void remetCompteursAZero()
{
    EtatGraphelo &e = etatGraphelo();
    e.erreurs = 0;
    e.aides = 0;
    e.erreursCategorie = QList<int>(71, 0);
}
}
