#include "disquette.h"

#include "lecteurs.h"
#include "plateforme.h"

namespace cadre::disquette {

bool redemande(const QString &invite)
{
    return plateforme::messages().montre(invite, kTitre, Boutons::OKAnnuler) == Bouton::OK;
}

int avecReprise(const QString &invite, const std::function<int()> &etape)
{
    for (;;) {
        const int err = etape();
        if (err != erreur::DisqueNonPret || !redemande(invite))
            return err;
    }
}
}
