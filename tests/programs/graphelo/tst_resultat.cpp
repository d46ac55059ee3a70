// The 115-letter result string: done marks, counters that go back to 0
// past 19, the bookkeeping of a text and of a revision, the revision
// check, and the sentences of the results page.
#include "resultat.h"

#include <QtTest>

using namespace graphelo;

namespace {
// A string with some characters set: position (from 1) -> letter.
QString avec(const QList<QPair<int, char>> &lettres)
{
    QString r = resultatInitial();
    for (const auto &p : lettres)
        r[p.first - 1] = QLatin1Char(p.second);
    return r;
}

QList<int> seuils(int c, int seuil)
{
    QList<int> s(70, 19);
    s[c - 1] = seuil;
    return s;
}
} // namespace

class TstResultat : public QObject {
    Q_OBJECT
private slots:
    void initial();
    void marquesFait_data();
    void marquesFait();
    void compteurs_data();
    void compteurs();
    void bilanDUnTexte();
    void bilanDUneRevision_data();
    void bilanDUneRevision();
    void verifieRevision_data();
    void verifieRevision();
    void phrases_data();
    void phrases();
    void score();
};

void TstResultat::initial()
{
    // The fresh result is 115 letters, all 'A'; 'A' stands for zero in every field.
    QCOMPARE(resultatInitial(), QString(115, 'A'));
    // resultatComplet pads a short string with 'A' up to 115 letters and returns a full-length
    // string as it is.
    QCOMPARE(resultatComplet("CB"), "CB" + QString(113, 'A'));
    const QString plein = avec({{115, 'C'}});
    QCOMPARE(resultatComplet(plein), plein);
}

void TstResultat::marquesFait_data()
{
    QTest::addColumn<char>("avant");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("prefixe");
    QTest::addColumn<char>("apresMarque");
    QTest::addColumn<char>("apresEffacement");

    // Text 3 done at levels 1 and 3 is "F" (65 + 1 + 4).
    QTest::newRow("F niveau 1") << 'F' << 0 << kPrefixeFait << 'F' << 'E';
    // 'F' is offset 5, which is bits 1 and 4 (levels 1 and 3). Marking level 2 adds 2, giving 7
    // ('H'). Clearing level 1 or level 3 takes away 1 or 4, giving 'E' or 'B'.
    QTest::newRow("F niveau 2") << 'F' << 1 << kPrefixeAFaire << 'H' << 'F';
    QTest::newRow("F niveau 3") << 'F' << 2 << kPrefixeFait << 'F' << 'B';
    // Level 4 is bit 8: 5 + 8 = 13, which gives 'N'.
    QTest::newRow("F niveau 4") << 'F' << 3 << kPrefixeAFaire << 'N' << 'F';
    // 'P' is offset 15, so all four bits are set and every level has the done prefix. Clearing bit
    // 8 leaves 7 ('H').
    QTest::newRow("P tout fait") << 'P' << 3 << kPrefixeFait << 'P' << 'H';
    // Values beyond 15 are no marks at all.
    QTest::newRow("hors marques") << 'Z' << 0 << kPrefixeAFaire << 'B' << 'Z';
    // Level index 4 is the revisions. It gets no prefix and bit 0, so marking and clearing leave
    // the letter unchanged.
    QTest::newRow("révisions") << 'P' << 4 << QString() << 'P' << 'P';
}

void TstResultat::marquesFait()
{
    QFETCH(char, avant);
    QFETCH(int, niveau);
    QFETCH(QString, prefixe);
    QFETCH(char, apresMarque);
    QFETCH(char, apresEffacement);
    const QString r = avec({{3, avant}});
    // Character 3 (index 2) holds the marks of text 3. Text 4 stays at 'A', so it shows the to-do
    // prefix on every level except the revisions.
    QCOMPARE(prefixeTitre(r, 3, niveau), prefixe);
    QCOMPARE(prefixeTitre(r, 4, niveau), niveau == 4 ? QString() : kPrefixeAFaire);
    // Levels 0 to 3 map to bits 1, 2, 4 and 8. The revisions get 0, which makes both calls no-ops.
    const int bit = niveau < 4 ? 1 << niveau : 0;
    QString m = r;
    marqueFait(m, 3, bit);
    QCOMPARE(m.at(2), QLatin1Char(apresMarque));
    QString e = r;
    effaceFait(e, 3, bit);
    QCOMPARE(e.at(2), QLatin1Char(apresEffacement));
    // Clearing twice clears once.
    effaceFait(e, 3, bit);
    QCOMPARE(e.at(2), QLatin1Char(apresEffacement));
    // Nothing else moves.
    QCOMPARE(m.mid(3), r.mid(3));
    QCOMPARE(e.mid(3), r.mid(3));
}

void TstResultat::compteurs_data()
{
    QTest::addColumn<char>("avant");
    QTest::addColumn<int>("ajout");
    QTest::addColumn<char>("apres");
    // Counters run from 'A' (0) to 'T' (19).
    QTest::newRow("B + 2") << 'B' << 2 << 'D';
    QTest::newRow("A + 0") << 'A' << 0 << 'A';
    QTest::newRow("S + 1 = 19") << 'S' << 1 << 'T';
    // Past 19 the counter goes back to 0 instead of wrapping modulo 20. For example, S (18) + 3 =
    // 21 gives 'A', not 'B'.
    QTest::newRow("S + 3 revient à A") << 'S' << 3 << 'A';
    QTest::newRow("T + 1 revient à A") << 'T' << 1 << 'A';
}

void TstResultat::compteurs()
{
    QFETCH(char, avant);
    QFETCH(int, ajout);
    QFETCH(char, apres);
    // The counter of category c sits at position 45 + c. Category 12 is position 57, which is
    // index 56.
    QString r = avec({{45 + 12, avant}});
    ajouteErreurs(r, 12, ajout);
    QCOMPARE(r.at(45 + 12 - 1), QLatin1Char(apres));
    // compteur reads the letter back as its offset from 'A'.
    QCOMPARE(compteur(r, 12), int(apres - 'A'));
    QCOMPARE(r.size(), 115);
}

void TstResultat::bilanDUnTexte()
{
    // Two wrong picks on set 5 (two terms of it) and one on set 23, set 5
    // at "B": character 50 goes to "D", character 68 gains 1; set 7 met
    // without error stays.
    QString r = avec({{50, 'B'}, {45 + 7, 'C'}});
    // The fields of each term are its set, good choice, column, row, width and two aids. Set 5 has
    // two terms, but its error count of 2 is added only once: 'B' (1) + 2 = 'D' at position 50.
    QList<Terme> termes = {{5, 1, 1, 1, 1, {}, {}}, {23, 1, 5, 1, 1, {}, {}}, {5, 2, 9, 1, 1, {}, {}}, {7, 1, 12, 1, 1, {}, {}}};
    // Errors are indexed directly by set number, so 71 entries cover sets 1 to 70 and leave index
    // 0 unused.
    QList<int> erreurs(71, 0);
    erreurs[5] = 2;
    erreurs[23] = 1;
    erreurs[40] = 4; // no term of set 40: not recorded
    // Text 7 done at level 2 sets bit 2 in character 7, giving 65 + 2 = 'C'.
    bilanTexte(r, 7, 2, termes, erreurs);
    QCOMPARE(r.at(49), QLatin1Char('D'));
    QCOMPARE(r.at(67), QLatin1Char('B'));
    QCOMPARE(r.at(45 + 7 - 1), QLatin1Char('C'));
    QCOMPARE(r.at(45 + 40 - 1), QLatin1Char('A'));
    QCOMPARE(r.at(6), QLatin1Char('C')); // text 7 done at level 2
    QCOMPARE(r.size(), 115);
}

void TstResultat::bilanDUneRevision_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("erreurs3");
    QTest::addColumn<int>("erreurs9");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("attendu");
    // Categories 3 and 9 are trained by revision 6; they start at 2 and 7.
    const QString r = avec({{45 + 3, 'C'}, {45 + 9, 'H'}});
    QTest::newRow("révision réussie : les obligations tombent") << 6 << 0 << 0 << true << avec({});
    // The revision's error count replaces the counter instead of adding to it. For category 3, 'C'
    // (2) with 3 errors becomes 'D' (3), not 'F'.
    QTest::newRow("erreurs de la révision, catégorie par catégorie")
        << 6 << 3 << 1 << true << avec({{45 + 3, 'D'}, {45 + 9, 'B'}});
    // Number 34 returns false and leaves the string untouched, although category 20 lists 34 in
    // the revision table.
    QTest::newRow("texte 34") << 34 << 3 << 1 << false << r;
    // No category lists revision 12, so nothing changes and false is returned.
    QTest::newRow("révision sans catégorie") << 12 << 3 << 1 << false << r;
}

void TstResultat::bilanDUneRevision()
{
    QFETCH(int, numero);
    QFETCH(int, erreurs3);
    QFETCH(int, erreurs9);
    QFETCH(bool, change);
    QFETCH(QString, attendu);
    // Revision table: entry c - 1 is the number of the revision that trains category c.
    QList<int> rev(70, 0);
    rev[3 - 1] = 6;
    rev[9 - 1] = 6;
    rev[20 - 1] = 34;
    QList<int> erreurs(71, 0);
    erreurs[3] = erreurs3;
    erreurs[9] = erreurs9;
    QString r = avec({{45 + 3, 'C'}, {45 + 9, 'H'}});
    QCOMPARE(bilanRevision(r, numero, erreurs, rev), change);
    QCOMPARE(r, attendu);
    // Once done well, the revision check no longer imposes it.
    if (numero == 6 && erreurs3 == 0 && erreurs9 == 0)
        QCOMPARE(VerifieRevision(r, QList<int>(70, 5)), 0);
}

void TstResultat::verifieRevision_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QList<int>>("seuils");
    QTest::addColumn<int>("categorie");
    // A counter equal to its threshold does not trigger. Only a strictly higher counter does, as
    // with 'G' (6) over 5 in the next row.
    QTest::newRow("compteur égal au seuil") << avec({{45 + 8, 'F'}}) << seuils(8, 5) << 0;
    QTest::newRow("compteur au-dessus") << avec({{45 + 8, 'G'}}) << seuils(8, 5) << 8;
    QList<int> deux = seuils(8, 5);
    deux[30 - 1] = 0;
    // Category 30 ('B' over threshold 0) also qualifies, but the lower-numbered category 8 is the
    // one returned.
    QTest::newRow("la première seulement") << avec({{45 + 8, 'G'}, {45 + 30, 'B'}}) << deux << 8;
    // 'T' (19) is the highest value a counter can hold, so a threshold of 19 is never passed.
    QTest::newRow("seuil 19 jamais dépassé") << avec({{45 + 8, 'T'}}) << seuils(8, 19) << 0;
    // An empty threshold list makes the check return 0 whatever the counters hold.
    QTest::newRow("seuils non lus") << avec({{45 + 8, 'T'}}) << QList<int>() << 0;
}

void TstResultat::verifieRevision()
{
    QFETCH(QString, resultat);
    QFETCH(QList<int>, seuils);
    QFETCH(int, categorie);
    QCOMPARE(VerifieRevision(resultat, seuils), categorie);
}

void TstResultat::phrases_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("erreurs");
    QTest::addColumn<QString>("aides");
    // The sentences fall into bands of 0, 1, 2 to 5, 6 to 10 and 11 or more errors or aids. Each
    // row checks the exact text, punctuation included.
    QTest::newRow("0") << 0 << "Excellent, tu n'as fait aucune erreur." << "Tu n'as eu besoin d'aucune aide. Bravo!";
    QTest::newRow("1") << 1 << "Bravo, tu n'as fait qu'une erreur."
                       << "Tu n'as eu besoin que d'une seule aide. C'est bien!";
    QTest::newRow("3") << 3 << "C'est bien, tu n'as fait que 3 erreurs. Je suis sûr que tu peux faire encore mieux."
                       << "Tu as eu besoin de 3 aides. C'est correct.";
    QTest::newRow("5") << 5 << "C'est bien, tu n'as fait que 5 erreurs. Je suis sûr que tu peux faire encore mieux."
                       << "Tu as eu besoin de 5 aides. C'est correct.";
    QTest::newRow("6") << 6
                       << "Tu as fait 6 erreurs. Tu as encore des progrès à faire. Je te conseille de refaire cet exercice plus tard."
                       << "Tu as eu besoin de 6 aides. C'est un peu beaucoup!.";
    QTest::newRow("10") << 10
                        << "Tu as fait 10 erreurs. Tu as encore des progrès à faire. Je te conseille de refaire cet exercice plus tard."
                        << "Tu as eu besoin de 10 aides. C'est un peu beaucoup!.";
    QTest::newRow("11") << 11 << " 11 erreurs, c'est beaucoup. Refais cet exercice et essaie de faire mieux."
                        << "Tu as eu besoin de 11 aides. C'est trop. Essaie de refaire cet exercice avec moins d'aides.";
}

void TstResultat::phrases()
{
    QFETCH(int, n);
    QFETCH(QString, erreurs);
    QFETCH(QString, aides);
    QCOMPARE(phraseErreurs(n), erreurs);
    QCOMPARE(phraseAides(n), aides);
    // resume puts a CR before and after the heading and two CRs between the errors sentence and
    // the aids sentence.
    QCOMPARE(resume(n, n), "\rRESULTATS\r" + erreurs + "\r\r" + aides);
}

void TstResultat::score()
{
    // The numbers are not padded: 12 takes two places and pushes the rest of the line to the
    // right.
    QCOMPARE(texteScore(0, 0), QString("ERREURS :  0     AIDES :  0"));
    QCOMPARE(texteScore(12, 3), QString("ERREURS :  12     AIDES :  3"));
    QVERIFY(messageRevision("Les accords").startsWith(
        QStringLiteral("Les précédentes fois, tu as eu des difficultés avec Les accords")));
}

QTEST_GUILESS_MAIN(TstResultat)
#include "tst_resultat.moc"
