// The teacher's custom operations without their pages: every option
// combination draws only calculations that fit it, impossible settings are
// refused with their reason, "operatio.prx" and the work mode in
// "systeme.prx" write and read back, and the pupil's side still reads them.
#include "fakes.h"
#include "fichiersurmesure.h"
#include "hasardfixe.h"
#include "fichierlignes.h"
#include "surmesure.h"

#include <QtTest>

using namespace prestix;

Q_DECLARE_METATYPE(prestix::ReglageSurMesure)

namespace {
// Builds a range operand: the bounds go in the first two fields and the third is 0. chiffres uses
// that third field for its count n and leaves both bounds at 0.
Operande plage(int min, int max, int decimales = 0) { return {min, max, 0, decimales}; }
Operande chiffres(int n, int decimales = 0) { return {0, 0, n, decimales}; }

// With the defaults, carries are allowed and division must be exact. defaut applies the carry
// check only when retenues is false.
ReglageSurMesure reglage(QChar signe, Operande a, Operande b, bool retenues = true, bool exacte = true)
{
    ReglageSurMesure r;
    r.signe = signe;
    r.a = a;
    r.b = b;
    r.retenues = retenues;
    r.divisionExacte = exacte;
    return r;
}

// The digits of a number's column, written with `decimales` places.
QString colonnes(Decimal d, int decimales)
{
    // Pads to 20 digits and drops the last 4 - decimales characters, which treats the stored
    // integer as holding four places after the point. For example, 123000 with decimales 1 keeps
    // 17 characters ending in "123". Zero padding gives the shorter operand 0 digits on the left,
    // so both strings line up column by column.
    return QString::number(d, 10).rightJustified(20, QLatin1Char('0')).left(20 - (4 - decimales));
}

// Checks a calculation against its setting, computing everything again from
// the operands; returns what is wrong, or an empty text.
QString defaut(const ReglageSurMesure &r, const Calcul &c)
{
    // Both operands are indexed below, so the count has to be exactly two before anything else is
    // read.
    if (c.signe != r.signe || c.operandes.size() != 2)
        return QStringLiteral("signe ou opérandes");
    const Decimal a = c.operandes.at(0), b = c.operandes.at(1);
    // The text must be exactly "a sign b", with each operand written by PoinVirg and single spaces
    // around the sign.
    if (c.texte != PoinVirg(a) + QLatin1Char(' ') + r.signe + QLatin1Char(' ') + PoinVirg(b))
        return QStringLiteral("texte ") + c.texte;
    int n = 0;
    // n numbers the operands for the message. Each value must be non-negative and have exactly its
    // setting's decimal count.
    for (const auto &[valeur, o] : {std::pair{a, r.a}, std::pair{b, r.b}}) {
        ++n;
        if (valeur < 0 || decimalesDe(valeur) != o.decimales)
            return QStringLiteral("opérande %1 : décimales").arg(n);
        // Only the integer part is compared with the operand's smallest and largest allowed
        // values.
        const qint64 entiere = valeur / kUnite;
        if (entiere < o.plusPetit() || entiere > o.plusGrand())
            return QStringLiteral("opérande %1 hors des bornes").arg(n);
    }
    // Both strings use the larger decimal count, so the same index means the same place value in a
    // and b.
    const int d = std::max(r.a.decimales, r.b.decimales);
    const QString ca = colonnes(a, d), cb = colonnes(b, d);
    switch (r.signe.unicode()) {
    case '+':
        if (c.reponse != a + b)
            return QStringLiteral("somme");
        // Runs only when carries are forbidden. Any column whose digits add to more than 9
        // carries. For 15 + 7, the units give 5 + 7 = 12, which is refused.
        for (int i = 0; !r.retenues && i < ca.size(); ++i)
            if (ca.at(i).digitValue() + cb.at(i).digitValue() > 9)
                return QStringLiteral("retenue");
        break;
    case '-':
        if (c.reponse != a - b || c.reponse < 0)
            return QStringLiteral("différence");
        // A column where the top digit is below the bottom one needs a borrow. For 10 - 1, the
        // units give 0 < 1, which is refused.
        for (int i = 0; !r.retenues && i < ca.size(); ++i)
            if (ca.at(i).digitValue() < cb.at(i).digitValue())
                return QStringLiteral("retenue");
        break;
    case 'x':
        // a * b carries the scale twice, so it is divided by kUnite once. A non-zero remainder
        // means the product does not fit the stored precision.
        if ((a * b) % kUnite || c.reponse != a * b / kUnite)
            return QStringLiteral("produit");
        break;
    case ':': {
        // The divisor must be a non-zero integer. The answer times that integer must give back a
        // exactly, so the quotient has no hidden remainder.
        if (b % kUnite || b == 0 || c.reponse * (b / kUnite) != a)
            return QStringLiteral("quotient");
        // An exact division may not have more decimals than the dividend. Otherwise two more are
        // allowed, capped at 4: a dividend with 3 decimals gives min(5, 4) = 4.
        const int places = r.divisionExacte ? r.a.decimales : std::min(r.a.decimales + 2, 4);
        if (decimalesDe(c.reponse) > places)
            return QStringLiteral("quotient trop précis");
        break;
    }
    default:
        return QStringLiteral("signe inconnu");
    }
    return QString();
}
} // namespace

// Each private slot is one QtTest case. A slot with a _data twin runs once for each row added
// there.
class TstPrestixSurMesure : public QObject {
    Q_OBJECT
private slots:
    void chaqueCombinaison();
    void refus_data();
    void refus();
    void tablesDe11Et12();
    void reglageAllerRetour();
    void fichierOperations();
    void fichierLuParLeCoteEleve();
    void modeTravail_data();
    void modeTravail();
    void operationsAbimees_data();
    void operationsAbimees();
};

void TstPrestixSurMesure::chaqueCombinaison()
{
    // Five pairs of bounds: tables, digit counts, the widest first range, a single fixed
    // calculation (3 and 2), and digits mixed with a range.
    const QList<std::pair<Operande, Operande>> bornes = {
        {plage(1, 10), plage(11, 12)}, {chiffres(2), chiffres(1)}, {plage(0, kNombreMaximum), plage(1, 9)},
        {plage(3, 3), plage(2, 2)},    {chiffres(3), plage(20, 40)}};
    int combinaisons = 0, jouables = 0;
    for (QChar signe : QStringLiteral("+-x:")) {
        const bool avecRetenues = signe == QLatin1Char('+') || signe == QLatin1Char('-');
        // Variant 1 forbids carries for + and -, and asks for inexact division for ':'. x has no
        // such option, so its variant 1 is skipped.
        for (int variante = 0; variante < 2; ++variante) {
            if (variante == 1 && signe == QLatin1Char('x'))
                continue;
            for (int da = 0; da <= kDecimalesMaximum; ++da)
                for (int db = 0; db <= kDecimalesMaximum; ++db)
                    for (const auto &[oa, ob] : bornes) {
                        Operande a = oa, b = ob;
                        a.decimales = da;
                        b.decimales = db;
                        const ReglageSurMesure r = reglage(signe, a, b, !(avecRetenues && variante == 1), variante == 0);
                        ++combinaisons;
                        // Three seeds per combination check that the rules hold whatever is drawn.
                        // Only seed 1 adds to jouables, so each combination is counted once.
                        for (quint32 graine : {1u, 7u, 4242u}) {
                            tests::HasardFixe hasard(graine);
                            const Tirages t = calculsPossibles(r, hasard);
                            const QString nom = texteReglage(r);
                            QVERIFY2(t.calculs.size() <= kCalculsGardes, qPrintable(nom));
                            // A refusal must come exactly when fewer than kCalculsParSerie
                            // calculations could be drawn.
                            QVERIFY2(t.refus.isEmpty() == (t.calculs.size() >= kCalculsParSerie), qPrintable(nom));
                            QSet<QString> vus;
                            for (const Calcul &c : t.calculs) {
                                const QString d = defaut(r, c);
                                QVERIFY2(d.isEmpty(), qPrintable(nom + QStringLiteral(" : ") + c.texte + QStringLiteral(" : ") + d));
                                // Each drawn text appears once in a draw.
                                QVERIFY2(!vus.contains(c.texte), qPrintable(nom + QStringLiteral(" deux fois ") + c.texte));
                                vus.insert(c.texte);
                                // convient must accept every pair that defaut found correct.
                                QVERIFY(convient(r, c.operandes.at(0), c.operandes.at(1)));
                            }
                            if (graine == 1 && t.refus.isEmpty())
                                ++jouables;
                        }
                    }
        }
    }
    // Most combinations can be played: the checks above ran on real draws.
    QVERIFY2(jouables > combinaisons / 2, qPrintable(QStringLiteral("%1 / %2").arg(jouables).arg(combinaisons)));
}

// Each row pairs a setting with the exact refusal text. For example, 7 : 2 gives 3,5, which is not
// exact with 0 decimals. 1 : 3 never ends within 0 + 2 decimals. 2..3 x 4 gives only 2 distinct
// calculations.
void TstPrestixSurMesure::refus_data()
{
    QTest::addColumn<ReglageSurMesure>("r");
    QTest::addColumn<QString>("message");
    QTest::newRow("division exacte impossible")
        << reglage(':', plage(7, 7), plage(2, 2))
        << "Aucune division exacte n'est possible avec ces nombres : changez le nombre à diviser ou le diviseur.";
    QTest::newRow("division non exacte impossible")
        << reglage(':', plage(1, 1), plage(3, 3), true, false)
        << "Aucune de ces divisions ne tombe juste avec au plus 2 chiffres après la virgule.";
    QTest::newRow("diviseur nul") << reglage(':', plage(1, 100), plage(0, 0))
                                  << "Le diviseur ne peut pas être 0 : il doit pouvoir valoir 1 au moins.";
    QTest::newRow("diviseur décimal") << reglage(':', plage(1, 100), plage(1, 9, 1))
                                      << "Le diviseur doit être un nombre entier.";
    QTest::newRow("soustraction négative")
        << reglage('-', plage(1, 9), plage(10, 20))
        << "Une soustraction doit rester positive : le premier nombre (9 au plus) est toujours plus petit que le "
           "second (10 au moins).";
    QTest::newRow("soustraction négative décimale")
        << reglage('-', plage(1, 9, 1), plage(10, 20))
        << "Une soustraction doit rester positive : le premier nombre (9,9 au plus) est toujours plus petit que le "
           "second (10 au moins).";
    QTest::newRow("addition sans retenue impossible")
        << reglage('+', plage(9, 9), plage(1, 1), false)
        << "Aucune addition sans retenue n'est possible avec ces nombres.";
    QTest::newRow("soustraction sans retenue impossible")
        << reglage('-', plage(10, 10), plage(1, 1), false)
        << "Aucune soustraction sans retenue n'est possible avec ces nombres.";
    QTest::newRow("trop peu de calculs") << reglage('x', plage(2, 3), plage(4, 4))
                                         << "Ces choix ne donnent que 2 calcul(s) différent(s) : une série en demande 10.";
    QTest::newRow("de plus grand que à") << reglage('+', plage(12, 5), plage(1, 9))
                                         << "Pour le premier nombre, le nombre « de » (12) dépasse le nombre « à » (5).";
    QTest::newRow("diviseur de plus grand que à")
        << reglage(':', plage(1, 99), plage(9, 2))
        << "Pour le diviseur, le nombre « de » (9) dépasse le nombre « à » (2).";
    QTest::newRow("nombre trop grand") << reglage('+', plage(1, 100000), plage(1, 9))
                                       << "Les nombres vont de 0 à 99999.";
    QTest::newRow("trop de chiffres") << reglage('+', chiffres(6), plage(1, 9)) << "Le premier nombre a de 1 à 5 chiffres.";
    QTest::newRow("trop de décimales") << reglage('+', plage(1, 9, 4), plage(1, 9))
                                       << "Le premier nombre a au plus 3 chiffres après la virgule.";
    // 3 + 2 decimals would give 5 places in the product, one more than the 4 allowed.
    QTest::newRow("produit trop précis")
        << reglage('x', plage(1, 9, 3), plage(1, 9, 2))
        << "Le résultat aurait plus de 4 chiffres après la virgule : mettez moins de chiffres après la virgule.";
    QTest::newRow("signe inconnu") << reglage('%', plage(1, 9), plage(1, 9)) << "Choisissez l'opération : +, -, x ou :.";
}

void TstPrestixSurMesure::refus()
{
    QFETCH(ReglageSurMesure, r);
    QFETCH(QString, message);
    tests::HasardFixe hasard(3);
    const Tirages t = calculsPossibles(r, hasard);
    QCOMPARE(t.refus, message);
    // A refusal may still come with a few calculations, but always fewer than a series needs.
    QVERIFY(t.calculs.size() < kCalculsParSerie);
}

void TstPrestixSurMesure::tablesDe11Et12()
{
    // Every one of the 20 calculations, none other.
    tests::HasardFixe hasard(5);
    // 10 first numbers times 2 second numbers gives 20 distinct products.
    const Tirages t = calculsPossibles(reglage('x', plage(1, 10), plage(11, 12)), hasard);
    QVERIFY(t.refus.isEmpty());
    QStringList textes;
    for (const Calcul &c : t.calculs)
        textes << c.texte;
    // Both lists are sorted, because draw order depends on the seed.
    textes.sort();
    QStringList attendus;
    for (int a = 1; a <= 10; ++a)
        for (int b : {11, 12})
            attendus << QStringLiteral("%1 x %2").arg(a).arg(b);
    attendus.sort();
    QCOMPARE(textes, attendus);
}

void TstPrestixSurMesure::reglageAllerRetour()
{
    const ReglageSurMesure r = reglage(':', chiffres(3, 1), plage(2, 9), false, false);
    // Fields are separated by ';': the sign, a's four fields, b's four fields, then carries and
    // exactness. Here the last two are both 0 because both flags are false.
    QCOMPARE(texteReglage(r), QStringLiteral(":;0;0;3;1;2;9;0;0;0;0"));
    ReglageSurMesure lu;
    QVERIFY(litReglage(texteReglage(r), lu));
    QCOMPARE(lu, r);
    // Refused in turn: an empty text, too few fields, a non-numeric flag, a first bound above the
    // second (12 > 1), a two-character sign, and a divisor range of 0..0.
    for (const char *mauvais : {"", "x;1;2", "x;1;10;0;0;11;12;0;0;1;z", "x;12;1;0;0;11;12;0;0;1;1",
                                "xx;1;10;0;0;11;12;0;0;1;1", ":;1;10;0;0;0;0;0;0;1;1"})
        QVERIFY2(!litReglage(QString::fromLatin1(mauvais), lu), mauvais);
}

void TstPrestixSurMesure::fichierOperations()
{
    tests::Installation inst;
    FichierOperations f;
    // Reading before anything has been written reports the file as missing.
    QCOMPARE(litOperations(f).erreur, cadre::erreur::FichierIntrouvable);
    tests::HasardFixe hasard(2);
    // Two operations keep their setting. The hand-made one has none ({}) and carries its own
    // single calculation.
    OperationEnregistree tables{{QStringLiteral("Tables de 11 et 12 en 6 s"), 6, {}},
                                reglage('x', plage(1, 10), plage(11, 12))};
    tables.operation.calculs = calculsPossibles(*tables.reglage, hasard).calculs;
    OperationEnregistree decimales{{QStringLiteral("Virgules, et plus"), 9, {}}, reglage('x', plage(1, 9, 1), plage(4, 4))};
    decimales.operation.calculs = calculsPossibles(*decimales.reglage, hasard).calculs;
    OperationEnregistree main{{QStringLiteral("À la main"), 12, {calcul('-', {entier(100), entier(35)})}}, {}};
    f.operations = {tables, main, decimales};
    // The choice counts from 1, so 3 selects the last of the three; 0 means none is chosen.
    f.choisie = 3;
    QCOMPARE(ecritOperations(f), 0);

    FichierOperations lu;
    const LectureOperations l = litOperations(lu);
    QCOMPARE(l.erreur, 0);
    QVERIFY2(l.avis.isEmpty(), qPrintable(l.avis));
    QCOMPARE(lu.choisie, 3);
    QCOMPARE(lu.operations.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lu.operations.at(i).operation.nom, f.operations.at(i).operation.nom);
        QCOMPARE(lu.operations.at(i).operation.secondes, f.operations.at(i).operation.secondes);
        QCOMPARE(lu.operations.at(i).reglage, f.operations.at(i).reglage);
        const QList<Calcul> &avant = f.operations.at(i).operation.calculs, &apres = lu.operations.at(i).operation.calculs;
        QCOMPARE(apres.size(), avant.size());
        for (int k = 0; k < avant.size(); ++k) {
            QCOMPARE(apres.at(k).texte, avant.at(k).texte);
            QCOMPARE(apres.at(k).reponse, avant.at(k).reponse);
        }
    }
    // A readable line file: the trailer names each setting.
    const QByteArray octets = inst.lit(QStringLiteral("operatio.prx"));
    // CRLF lines: the operation count, the chosen number, then the first operation's title,
    // seconds and calculation count (20).
    QVERIFY(octets.startsWith("3\r\n3\r\nTables de 11 et 12 en 6 s\r\n6\r\n20\r\n"));
    // After REGLAGES comes one line per operation, in list order. The operation without a setting
    // is written as "-".
    QVERIFY(octets.endsWith("REGLAGES\r\nx;1;10;0;0;11;12;0;0;1;1\r\n-\r\nx;1;9;0;1;4;4;0;0;1;1\r\n"));
}

void TstPrestixSurMesure::fichierLuParLeCoteEleve()
{
    // The file written by the teacher's side, read by the pupil's side.
    tests::Installation inst;
    tests::HasardFixe hasard(9);
    OperationEnregistree op{{QStringLiteral("Décimales : 2,5 x 4"), 7, {}}, reglage('x', plage(1, 9, 1), plage(2, 5))};
    op.operation.calculs = calculsPossibles(*op.reglage, hasard).calculs;
    // Two copies of the same operation, with the second chosen. litOperationChoisie must return
    // that one's title, time and calculations.
    QCOMPARE(ecritOperations({{op, op}, 2}), 0);
    std::optional<OperationSurMesure> choisie;
    QCOMPARE(litOperationChoisie(choisie), 0);
    QVERIFY(choisie.has_value());
    QCOMPARE(choisie->nom, op.operation.nom);
    QCOMPARE(choisie->secondes, 7);
    QCOMPARE(choisie->calculs.size(), op.operation.calculs.size());
    for (int k = 0; k < choisie->calculs.size(); ++k) {
        QCOMPARE(choisie->calculs.at(k).texte, op.operation.calculs.at(k).texte);
        QCOMPARE(choisie->calculs.at(k).reponse, op.operation.calculs.at(k).reponse);
    }
}

void TstPrestixSurMesure::modeTravail_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("apres");
    // A file with only date and record gains the mode as a third value. Without a record, "0" is
    // inserted before the mode. A fourth value is kept in place.
    QTest::newRow("fichier ancien") << QStringList{"13/12/2026", "120"} << 3
                                    << QStringList{"13/12/2026", "120", "3"};
    QTest::newRow("sans record") << QStringList{"13/12/2026"} << 1 << QStringList{"13/12/2026", "0", "1"};
    QTest::newRow("mode changé") << QStringList{"13/12/2026", "5", "1", "autre"} << 2
                                 << QStringList{"13/12/2026", "5", "2", "autre"};
}

void TstPrestixSurMesure::modeTravail()
{
    QFETCH(QStringList, avant);
    QFETCH(int, mode);
    QFETCH(QStringList, apres);
    tests::Installation inst;
    inst.ecritValeurs(QStringLiteral("systeme.prx"), avant);
    const ModeTravail ancien = litModeTravail();
    // With no third value, the mode reads as 0.
    QCOMPARE(int(ancien), avant.size() > 2 ? avant.at(2).toInt() : 0);
    QCOMPARE(ecritModeTravail(ModeTravail(mode)), 0);
    QCOMPARE(cadre::litValeurs(QStringLiteral("systeme.prx")).valeurs, apres);
    QCOMPARE(int(litModeTravail()), mode);
    // The record is still read, and rewritten without losing the mode.
    qint64 record = -1;
    QCOMPARE(litRecord(record), 0);
    QCOMPARE(record, apres.at(1).toLongLong());
    qint64 avantRecord = 0;
    // SauveSysCme must keep the mode that was just written.
    QCOMPARE(SauveSysCme(1000, avantRecord), 0);
    QCOMPARE(int(litModeTravail()), mode);
    // What the pupil is offered.
    QCOMPARE(offre(ModeTravail::Absent, true), Offre::SurMesureSeule);
    // With false as second argument, every mode checked here leads to the grid.
    QCOMPARE(offre(ModeTravail(mode), false), Offre::Grille);
}

void TstPrestixSurMesure::operationsAbimees_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("avis");
    QTest::addColumn<int>("gardees");
    // One operation with title, 6 seconds and 2 calculations, each written as a text line followed
    // by its answer.
    const QByteArray une = "Tables\r\n6\r\n2\r\n7 x 11\r\n77\r\n8 x 12\r\n96\r\n";
    // The second operation announces 3 calculations but stops after the text of the first. The
    // first operation is still kept, but the choice is dropped.
    QTest::newRow("coupé dans une opération")
        << QByteArray("2\r\n1\r\n" + une + "Autre\r\n5\r\n3\r\n1 + 1\r\n")
        << "Le fichier « operatio.prx » est abîmé : il s'arrête avant la réponse du calcul 1 de l'opération 2. "
           "Les 1 opération(s) lue(s) avant sont gardées ; aucune n'est choisie."
        << 1;
    // A count above 100 is refused before any operation is read.
    QTest::newRow("nombre d'opérations énorme")
        << QByteArray("100000\r\n1\r\n" + une)
        << "Le fichier « operatio.prx » est abîmé : le nombre d'opérations (100000) n'est pas un nombre de 0 à 100. "
           "Les 0 opération(s) lue(s) avant sont gardées ; aucune n'est choisie."
        << 0;
    QTest::newRow("choix hors de la liste")
        << QByteArray("1\r\n2\r\n" + une)
        << "Le fichier « operatio.prx » est abîmé : le numéro de l'opération choisie (2) n'est pas un nombre de 0 à 1. "
           "Les 0 opération(s) lue(s) avant sont gardées ; aucune n'est choisie."
        << 0;
    // More than 10000 announced calculations is refused.
    QTest::newRow("calculs annoncés en trop")
        << QByteArray("1\r\n1\r\nTables\r\n6\r\n99999\r\n7 x 11\r\n77\r\n")
        << "Le fichier « operatio.prx » est abîmé : le nombre de calculs de l'opération 1 (99999) n'est pas un nombre de "
           "0 à 10000. Les 0 opération(s) lue(s) avant sont gardées ; aucune n'est choisie."
        << 0;
    // A time must be from 1 to 999 seconds.
    QTest::newRow("temps impossible")
        << QByteArray("1\r\n0\r\nTables\r\n-6\r\n0\r\n")
        << "Le fichier « operatio.prx » est abîmé : le temps de l'opération 1 (-6) n'est pas un nombre de 1 à 999. "
           "Les 0 opération(s) lue(s) avant sont gardées ; aucune n'est choisie."
        << 0;
    // A setting line that litReglage refuses (divisor 0..0) gives no notice. The operation is kept
    // without its setting.
    QTest::newRow("réglages illisibles")
        << QByteArray("1\r\n1\r\n" + une + "REGLAGES\r\n:;1;10;0;0;0;0;0;0;1;1\r\n") << QString() << 1;
    // 5 MiB of data is over the 4 MB limit, so nothing is read.
    QTest::newRow("trop grand") << QByteArray(5 * 1024 * 1024, '1')
                                << "Le fichier « operatio.prx » est trop grand (plus de 4 Mo) pour être lu." << 0;
}

void TstPrestixSurMesure::operationsAbimees()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, avis);
    QFETCH(int, gardees);
    tests::Installation inst;
    inst.ecrit(QStringLiteral("operatio.prx"), contenu);
    FichierOperations f;
    const LectureOperations l = litOperations(f);
    QCOMPARE(l.avis, avis);
    QCOMPARE(f.operations.size(), gardees);
    // Any notice leaves no operation chosen.
    QVERIFY(f.choisie == 0 || avis.isEmpty());
    for (const OperationEnregistree &e : f.operations)
        QVERIFY(!e.reglage); // a setting that cannot be played is dropped
}

// No widget is created here, so no QApplication is needed.
QTEST_GUILESS_MAIN(TstPrestixSurMesure)
#include "tst_prestix_surmesure.moc"
