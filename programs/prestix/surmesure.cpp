/*
 * Checks a custom-operation setting, lists or draws the calculations it allows, and turns the
 * setting into one semicolon-separated text and back. Operands are handled as whole numbers of
 * units of 10^-decimales (Unites), so a range can be walked or drawn as integers and then turned
 * back into a Decimal. refusReglage runs first in calculsPossibles and in litReglage. Every
 * candidate pair then goes through retient, which calls convient; convient checks the range again
 * and adds the carry, sign and division rules. Up to kEnumerationMaximum pairs are all tried and
 * shuffled; past that, random pairs are drawn with at most maximum*40 tries.
 */
#include "surmesure.h"

#include "plateforme_noyau.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace prestix {
namespace {
// Pairs of operands that are all tried instead of drawn.
constexpr qint64 kEnumerationMaximum = 40000;

// Any n <= 0 gives 1. Callers here pass decimal places (0..4) or a digit count (up to 5).
qint64 puissance10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// An operand as a whole number of units of 10^-decimales.
struct Unites {
    // Inclusive range of unit counts; the range is empty when haut < bas.
    qint64 bas = 0, haut = 0;
    int decimales = 0;
    qint64 nombre() const { return haut < bas ? 0 : haut - bas + 1; }
    // With decimal places, a unit count ending in 0 would end in a 0 decimal, so it is refused.
    // With 1 place, 31 (3,1) is admitted but 30 (3,0) is not. A -1 from enUnites is refused,
    // because bas is never negative for a setting that refusReglage accepts.
    bool admet(qint64 u) const { return u >= bas && u <= haut && (decimales == 0 || u % 10 != 0); }
    Decimal valeur(qint64 u) const { return decimal(u, decimales); }
};

Unites unites(const Operande &o)
{
    // For example, 1 place and whole part 2..5: p is 10, bas is 20 and haut is (5+1)*10-1 = 59,
    // which covers 2,0 to 5,9. With no places the range is min..max as given.
    const qint64 p = puissance10(o.decimales);
    // With decimal places the whole part runs from the smaller to the larger bound.
    return {qint64(o.plusPetit()) * p, o.decimales ? (qint64(o.plusGrand()) + 1) * p - 1 : qint64(o.plusGrand()),
            o.decimales};
}

// The units of a decimal in 10^-decimales, or -1 when it has more places.
qint64 enUnites(Decimal d, int decimales)
{
    // pas is the number of Decimal steps in one unit of 10^-decimales. A remainder means the value
    // has digits beyond that place.
    const qint64 pas = kUnite / puissance10(decimales);
    return d % pas ? -1 : d / pas;
}

// Decimal places of the quotient that a division may have.
int decimalesQuotient(const ReglageSurMesure &r)
{
    // An exact division keeps the places of a; otherwise it allows two more, up to 4. With 3
    // places: min(5, 4) = 4.
    return r.divisionExacte ? r.a.decimales : std::min(r.a.decimales + 2, 4);
}

// Column by column, in units of 10^-d: no carry (addition), no borrow
// (subtraction).
bool sansRetenue(qint64 a, qint64 b, bool addition)
{
    // Both values must use the same scale so that their columns line up. Addition: 23+45 checks
    // 3+5 and 2+4 and passes; 27+15 fails on 7+5. Subtraction: 57-23 passes; 52-27 fails because 2
    // < 7.
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        const qint64 x = a % 10, y = b % 10;
        if (addition ? x + y > 9 : x < y)
            return false;
    }
    return true;
}

QString nomOperande(const ReglageSurMesure &r, bool premier)
{
    if (r.signe == QLatin1Char(':'))
        return premier ? QStringLiteral("le nombre à diviser") : QStringLiteral("le diviseur");
    return premier ? QStringLiteral("le premier nombre") : QStringLiteral("le second nombre");
}

QString majuscule(QString t)
{
    if (!t.isEmpty())
        t[0] = t.at(0).toUpper();
    return t;
}

// Returns the first fault found, or an empty string. Digit count and places are checked first. min
// and max are checked only in range mode (chiffres 0), since a digit count replaces them.
QString refusOperande(const ReglageSurMesure &r, const Operande &o, bool premier)
{
    const QString nom = nomOperande(r, premier);
    if (o.chiffres < 0 || o.chiffres > kChiffresMaximum)
        return majuscule(nom) + QStringLiteral(" a de 1 à %1 chiffres.").arg(kChiffresMaximum);
    if (o.decimales < 0 || o.decimales > kDecimalesMaximum)
        return majuscule(nom) + QStringLiteral(" a au plus %1 chiffres après la virgule.").arg(kDecimalesMaximum);
    if (o.chiffres == 0) {
        if (o.min < 0 || o.max < 0 || o.min > kNombreMaximum || o.max > kNombreMaximum)
            return QStringLiteral("Les nombres vont de 0 à %1.").arg(kNombreMaximum);
        if (o.min > o.max)
            return QStringLiteral("Pour %1, le nombre « de » (%2) dépasse le nombre « à » (%3).")
                .arg(nom)
                .arg(o.min)
                .arg(o.max);
    }
    return QString();
}

// Gives the message when no calculation at all passed convient. It names the rule of the chosen
// sign.
QString refusAucun(const ReglageSurMesure &r)
{
    switch (r.signe.unicode()) {
    case ':':
        return r.divisionExacte
                   ? QStringLiteral("Aucune division exacte n'est possible avec ces nombres : changez le nombre à diviser "
                                    "ou le diviseur.")
                   : QStringLiteral("Aucune de ces divisions ne tombe juste avec au plus %1 chiffres après la virgule.")
                         .arg(decimalesQuotient(r));
    case '+':
        return QStringLiteral("Aucune addition sans retenue n'est possible avec ces nombres.");
    case '-':
        return QStringLiteral("Aucune soustraction sans retenue n'est possible avec ces nombres.");
    default:
        return QStringLiteral("Aucun calcul n'est possible avec ces choix.");
    }
}

// Adds the calculation of a and b when the setting allows it and it is new.
void retient(const ReglageSurMesure &r, Decimal a, Decimal b, QList<Calcul> &calculs, QSet<QString> &vus)
{
    // Pairs are deduplicated by their displayed text, so two pairs that print the same calculation
    // count once.
    if (!convient(r, a, b))
        return;
    Calcul c = calcul(r.signe, {a, b});
    if (!vus.contains(c.texte)) {
        vus.insert(c.texte);
        calculs.append(c);
    }
}

// A divisor, then a number to divide among those that fall right with it.
bool tireDivision(const ReglageSurMesure &r, const Unites &ua, const Unites &ub, Tirage &t, Decimal &a, Decimal &b)
{
    // The divisor is drawn from max(bas, 1) up to haut, so 0 is never drawn.
    const qint64 diviseur = std::max<qint64>(ub.bas, 1) + t.entre(0, int(ub.haut - std::max<qint64>(ub.bas, 1)));
    // A multiple of pas divided by the divisor has at most decimalesQuotient places. Exact
    // division with a whole a: pas equals the divisor. Non-exact, whole a, divisor 8: gcd(8, 100)
    // = 4, so pas is 2, and 6/8 = 0,75 fits.
    const qint64 pas = diviseur / std::gcd(diviseur, puissance10(decimalesQuotient(r) - r.a.decimales));
    // premier rounds up and dernier rounds down, so pas*k stays inside [bas, haut].
    const qint64 premier = (ua.bas + pas - 1) / pas, dernier = ua.haut / pas;
    // No multiple falls in the range; the caller counts this as a failed try and moves on.
    if (dernier < premier)
        return false;
    // The span is capped at 1<<30 so that it fits the int that entre takes. admet is checked
    // later, in convient.
    a = ua.valeur(pas * (premier + t.entre(0, int(std::min<qint64>(dernier - premier, 1 << 30)))));
    b = ub.valeur(diviseur);
    return true;
}
} // namespace

// One digit starts at 0 (single digits include 0); more digits start at 10^(n-1), for example 100
// for 3. Range mode uses min.
int Operande::plusPetit() const { return chiffres > 0 ? (chiffres == 1 ? 0 : int(puissance10(chiffres - 1))) : min; }
// For example, 3 digits give 999.
int Operande::plusGrand() const { return chiffres > 0 ? int(puissance10(chiffres) - 1) : max; }

// The first refusal wins. The order is sign, then each operand, then the rules of the chosen sign.
QString refusReglage(const ReglageSurMesure &r)
{
    if (!QStringLiteral("+-x:").contains(r.signe))
        return QStringLiteral("Choisissez l'opération : +, -, x ou :.");
    for (bool premier : {true, false})
        if (QString m = refusOperande(r, premier ? r.a : r.b, premier); !m.isEmpty())
            return m;
    const Unites ua = unites(r.a), ub = unites(r.b);
    switch (r.signe.unicode()) {
    case '-':
        // When the largest first number is below the smallest second number, every difference
        // would be negative.
        if (ua.valeur(ua.haut) < ub.valeur(ub.bas))
            return QStringLiteral("Une soustraction doit rester positive : le premier nombre (%1 au plus) est toujours "
                                  "plus petit que le second (%2 au moins).")
                .arg(PoinVirg(ua.valeur(ua.haut)), PoinVirg(ub.valeur(ub.bas)));
        break;
    case 'x':
        // A product has as many decimal places as both operands together.
        if (r.a.decimales + r.b.decimales > 4)
            return QStringLiteral("Le résultat aurait plus de 4 chiffres après la virgule : mettez moins de chiffres "
                                  "après la virgule.");
        break;
    case ':':
        if (r.b.decimales > 0)
            return QStringLiteral("Le diviseur doit être un nombre entier.");
        if (r.b.plusGrand() < 1)
            return QStringLiteral("Le diviseur ne peut pas être 0 : il doit pouvoir valoir 1 au moins.");
        break;
    default:
        break;
    }
    return QString();
}

// a and b must each have no more places than their operand allows, and must sit in its range.
bool convient(const ReglageSurMesure &r, Decimal a, Decimal b)
{
    const Unites ua = unites(r.a), ub = unites(r.b);
    const qint64 x = enUnites(a, r.a.decimales), y = enUnites(b, r.b.decimales);
    if (!ua.admet(x) || !ub.admet(y))
        return false;
    // Both values use the finer scale so their columns align. 1,5 + 0,25 becomes 150 + 25 in
    // hundredths: 0+5, 5+2 and 1+0 give no carry.
    const int d = std::max(r.a.decimales, r.b.decimales);
    const qint64 xa = enUnites(a, d), yb = enUnites(b, d);
    switch (r.signe.unicode()) {
    case '+':
        return r.retenues || sansRetenue(xa, yb, true);
    case '-':
        // a >= b keeps the difference from going negative.
        return a >= b && (r.retenues || sansRetenue(xa, yb, false));
    case 'x':
        return r.a.decimales + r.b.decimales <= 4;
    case ':': {
        if (b <= 0 || r.b.decimales > 0)
            return false;
        // b is whole, so scaling a by kUnite before dividing keeps the quotient in the same
        // fixed-point steps as a Decimal. A remainder means the quotient cannot be stored exactly.
        const Decimal q = a * kUnite;
        return q % b == 0 && decimalesDe(q / b) <= decimalesQuotient(r);
    }
    default:
        return false;
    }
}

// A refused setting comes back with an empty list and its reason.
Tirages calculsPossibles(const ReglageSurMesure &r, cadre::Hasard &source, int maximum)
{
    Tirages t;
    t.refus = refusReglage(r);
    if (!t.refus.isEmpty())
        return t;
    const Unites ua = unites(r.a), ub = unites(r.b);
    QSet<QString> vus;
    Tirage tirage(source);
    // Past this count, listing every pair would cost too much, so pairs are drawn instead.
    const bool tousEssayes = ua.nombre() * ub.nombre() <= kEnumerationMaximum;
    if (tousEssayes) {
        for (qint64 x = ua.bas; x <= ua.haut; ++x)
            for (qint64 y = ub.bas; y <= ub.haut; ++y)
                retient(r, ua.valeur(x), ub.valeur(y), t.calculs, vus);
        // More than are kept: a random choice of them, in random order.
        for (qsizetype i = t.calculs.size() - 1; i > 0; --i)
            t.calculs.swapItemsAt(i, tirage.entre(0, int(i)));
        // The list was shuffled first, so trimming it keeps a random subset.
        if (t.calculs.size() > maximum)
            t.calculs.resize(maximum);
    } else {
        // This bounds the work when few drawn pairs pass convient; the loop may end with fewer
        // than maximum.
        const int essais = maximum * 40;
        for (int i = 0; i < essais && t.calculs.size() < maximum; ++i) {
            Decimal a = 0, b = 0;
            // Division pairs come from tireDivision, because pairs drawn at random would rarely
            // divide as required.
            if (r.signe == QLatin1Char(':')) {
                if (!tireDivision(r, ua, ub, tirage, a, b))
                    continue;
            } else {
                a = ua.valeur(ua.bas + tirage.entre(0, int(ua.haut - ua.bas)));
                b = ub.valeur(ub.bas + tirage.entre(0, int(ub.haut - ub.bas)));
            }
            retient(r, a, b, t.calculs, vus);
        }
    }
    // When there are too few for a series, the reason is set but the calculations are still
    // returned.
    if (t.calculs.isEmpty())
        t.refus = refusAucun(r);
    else if (t.calculs.size() < kCalculsParSerie)
        t.refus = tousEssayes ? QStringLiteral("Ces choix ne donnent que %1 calcul(s) différent(s) : une série en "
                                               "demande %2.")
                                    .arg(t.calculs.size())
                                    .arg(kCalculsParSerie)
                              : QStringLiteral("Ces choix donnent trop peu de calculs différents : une série en "
                                               "demande %1.")
                                    .arg(kCalculsParSerie);
    return t;
}

// The fields are the sign, then min, max, chiffres and decimales of a, then the same for b, then
// retenues and divisionExacte as 0/1: 11 fields in all.
QString texteReglage(const ReglageSurMesure &r)
{
    QStringList v{QString(r.signe)};
    for (const Operande &o : {r.a, r.b})
        v << QString::number(o.min) << QString::number(o.max) << QString::number(o.chiffres)
          << QString::number(o.decimales);
    v << QString::number(r.retenues ? 1 : 0) << QString::number(r.divisionExacte ? 1 : 0);
    return v.join(QLatin1Char(';'));
}

// r is changed only on success. It needs exactly 11 fields, a one-character sign and ten integers
// (spaces trimmed), and the result must then pass refusReglage.
bool litReglage(const QString &texte, ReglageSurMesure &r)
{
    const QStringList v = texte.split(QLatin1Char(';'));
    if (v.size() != 11 || v.at(0).size() != 1)
        return false;
    int n[10];
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        n[i] = v.at(i + 1).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    ReglageSurMesure lu;
    lu.signe = v.at(0).at(0);
    lu.a = {n[0], n[1], n[2], n[3]};
    lu.b = {n[4], n[5], n[6], n[7]};
    lu.retenues = n[8] != 0;
    lu.divisionExacte = n[9] != 0;
    if (!refusReglage(lu).isEmpty())
        return false;
    r = lu;
    return true;
}

// A title made only of spaces is refused. The length counts the untrimmed title.
QString refusTitre(const QString &titre)
{
    if (titre.trimmed().isEmpty())
        return QStringLiteral("Donnez un titre à l'opération.");
    if (titre.size() > kTitreMaximum)
        return QStringLiteral("Le titre a au plus %1 caractères.").arg(kTitreMaximum);
    if (titre.contains(QLatin1Char('"')))
        return QStringLiteral("Le titre ne peut pas contenir de guillemet.");
    return QString();
}

// The time must be between 1 and kSecondesMaximum seconds.
QString refusSecondes(int secondes)
{
    if (secondes < 1 || secondes > kSecondesMaximum)
        return QStringLiteral("Le temps de calcul va de 1 à %1 secondes.").arg(kSecondesMaximum);
    return QString();
}
}
