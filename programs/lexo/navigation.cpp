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
namespace {
template <class Page>
QWidget *charge()
{
    auto *p = new Page;
    p->chargement();
    return p;
}
} // namespace

QWidget *fabriquePage(int code)
{
    if (code == PageAccueil) {
        auto *p = new Lexo1;
        p->chargement();
        return p;
    }
    // A step page needs a chosen theme.
    if (etatLexo().theme < 0)
        return nullptr;
    switch (code) {
    case 2:
        return charge<Lexo2>();
    case 3:
        return charge<Lexo3>();
    case 4:
        return charge<Lexo4>();
    case 5:
        return charge<Lexo5>();
    case 6:
        return charge<Lexo6>();
    case 7:
        return charge<Lexo7>();
    case 8:
        return charge<Lexo8>();
    case 9:
        return charge<Lexo9>();
    default:
        return nullptr;
    }
}

void installeNavigation()
{
    cadre::coquille::definitParametres(parametresLexo());
    cadre::coquille::definitFabrique(fabriquePage);
}
}
