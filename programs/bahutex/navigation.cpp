#include "navigation.h"

#include "bahu1.h"
#include "bahu2.h"
#include "bahu3.h"
#include "coquille.h"
#include "resultats.h"

namespace bahutex {
namespace {
QWidget *fabriquePage(int code)
{
    switch (code) {
    case PageAccueil: {
        auto *p = new Bahu1;
        p->chargement();
        return p;
    }
    case PagePresentation: {
        auto *p = new Bahu2;
        p->chargement();
        return p;
    }
    case PageJeu:
        return new Bahu3;
    case PageResultats: {
        auto *p = new Resultats;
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
    cadre::coquille::definitParametres(parametresBahutex());
    cadre::coquille::definitFabrique(fabriquePage);
}
}
