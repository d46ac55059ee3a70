/*
 * Reads and rewrites the section GRAPHELO-MAITRE of the pupil's results file named in the shell
 * state. The store's lambda rereads the section on each call, merges one entry through noteSuivi,
 * then either adds the section or rewrites it.
 */
#include "travailmaitre.h"

#include "coquille.h"
#include "lecteurs.h"
#include "enregistrements.h"

namespace graphelo {

QString litSuiviEleve()
{
    const cadre::EtatCoquille &e = cadre::coquille::etat();
    if (e.fichierRes.isEmpty())
        return {};
    return cadre::chercheResultat(e.fichierRes, kProgrammeMaitre).chaine.value_or(QString());
}

bool stockeSuiviMaitre(const SuiviMaitre &s)
{
    const cadre::EtatCoquille &e = cadre::coquille::etat();
    auto sauve = [&]() {
        const cadre::ChaineLue lue = cadre::chercheResultat(e.fichierRes, kProgrammeMaitre);
        if (lue.erreur && lue.erreur != cadre::erreur::FichierIntrouvable)
            return lue.erreur;
        QString chaine = lue.chaine.value_or(QString());
        noteSuivi(chaine, s);
        // No string read means no section yet, or no file, so the section is appended rather than
        // rewritten.
        if (!lue.chaine)
            return cadre::ajouteSection(e.fichierRes, kProgrammeMaitre, chaine);
        return cadre::SauveResult(e.prefixeRes, e.fichierRes, kProgrammeMaitre, chaine);
    };
    return cadre::coquille::sauveAvecReprise(sauve, QStringLiteral("Ton travail")) == 0;
}
}
