#include "navigation.h"

#include "coquille.h"
#include "graphelo1.h"
#include "graphelo2.h"
#include "graphelo3.h"
#include "graphelo4.h"

namespace graphelo {
namespace {
QWidget *fabriquePage(int code)
{
    switch (code) {
    case PageAccueil: {
        auto *p = new Graphelo1;
        p->chargement();
        return p;
    }
    case PageChoix: {
        auto *p = new Graphelo2;
        p->chargement();
        return p;
    }
    case PageTravail: {
        // A text that cannot be loaded closes the page at once: no page.
        auto *p = new Graphelo3;
        if (!p->chargement()) {
            delete p;
            return nullptr;
        }
        return p;
    }
    case PageResultats: {
        auto *p = new Graphelo4;
        p->chargement();
        return p;
    }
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
