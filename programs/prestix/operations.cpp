/*
 * Builds the catalogue of the 104 ready-made types and draws the calculations of a series.
 * generateurs() lists one drawing lambda per type, in type order, so a generator's position is its
 * type number minus one; catalogue() pairs each with its description and its decimal flag. A
 * generator draws operands through a Tirage and gives them to calcul, which makes the shown text
 * and computes the answer in Decimal. Serie calls one generator again and again until it gets a
 * text not yet asked in that series.
 */
#include "operations.h"

#include "descriptions.h"
#include "plateforme_noyau.h"

#include <QRegularExpression>

#include <algorithm>

namespace prestix {

Calcul calcul(QChar signe, const QList<Decimal> &operandes)
{
    Calcul c;
    c.signe = signe;
    c.operandes = operandes;
    QStringList textes;
    for (Decimal d : operandes)
        textes.append(PoinVirg(d));
    // Example: ':' with 35 and 5 gives "35 : 5".
    c.texte = textes.join(QStringLiteral(" %1 ").arg(signe));
    // With no operand the answer is 0; with one, that operand.
    Decimal r = operandes.value(0);
    for (int i = 1; i < operandes.size(); ++i) {
        const Decimal o = operandes.at(i);
        switch (signe.unicode()) {
        case '+': r += o; break;
        case '-': r -= o; break;
        // Operands are scaled by kUnite, so a product carries the scale twice and is divided once,
        // and a dividend is multiplied by it first to keep the scale in the quotient.
        case 'x': r = r * o / kUnite; break;
        case ':': r = r * kUnite / o; break;
        default: break;
        }
    }
    c.reponse = r;
    return c;
}

int Tirage::entre(int min, int max)
{
    // An empty or single-value range gives min without a draw.
    if (max <= min)
        return min;
    // Example: 1..10 with a draw of 0.95 gives 1 + int(9.5) = 10; the clamp keeps a draw at the
    // top end inside max.
    const int n = min + int(m_source.tire() * double(max - min + 1));
    return std::clamp(n, min, max);
}

int Tirage::parmi(const QList<int> &valeurs) { return valeurs.at(entre(0, int(valeurs.size()) - 1)); }

int TypeOperation::classe() const
{
    // Only one digit is read: "(Niv.3" gives 3; with no match the class is 1.
    static const QRegularExpression niv(QStringLiteral("\\(Niv\\.(\\d)"));
    const QRegularExpressionMatch m = niv.match(description);
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

// Class 1 gives 1, class 2 gives 3, class 3 gives 5.
int TypeOperation::ajustement() const { return 2 * classe() - 1; }

namespace {
using G = std::function<Calcul(Tirage &)>;

// Whole numbers and numbers with 1, 2 or 3 decimal places from their digits: D1(25) is 2,5.
Decimal E(qint64 n) { return entier(n); }
// n tenths, hundredths, thousandths.
Decimal D1(qint64 n) { return decimal(n, 1); }
Decimal D2(qint64 n) { return decimal(n, 2); }
Decimal D3(qint64 n) { return decimal(n, 3); }

// A number with one decimal place from whole part min..max, tenths not 0.
Decimal dixiemes(Tirage &t, int min, int max) { return D1(t.entre(min, max) * 10 + t.entre(1, 9)); }
// A decimal number of three digits: "xy,z" or "x,yz", last digit not 0.
Decimal troisChiffres(Tirage &t)
{
    // Either form with equal chance: 47*10+3 gives 47,3; otherwise 5*100+0*10+7 gives 5,07.
    if (t.pile())
        return D1(t.entre(10, 99) * 10 + t.entre(1, 9));
    return D2(t.entre(1, 9) * 100 + t.entre(0, 9) * 10 + t.entre(1, 9));
}

// Table of a fixed operand b (a + b, a from 1 to 10).
G tableAddition(QList<int> b)
{
    // The first operand is 1 to 10, the second one of the table's values.
    return [b](Tirage &t) { return calcul('+', {E(t.entre(1, 10)), E(t.parmi(b))}); };
}
// a + b with a from amin to amax and b a multiple of pas from bmin to bmax.
G tableDizaines(int amin, int amax, int pas, int bmin, int bmax)
{
    // Example tableDizaines(1, 49, 10, 1, 5): a from 1 to 49 plus 10, 20, 30, 40 or 50.
    return [=](Tirage &t) { return calcul('+', {E(t.entre(amin, amax)), E(pas * t.entre(bmin, bmax))}); };
}
G sommeDe(int n, int min, int max, int pas = 1)
{
    // Each of the n operands is drawn separately; sommeDe(4, 1, 9, 10) adds four multiples of ten
    // from 10 to 90.
    return [=](Tirage &t) {
        QList<Decimal> o;
        for (int i = 0; i < n; ++i)
            o.append(E(pas * t.entre(min, max)));
        return calcul('+', o);
    };
}
// (r + b) - b, the result r from 1 to rmax.
G tableSoustraction(QList<int> b, int rmax = 10)
{
    return [=](Tirage &t) {
        // The subtrahend is drawn first so that the first operand is it plus the result, which
        // lies in 1..rmax.
        const int x = t.parmi(b);
        return calcul('-', {E(t.entre(1, rmax) + x), E(x)});
    };
}
G differenceDe(int amin, int amax, int bmin, int bmax)
{
    return [=](Tirage &t) { return calcul('-', {E(t.entre(amin, amax)), E(t.entre(bmin, bmax))}); };
}
// A table of multiplication by n, in either order.
G tableMultiplication(QList<int> n)
{
    return [n](Tirage &t) {
        const int k = t.entre(1, 10);
        const int m = t.parmi(n);
        // The same product is shown as 7 x 4 or 4 x 7 with equal chance.
        return t.pile() ? calcul('x', {E(k), E(m)}) : calcul('x', {E(m), E(k)});
    };
}
G produitPar(int min, int max, int facteur)
{
    return [=](Tirage &t) { return calcul('x', {E(t.entre(min, max)), E(facteur)}); };
}
// A number with one decimal place, whole part min..max, times facteur.
G decimalFois(int min, int max, int facteur)
{
    return [=](Tirage &t) { return calcul('x', {dixiemes(t, min, max), E(facteur)}); };
}
G tableDivision(QList<int> n)
{
    return [n](Tirage &t) {
        const int d = t.parmi(n);
        // The dividend is a multiple of the divisor, so the quotient is whole, from 1 to 10.
        return calcul(':', {E(d * t.entre(1, 10)), E(d)});
    };
}
// (pas x k) : diviseur, k from kmin to kmax.
G divise(int pas, int kmin, int kmax, int diviseur)
{
    // divise(4, 3, 24, 4) divides 12..96 in steps of 4 by 4; divise(1, 1, 99, 2) can give an odd
    // dividend and an answer ending in ,5.
    return [=](Tirage &t) { return calcul(':', {E(pas * t.entre(kmin, kmax)), E(diviseur)}); };
}
G decimalDivise(int diviseur)
{
    // Tenths divided by 10, 100 or 1000, so the answer gains decimal places.
    return [=](Tirage &t) { return calcul(':', {dixiemes(t, 0, 99), E(diviseur)}); };
}

QList<G> generateurs()
{
    QList<G> g;
    // Additions 1-26.
    g << tableAddition({2, 3, 4}) << tableAddition({4, 5, 6}) << tableAddition({7, 8, 9})
      << tableAddition({3, 4, 5, 6, 7, 8, 9}) << tableDizaines(1, 49, 10, 1, 5) << tableDizaines(1, 99, 10, 5, 9)
      << tableDizaines(1, 99, 10, 2, 9) << sommeDe(3, 1, 9) << sommeDe(4, 1, 9)
      << [](Tirage &t) { return calcul('+', {E(t.entre(10, 99)), E(t.entre(1, 9))}); }
      << [](Tirage &t) { // no carry: each column stays below 10
             // Each second digit is at most 9 minus the first, so neither column carries: tens 3
             // allows 1 to 6.
             const int a1 = t.entre(1, 8), b1 = t.entre(1, 9 - a1);
             const int a0 = t.entre(0, 9), b0 = t.entre(0, 9 - a0);
             return calcul('+', {E(10 * a1 + a0), E(10 * b1 + b0)});
         }
      << sommeDe(2, 10, 99)
      << [](Tirage &t) { return calcul('+', {E(t.entre(100, 999)), E(t.entre(1, 9))}); }
      << [](Tirage &t) { return calcul('+', {E(t.entre(100, 999)), E(t.entre(10, 99))}); }
      << sommeDe(2, 100, 999) << tableDizaines(1, 499, 100, 1, 5) << tableDizaines(1, 999, 100, 5, 9)
      << tableDizaines(1, 999, 100, 2, 9)
      << [](Tirage &t) { return calcul('+', {dixiemes(t, 1, 9), E(t.entre(1, 9))}); }
      << [](Tirage &t) { return calcul('+', {troisChiffres(t), E(t.entre(1, 9))}); }
      << [](Tirage &t) { // no carry in the tenths nor in the units
             // x,y + u,v with x+u and y+v each at most 9.
             const int x = t.entre(1, 8), u = t.entre(1, 9 - x);
             const int y = t.entre(1, 8), v = t.entre(1, 9 - y);
             return calcul('+', {D1(10 * x + y), D1(10 * u + v)});
         }
      << [](Tirage &t) { return calcul('+', {dixiemes(t, 1, 9), dixiemes(t, 1, 9)}); }
      << [](Tirage &t) { return calcul('+', {troisChiffres(t), dixiemes(t, 1, 9)}); }
      << [](Tirage &t) { // one or two of the three numbers are decimal
             // The decimal operands form a run starting at `premier`, wrapping round: decimaux 2,
             // premier 2 makes operands 2 and 0 decimal.
             const int decimaux = t.entre(1, 2);
             const int premier = t.entre(0, 2);
             QList<Decimal> o;
             for (int i = 0; i < 3; ++i) {
                 const bool dec = (i - premier + 3) % 3 < decimaux;
                 o.append(dec ? dixiemes(t, 0, 9) : E(t.entre(1, 20)));
             }
             return calcul('+', o);
         }
      << sommeDe(4, 1, 9, 10) << sommeDe(4, 1, 99);
    // Subtractions 27-52.
    g << tableSoustraction({2, 3, 4}) << tableSoustraction({4, 5, 6}) << tableSoustraction({7, 8, 9})
      << tableSoustraction({3, 4, 5, 6, 7, 8, 9}) << tableSoustraction({10, 20, 30, 40, 50}, 49)
      << tableSoustraction({50, 60, 70, 80, 90}, 99) << tableSoustraction({20, 30, 40, 50, 60, 70, 80, 90}, 99)
      << [](Tirage &t) { return calcul('-', {E(10 * t.entre(1, 9)), E(t.entre(1, 9))}); }
      << [](Tirage &t) { return calcul('-', {E(100 * t.entre(1, 9)), E(t.entre(1, 9))}); }
      << [](Tirage &t) { // the units digit of the first is not smaller
             const int a1 = t.entre(1, 9), a0 = t.entre(1, 9);
             // The units subtracted never exceed the units of the first number, so there is no
             // borrow.
             return calcul('-', {E(10 * a1 + a0), E(t.entre(1, a0))});
         }
      << differenceDe(10, 99, 1, 9) << differenceDe(100, 999, 1, 9)
      << [](Tirage &t) { // digit by digit, no borrow, a result above 0
             const int a1 = t.entre(2, 9), b1 = t.entre(1, a1);
             int a0, b0;
             // With equal tens the units must differ, so the result is above 0.
             if (b1 == a1) {
                 a0 = t.entre(1, 9);
                 b0 = t.entre(0, a0 - 1);
             } else {
                 a0 = t.entre(0, 9);
                 b0 = t.entre(0, a0);
             }
             return calcul('-', {E(10 * a1 + a0), E(10 * b1 + b0)});
         }
      << [](Tirage &t) {
             const int a = t.entre(11, 99);
             // The subtrahend is at most a - 1, so the result is at least 1.
             return calcul('-', {E(a), E(t.entre(10, a - 1))});
         }
      << differenceDe(100, 999, 10, 99)
      << [](Tirage &t) { // "x,y - b" with b up to the units of x,y: no borrow
             const int x = t.entre(1, 9), y = t.entre(1, 9);
             // Only whole units up to x are taken away, leaving the tenths untouched.
             return calcul('-', {D1(10 * x + y), E(t.entre(1, x))});
         }
      << [](Tirage &t) { // "1x,y - b": a borrow from the tens is possible
             return calcul('-', {dixiemes(t, 10, 19), E(t.entre(1, 9))});
         }
      << [](Tirage &t) {
             const int a = t.entre(1, 9);
             // The decimal has a whole part below a, so the result stays positive; a 1 gives 1 -
             // 0,y.
             return calcul('-', {E(a), dixiemes(t, 0, a - 1)});
         }
      << [](Tirage &t) { return calcul('-', {E(t.entre(10, 99)), dixiemes(t, 1, 9)}); }
      << [](Tirage &t) { // digit by digit, no borrow
             const int u = t.entre(0, 8), v = t.entre(1, 8);
             // p and q are added to the digits of u,v without passing 9, and q starts at 1 when p
             // is 0 so the operands differ: u 3, v 5, p 0, q 2 gives 3,7 - 3,5.
             const int p = t.entre(0, 9 - u), q = t.entre(p == 0 ? 1 : 0, 9 - v);
             return calcul('-', {D1(10 * (u + p) + v + q), D1(10 * u + v)});
         }
      << [](Tirage &t) { // a borrow in the tenths is possible
             const int x = t.entre(2, 19);
             // The second number's whole part is at most x - 1, so the result is positive.
             return calcul('-', {D1(10 * x + t.entre(1, 9)), dixiemes(t, 1, x - 1)});
         }
      << [](Tirage &t) { return calcul('-', {E(t.entre(100, 999)), dixiemes(t, 1, 99)}); }
      << [](Tirage &t) {
             const int a = t.entre(1, 9);
             // The two-place decimal's whole part is below a, so the result is positive.
             return calcul('-', {E(a), D2(t.entre(0, a - 1) * 100 + t.entre(0, 9) * 10 + t.entre(1, 9))});
         }
      << [](Tirage &t) { // one number with one decimal place, the other with two
             const int x = t.entre(2, 9), u = t.entre(0, x - 1);
             // The choice of which operand has two places is random; the whole part u below x
             // keeps the result positive.
             if (t.pile())
                 return calcul('-', {D1(10 * x + t.entre(1, 9)),
                                     D2(100 * u + 10 * t.entre(0, 9) + t.entre(1, 9))});
             return calcul('-', {D2(100 * x + 10 * t.entre(0, 9) + t.entre(1, 9)), D1(10 * u + t.entre(1, 9))});
         }
      << [](Tirage &t) {
             const int x = t.entre(2, 9), u = t.entre(0, x - 1);
             return calcul('-', {D2(100 * x + 10 * t.entre(0, 9) + t.entre(1, 9)),
                                 D2(100 * u + 10 * t.entre(0, 9) + t.entre(1, 9))});
         }
      << [](Tirage &t) {
             const int a = t.entre(1, 9);
             // A three-place decimal whose whole part is below a.
             return calcul('-', {E(a), D3(t.entre(0, a - 1) * 1000 + t.entre(0, 99) * 10 + t.entre(1, 9))});
         };
    // Multiplications 53-78.
    for (int n = 2; n <= 9; ++n)
        g << tableMultiplication({n});
    g << tableMultiplication({3, 4, 5, 6, 7, 8, 9}) << produitPar(10, 99, 10) << produitPar(10, 99, 100)
      << produitPar(10, 99, 1000) << produitPar(10, 99, 2) << produitPar(10, 99, 5) << produitPar(10, 99, 4)
      << [](Tirage &t) { // the two digits add up to less than 10
             const int a1 = t.entre(1, 8);
             // The two digits add to at most 9, so multiplying by 11 has no carry: 36 x 11 = 396.
             return calcul('x', {E(10 * a1 + t.entre(0, 9 - a1)), E(11)});
         }
      << produitPar(10, 99, 9) << decimalFois(0, 99, 10) << decimalFois(0, 99, 100) << decimalFois(0, 99, 1000)
      << decimalFois(0, 99, 2) << decimalFois(1, 9, 5) << decimalFois(1, 9, 4) << decimalFois(1, 9, 25)
      << [](Tirage &t) {
             const int x = t.entre(1, 8);
             // x,y with x + y at most 9, for the same reason.
             return calcul('x', {D1(10 * x + t.entre(1, 9 - x)), E(11)});
         }
      << decimalFois(1, 9, 9);
    // Divisions 79-104.
    for (int n = 2; n <= 9; ++n)
        g << tableDivision({n});
    g << tableDivision({3, 4, 5, 6, 7, 8, 9}) << divise(2, 1, 49, 2) << divise(1, 1, 99, 2) << divise(2, 5, 499, 2)
      << divise(1, 100, 999, 2) << divise(4, 3, 24, 4) << divise(2, 5, 49, 4) << divise(1, 10, 99, 4)
      << divise(4, 25, 249, 4) << divise(2, 50, 499, 4) << divise(2, 5, 49, 5) << divise(1, 10, 99, 5)
      << divise(1, 1, 99, 10) << divise(1, 1, 999, 100) << divise(1, 1, 9999, 1000) << decimalDivise(10)
      << decimalDivise(100) << decimalDivise(1000);
    return g;
}

// Types whose answers may have decimal places.
bool reponsesDecimales(int n)
{
    // These ranges must follow the positions in generateurs(): type 89 divides 1..99 by 2 and can
    // end in ,5.
    return (n >= 19 && n <= 24) || (n >= 42 && n <= 52) || (n >= 73 && n <= 78) || n == 89 || n == 91
        || (n >= 93 && n <= 94) || (n >= 96 && n <= 104);
}
} // namespace

const QList<TypeOperation> &catalogue()
{
    // Built once, on the first call, and kept for the program's life.
    static const QList<TypeOperation> c = []() {
        QList<TypeOperation> liste;
        const QList<G> g = generateurs();
        const QStringList &d = descriptions();
        for (int i = 0; i < kNombreTypes; ++i) {
            TypeOperation t;
            t.numero = i + 1;
            // value() gives an empty description or generator if a list is shorter than 104.
            t.description = d.value(i);
            t.tire = g.value(i);
            t.decimal = reponsesDecimales(i + 1);
            liste.append(t);
        }
        return liste;
    }();
    return c;
}

// Numbers out of range give type 1 or type 104.
const TypeOperation &typeOperation(int numero) { return catalogue().at(std::clamp(numero, 1, kNombreTypes) - 1); }

Serie::Serie(Generateur generateur, cadre::Hasard &source)
    : m_generateur(std::move(generateur)), m_tirage(source)
{
}

bool Serie::TirOp(Calcul &c)
{
    // Enough attempts to find the last new calculation of a small table.
    constexpr int kEssais = 2000;
    // A type with no generator gives no calculation at once.
    if (!m_generateur)
        return false;
    for (int i = 0; i < kEssais; ++i) {
        Calcul essai = m_generateur(m_tirage);
        // The text decides sameness, so 3 x 4 and 4 x 3 count as two calculations.
        if (!m_deja.contains(essai.texte)) {
            m_deja.insert(essai.texte);
            c = essai;
            return true;
        }
    }
    // After 2000 repeats the series is taken as used up; nothing is added.
    return false;
}
}
