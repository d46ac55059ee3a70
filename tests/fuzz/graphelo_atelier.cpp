// The workshop's import of a teacher's text file over any bytes: a file
// accepted is sound (the program's reader reads each of its texts), is
// exported and imported again byte for byte, and is written only under the
// fixed names of the class folder; the pupil's section string of the
// teacher's texts reads back the same once written.
#include "commun.h"

#include "depotmaitre.h"
#include "textes.h"
#include "textesmaitre.h"

#include <QDir>
#include <QFile>

namespace {
const textes::Referentiel &referentiel()
{
    static const textes::Referentiel r = [] {
        textes::Referentiel x;
        QFile f(QStringLiteral(GRAPHELO_SOURCES_DIR "/ensembles.txt"));
        f.open(QIODevice::ReadOnly);
        QList<textes::Erreur> e;
        x.ensembles = textes::litEnsembles(QString::fromUtf8(f.readAll()), QStringLiteral("ensembles.txt"), e);
        return x;
    }();
    return r;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    const textes::Import im = textes::litImport(octets, {}, referentiel(), {false, false});
    if (im.ok()) {
        const QByteArray exporte = textes::exporte(im.blocs);
        const textes::Import relu = textes::litImport(exporte, {}, referentiel(), {false, false});
        if (!relu.ok() || textes::exporte(relu.blocs) != exporte)
            fuzz::echec("texte exporté relu autrement");
        const QStringList avant = QDir::current().entryList(QDir::Files | QDir::Hidden);
        QString message;
        if (textes::enregistreDicteesMaitre(im.blocs, referentiel().ensembles, message) != 0)
            fuzz::echec("texte accepté mais non enregistré");
        for (const QString &f : QDir::current().entryList(QDir::Files | QDir::Hidden))
            if (!avant.contains(f) && f != graphelo::kFichierSourcesMaitre && f != graphelo::kFichierTextesMaitre
                && f != graphelo::kFichierTitresMaitre)
                fuzz::echec("fichier inattendu écrit");
        const graphelo::LectureTitres titres = graphelo::litTitresMaitre();
        if (titres.titres.size() != im.blocs.size())
            fuzz::echec("titres relus autrement");
        for (const QString &t : titres.titres)
            if (!graphelo::litTexte(graphelo::kFichierTextesMaitre, t).ok())
                fuzz::echec("texte accepté illisible par GRAPHELO");
    } else if (im.messages.isEmpty() && !octets.isEmpty() && !im.blocs.isEmpty()) {
        fuzz::echec("refus sans raison");
    }
    const QString suivi = QString::fromLatin1(octets.left(2000));
    const QString ecrit = graphelo::ecritSuivi(graphelo::litSuivi(suivi));
    if (graphelo::ecritSuivi(graphelo::litSuivi(ecrit)) != ecrit)
        fuzz::echec("suivi relu autrement");
    return 0;
}
