// The value reader over any bytes: every value read survives a rewrite
// (through the scratch file, as CorrSyst and SauveResult do), and whole
// numbers of any text are read without undefined behaviour.
#include "commun.h"

#include "fichierlignes.h"
#include "enregistrements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList valeurs = cadre::decoupeValeurs(octets);
    if (cadre::decoupeValeurs(cadre::composeValeurs(valeurs)) != valeurs)
        fuzz::echec("une valeur lue change à l'écriture");

    fuzz::ecrit(QStringLiteral("f.res"), octets);
    cadre::LecteurValeurs r(QStringLiteral("f.res"));
    int n = 0;
    while (!r.finFichier()) {
        if (!r.litEntier(n) && r.erreur() != 13)
            fuzz::echec("erreur inattendue de litEntier");
        if (r.erreur())
            break;
    }
    // A rewrite that changes nothing keeps every value.
    if (cadre::CorrSyst(QStringLiteral("f.res"), -1, QString()) != 0)
        fuzz::echec("réécriture refusée");
    if (cadre::litValeurs(QStringLiteral("f.res")).valeurs != valeurs)
        fuzz::echec("une réécriture a changé le fichier");
    return 0;
}
