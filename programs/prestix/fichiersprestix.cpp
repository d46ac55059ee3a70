/*
 * Reads and raises the record held as item 2 of "systeme.prx", reads the selected custom operation
 * from "operatio.prx", and appends custom results. litOperationChoisie walks "operatio.prx" value
 * by value through LecteurOperations, which records in a DefautFichier why reading stopped. Only
 * the selected operation is kept. SauveSysCme does its read and write inside one reecrit callback.
 */
#include "fichiersprestix.h"

#include "lecteurs.h"
#include "fichierlignes.h"
#include "regles.h"
#include "texte.h"

#include <QRegularExpression>

#include <algorithm>

namespace prestix {
namespace {
// Error number of a value that is not what its place asks for.
constexpr int kValeurIllisible = 13;

// The record: a whole number, never beyond the largest total kept (a
// record written before totals were bounded may be larger). What is not a
// number reads 0; the check of the settings file at start tells it.
qint64 nombre(const QStringList &valeurs, int index)
{
    const QString v = valeurs.value(index).trimmed();
    // Only an optional plus sign followed by ASCII digits passes. "-5", "12,5" or a blank value
    // reads 0.
    static const QRegularExpression chiffres(QStringLiteral("^\\+?[0-9]+$"));
    if (!chiffres.match(v).hasMatch())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // A conversion that still fails, such as digits too many for qint64, reads as kTotalMax.
    return ok ? std::min(n, kTotalMax) : kTotalMax;
}
} // namespace

int litRecord(qint64 &record)
{
    const cadre::Lecture l = cadre::litValeurs(kFichierSysteme);
    if (!l.ok())
        return l.erreur;
    // On a read error record is left untouched.
    record = nombre(l.valeurs, 1);
    return cadre::erreur::Aucune;
}

int SauveSysCme(qint64 total, qint64 &recordAvant)
{
    qint64 lu = 0;
    const int err = cadre::reecrit(kFichierSysteme, [total, &lu](const QStringList &valeurs) {
        QStringList nouvelles = valeurs;
        // Pads a file holding only the version text so that index 1 exists. The old record is read
        // from the unpadded values, where it then reads 0.
        while (nouvelles.size() < 2)
            nouvelles.append(QString());
        lu = nombre(valeurs, 1);
        // Example: with a record of 120, a total of 150 writes 150 and recordAvant gets 120; a
        // total of 100 leaves 120.
        nouvelles[1] = QString::number(std::max(lu, total));
        return nouvelles;
    });
    // If reecrit never runs the callback, lu stays 0.
    recordAvant = lu;
    return err;
}

namespace {
// Reads the values of "operatio.prx" one after another and, at the first
// one missing or not a whole number, says what was found.
class LecteurOperations {
public:
    explicit LecteurOperations(cadre::LecteurValeurs &r, cadre::DefautFichier &d) : m_r(r), m_d(d) {}

    bool texte(QString &v, const QString &quoi)
    {
        if (m_r.lit(v))
            return true;
        // A missing value marks the file as cut. Each failure overwrites m_d, so the caller sees
        // the last one.
        m_d.nature = cadre::DefautFichier::Coupe;
        m_d.detail = QStringLiteral("il s'arrête avant %1").arg(quoi);
        return false;
    }

    bool entier(int &n, const QString &quoi)
    {
        QString v;
        if (!texte(v, quoi))
            return false;
        bool ok = false;
        n = v.trimmed().toInt(&ok);
        if (ok)
            return true;
        // A value that is present but not an int marks the content as wrong and quotes what was
        // found.
        m_d.nature = cadre::DefautFichier::Contenu;
        m_d.detail = QStringLiteral("« %1 » se trouve là où est attendu %2").arg(cadre::citation(v), quoi);
        return false;
    }

private:
    cadre::LecteurValeurs &m_r;
    cadre::DefautFichier &m_d;
};

int litChoisie(std::optional<OperationSurMesure> &choisie, cadre::DefautFichier &d)
{
    cadre::LecteurValeurs r(kFichierOperations);
    // A missing file is not an error: no operation is chosen and d is left as it was.
    if (r.erreur() == cadre::erreur::FichierIntrouvable)
        return cadre::erreur::Aucune;
    if (r.erreur()) {
        d = cadre::defautLecture(r.erreur());
        return r.erreur();
    }
    if (r.finFichier()) {
        d.nature = cadre::DefautFichier::Vide;
        return cadre::erreur::LectureApresFin;
    }
    LecteurOperations l(r, d);
    // The reader's own error wins; otherwise the value was unreadable and 13 is returned.
    const auto echec = [&r]() { return r.erreur() ? r.erreur() : kValeurIllisible; };
    int nombreOps = 0, choix = 0;
    if (!l.entier(nombreOps, QStringLiteral("le nombre d'opérations"))
        || !l.entier(choix, QStringLiteral("le numéro de l'opération choisie")))
        return echec();
    // A selection of 0 means none, even when operations are listed.
    if (choix == 0)
        return cadre::erreur::Aucune;
    // Example: 3 operations and a choice of 5 is refused. A negative count shows as 0 in the
    // message.
    if (choix < 0 || choix > nombreOps) {
        d.nature = cadre::DefautFichier::Contenu;
        d.detail = QStringLiteral("l'opération choisie est la n° %1, mais il en décrit %2").arg(choix).arg(std::max(nombreOps, 0));
        return kValeurIllisible;
    }
    // Values only come in sequence, so every operation before the chosen one is parsed just to
    // reach it. Operations after it are never read.
    for (int i = 1; i <= choix; ++i) {
        OperationSurMesure op;
        int calculs = 0;
        const QString laquelle = i == choix ? QStringLiteral("de l'opération choisie (n° %1)").arg(i)
                                            : QStringLiteral("de l'opération n° %1").arg(i);
        if (!l.texte(op.nom, QStringLiteral("le nom ") + laquelle)
            || !l.entier(op.secondes, QStringLiteral("le temps ") + laquelle)
            || !l.entier(calculs, QStringLiteral("le nombre de calculs ") + laquelle))
            return echec();
        for (int k = 0; k < calculs; ++k) {
            Calcul c;
            QString reponse;
            const QString quoi = QStringLiteral("la fin des calculs ") + laquelle;
            // Both values of a calculation are read before it is judged, so a skipped calculation
            // keeps the following values aligned.
            if (!l.texte(c.texte, quoi) || !l.texte(reponse, quoi))
                return echec();
            const std::optional<ReponseLue> lue = VirgPoint(reponse);
            // A calculation whose answer is not a number cannot be judged:
            // it is left out.
            if (!lue || lue->tropPrecise || c.texte.isEmpty())
                continue;
            c.reponse = lue->valeur;
            op.calculs.append(c);
        }
        if (i == choix) {
            // A time of 0 or less becomes 1 second.
            op.secondes = std::max(op.secondes, 1);
            choisie = op;
        }
    }
    return cadre::erreur::Aucune;
}
} // namespace

int litOperationChoisie(std::optional<OperationSurMesure> &choisie, cadre::DefautFichier *defaut)
{
    // Cleared first, so any failure returns with no operation.
    choisie.reset();
    cadre::DefautFichier d;
    const int err = litChoisie(choisie, d);
    // d is copied even on success, where it is as constructed.
    if (defaut)
        *defaut = d;
    return err;
}

int ajouteResultatSurMesure(const QString &eleve, const QString &operation, const QDate &date, int secondes,
                            int score)
{
    // The fields are pupil, operation, date as day/month/four-digit year, time and score.
    return cadre::ajoute(kFichierResultatsSurMesure, {eleve, operation, date.toString(QStringLiteral("dd/MM/yyyy")),
                                                      QString::number(secondes), QString::number(score)});
}
}
