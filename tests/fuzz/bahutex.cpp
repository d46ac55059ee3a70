// The drawer game's readers over any bytes: its settings file "systeme.bhx"
// through the shell, and its result string.
#include "commun.h"

#include "bahu1.h"
#include "coquille.h"
#include "fichierlignes.h"
#include "niveaux.h"
#include "enregistrements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    // The static initializer registers the drawer game's settings only once, on the first input of
    // the process.
    static const bool parametres = [] {
        cadre::coquille::definitParametres(bahutex::parametresBahutex());
        return true;
    }();
    (void)parametres;
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::ecrit(QStringLiteral("systeme.bhx"), octets);
    QString version;
    // The same bytes are read first as the settings file, then as the results file.
    cadre::coquille::litReglages(version);
    fuzz::ecrit(QStringLiteral("PAUL.res"), octets);
    const cadre::ChaineLue lue = cadre::chercheResultat(QStringLiteral("PAUL.res"), QStringLiteral("BAHUTEX"));
    // With no string found, an empty string is passed. The property checked is that any string
    // gives a level from 1 to kNiveauMax.
    const int niveau = bahutex::niveauDeResultat(lue.chaine.value_or(QString()));
    if (niveau < 1 || niveau > bahutex::kNiveauMax)
        fuzz::echec("niveau hors du jeu");
    // Every value cut from the bytes is also read. The result is ignored, so only crashes count
    // here.
    for (const QString &v : cadre::decoupeValeurs(octets))
        bahutex::niveauDeResultat(v);
    return 0;
}
