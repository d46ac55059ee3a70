// The teacher's side of the drill's custom operations over any bytes:
// "operatio.prx" read whole (counts and selection in range, every setting
// kept one that can be played, written back and read the same) and
// "résult.prx" (scores 0 to 40, valid dates) shown as the results table.
#include "commun.h"

#include "fichiersurmesure.h"
#include "resultatssurmesure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::ecrit(QStringLiteral("operatio.prx"), octets);
    prestix::FichierOperations f;
    const prestix::LectureOperations l = prestix::litOperations(f);
    if (f.operations.size() > prestix::kOperationsMaximum || f.choisie < 0 || f.choisie > f.operations.size())
        fuzz::echec("nombre d'opérations ou choix hors des bornes");
    for (const prestix::OperationEnregistree &e : f.operations)
        if (e.reglage && !prestix::refusReglage(*e.reglage).isEmpty())
            fuzz::echec("réglage impossible gardé");
    if (!l.erreur && l.avis.isEmpty()) {
        if (prestix::ecritOperations(f) != 0)
            fuzz::echec("réécriture refusée");
        prestix::FichierOperations relu;
        const prestix::LectureOperations l2 = prestix::litOperations(relu);
        if (l2.erreur || !l2.avis.isEmpty() || relu.operations.size() != f.operations.size()
            || relu.choisie != f.choisie)
            fuzz::echec("opérations relues autrement");
        for (qsizetype i = 0; i < f.operations.size(); ++i)
            if (relu.operations.at(i).reglage != f.operations.at(i).reglage
                || relu.operations.at(i).operation.calculs.size() != f.operations.at(i).operation.calculs.size())
                fuzz::echec("opération relue autrement");
    }

    fuzz::ecrit(QStringLiteral("r\u00E9sult.prx"), octets);
    const prestix::LectureSeries s = prestix::litSeriesSurMesure();
    for (const prestix::SerieSurMesure &serie : s.series)
        if (serie.score < 0 || serie.score > 40 || !serie.date.isValid() || serie.eleve.isEmpty())
            fuzz::echec("série impossible gardée");
    for (prestix::Classement c : {prestix::Classement::ParEleve, prestix::Classement::ParOperation})
        if (prestix::lignesTableau(s.series, c).size() < 2 || prestix::lignesCsv(s.series, c).size() != s.series.size() + 1)
            fuzz::echec("tableau incomplet");
    return 0;
}
