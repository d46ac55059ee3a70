#include "listeeleves.h"

#include "fichierlignes.h"
#include "plateforme.h"
#include "enregistrements.h"

namespace resultats {

ListeEleves ChargeListElv()
{
    ListeEleves l;
    const cadre::Lecture lu = cadre::litValeurs(cadre::kFichierListeElv);
    l.erreur = lu.erreur;
    if (!lu.ok())
        return l;
    for (int i = 0; i + 1 < lu.valeurs.size(); i += 2) {
        l.noms.append(lu.valeurs.at(i));
        l.codes.append(lu.valeurs.at(i + 1));
    }
    return l;
}

ListeEleves ChargeListElvAvecMessage()
{
    ListeEleves l = ChargeListElv();
    if (l.erreur == cadre::erreur::FichierIntrouvable)
        cadre::plateforme::messages().montre(QStringLiteral("Aucun résultat n'est encore enregistré."),
                                             QStringLiteral("PAS DE RESULTATS"), cadre::Boutons::OK);
    return l;
}
}
