#include "fichiersprestix.h"

#include "drives.h"
#include "linefile.h"

namespace prestix {
namespace {
qint64 nombre(const QStringList &valeurs, int index)
{
    bool ok = false;
    const qint64 n = valeurs.value(index).trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}
} // namespace

int litRecord(qint64 &record)
{
    const cadre::Lecture l = cadre::litValeurs(kFichierSysteme);
    if (!l.ok())
        return l.erreur;
    record = nombre(l.valeurs, 1);
    return cadre::erreur::Aucune;
}

int SauveSysCme(qint64 total, qint64 &recordAvant)
{
    qint64 lu = 0;
    const int err = cadre::reecrit(kFichierSysteme, [total, &lu](const QStringList &valeurs) {
        QStringList nouvelles = valeurs;
        while (nouvelles.size() < 2)
            nouvelles.append(QString());
        lu = nombre(valeurs, 1);
        nouvelles[1] = QString::number(std::max(lu, total));
        return nouvelles;
    });
    recordAvant = lu;
    return err;
}

int litOperationChoisie(std::optional<OperationSurMesure> &choisie)
{
    choisie.reset();
    cadre::LecteurValeurs r(kFichierOperations);
    if (r.erreur() == cadre::erreur::FichierIntrouvable)
        return cadre::erreur::Aucune;
    int nombreOps = 0, choix = 0;
    if (!r.litEntier(nombreOps) || !r.litEntier(choix))
        return r.erreur();
    if (choix < 1 || choix > nombreOps)
        return cadre::erreur::Aucune;
    for (int i = 1; i <= choix; ++i) {
        OperationSurMesure op;
        int calculs = 0;
        if (!r.lit(op.nom) || !r.litEntier(op.secondes) || !r.litEntier(calculs))
            return r.erreur();
        for (int k = 0; k < calculs; ++k) {
            Calcul c;
            QString reponse;
            if (!r.lit(c.texte) || !r.lit(reponse))
                return r.erreur();
            const std::optional<ReponseLue> lue = VirgPoint(reponse);
            // A calculation whose answer is not a number cannot be judged:
            // it is left out.
            if (!lue || lue->tropPrecise || c.texte.isEmpty())
                continue;
            c.reponse = lue->valeur;
            op.calculs.append(c);
        }
        if (i == choix) {
            op.secondes = std::max(op.secondes, 1);
            choisie = op;
        }
    }
    return cadre::erreur::Aucune;
}

int ajouteResultatSurMesure(const QString &eleve, const QString &operation, const QDate &date, int secondes,
                            int score)
{
    return cadre::ajoute(kFichierResultatsSurMesure, {eleve, operation, date.toString(QStringLiteral("dd/MM/yyyy")),
                                                      QString::number(secondes), QString::number(score)});
}
}
