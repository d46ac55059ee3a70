// Report sections of the suite's own programs (drawer game, dictations,
// mental arithmetic, reading) and the choice of section by program name.
#include "code1252.h"
#include "fakes.h"
#include "sections.h"

#include <QtTest>

using namespace resultats;

namespace {

// Expected report texts break lines with CR LF and indent with a tab, so every expected string is
// built from N and T rather than a bare newline.
const QString N = QStringLiteral("\r\n");
const QString T = QStringLiteral("\t");
// A rule of 65 copies of one character: '_' closes a section, '=' closes the dictation error table
// and '-' closes the dictation level list.
QString regle(char c) { return QString(65, QLatin1Char(c)); }
// A text given by its Windows-1252 bytes (DOS accents kept as they are).
QString octets(const char *s) { return cadre::depuis1252(QByteArray(s)); }
// Pads on the right with spaces to n columns and never cuts a longer string, so cols("Le chat",
// 11) gives the 11-character cell seen in the dictation list.
QString cols(const QString &s, int n) { return s.leftJustified(n, QLatin1Char(' ')); }

// Files of the dictation program: three CE texts (one with a DOS "é"), six
// CM1 texts, one CM2 text too wide for its column, two "Sixième" texts.
QStringList titresGrp(bool avecSixieme = true)
{
    // Each level is its name, the count of its titles, then that many titles; the count tells the
    // reader how many of the following values are titles.
    QStringList v{"CoursE", "3", "Le chat", "La pluie", octets("Un \x82t\x82"),
                  "CoursM1", "6", "M1a", "M1b", "M1c", "M1d", "M1e", "M1f",
                  "CoursM2", "1", "Trop long titre"};
    // Without the Sixième group the fourth group read is "Revisions", which the failure rows use
    // to interrupt the section at titres.grp.
    if (avecSixieme)
        v << "Sixieme" << "2" << "S1" << "S2";
    v << "Revisions" << "1" << "R1";
    return v;
}

QStringList dataGrp(int etiquettes = 3)
{
    // The first value is how many labels follow; labels past the third are "Sorte 4", "Sorte 5"
    // and so on, so dataGrp(52) gives one label more than the 51 error categories.
    QStringList v{QString::number(etiquettes)};
    const QStringList premieres{"Accents", "Pluriel", octets("Conjugaison pass\x82")};
    for (int i = 0; i < etiquettes; ++i)
        v << (i < 3 ? premieres.at(i) : QStringLiteral("Sorte %1").arg(i + 1));
    v << "2" << "rev1" << "rev2";
    return v;
}

// Error table of the dictation section as a teacher reads it: two
// categories a line, label on 20 columns then the signed count.
QString tableErreurs(const QStringList &etiquettes, const QList<int> &compte)
{
    // A header, then 51 cells, each a label padded to 20 columns, a space, the count and a tab; a
    // missing label gives a blank cell and a missing count reads as 0 through value(), so an empty
    // list gives a table of zeros.
    QString s = N + T + QStringLiteral("Nombres d'erreurs classées par sortes :") + N + T;
    for (int c = 1; c <= 51; ++c) {
        s += cols(c <= etiquettes.size() ? etiquettes.at(c - 1) : QString(), 20) + QLatin1Char(' ')
            + QString::number(compte.value(c - 1)) + T;
        // A line break after each even column: columns 1 and 2 share the first line, and column 51
        // stands alone on the last line before the '=' rule.
        if (c % 2 == 0)
            s += N + T;
    }
    return s + N + regle('=');
}

// Heading that every GRAPHELO section starts with, even when a later step fails.
const QString kTeteGraphelo =
    N + N + QStringLiteral(" GRAPHELOTES   - Les textes suivants ont été faits :") + N + T;
const QString kRegleGraphelo = N + regle('-');

// Reading program titles: twenty themes "Thème 01".. (DOS "è"), the last
// one wider than its column.
QStringList titresLxo(int themes = 20)
{
    QStringList v;
    for (int i = 1; i <= themes; ++i) {
        v << (i == 20 ? QStringLiteral("Un titre beaucoup trop long")
                      : octets("Th\x8Ame ") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')))
          << QStringLiteral("donnees%1").arg(i);
    }
    return v;
}
// The title as the report shows it after conversion, with the number padded to two digits:
// theme(5) gives "Thème 05".
QString theme(int i) { return QStringLiteral("Thème %1").arg(i, 2, 10, QLatin1Char('0')); }

const QString kTeteLexo = N + N
    + QStringLiteral("  LEXO    -   Les thèmes suivants ont été faits entièrement : ") + N + N + T;
}

// Each _data slot fills rows that Qt Test runs through the slot of the same name, and QFETCH reads
// them column by column.
class TstSectionsSuite : public QObject {
    Q_OBJECT
private slots:
    void nomsInconnus_data();
    void nomsInconnus();
    void nomsConnus();
    void bahutex_data();
    void bahutex();
    void graphelo_data();
    void graphelo();
    void grapheloEchecs_data();
    void grapheloEchecs();
    void prestix_data();
    void prestix();
    void lexo_data();
    void lexo();
    void lexoEchecs_data();
    void lexoEchecs();
};

// Names are matched exactly: lower case, a leading blank and the empty name are all unknown.
void TstSectionsSuite::nomsInconnus_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("minuscules") << "bahutex";
    QTest::newRow("inconnu") << "XYZ";
    QTest::newRow("vide") << "";
    QTest::newRow("blanc devant") << " BAHUTEX";
}

void TstSectionsSuite::nomsInconnus()
{
    QFETCH(QString, nom);
    tests::Installation inst;
    // An unknown name is not a failure: the section is ok with no text, AjouteSection adds nothing
    // and sectionConnue says no.
    const Section s = construitSection(nom, QStringLiteral("C"));
    QVERIFY(s.ok());
    QVERIFY(s.texte.isEmpty());
    QVERIFY(AjouteSection(nom, QStringLiteral("C")).isEmpty());
    QVERIFY(!sectionConnue(nom));
}

void TstSectionsSuite::nomsConnus()
{
    const QStringList noms{"BAHUTEX", "GRAPHELO", "PRESTIX", "LEXO", "MYSTRA", "ENIGLO",
                           "ZORB", "TIVU", "CHIFRALO", "TESSEL", "FABRO", "VORTILLE",
                           "KIPO", "ENOZ", "INDA", "MOZA"};
    tests::Installation inst;
    for (const QString &nom : noms) {
        QVERIFY2(sectionConnue(nom), qPrintable(nom));
        // Every section opens on an empty line, whatever the result string.
        QVERIFY2(AjouteSection(nom, QStringLiteral("A")).startsWith(N + N), qPrintable(nom));
    }
}

void TstSectionsSuite::bahutex_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("niveau");
    // The result letter gives the level counting from A as 1, so J is 10; the text keeps two
    // spaces before the number.
    QTest::newRow("A niveau 1") << "A" << "Le niveau  1 a été atteint.";
    QTest::newRow("C niveau 3") << "C" << "Le niveau  3 a été atteint.";
    QTest::newRow("J niveau 10") << "J" << "Le niveau  10 a été atteint.";
}

void TstSectionsSuite::bahutex()
{
    QFETCH(QString, r);
    QFETCH(QString, niveau);
    const Section s = construitSection(QStringLiteral("BAHUTEX"), r);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, N + N + " BAHUTEX :" + N + T + niveau + N + N + regle('_'));
    // On success AjouteSection returns exactly the built text.
    QCOMPARE(AjouteSection(QStringLiteral("BAHUTEX"), r), s.texte);

    // An empty result string has no level to show: nothing is written.
    const Section vide = construitSection(QStringLiteral("BAHUTEX"), QString());
    // The section is Interrompue with no text at all, unlike the GRAPHELO failures below, which
    // keep their partial text.
    QCOMPARE(vide.echec, EchecSection::Interrompue);
    QVERIFY(vide.texte.isEmpty());
}

void TstSectionsSuite::graphelo_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("attendu");

    const QStringList etiquettes{"Accents", "Pluriel", "Conjugaison passé"};
    // 115 'A' is a full string with no text done and every counter at 0, so only the heading, the
    // rule and a table of zeros appear.
    QTest::newRow("aucun texte fait") << QString(115, 'A')
                                      << kTeteGraphelo + kRegleGraphelo + tableErreurs(etiquettes, {});

    // Text 1 done at levels 1 and 2 ("D"), text 3 at every level ("P"); six
    // CM1 texts wrap after the fifth; errors in categories 1, 2 and 51.
    const QString r = "DCPCGK" + QString(39, 'A') + "CT" + QString(48, 'A') + "F" + QString(19, 'A');
    // Each of r's first 45 letters, counted from A as 0, is a mask of levels (1 CE, 2 CM1, 4 CM2,
    // 8 Sixième), and a level reads only as many positions as it has titles. CE positions 1 to 3
    // hold D and P, giving "Le chat" and "Un été"; CM2 reads position 1 and Sixième reads
    // positions 1 and 2, so the other bits of P show nothing. Titles sit in 11-column cells, five
    // to a line.
    const QString niveaux = N + N + T + "NIVEAU 1 (CE)" + N + T + "Le chat    Un été     " + N + N
        + T + "NIVEAU 2 (CM1)" + N + T + "M1a        M1b        M1c        M1d        M1e        "
        + N + T + "M1f        ";
    // From r's 46th letter each letter is one category's count, counted from A as 0: C = 2, T =
    // 19, then F = 5 for category 51.
    QList<int> compte(51, 0);
    compte[0] = 2;
    compte[1] = 19;
    compte[50] = 5;
    QTest::newRow("deux niveaux") << r
                                  << kTeteGraphelo + niveaux + kRegleGraphelo
            + tableErreurs(etiquettes, compte);

    // Only done at level 4 ("I" = 8) for the second text.
    QTest::newRow("sixieme") << "AI" + QString(113, 'A')
                             << kTeteGraphelo + N + N + T + "NIVEAU 4 (Sixième)" + N + T
            + "S2         " + kRegleGraphelo + tableErreurs(etiquettes, {});
}

void TstSectionsSuite::graphelo()
{
    QFETCH(QString, r);
    QFETCH(QString, attendu);
    tests::Installation inst;
    // Both catalogue files are written before the build, because the failure rows show that a
    // missing one fails the section.
    inst.ecritValeurs("titres.grp", titresGrp());
    inst.ecritValeurs("data.grp", dataGrp());
    const Section s = construitSection(QStringLiteral("GRAPHELO"), r);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, attendu);
}

void TstSectionsSuite::grapheloEchecs_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<int>("echec");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("texte");

    // 115 'A' succeeds with complete files, so in each row the failure comes from the files or
    // from the string alone.
    const QString tous = QString(115, 'A');
    const int absent = int(EchecSection::FichierAbsent);
    const int interrompue = int(EchecSection::Interrompue);
    const QString fin = kRegleGraphelo;
    // The text shows how far the build got: a missing titres.grp stops it after the heading and a
    // missing data.grp after the level list's rule, so titres.grp is read first.
    QTest::newRow("titres absent") << tous << QStringList() << dataGrp() << absent << "titres.grp"
                                   << kTeteGraphelo;
    QTest::newRow("data absent") << tous << titresGrp() << QStringList() << absent << "data.grp"
                                 << kTeteGraphelo + fin;
    // Without its Sixième group the catalogue interrupts the section at titres.grp although no
    // text is done, so the groups are checked before any level is listed.
    QTest::newRow("niveau absent du catalogue") << tous << titresGrp(false) << dataGrp()
                                                << interrompue << "titres.grp" << kTeteGraphelo;
    QTest::newRow("trop d'etiquettes") << tous << titresGrp() << dataGrp(52) << interrompue
                                       << "data.grp" << kTeteGraphelo + fin;
    // E = 4 puts text 1 at CM2, whose 15-character title does not fit its 11-column cell; an empty
    // fichier column means the file is not checked.
    QTest::newRow("titre trop large fait") << "E" + QString(114, 'A') << titresGrp() << dataGrp()
                                           << interrompue << "" << kTeteGraphelo;
    // Two letters cannot cover the 45 text positions, so not even one level is written.
    QTest::newRow("chaine plus courte que les textes") << "DC" << titresGrp() << dataGrp()
                                                       << interrompue << "" << kTeteGraphelo;
    // Long enough for the texts, not for the error counters.
    QTest::newRow("chaine sans compteurs")
        << "D" + QString(44, 'A') << titresGrp() << dataGrp() << interrompue << ""
        << kTeteGraphelo + N + N + T + "NIVEAU 1 (CE)" + N + T + "Le chat    " + N + N + T
            + "NIVEAU 2 (CM1)" + N + T + "M1a        " + fin + N + T
            + "Nombres d'erreurs classées par sortes :" + N + T;
}

void TstSectionsSuite::grapheloEchecs()
{
    QFETCH(QString, r);
    QFETCH(QStringList, titres);
    QFETCH(QStringList, data);
    QFETCH(int, echec);
    QFETCH(QString, fichier);
    QFETCH(QString, texte);
    tests::Installation inst;
    // An empty list column stands for a file that is never written.
    if (!titres.isEmpty())
        inst.ecritValeurs("titres.grp", titres);
    if (!data.isEmpty())
        inst.ecritValeurs("data.grp", data);
    const Section s = construitSection(QStringLiteral("GRAPHELO"), r);
    QCOMPARE(int(s.echec), echec);
    if (!fichier.isEmpty())
        QCOMPARE(s.fichier, fichier);
    QCOMPARE(s.texte, texte);
    // AjouteSection returns the same partial text as construitSection, so a failed section still
    // leaves what was built.
    QCOMPARE(AjouteSection(QStringLiteral("GRAPHELO"), r), texte);
}

void TstSectionsSuite::prestix_data()
{
    QTest::addColumn<QString>("suite");
    QTest::addColumn<QString>("total");
    QTest::newRow("104 caracteres") << "" << "0";
    QTest::newRow("total") << "1234" << "1234";
    // The total is a number: no more than a number's characters are read.
    QTest::newRow("reste borne") << "12 points, bravo" << "12 points, b";
}

void TstSectionsSuite::prestix()
{
    QFETCH(QString, suite);
    QFETCH(QString, total);
    // Additions at level 3, subtractions not started, multiplications at
    // level 10, divisions 0 to 10 in turn.
    const QString divisions = QStringLiteral("ABCDEFGHIJKABCDEFGHIJKABCD");
    // All 26 additions come first, then the subtractions, multiplications and divisions; row i of
    // the report takes the ith letter of each block, counted from A as 0, so D is 3 and K is 10.
    const QString r = QString(26, 'D') + QString(26, 'A') + QString(26, 'K') + divisions;
    // 104 = 4 operations × 26; whatever follows is read as the total: "1234", "0" when nothing
    // follows, and only the first 12 characters of a longer text.
    QCOMPARE(r.size(), 104);

    QString attendu = N + N + "  PRESTIX  -  Les nombres sont les niveaux atteints." + N
        + "              0 --> opération non commencée." + N + N + "     ADDITIONS" + T
        + "   SOUSTRACTIONS   MULTIPLICATIONS   DIVISIONS";
    for (int i = 1; i <= 26; ++i) {
        // Each row is "No", a space and the number with its own leading space, then each level
        // after tabs; the division column cycles from A to K, that is 0 to 10.
        attendu += N + "No " + QStringLiteral(" %1").arg(i) + T + "   3" + T + T + " 0" + T + T
            + " 10" + T + T + QStringLiteral(" %1").arg(divisions.at(i - 1).unicode() - 65);
    }
    attendu += N + N + T + "TOTAL DES POINTS OBTENUS : " + total + N + regle('_');

    const Section s = construitSection(QStringLiteral("PRESTIX"), r + suite);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, attendu);
    QVERIFY(s.texte.contains(N + "No  1" + T + "   3" + T + T + " 0" + T + T + " 10" + T + T + " 0" + N));
    QVERIFY(s.texte.contains(N + "No  26" + T + "   3" + T + T + " 0" + T + T + " 10" + T + T + " 3" + N));

    // One character short: the list stops before the 26th line.
    const Section court = construitSection(QStringLiteral("PRESTIX"), r.left(103));
    QCOMPARE(court.echec, EchecSection::Interrompue);
    // Row 25's division is C = 2; without the 104th character the text ends there, with no line
    // break after it.
    QVERIFY(court.texte.endsWith(N + "No  25" + T + "   3" + T + T + " 0" + T + T + " 10" + T + T + " 2"));
}

void TstSectionsSuite::lexo_data()
{
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("attendu");
    const QString aucun = QString(20, 'A');
    // Marks the listed 1-based themes as achieved by putting 'B' into a string of twenty 'A'.
    auto avec = [&](std::initializer_list<int> faits) {
        QString r = aucun;
        for (int i : faits)
            r[i - 1] = QLatin1Char('B');
        return r;
    };
    QTest::newRow("aucun") << aucun << kTeteLexo + "    Aucun thème n'a été achevé." + N + regle('_');
    // Only 'B' counts as achieved: C and D leave every theme undone.
    QTest::newRow("autres lettres") << QString(19, 'C') + "D"
                                    << kTeteLexo + "    Aucun thème n'a été achevé." + N + regle('_');
    QTest::newRow("deux") << avec({1, 5})
                          << kTeteLexo + cols(theme(1), 19) + cols(theme(5), 19) + N + regle('_');
    // Titles go three to a line in 19-column cells, and each third title is followed by N and T
    // before the closing N and rule; theme 19 is used because theme 20's title is too wide.
    QTest::newRow("trois") << avec({1, 2, 19})
                           << kTeteLexo + cols(theme(1), 19) + cols(theme(2), 19)
            + cols(theme(19), 19) + N + T + N + regle('_');
    QTest::newRow("six") << avec({2, 4, 6, 8, 10, 12})
                         << kTeteLexo + cols(theme(2), 19) + cols(theme(4), 19) + cols(theme(6), 19)
            + N + T + cols(theme(8), 19) + cols(theme(10), 19) + cols(theme(12), 19) + N + T + N
            + regle('_');
    // A string shorter than twenty themes is not a failure here: theme 2 is listed and the section
    // stays ok.
    QTest::newRow("chaine courte") << "AB" << kTeteLexo + cols(theme(2), 19) + N + regle('_');
}

void TstSectionsSuite::lexo()
{
    QFETCH(QString, r);
    QFETCH(QString, attendu);
    tests::Installation inst;
    inst.ecritValeurs("titres.lxo", titresLxo());
    const Section s = construitSection(QStringLiteral("LEXO"), r);
    QVERIFY(s.ok());
    QCOMPARE(s.texte, attendu);
}

void TstSectionsSuite::lexoEchecs_data()
{
    QTest::addColumn<int>("themes");
    QTest::addColumn<QString>("r");
    QTest::addColumn<int>("echec");
    QTest::addColumn<QString>("texte");
    QTest::newRow("fichier absent") << 0 << "B" << int(EchecSection::FichierAbsent) << kTeteLexo;
    // With ten themes in the file, theme 1 is listed and then the short catalogue interrupts the
    // section.
    QTest::newRow("fichier coupe") << 10 << "B" << int(EchecSection::Interrompue)
                                   << kTeteLexo + cols(theme(1), 19);
    // Themes 1 and 20 are done: theme 1 is listed, then theme 20's 27-character title does not fit
    // in 19 columns.
    QTest::newRow("titre trop large") << 20 << "B" + QString(18, 'A') + "B"
                                      << int(EchecSection::Interrompue)
                                      << kTeteLexo + cols(theme(1), 19);
}

void TstSectionsSuite::lexoEchecs()
{
    QFETCH(int, themes);
    QFETCH(QString, r);
    QFETCH(int, echec);
    QFETCH(QString, texte);
    tests::Installation inst;
    // A themes value of 0 stands for having no file at all.
    if (themes > 0)
        inst.ecritValeurs("titres.lxo", titresLxo(themes));
    const Section s = construitSection(QStringLiteral("LEXO"), r);
    QCOMPARE(int(s.echec), echec);
    QCOMPARE(s.texte, texte);
}

QTEST_MAIN(TstSectionsSuite)
#include "tst_sections_suite.moc"
