/*
 * Ties the drill's page codes to the pages it builds and picks the page after the welcome page.
 * installeNavigation hands fabriquePage to the shell, and ouvrePage passes codes to the shell.
 */
#include "navigation.h"

#include "chop.h"
#include "coquille.h"
#include "etatprestix.h"
#include "prestix1.h"
#include "resultatsprestix.h"
#include "travail.h"

namespace prestix {
namespace {
QWidget *fabriquePage(int code)
{
    switch (code) {
    case PageAccueil:
        return cadre::coquille::pageChargee<Prestix1>();
    case PageChoix:
        return new ChOp;
    case PageTravail:
        return new Travail;
    case PageResultats:
        return cadre::coquille::pageChargee<ResultatsPrestix>();
    default:
        // An unknown code builds no page.
        return nullptr;
    }
}
} // namespace

void ouvrePage(int code) { cadre::coquille::ouvrePage(code); }

void ouvreTravailSuivant()
{
    EtatPrestix &e = etatPrestix();
    // Stored in the shared state before the page opens: true only when the custom operation is
    // offered alone, which skips the grid.
    e.serieSurMesure = offre(e.mode, e.surMesure.has_value()) == Offre::SurMesureSeule;
    ouvrePage(e.serieSurMesure ? PageTravail : PageChoix);
}

void installeNavigation()
{
    cadre::coquille::definitParametres(parametresPrestix());
    cadre::coquille::definitFabrique(fabriquePage);
}
}
