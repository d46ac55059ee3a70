/*
 * Repeats a floppy step while it reports the drive not ready and the user confirms the box; any
 * other result, or a refusal, ends the loop with that result.
 */
#include "disquette.h"

#include "lecteurs.h"
#include "plateforme.h"

namespace cadre::disquette {

bool redemande(const Demande &demande)
{
    // With no Annuler button the answer is not read: the pupil can only go on.
    if (!demande.annulable) {
        plateforme::messages().montre(demande.invite, demande.titre, Boutons::OK);
        return true;
    }
    return plateforme::messages().montre(demande.invite, demande.titre, Boutons::OKAnnuler) == Bouton::OK;
}

bool redemande(const QString &invite) { return redemande(Demande{invite}); }

int avecReprise(const Demande &demande, const std::function<int()> &etape)
{
    for (;;) {
        const int err = etape();
        if (err != erreur::DisqueNonPret || !redemande(demande))
            return err;
    }
}

int avecReprise(const QString &invite, const std::function<int()> &etape)
{
    return avecReprise(Demande{invite}, etape);
}
}
