// --classe: the writer of the class pictures, set by the program that
// draws them (tremplin-resultats-classe).
#include "commande.h"

namespace outil {
namespace {

EcrivainClasse &ecrivainClasse()
{
    static EcrivainClasse e;
    return e;
}
}

void definitEcrivainClasse(EcrivainClasse ecrivain) { ecrivainClasse() = std::move(ecrivain); }

bool demandeClasse(const QStringList &args)
{
    for (const QString &a : args) {
        if (a == QLatin1String("--classe") || a.startsWith(QLatin1String("--classe=")))
            return true;
    }
    return false;
}

int ecritClasse(const QString &fichier, int jours)
{
    if (!ecrivainClasse()) {
        erreur(QStringLiteral("Les dessins de la classe ne peuvent pas être faits par ce programme."));
        return ErreurFichier;
    }
    return ecrivainClasse()(fichier, jours);
}
}
