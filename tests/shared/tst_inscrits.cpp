// The one reader of "listelv.res": the pairs it gives and what it finds
// wrong, cut into values (the launcher) or into lines (the report).
#include "enregistrements.h"
#include "fakes.h"
#include "inscrits.h"

#include <QtTest>

#include <optional>

using namespace cadre;

// Each data row writes kFichierListeElv in a fresh test installation and reads it back with
// litInscrits, comparing the names, the codes, the dangling name and the refused indices against
// the row.
class TstInscrits : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void fichierAbsentOuIllisible();
};

void TstInscrits::lecture_data()
{
    // The file alternates a name line and a code line, each ended by CRLF; the "lignes" column
    // picks Decoupage::Lignes, otherwise Decoupage::Valeurs.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("lignes");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("nomSansCode");  // "-" when every name has its code
    // Holds indices into noms, not names: in "noms refuses", "../X", "elvactif" and the empty name
    // sit at 0, 2 and 3 and are refused, while ANNE at 1 passes and stays in noms.
    QTest::addColumn<QList<int>>("refuses");

    const QByteArray deux("ANNE\r\na1\r\nBOB\r\nb2\r\n");
    QTest::newRow("deux eleves") << deux << false << QStringList{"ANNE", "BOB"} << QStringList{"a1", "b2"} << "-"
                                 << QList<int>{};
    QTest::newRow("deux eleves, en lignes") << deux << true << QStringList{"ANNE", "BOB"} << QStringList{"a1", "b2"}
                                            << "-" << QList<int>{};
    QTest::newRow("vide") << QByteArray() << false << QStringList{} << QStringList{} << "-" << QList<int>{};
    // A last name with no code line after it goes into nomSansCode, not into noms, so noms and
    // codes keep the same length.
    QTest::newRow("coupe apres un nom") << QByteArray("ANNE\r\na1\r\nBOB\r\n") << false << QStringList{"ANNE"}
                                        << QStringList{"a1"} << "BOB" << QList<int>{};
    // An empty code line still counts as ZOE's code, so the pair is complete and nothing dangles.
    QTest::newRow("code vide") << QByteArray("ZOE\r\n\r\n") << false << QStringList{"ZOE"} << QStringList{""}
                               << "-" << QList<int>{};
    QTest::newRow("noms refuses") << QByteArray("../X\r\na\r\nANNE\r\nb\r\nelvactif\r\nc\r\n\r\nd\r\n") << false
                                  << QStringList{"../X", "ANNE", "elvactif", ""} << QStringList{"a", "b", "c", "d"}
                                  << "-" << QList<int>{0, 2, 3};
    // A comma splits a value but not a line: each reader keeps its own cut.
    QTest::newRow("virgule, en valeurs") << QByteArray("A,B\r\nc\r\n") << false << QStringList{"A"}
                                         << QStringList{"B"} << "c" << QList<int>{};
    // Read as lines, "A,B" is one name, refused at index 0; read as values, the comma splits it,
    // so B becomes A's code and c is left dangling.
    QTest::newRow("virgule, en lignes") << QByteArray("A,B\r\nc\r\n") << true << QStringList{"A,B"}
                                        << QStringList{"c"} << "-" << QList<int>{0};
}

void TstInscrits::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, lignes);
    QFETCH(QStringList, noms);
    QFETCH(QStringList, codes);
    QFETCH(QString, nomSansCode);
    QFETCH(QList<int>, refuses);
    tests::Installation inst;
    inst.ecrit(kFichierListeElv, contenu);
    const Inscrits l = litInscrits(lignes ? Decoupage::Lignes : Decoupage::Valeurs);
    QCOMPARE(l.erreur, 0);
    QCOMPARE(l.noms, noms);
    QCOMPARE(l.codes, codes);
    // value_or maps an absent nomSansCode onto the rows' "-" marker.
    QCOMPARE(l.nomSansCode.value_or(QStringLiteral("-")), nomSansCode);
    QCOMPARE(l.nomsRefuses, refuses);
    // tousLesNoms is noms with the dangling name appended last when there is one.
    QCOMPARE(l.tousLesNoms(), nomSansCode == "-" ? noms : noms + QStringList{nomSansCode});
}

void TstInscrits::fichierAbsentOuIllisible()
{
    tests::Installation inst;
    Inscrits l = litInscrits();
    // An absent file gives error 53 and no names.
    QCOMPARE(l.erreur, 53);
    QVERIFY(l.tousLesNoms().isEmpty());
    // A folder in the file's place: unreadable, nothing given.
    QVERIFY(QDir().mkdir(kFichierListeElv));
    l = litInscrits(Decoupage::Lignes);
    // The folder gives a nonzero error other than the absent file's 53.
    QVERIFY(l.erreur != 0 && l.erreur != 53);
    QVERIFY(l.tousLesNoms().isEmpty());
}

QTEST_MAIN(TstInscrits)
#include "tst_inscrits.moc"
