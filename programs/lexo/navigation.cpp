/*
 * Turns a page code into a built page for the shell and registers that builder, with the program's
 * parameters, with the shell.
 */
#include "navigation.h"

#include "coquille.h"
#include "etatlexo.h"
#include "lexo1.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lexo4.h"
#include "lexo5.h"
#include "lexo6.h"
#include "lexo7.h"
#include "lexo8.h"
#include "lexo9.h"

namespace lexo {
// Only the welcome code is built without a chosen theme; codes 2 to 9 need etatLexo().theme of 0
// or more, and any other code gives nullptr, which is how a step page is refused before a theme is
// picked.
QWidget *fabriquePage(int code)
{
    using cadre::coquille::pageChargee;
    if (code == PageAccueil)
        return pageChargee<Lexo1>();
    // A step page needs a chosen theme.
    if (etatLexo().theme < 0)
        return nullptr;
    switch (code) {
    case 2:
        return pageChargee<Lexo2>();
    case 3:
        return pageChargee<Lexo3>();
    case 4:
        return pageChargee<Lexo4>();
    case 5:
        return pageChargee<Lexo5>();
    case 6:
        return pageChargee<Lexo6>();
    case 7:
        return pageChargee<Lexo7>();
    case 8:
        return pageChargee<Lexo8>();
    case 9:
        return pageChargee<Lexo9>();
    default:
        return nullptr;
    }
}

void installeNavigation()
{
    // The parameters are handed over before the builder, so the shell has them by the time it asks
    // for a first page.
    cadre::coquille::definitParametres(parametresLexo());
    cadre::coquille::definitFabrique(fabriquePage);
}
}
