/*
 * Connects page codes to page widgets for the cadre::coquille shell. installeNavigation registers
 * the game's parameters and fabriquePage, and ouvrePage hands a code to the shell.
 */
#include "navigation.h"

#include "bahu1.h"
#include "bahu2.h"
#include "bahu3.h"
#include "coquille.h"
#include "resultatsbahutex.h"

namespace bahutex {
namespace {
QWidget *fabriquePage(int code)
{
    switch (code) {
    case PageAccueil:
        return cadre::coquille::pageChargee<Bahu1>();
    case PagePresentation:
        return cadre::coquille::pageChargee<Bahu2>();
    case PageJeu:
        // The play page is built anew with new; the other pages go through pageChargee. An unknown
        // code gives nullptr.
        return new Bahu3;
    case PageResultats:
        return cadre::coquille::pageChargee<ResultatsBahutex>();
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
