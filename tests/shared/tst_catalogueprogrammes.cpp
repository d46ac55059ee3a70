// The one reader of "depart.fic": the count, the programs and what it finds
// wrong, which the choice page and the report each treat their own way.
#include "catalogueprogrammes.h"
#include "fakes.h"

#include <QtTest>

using namespace cadre;

// Writes the catalogue file into a test installation and checks every field that
// litCatalogueProgrammes fills.
class TstCatalogueProgrammes : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void fichierAbsent();
};

void TstCatalogueProgrammes::lecture_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("erreurNombre");
    QTest::addColumn<bool>("nombreVide");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QList<int>>("drapeaux");
    QTest::addColumn<QList<int>>("erreursDrapeaux");
    QTest::addColumn<QString>("nomSansDrapeau");  // "-" when none

    QTest::newRow("installe") << QByteArray("2\r\nbahutex\r\n1\r\nlexo\r\n0\r\n") << 2 << 0 << false
                              << QStringList{"bahutex", "lexo"} << QList<int>{1, 0} << QList<int>{0, 0} << "-";
    QTest::newRow("vide") << QByteArray() << 0 << 62 << false << QStringList{} << QList<int>{} << QList<int>{}
                          << "-";
    // The count says 16 but the file stops after lexo, which has no flag line: lexo ends up in
    // nomSansDrapeau, not among the programs.
    QTest::newRow("plus court qu'annonce") << QByteArray("16\r\nbahutex\r\n1\r\nlexo\r\n") << 16 << 0 << false
                                           << QStringList{"bahutex"} << QList<int>{1} << QList<int>{0} << "lexo";
    // Reading follows the file, not the count: two pairs are read although the count is 1.
    QTest::newRow("plus long qu'annonce") << QByteArray("1\r\na\r\n1\r\nb\r\n1\r\n") << 1 << 0 << false
                                          << QStringList{"a", "b"} << QList<int>{1, 1} << QList<int>{0, 0} << "-";
    // An unreadable count gives nombre 0 and erreurNombre 13, yet the pairs after it are still
    // read.
    QTest::newRow("nombre illisible") << QByteArray("3e9\r\nBAHUTEX\r\n1\r\n") << 0 << 13 << false
                                      << QStringList{"BAHUTEX"} << QList<int>{1} << QList<int>{0} << "-";
    // A bad flag only marks its own program, with drapeau 0 and erreurDrapeau 13; the next pair
    // reads normally.
    QTest::newRow("drapeau illisible") << QByteArray("2\r\na\r\noui\r\nb\r\n2\r\n") << 2 << 0 << false
                                       << QStringList{"a", "b"} << QList<int>{0, 2} << QList<int>{13, 0} << "-";
    // An empty count line is told apart from an unreadable one: nombreVide is set and erreurNombre
    // stays 0.
    QTest::newRow("nombre vide") << QByteArray("\r\na\r\n1\r\n") << 0 << 0 << true << QStringList{"a"}
                                 << QList<int>{1} << QList<int>{0} << "-";
    QTest::newRow("nombre en decimales") << QByteArray("1.0\r\na\r\n1\r\n") << 1 << 0 << false << QStringList{"a"}
                                         << QList<int>{1} << QList<int>{0} << "-";
}

void TstCatalogueProgrammes::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, nombre);
    QFETCH(int, erreurNombre);
    QFETCH(bool, nombreVide);
    QFETCH(QStringList, noms);
    QFETCH(QList<int>, drapeaux);
    QFETCH(QList<int>, erreursDrapeaux);
    QFETCH(QString, nomSansDrapeau);
    tests::Installation inst;
    inst.ecrit(kFichierCatalogue, contenu);
    const CatalogueProgrammes c = litCatalogueProgrammes();
    // erreur stays 0 whenever the file exists, even when it is empty; problems in its content go
    // to erreurNombre and erreurDrapeau.
    QCOMPARE(c.erreur, 0);
    QCOMPARE(c.nombre, nombre);
    QCOMPARE(c.erreurNombre, erreurNombre);
    QCOMPARE(c.nombreVide, nombreVide);
    QStringList lusNoms;
    QList<int> lusDrapeaux, lusErreurs;
    // Flattens the programs into three parallel lists so that each one compares whole with its
    // column.
    for (const CatalogueProgrammes::Programme &p : c.programmes) {
        lusNoms << p.nom;
        lusDrapeaux << p.drapeau;
        lusErreurs << p.erreurDrapeau;
    }
    QCOMPARE(lusNoms, noms);
    QCOMPARE(lusDrapeaux, drapeaux);
    QCOMPARE(lusErreurs, erreursDrapeaux);
    // value_or maps an absent name onto the "-" that the rows use.
    QCOMPARE(c.nomSansDrapeau.value_or(QStringLiteral("-")), nomSansDrapeau);
}

void TstCatalogueProgrammes::fichierAbsent()
{
    tests::Installation inst;
    const CatalogueProgrammes c = litCatalogueProgrammes();
    // With no file written, erreur is 53 and no program is read.
    QCOMPARE(c.erreur, 53);
    QVERIFY(c.programmes.isEmpty());
}

QTEST_MAIN(TstCatalogueProgrammes)
#include "tst_catalogueprogrammes.moc"
