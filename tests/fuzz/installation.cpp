// Every reader of the installation's files over any bytes: settings,
// active pupil (hard disk and floppy), program catalogue, pupil list, as
// the launcher and the exercise shell read them.
#include "commun.h"

#include "coquille.h"
#include "gestioneleves.h"
#include "listeeleves.h"
#include "accueil.h"
#include "choix.h"
#include "rapport.h"
#include "enregistrements.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &f : {cadre::kFichierSysteme, cadre::kFichierElvActif, cadre::kFichierListeElv,
                             QStringLiteral("depart.fic"), QStringLiteral("a:") + cadre::kFichierElvActif})
        fuzz::ecrit(f, octets);
    // A machine that comes to the folder for the first time.
    QDir(cadre::kDossierPostes).removeRecursively();
    lanceur::litInstallation();
    lanceur::litCatalogue();
    lanceur::litProprietaireDisquette(true);
    resultats::programmesInstalles();
    resultats::ChargeListElv();
    resultats::litEleveDisquette();
    cadre::coquille::litSystemeGen();
    cadre::coquille::litEleveActif();
    return 0;
}
