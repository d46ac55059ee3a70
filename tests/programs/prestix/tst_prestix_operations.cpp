// The 104 operation types: every drawn calculation fits its description,
// its answer is exact, a series never repeats a calculation.
#include "hasardfixe.h"
#include "operations.h"

#include <QtTest>

#include <functional>

using namespace prestix;

namespace {
using Verif = std::function<bool(const QList<Decimal> &o, Decimal r)>;

// Checks every prestix operation type against a rule table built here, in which each type has a
// sign and a predicate on its operands and answer. The helpers work on the fixed-point Decimal,
// counted in kUnite steps per unit; estEntier, for instance, is true when a value has no leftover
// steps. tirages draws 400 calculations per type from a seeded HasardFixe and holds each one to
// its rule, to reponseExacte (which redoes the arithmetic in integers) and to the text format.
// calculExact checks hand-picked results. The two Serie tests check that a series gives each
// calculation once and then reports that none is left.
bool estEntier(Decimal d) { return d % kUnite == 0; }
// Whole part by integer division, which truncates toward zero: 2,5 gives 2 and 0,3 gives 0.
qint64 n(Decimal d) { return d / kUnite; }
// A whole number from min to max (a multiple of pas).
bool E(Decimal d, qint64 min, qint64 max, qint64 pas = 1)
{
    // The step test applies to the whole part, so E(d, 10, 90, 10) accepts 10, 20 … 90 and rejects
    // 15 and 2,5.
    return estEntier(d) && n(d) >= min && n(d) <= max && n(d) % pas == 0;
}
// The int cast runs only once estEntier has passed, so 3,5 fails even when 3 is listed.
bool parmi(Decimal d, QList<int> v) { return estEntier(d) && v.contains(int(n(d))); }
// A number with exactly `dec` decimal places (last one not 0) and a whole
// part from min to max.
bool D(Decimal d, int dec, qint64 min, qint64 max)
{
    // Unlike E, it does not demand a whole number: D(d, 1, 1, 9) accepts 4,5 but rejects 4,25, 4
    // and 12,5.
    return decimalesDe(d) == dec && n(d) >= min && n(d) <= max;
}
// Digits as written: those of the whole part plus the decimal places, less the leading zero of a
// number below one. 12,5 gives 2 + 1 = 3, and 0,25 gives 1 + 2 - 1 = 2.
int chiffres(Decimal d) { return int(QString::number(n(d)).size()) + decimalesDe(d) - (n(d) == 0 ? 1 : 0); }
// Ones digit of the whole part: 47 gives 7.
int unites(Decimal d) { return int(n(d) % 10); }
// Tens digit: 47 gives 4, and 347 also gives 4 because the hundreds are dropped.
int dizaines(Decimal d) { return int(n(d) / 10 % 10); }
// Tenths digit with a unit of ten-thousandths: 2,5 is 25000, 25000 / 1000 = 25, and 25 % 10 = 5.
int dixiemes(Decimal d) { return int(d / 1000 % 10); }
// The rules test this first, so that && stops before o[0] or o[1] is read on a wrong operand
// count.
bool deux(const QList<Decimal> &o) { return o.size() == 2; }

struct Regle {
    QChar signe;
    // Gets the operands and the answer. Most predicates ignore the answer; the subtraction and
    // division ones use it to bound the result.
    Verif verif;
};

// What each type's description asks, checked on the operands o and the
// answer r.
QMap<int, Regle> regles()
{
    // Rebuilt on each call. QMap::insert replaces an existing key, so a type number given twice
    // would shrink the map, and catalogueComplet would catch that through the size check.
    QMap<int, Regle> m;
    auto add = [&m](int t, QChar s, Verif v) { m.insert(t, {s, v}); };
    // Addition tables: the first operand is 1 to 10 and the second comes from the listed table;
    // the sum itself is left to reponseExacte.
    auto tableAdd = [](QList<int> b) {
        return Verif([b](auto o, auto) { return deux(o) && E(o[0], 1, 10) && parmi(o[1], b); });
    };
    add(1, '+', tableAdd({2, 3, 4}));
    add(2, '+', tableAdd({4, 5, 6}));
    add(3, '+', tableAdd({7, 8, 9}));
    add(4, '+', tableAdd({3, 4, 5, 6, 7, 8, 9}));
    add(5, '+', [](auto o, auto) { return deux(o) && E(o[0], 1, 49) && E(o[1], 10, 50, 10); });
    add(6, '+', [](auto o, auto) { return deux(o) && E(o[0], 1, 99) && E(o[1], 50, 90, 10); });
    add(7, '+', [](auto o, auto) { return deux(o) && E(o[0], 1, 99) && E(o[1], 20, 90, 10); });
    // Three one-digit operands; type 9 is the same with four.
    add(8, '+', [](auto o, auto) { return o.size() == 3 && E(o[0], 1, 9) && E(o[1], 1, 9) && E(o[2], 1, 9); });
    add(9, '+', [](auto o, auto) {
        return o.size() == 4 && std::all_of(o.begin(), o.end(), [](Decimal d) { return E(d, 1, 9); });
    });
    add(10, '+', [](auto o, auto) { return deux(o) && E(o[0], 10, 99) && E(o[1], 1, 9); });
    add(11, '+', [](auto o, auto) {
        // No carry in either column: 23 + 45 passes (3+5, 2+4), while 27 + 45 fails on 7+5 = 12.
        return deux(o) && E(o[0], 10, 99) && E(o[1], 10, 99) && unites(o[0]) + unites(o[1]) <= 9
            && dizaines(o[0]) + dizaines(o[1]) <= 9;
    });
    add(12, '+', [](auto o, auto) { return deux(o) && E(o[0], 10, 99) && E(o[1], 10, 99); });
    add(13, '+', [](auto o, auto) { return deux(o) && E(o[0], 100, 999) && E(o[1], 1, 9); });
    add(14, '+', [](auto o, auto) { return deux(o) && E(o[0], 100, 999) && E(o[1], 10, 99); });
    add(15, '+', [](auto o, auto) { return deux(o) && E(o[0], 100, 999) && E(o[1], 100, 999); });
    add(16, '+', [](auto o, auto) { return deux(o) && E(o[0], 1, 499) && E(o[1], 100, 500, 100); });
    add(17, '+', [](auto o, auto) { return deux(o) && E(o[0], 1, 999) && E(o[1], 500, 900, 100); });
    add(18, '+', [](auto o, auto) { return deux(o) && E(o[0], 1, 999) && E(o[1], 200, 900, 100); });
    add(19, '+', [](auto o, auto) { return deux(o) && D(o[0], 1, 1, 9) && E(o[1], 1, 9); });
    add(20, '+', [](auto o, auto) {
        // A first operand written with three digits, at least one of them decimal, and whole part
        // at least 1: 1,25 and 12,5 pass, 0,25 fails.
        return deux(o) && decimalesDe(o[0]) >= 1 && chiffres(o[0]) == 3 && n(o[0]) >= 1 && E(o[1], 1, 9);
    });
    add(21, '+', [](auto o, auto) {
        // No carry: 2,3 + 4,5 passes, while 2,7 + 4,5 fails on the tenths 7+5.
        return deux(o) && D(o[0], 1, 1, 9) && D(o[1], 1, 1, 9) && dixiemes(o[0]) + dixiemes(o[1]) <= 9
            && n(o[0]) + n(o[1]) <= 9;
    });
    add(22, '+', [](auto o, auto) { return deux(o) && D(o[0], 1, 1, 9) && D(o[1], 1, 1, 9); });
    add(23, '+', [](auto o, auto) {
        return deux(o) && decimalesDe(o[0]) >= 1 && chiffres(o[0]) == 3 && n(o[0]) >= 1 && D(o[1], 1, 1, 9);
    });
    add(24, '+', [](auto o, auto) {
        // Three operands of which one or two are whole; all whole or all decimal fails, and
        // nothing else is checked.
        const int entiers = int(std::count_if(o.begin(), o.end(), estEntier));
        return o.size() == 3 && entiers >= 1 && entiers <= 2;
    });
    add(25, '+', [](auto o, auto) {
        return o.size() == 4 && std::all_of(o.begin(), o.end(), [](Decimal d) { return E(d, 10, 90, 10); });
    });
    add(26, '+', [](auto o, auto) {
        return o.size() == 4 && std::all_of(o.begin(), o.end(), [](Decimal d) { return E(d, 1, 99); });
    });
    auto tableSous = [](QList<int> b, int rmax) {
        // Subtraction tables are checked from the answer. The subtrahend must be in the table and
        // the difference a whole number from 1 to rmax, and reponseExacte then fixes the minuend.
        // 15 - 7 = 8 fits type 29.
        return Verif([=](auto o, auto r) { return deux(o) && parmi(o[1], b) && E(r, 1, rmax); });
    };
    add(27, '-', tableSous({2, 3, 4}, 10));
    add(28, '-', tableSous({4, 5, 6}, 10));
    add(29, '-', tableSous({7, 8, 9}, 10));
    add(30, '-', tableSous({3, 4, 5, 6, 7, 8, 9}, 10));
    add(31, '-', tableSous({10, 20, 30, 40, 50}, 49));
    add(32, '-', tableSous({50, 60, 70, 80, 90}, 99));
    add(33, '-', tableSous({20, 30, 40, 50, 60, 70, 80, 90}, 99));
    add(34, '-', [](auto o, auto) { return deux(o) && E(o[0], 10, 90, 10) && E(o[1], 1, 9); });
    add(35, '-', [](auto o, auto) { return deux(o) && E(o[0], 100, 900, 100) && E(o[1], 1, 9); });
    // No borrow: 47 - 5 passes, while 43 - 5 fails because 5 is more than the ones digit 3.
    add(36, '-', [](auto o, auto) { return deux(o) && E(o[0], 10, 99) && E(o[1], 1, 9) && n(o[1]) <= unites(o[0]); });
    add(37, '-', [](auto o, auto) { return deux(o) && E(o[0], 10, 99) && E(o[1], 1, 9); });
    add(38, '-', [](auto o, auto) { return deux(o) && E(o[0], 100, 999) && E(o[1], 1, 9); });
    add(39, '-', [](auto o, auto r) {
        // No borrow in either column, and r > 0 rejects equal operands such as 45 - 45.
        return deux(o) && E(o[0], 10, 99) && E(o[1], 10, 99) && unites(o[1]) <= unites(o[0])
            && dizaines(o[1]) <= dizaines(o[0]) && r > 0;
    });
    add(40, '-', [](auto o, auto r) { return deux(o) && E(o[0], 10, 99) && E(o[1], 10, 99) && r > 0; });
    add(41, '-', [](auto o, auto) { return deux(o) && E(o[0], 100, 999) && E(o[1], 10, 99); });
    add(42, '-', [](auto o, auto) { return deux(o) && D(o[0], 1, 1, 9) && E(o[1], 1, 9) && n(o[1]) <= n(o[0]); });
    add(43, '-', [](auto o, auto) { return deux(o) && D(o[0], 1, 10, 19) && E(o[1], 1, 9); });
    // Whole number minus a one-decimal number, with a positive result: 5 - 2,5 = 2,5.
    add(44, '-', [](auto o, auto r) { return deux(o) && E(o[0], 1, 9) && D(o[1], 1, 0, 8) && r > 0; });
    add(45, '-', [](auto o, auto r) { return deux(o) && E(o[0], 10, 99) && D(o[1], 1, 0, 98) && r > 0; });
    add(46, '-', [](auto o, auto r) {
        return deux(o) && D(o[0], 1, 0, 9) && D(o[1], 1, 0, 9) && dixiemes(o[1]) <= dixiemes(o[0])
            && n(o[1]) <= n(o[0]) && r > 0;
    });
    add(47, '-', [](auto o, auto r) { return deux(o) && D(o[0], 1, 0, 99) && D(o[1], 1, 0, 99) && r > 0; });
    add(48, '-', [](auto o, auto r) { return deux(o) && E(o[0], 100, 999) && D(o[1], 1, 0, 99) && r > 0; });
    add(49, '-', [](auto o, auto r) { return deux(o) && E(o[0], 1, 9) && D(o[1], 2, 0, 8) && r > 0; });
    add(50, '-', [](auto o, auto r) {
        const int a = decimalesDe(o[0]), b = decimalesDe(o[1]);
        // The decimal places differ either way round: 3,5 - 1,25 and 3,25 - 1,5 both pass, and
        // equal places fail.
        return deux(o) && ((a == 1 && b == 2) || (a == 2 && b == 1)) && r > 0;
    });
    add(51, '-', [](auto o, auto r) { return deux(o) && D(o[0], 2, 0, 99) && D(o[1], 2, 0, 99) && r > 0; });
    add(52, '-', [](auto o, auto r) { return deux(o) && E(o[0], 1, 9) && D(o[1], 3, 0, 8) && r > 0; });
    // Fills the multiplication tables 53 to 60 and the division tables 79 to 86 together: t = 2
    // gives 53 and 79, and t = 9 gives 60 and 86.
    for (int t = 2; t <= 9; ++t) {
        add(51 + t, 'x', [t](auto o, auto) {
            // Either operand may be the table: 2 x 7 and 7 x 2 both fit type 53.
            return deux(o) && ((parmi(o[0], {t}) && E(o[1], 1, 10)) || (parmi(o[1], {t}) && E(o[0], 1, 10)));
        });
        // The divisor is t and the quotient a whole number from 1 to 10, so reponseExacte makes
        // the dividend t times the quotient: 63 : 7 fits type 84.
        add(77 + t, ':', [t](auto o, auto r) { return deux(o) && parmi(o[1], {t}) && E(r, 1, 10); });
    }
    add(61, 'x', [](auto o, auto) {
        return deux(o) && ((E(o[0], 3, 9) && E(o[1], 1, 10)) || (E(o[1], 3, 9) && E(o[0], 1, 10)));
    });
    // The fixed factor must be the second operand and the first is checked by premier, so 10 x 34
    // fails type 62 although 34 x 10 fits.
    auto fois = [](int facteur, Verif premier) {
        return Verif([=](auto o, auto r) { return deux(o) && parmi(o[1], {facteur}) && premier(o, r); });
    };
    const Verif deuxChiffres = [](auto o, auto) { return E(o[0], 10, 99); };
    const Verif uneDecimale = [](auto o, auto) { return D(o[0], 1, 0, 99); };
    const Verif uneDecimaleCourte = [](auto o, auto) { return D(o[0], 1, 1, 9); };
    add(62, 'x', fois(10, deuxChiffres));
    add(63, 'x', fois(100, deuxChiffres));
    add(64, 'x', fois(1000, deuxChiffres));
    add(65, 'x', fois(2, deuxChiffres));
    add(66, 'x', fois(5, deuxChiffres));
    add(67, 'x', fois(4, deuxChiffres));
    // By 11 with no carry: 36 x 11 passes (3 + 6 = 9), and 47 x 11 fails (4 + 7 = 11).
    add(68, 'x', fois(11, [](auto o, auto) { return E(o[0], 10, 99) && unites(o[0]) + dizaines(o[0]) <= 9; }));
    add(69, 'x', fois(9, deuxChiffres));
    add(70, 'x', fois(10, uneDecimale));
    add(71, 'x', fois(100, uneDecimale));
    add(72, 'x', fois(1000, uneDecimale));
    add(73, 'x', fois(2, uneDecimale));
    add(74, 'x', fois(5, uneDecimaleCourte));
    add(75, 'x', fois(4, uneDecimaleCourte));
    add(76, 'x', fois(25, uneDecimaleCourte));
    // The same for one decimal: 2,5 x 11 = 27,5 passes since 2 + 5 = 7.
    add(77, 'x', fois(11, [](auto o, auto) { return D(o[0], 1, 1, 9) && n(o[0]) + dixiemes(o[0]) <= 9; }));
    add(78, 'x', fois(9, uneDecimaleCourte));
    // Mixed division tables: divisor 3 to 9 and a whole quotient from 1 to 10; the dividend
    // follows from reponseExacte.
    add(87, ':', [](auto o, auto r) { return deux(o) && E(o[1], 3, 9) && E(r, 1, 10); });
    // The fixed divisor must be the second operand and the dividend is checked by premier. The
    // quotient may be decimal, as in 7 : 2 = 3,5 for type 89.
    auto par = [](int diviseur, Verif premier) {
        return Verif([=](auto o, auto r) { return deux(o) && parmi(o[1], {diviseur}) && premier(o, r); });
    };
    // Type 88 takes even dividends up to 98, and type 89 takes any number up to 99.
    add(88, ':', par(2, [](auto o, auto) { return E(o[0], 1, 99, 2); }));
    add(89, ':', par(2, [](auto o, auto) { return E(o[0], 1, 99); }));
    add(90, ':', par(2, [](auto o, auto) { return E(o[0], 1, 999, 2); }));
    add(91, ':', par(2, [](auto o, auto) { return E(o[0], 100, 999); }));
    // Type 92 takes multiples of 4 from 12 to 96, type 93 even numbers and type 94 any two-digit
    // number; types 95 and 96 do the same on three digits.
    add(92, ':', par(4, [](auto o, auto) { return E(o[0], 10, 99, 4); }));
    add(93, ':', par(4, [](auto o, auto) { return E(o[0], 10, 99, 2); }));
    add(94, ':', par(4, [](auto o, auto) { return E(o[0], 10, 99); }));
    add(95, ':', par(4, [](auto o, auto) { return E(o[0], 100, 999, 4); }));
    add(96, ':', par(4, [](auto o, auto) { return E(o[0], 100, 999, 2); }));
    add(97, ':', par(5, [](auto o, auto) { return E(o[0], 10, 99, 2); }));
    add(98, ':', par(5, [](auto o, auto) { return E(o[0], 10, 99); }));
    add(99, ':', par(10, [](auto o, auto) { return E(o[0], 1, 99); }));
    add(100, ':', par(100, [](auto o, auto) { return E(o[0], 1, 999); }));
    add(101, ':', par(1000, [](auto o, auto) { return E(o[0], 1, 9999); }));
    add(102, ':', par(10, uneDecimale));
    add(103, ':', par(100, uneDecimale));
    add(104, ':', par(1000, uneDecimale));
    return m;
}

// The answer worked out another way: sums and differences digit by digit
// on the texts would be overkill; products and quotients are checked by
// the inverse operation in whole numbers of ten-thousandths.
bool reponseExacte(const Calcul &c)
{
    // Only the first two operands are read for -, x and :. In tirages this runs only after the
    // rule, which checks the operand count, has passed.
    const QList<Decimal> &o = c.operandes;
    switch (c.signe.unicode()) {
    case '+': return std::accumulate(o.begin(), o.end(), Decimal(0)) == c.reponse;
    case '-': return o[0] - o[1] == c.reponse;
    // A product of two fixed-point values holds kUnite twice, so the answer is scaled once more.
    // For 2,5 x 11, 25000 x 110000 = 2750000000, and the answer 27,5 gives 275000 x 10000, the
    // same value.
    case 'x': return o[0] * o[1] == c.reponse * kUnite;
    // Checked by multiplying back. For 99 : 4 = 24,75, 247500 x 40000 and 990000 x 10000 both give
    // 9900000000. A quotient needing more than four decimals can match no answer.
    case ':': return c.reponse * o[1] == o[0] * kUnite;
    // Any other sign fails.
    default: return false;
    }
}
} // namespace

// QtTest runs the slots in declaration order, and each _data slot feeds the slot of the same name
// one row at a time.
class TstPrestixOperations : public QObject {
    Q_OBJECT
private slots:
    void catalogueComplet();
    void tirages_data();
    void tirages();
    void calculExact_data();
    void calculExact();
    void serieSansRepetition();
    void serieEpuisee();
};

void TstPrestixOperations::catalogueComplet()
{
    // The generator's catalogue and the local rule table must both cover exactly kNombreTypes
    // types. The descriptions keep their leading and trailing spaces.
    QCOMPARE(catalogue().size(), kNombreTypes);
    QCOMPARE(regles().size(), kNombreTypes);
    QCOMPARE(typeOperation(1).description, QString(" TABLES d'addition +2 +3 +4 mélangées (Niv.1)"));
    QCOMPARE(typeOperation(104).description,
             QString(" DIVISION par 1000 d'un nombre à virgule à 1 chiffre décimal (Niv.5) "));
    QCOMPARE(typeOperation(61).classe(), 1);
    QCOMPARE(typeOperation(69).ajustement(), 9);
    QCOMPARE(typeOperation(75).classe(), 4);
}

void TstPrestixOperations::tirages_data()
{
    QTest::addColumn<int>("numero");
    // One row per type, named after it, so that a failure points at the type.
    for (int t = 1; t <= kNombreTypes; ++t)
        QTest::addRow("type %d", t) << t;
}

void TstPrestixOperations::tirages()
{
    QFETCH(int, numero);
    const TypeOperation &type = typeOperation(numero);
    const Regle regle = regles().value(numero);
    // The seed is the type number times 7919, so each type draws its own fixed sequence and a
    // failure replays the same way.
    tests::HasardFixe hasard(quint32(numero) * 7919u);
    Tirage tirage(hasard);
    QSet<QString> differents;
    bool decimale = false;
    for (int i = 0; i < 400; ++i) {
        const Calcul c = type.tire(tirage);
        // The calculation and its answer, shown in every failure message below.
        const QString vu = c.texte + " = " + PoinVirg(c.reponse);
        QVERIFY2(c.signe == regle.signe, qPrintable(vu));
        QVERIFY2(regle.verif(c.operandes, c.reponse), qPrintable(vu));
        QVERIFY2(reponseExacte(c), qPrintable(vu));
        QVERIFY2(c.reponse >= 0, qPrintable(vu));
        QStringList textes;
        for (Decimal d : c.operandes)
            textes << PoinVirg(d);
        // The text must be the operands as formatted by PoinVirg, joined by the sign with one
        // space on each side, e.g. "2,5 x 11".
        QCOMPARE(c.texte, textes.join(QString(" %1 ").arg(c.signe)));
        // A non-decimal type must never give a fractional answer, and decimale records whether any
        // of the 400 answers did.
        if (!type.decimal)
            QVERIFY2(c.reponse % kUnite == 0, qPrintable(vu));
        decimale = decimale || c.reponse % kUnite != 0;
        differents.insert(c.texte);
    }
    // A type said to have decimal answers does give some.
    QCOMPARE(decimale, type.decimal);
    // Enough different calculations for a whole series.
    QVERIFY2(differents.size() >= 10, qPrintable(QString::number(differents.size())));
}

void TstPrestixOperations::calculExact_data()
{
    QTest::addColumn<QChar>("signe");
    QTest::addColumn<QList<Decimal>>("operandes");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("reponse");
    // 0,1 + 0,2 must give exactly 0,3, 4 - 1,375 borrows across three decimals, 1,2 x 25 gives 30
    // with no comma, and 2,5 : 1000 uses all four decimal places.
    QTest::newRow("0,1 + 0,2") << QChar('+') << QList<Decimal>{decimal(1, 1), decimal(2, 1)} << "0,1 + 0,2" << "0,3";
    QTest::newRow("4 - 1,375") << QChar('-') << QList<Decimal>{entier(4), decimal(1375, 3)} << "4 - 1,375"
                               << "2,625";
    QTest::newRow("2,5 x 11") << QChar('x') << QList<Decimal>{decimal(25, 1), entier(11)} << "2,5 x 11" << "27,5";
    QTest::newRow("1,2 x 25") << QChar('x') << QList<Decimal>{decimal(12, 1), entier(25)} << "1,2 x 25" << "30";
    QTest::newRow("2,5 : 1000") << QChar(':') << QList<Decimal>{decimal(25, 1), entier(1000)} << "2,5 : 1000"
                                << "0,0025";
    QTest::newRow("99 : 4") << QChar(':') << QList<Decimal>{entier(99), entier(4)} << "99 : 4" << "24,75";
}

void TstPrestixOperations::calculExact()
{
    QFETCH(QChar, signe);
    QFETCH(QList<Decimal>, operandes);
    QFETCH(QString, texte);
    QFETCH(QString, reponse);
    // The answer is checked both as PoinVirg prints it and against the value VirgPoint reads from
    // the expected text, so the two conversions have to agree.
    const Calcul c = calcul(signe, operandes);
    QCOMPARE(c.texte, texte);
    QCOMPARE(PoinVirg(c.reponse), reponse);
    QCOMPARE(c.reponse, VirgPoint(reponse)->valeur);
}

void TstPrestixOperations::serieSansRepetition()
{
    // The division table by 7 has exactly ten calculations: a series
    // gives each once, then has none left.
    tests::HasardFixe hasard(3);
    // The series draws through type 84's generator, and TirOp fills c and returns true while it
    // has a calculation not yet given.
    Serie serie(typeOperation(84).tire, hasard);
    QSet<QString> vus;
    Calcul c;
    for (int i = 0; i < 10; ++i) {
        QVERIFY(serie.TirOp(c));
        QVERIFY2(!vus.contains(c.texte), qPrintable(c.texte));
        vus.insert(c.texte);
    }
    // The eleventh call returns false and the count stays at ten.
    QVERIFY(!serie.TirOp(c));
    QCOMPARE(serie.nombreTires(), 10);
}

void TstPrestixOperations::serieEpuisee()
{
    tests::HasardFixe hasard(5);
    const QList<Calcul> deux{calcul('+', {entier(1), entier(1)}), calcul('+', {entier(2), entier(2)})};
    // The generator has only two calculations, picked by t.entre(0, 1). Once both are out, the
    // third TirOp returns false instead of repeating one.
    Serie serie([deux](Tirage &t) { return deux.at(t.entre(0, 1)); }, hasard);
    Calcul c;
    QVERIFY(serie.TirOp(c));
    QVERIFY(serie.TirOp(c));
    QVERIFY(!serie.TirOp(c));
    // A Serie with an empty Generateur gives nothing from its first call.
    Serie vide(Serie::Generateur(), hasard);
    QVERIFY(!vide.TirOp(c));
}

QTEST_GUILESS_MAIN(TstPrestixOperations)
#include "tst_prestix_operations.moc"
