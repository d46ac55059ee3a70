/*
 * Reads the registered pupils with the shared reader, split by values, and the message variant
 * warns in an OK box when the list file is missing.
 */
#include "listeeleves.h"

#include "lecteurs.h"
#include "plateforme.h"

namespace resultats {

ListeEleves ChargeListElv() { return cadre::litInscrits(cadre::Decoupage::Valeurs); }

ListeEleves ChargeListElvAvecMessage()
{
    ListeEleves l = ChargeListElv();
    if (l.erreur == cadre::erreur::FichierIntrouvable)
        cadre::plateforme::messages().montre(QStringLiteral("Aucun résultat n'est encore enregistré."),
                                             QStringLiteral("PAS DE RESULTATS"), cadre::Boutons::OK);
    return l;
}
}
