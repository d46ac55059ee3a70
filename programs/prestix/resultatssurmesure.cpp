/*
 * Reads the custom results file as a flat list of values, groups them five at a time into series,
 * and turns them into sorted table lines for the screen and printer or into CSV rows.
 * litSeriesSurMesure refuses an oversize file, keeps the reading error number, skips series with
 * impossible values and reports any damage in one French notice. classe sorts by group name, then
 * newest first. Both output functions sort through classe, so callers can pass the series in file
 * order.
 */
#include "resultatssurmesure.h"

#include "lecteurs.h"
#include "fichierlignes.h"

#include <QFileInfo>

#include <algorithm>

namespace prestix {
namespace {
constexpr int kValeursParSerie = 5;

// The text is trimmed first, so " 6 " is read as 6; on failure `n` is left untouched.
bool entierEntre(const QString &texte, int min, int max, int &n)
{
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    n = v;
    return true;
}

// The text is cut to the width, then padded with spaces: "Date" at width 10 becomes "Date"
// followed by six spaces.
QString colonne(const QString &texte, int largeur) { return texte.left(largeur).leftJustified(largeur); }
} // namespace

LectureSeries litSeriesSurMesure()
{
    LectureSeries l;
    int err = 0;
    const QString chemin = cadre::lecteurs::chemin(kFichierResultatsSurMesure, &err);
    // The size is checked only when the path resolved; a missing file goes on to litValeurs, which
    // reports it.
    if (!err && QFileInfo(chemin).size() > kTailleMaximumFichier) {
        l.erreur = cadre::erreur::ErreurES;
        l.avis = QStringLiteral("Le fichier « résult.prx » est trop grand (plus de 4 Mo) pour être lu.");
        return l;
    }
    const cadre::Lecture lu = cadre::litValeurs(kFichierResultatsSurMesure);
    l.erreur = lu.erreur;
    if (!lu.ok()) {
        // A file not yet written is not damage: the result is an empty list and no notice.
        if (lu.erreur != cadre::erreur::FichierIntrouvable)
            l.avis = QStringLiteral("Le fichier « résult.prx » n'a pas pu être lu (erreur %1).").arg(lu.erreur);
        return l;
    }
    int illisibles = 0;
    // Integer division drops a trailing partial series; worked: 12 values give 2 series, and the 2
    // values left over bring the "incomplete" notice.
    const qsizetype completes = lu.valeurs.size() / kValeursParSerie;
    for (qsizetype i = 0; i < completes; ++i) {
        const QStringList v = lu.valeurs.mid(i * kValeursParSerie, kValeursParSerie);
        SerieSurMesure s;
        s.eleve = v.at(0);
        s.operation = v.at(1);
        s.date = QDate::fromString(v.at(2).trimmed(), QStringLiteral("dd/MM/yyyy"));
        // The series' place in the file, kept even for series skipped, is used as the last
        // tie-breaker in classe.
        s.ordre = int(i);
        // The date must be exactly dd/MM/yyyy, the seconds 1..999 and the score 0..40; any other
        // series is counted and left out.
        if (s.eleve.isEmpty() || s.operation.isEmpty() || !s.date.isValid() || !entierEntre(v.at(3), 1, 999, s.secondes)
            || !entierEntre(v.at(4), 0, 40, s.score)) {
            ++illisibles;
            continue;
        }
        l.series.append(s);
    }
    QStringList defauts;
    if (illisibles)
        defauts << QStringLiteral("%1 série(s) aux valeurs impossibles laissée(s) de côté").arg(illisibles);
    if (lu.valeurs.size() % kValeursParSerie)
        defauts << QStringLiteral("la dernière série est incomplète");
    if (!defauts.isEmpty())
        l.avis = QStringLiteral("Le fichier « résult.prx » est abîmé : ") + defauts.join(QStringLiteral(" ; "))
                 + QLatin1Char('.');
    return l;
}

QList<SerieSurMesure> classe(QList<SerieSurMesure> series, Classement c)
{
    // Only the group name is compared, then the newer date, then the later place in the file;
    // stable_sort keeps equal series in their given order.
    std::stable_sort(series.begin(), series.end(), [c](const SerieSurMesure &x, const SerieSurMesure &y) {
        const QString &gx = c == Classement::ParEleve ? x.eleve : x.operation;
        const QString &gy = c == Classement::ParEleve ? y.eleve : y.operation;
        if (const int n = QString::localeAwareCompare(gx, gy))
            return n < 0;
        if (x.date != y.date)
            return x.date > y.date;
        return x.ordre > y.ordre;
    });
    return series;
}

QString texteTemps(int secondes) { return QStringLiteral("%1 s").arg(secondes); }

QStringList lignesTableau(const QList<SerieSurMesure> &series, Classement c)
{
    QStringList l;
    const bool parEleve = c == Classement::ParEleve;
    l << (parEleve ? QStringLiteral("RESULTATS DES OPERATIONS SUR MESURE, PAR ELEVE")
                   : QStringLiteral("RESULTATS DES OPERATIONS SUR MESURE, PAR OPERATION"));
    if (series.isEmpty()) {
        l << QStringLiteral("Aucune série d'opération sur mesure n'est enregistrée sur cet ordinateur.");
        return l;
    }
    // Columns as wide as their longest name, so that no name is cut.
    qsizetype largeurEleve = 5, largeurOperation = 9;
    for (const SerieSurMesure &s : series) {
        largeurEleve = std::max(largeurEleve, s.eleve.size());
        largeurOperation = std::max(largeurOperation, s.operation.size());
    }
    const int premiere = int(parEleve ? largeurEleve : largeurOperation);
    const int troisieme = int(parEleve ? largeurOperation : largeurEleve);
    // Fields are separated by two spaces; the score column is five wide, enough for "40/40".
    const auto ligne = [=](const QString &groupe, const QString &date, const QString &autre, const QString &score,
                           const QString &temps) {
        return (colonne(groupe, premiere) + QStringLiteral("  ") + colonne(date, 10) + QStringLiteral("  ")
                + colonne(autre, troisieme) + QStringLiteral("  ") + colonne(score, 5) + QStringLiteral("  ") + temps)
            .trimmed();
    };
    l << ligne(parEleve ? QStringLiteral("Elève") : QStringLiteral("Opération"), QStringLiteral("Date"),
               parEleve ? QStringLiteral("Opération") : QStringLiteral("Elève"), QStringLiteral("Score"),
               QStringLiteral("Temps"));
    QString groupePrecedent;
    // classe is applied here, so the input order does not matter; a group's name shows only on the
    // first line of its run.
    for (const SerieSurMesure &s : classe(series, c)) {
        const QString groupe = parEleve ? s.eleve : s.operation;
        // The name of a group is written on its first line only.
        l << ligne(groupe == groupePrecedent ? QString() : groupe, s.date.toString(QStringLiteral("dd/MM/yyyy")),
                   parEleve ? s.operation : s.eleve, QStringLiteral("%1/40").arg(s.score), texteTemps(s.secondes));
        groupePrecedent = groupe;
    }
    return l;
}

QList<QStringList> lignesCsv(const QList<SerieSurMesure> &series, Classement c)
{
    QList<QStringList> l;
    // The header and the column order are the same for both orders; only the order of the rows
    // follows `c`.
    l << QStringList{QStringLiteral("Élève"), QStringLiteral("Date"), QStringLiteral("Opération"),
                     QStringLiteral("Score sur 40"), QStringLiteral("Temps par calcul (s)")};
    for (const SerieSurMesure &s : classe(series, c))
        l << QStringList{s.eleve, s.date.toString(QStringLiteral("dd/MM/yyyy")), s.operation, QString::number(s.score),
                         QString::number(s.secondes)};
    return l;
}
}
