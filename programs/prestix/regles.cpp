/*
 * Implements the drill's rules as free functions with no shared state. They cover the level
 * played, the time allowed, the points of a calculation, adding a series to the capped total,
 * reading and writing the pupil's result string, judging one typed answer, and the status and
 * results texts. litProgres and chaineResultat are the two directions of the result string, and
 * both keep levels in 0..kNiveauMax and the total within kTotalMax. AnalyseRep reads the answer
 * with VirgPoint and prints decimals with PoinVirg. apprecie turns a series score into phrases and
 * the level for the next series.
 */
#include "regles.h"

#include "texte.h"

#include <QRegularExpression>

#include <algorithm>

namespace prestix {

int niveauJoue(int niveau) { return std::clamp(niveau, 1, kNiveauMax); }

// Worked: adjustment 0 at level 1 gives 19 seconds, and at level 10 gives 1, raised to 3;
// adjustment 5 at level 1 gives 24, cut to 20.
int tempsAccorde(int ajustement, int niveau) { return std::clamp(ajustement + 21 - 2 * niveau, 3, 20); }

// Integer halving makes pairs of times share a level: 6 and 7 seconds both give 8, and 19 gives 2,
// so 4..19 seconds map to 2..9.
int niveauSurMesure(int secondes)
{
    if (secondes <= 3)
        return 10;
    if (secondes >= 20)
        return 1;
    return 11 - secondes / 2;
}

// First answer in time 4, late 3; second answer in time 2, late 1; any other try number gives 0,
// and the `p &&` test keeps that 0 from going negative.
int points(int essai, bool aTemps)
{
    int p = 0;
    if (essai == 1)
        p = 4;
    else if (essai == 2)
        p = 2;
    if (p && !aTemps)
        --p;
    return p;
}

Progres litProgres(const QString &resultat)
{
    Progres p;
    // Stops at the shorter of the string and kNombreTypes, so a short string leaves the remaining
    // levels at 0; each letter's value is clamped into 0..kNiveauMax.
    for (int i = 0; i < kNombreTypes && i < resultat.size(); ++i)
        p.niveaux[i] = std::clamp(cadre::valeurDe(resultat.at(i)), 0, kNiveauMax);
    // Whatever follows the letters, trimmed, must be an optional plus sign and digits only: a
    // minus sign, a decimal point or an inner space fails the match.
    const QString lu = resultat.mid(kNombreTypes).trimmed();
    static const QRegularExpression chiffres(QStringLiteral("^\\+?([0-9]+)$"));
    const QRegularExpressionMatch m = chiffres.match(lu);
    // On failure the total stays 0, while the levels already read are kept.
    if (!m.hasMatch()) {
        const QString trouve = lu.isEmpty()
            ? QStringLiteral("il manque dans ton fichier de résultats")
            : QStringLiteral("ton fichier de résultats contient « %1 » à sa place").arg(cadre::citation(lu));
        p.avisTotal = QStringLiteral("Ton total de points n'a pas pu être lu : %1. Il repart de 0.\n"
                                     "Préviens ton maître.")
                          .arg(trouve);
        return p;
    }
    // Leading zeros do not count: a total of more than nine digits is
    // beyond the largest kept, whatever its value as a machine number.
    QString chiffresTotal = m.captured(1);
    // At least one digit is kept, so "000" becomes "0" and "0000000000012" becomes "12".
    while (chiffresTotal.size() > 1 && chiffresTotal.front() == QLatin1Char('0'))
        chiffresTotal.remove(0, 1);
    // After stripping, more than nine digits is always above 999999999, so kTotalMax + 1 is used
    // to reach the cap branch without converting an arbitrarily long digit string.
    const qint64 total = chiffresTotal.size() <= 9 ? chiffresTotal.toLongLong() : kTotalMax + 1;
    if (total > kTotalMax) {
        // The capped total is still returned, with a notice that quotes the text as it was found.
        p.total = kTotalMax;
        p.avisTotal = QStringLiteral("Ton total de points, « %1 », dépasse le plus grand total que PRESTIX peut "
                                     "garder : il est ramené à %2.\nPréviens ton maître.")
                          .arg(cadre::citation(lu))
                          .arg(kTotalMax);
        return p;
    }
    p.total = total;
    return p;
}

qint64 ajouteAuTotal(qint64 total, int points)
{
    // A negative stored total restarts from 0 and negative points add nothing; worked: 999999980
    // plus 40 gives 1000000020, cut to 999999999.
    const qint64 depart = std::clamp<qint64>(total, 0, kTotalMax);
    return std::min<qint64>(depart + std::max(points, 0), kTotalMax);
}

QString texteTotalPlafonne()
{
    return QStringLiteral("Ton total de points a atteint %1, le plus grand total que PRESTIX peut garder : "
                          "les points de cette série n'y sont pas tous ajoutés.")
        .arg(kTotalMax);
}

QString chaineResultat(const Progres &p)
{
    QString r;
    // Clamping each level first keeps every level to exactly one letter, so the total always
    // starts at position kNombreTypes, where litProgres looks for it.
    for (int n : p.niveaux)
        r += cadre::lettreDe(std::clamp(n, 0, kNiveauMax));
    return r + cadre::texteSigne(p.total);
}

// Every type at level 0 and a total of 0, which litProgres reads back without a notice.
QString resultatInitial() { return QString(kNombreTypes, QLatin1Char('A')) + QLatin1Char('0'); }

Appreciation apprecie(int score, int niveau, bool surMesure)
{
    Appreciation a;
    a.nouveauNiveau = niveau;
    // A custom operation keeps the level it was given; for a regular type, level 0 becomes 1.
    if (!surMesure)
        a.nouveauNiveau = std::max(niveau, 1); // a series played marks the type as started
    // Only 38 or more raises a regular type's level. Worked: score 39 at level 3 gives 4; score 40
    // at level 0 gives 1 then 2, with the "sans faute" phrase before the raise phrase.
    if (score >= 38) {
        if (score >= kScoreMax)
            a.phrases << QStringLiteral("Voilà un sans faute. Tu es un champion ou une championne !");
        if (surMesure) {
            a.phrases << QStringLiteral("Voilà un excellent résultat. Le prochain sera sûrement un sans faute.");
        } else if (a.nouveauNiveau < kNiveauMax) {
            a.phrases << QStringLiteral("Tu pourras jouer à la vitesse supérieure.");
            ++a.nouveauNiveau;
        } else {
            a.phrases << QStringLiteral("Tu as atteint la vitesse maximum. Bravo !");
        }
    } else if (score >= 30) {
        a.phrases << QStringLiteral("C'est bien. Encore un petit effort, et tu pourras faire un sans faute.");
    } else if (score >= 20) {
        a.phrases << QStringLiteral("Pas mal, mais il faudra refaire cet exercice pour améliorer ton résultat.");
    } else if (score >= 10) {
        a.phrases << QStringLiteral("Aïe ! Tu t'en vois avec cet exercice. Mais ne perds pas courage. Tu finiras pas "
                                    "y arriver.");
    } else {
        a.phrases << QStringLiteral("Je crois que cet exercice est trop difficile pour toi. Abandonne-le pour le "
                                    "moment.")
                  << QStringLiteral("Tu y reviendras plus tard.");
    }
    return a;
}

QString phraseRecord(qint64 total, qint64 recordAvant)
{
    // Strictly greater: a total equal to the record does not beat it.
    if (total > recordAvant)
        return QStringLiteral("Tu as battu le record. Excellent !");
    return QStringLiteral("Tu n'as pas battu le record qui est ") + cadre::texteSigne(recordAvant)
        + QStringLiteral(". Courage !");
}

QString explicationDecimale(Decimal exacte, const QString &donnee, Decimal valeurDonnee, bool acceptee)
{
    // The smaller value is subtracted from the larger, so the difference is never negative.
    const Decimal ecart = exacte > valeurDonnee ? exacte - valeurDonnee : valeurDonnee - exacte;
    return QStringLiteral("La réponse exacte est : ") + PoinVirg(exacte) + QStringLiteral("\n")
        + QStringLiteral("La différence entre ") + PoinVirg(exacte) + QStringLiteral(" et ") + donnee
        + QStringLiteral(" est :") + QLatin1Char(' ') + PoinVirg(ecart)
        + (acceptee ? QStringLiteral(". Donc ta réponse est acceptée.") : QStringLiteral(" Donc ta réponse est refusée."));
}

// Empty optional from VirgPoint leaves the verdict Illisible. An answer marked tropPrecise is Faux
// even when its value matches.
Verdict AnalyseRep(const Calcul &c, const QString &texte, bool typeDecimal, bool derniereChance)
{
    Verdict v;
    const std::optional<ReponseLue> lue = VirgPoint(texte);
    if (!lue)
        return v;
    // The trimmed text is what gets compared with PoinVirg's form and quoted in the explanation.
    const QString donnee = texte.trimmed();
    const bool juste = !lue->tropPrecise && lue->valeur == c.reponse;
    v.etat = juste ? Verdict::Juste : Verdict::Faux;
    // An answer finer than ten-thousandths has no exact difference to show.
    if (typeDecimal && !lue->tropPrecise && ((juste && donnee != PoinVirg(c.reponse)) || (!juste && derniereChance)))
        v.explication = explicationDecimale(c.reponse, donnee, lue->valeur, juste);
    return v;
}

QString texteScore(int niveau, int score)
{
    return QStringLiteral("VITESSE ") + cadre::texteSigne(niveau) + QStringLiteral("      SCORE : ")
        + cadre::texteSigne(score);
}

QString texteTotal(qint64 total, qint64 record)
{
    return QStringLiteral("TON TOTAL : ") + cadre::texteSigne(total) + QLatin1Char('\n') + QStringLiteral("RECORD : ")
        + cadre::texteSigne(record);
}

// One blank line follows the operation and another the score line; the record phrase is left out
// when empty, as for a custom operation.
QString texteResultats(const QString &operation, bool surMesure, int niveau, int score, qint64 total,
                       const Appreciation &a, const QString &phraseRecord)
{
    QStringList l;
    l << (surMesure ? QStringLiteral("OPERATION SUR MESURE :") : QStringLiteral("Opération choisie :"))
      << operation.trimmed() << QString()
      << QStringLiteral("Vitesse de calcul :") + cadre::texteSigne(niveau)
      << QStringLiteral("Points gagnés : ") + cadre::texteSigne(score) + QStringLiteral("     Ton Total :")
            + cadre::texteSigne(total)
      << QStringLiteral("Score : ") + cadre::texteSigne(score) + QStringLiteral(" sur 40.") << QString();
    l << a.phrases;
    if (!phraseRecord.isEmpty())
        l << phraseRecord;
    return l.join(QLatin1Char('\n'));
}
}
