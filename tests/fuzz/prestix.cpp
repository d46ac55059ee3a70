// The drill's readers over any bytes: "systeme.prx", "operatio.prx" and the
// result string, whose levels always stay within 0 to 10 and which reads
// back the same once written.
#include "commun.h"

#include "fichiersprestix.h"
#include "fichierlignes.h"
#include "regles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::ecrit(QStringLiteral("systeme.prx"), octets);
    qint64 record = 0;
    prestix::litRecord(record);
    fuzz::ecrit(QStringLiteral("operatio.prx"), octets);
    std::optional<prestix::OperationSurMesure> choisie;
    prestix::litOperationChoisie(choisie);

    for (const QString &v : cadre::decoupeValeurs(octets)) {
        const prestix::Progres p = prestix::litProgres(v);
        for (int n : p.niveaux)
            if (n < 0 || n > 10)
                fuzz::echec("niveau hors de 0 à 10");
        const prestix::Progres relu = prestix::litProgres(prestix::chaineResultat(p));
        if (relu.niveaux != p.niveaux || relu.total != p.total)
            fuzz::echec("chaîne de résultat relue autrement");
    }
    return 0;
}
