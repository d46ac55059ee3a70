/*
 * Links page codes to pages for the shell. installeNavigation hands over the parameters and
 * fabriquePage once at start. The shell then calls fabriquePage with the code that ouvrePage
 * passes on.
 */
#include "navigation.h"

#include "coquille.h"
#include "graphelo1.h"
#include "graphelo2.h"
#include "graphelo3.h"
#include "graphelo4.h"

namespace graphelo {
namespace {
// Pages 0, 1 and 3 come from pageChargee. The work page is built new each time and deleted if its
// text fails to load. Any other code gives null.
QWidget *fabriquePage(int code)
{
    switch (code) {
    case PageAccueil:
        return cadre::coquille::pageChargee<Graphelo1>();
    case PageChoix:
        return cadre::coquille::pageChargee<Graphelo2>();
    case PageTravail: {
        // A text that cannot be loaded closes the page at once: no page.
        auto *p = new Graphelo3;
        if (!p->chargement()) {
            delete p;
            return nullptr;
        }
        return p;
    }
    case PageResultats:
        return cadre::coquille::pageChargee<Graphelo4>();
    default:
        return nullptr;
    }
}
} // namespace

void ouvrePage(int code) { cadre::coquille::ouvrePage(code); }

void installeNavigation()
{
    cadre::coquille::definitParametres(parametresGraphelo());
    cadre::coquille::definitFabrique(fabriquePage);
}
}
