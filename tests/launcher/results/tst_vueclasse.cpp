// The class at a glance as figures: the cells of each program, the error
// counters and their sorted totals, the median speeds and the slowest
// pupils, the files left unchanged, on a small class.
#include "classe_fixture.h"
#include "vueclasse.h"

#include <QtTest>

using namespace resultats;
using namespace resultats::classe;
using tests::classe::chaineGraphelo;
using tests::classe::chainePrestix;
using tests::classe::lettres;

// Each _data slot feeds rows to the slot of the same name; most build their cells with the class
// files written by the shared fixture in place.
class TstVueClasse : public QObject {
    Q_OBJECT
private slots:
    void cellule_data();
    void cellule();
    void classe();
    void revisions_data();
    void revisions();
    void inchange_data();
    void inchange();
    void mediane_data();
    void mediane();
};

void TstVueClasse::cellule_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("chaine");
    QTest::addColumn<QString>("chiffre");
    QTest::addColumn<QString>("ligne2");
    QTest::addColumn<double>("progres");
    QTest::addColumn<bool>("incomplet");

    // BAHUTEX progress runs from 0.0 at level 1 to 1.0 at level 10; an empty string shows "?",
    // gives progress −1 and is marked incomplete.
    QTest::newRow("bahutex niveau 1") << "BAHUTEX" << "A" << "1" << "" << 0.0 << false;
    QTest::newRow("bahutex niveau 10") << "BAHUTEX" << "J" << "10" << "" << 1.0 << false;
    QTest::newRow("bahutex vide") << "BAHUTEX" << "" << "?" << "" << -1.0 << true;
    // Text 1 at CE and CM2 (1 + 4), text 2 at Sixième: 3 of 12 texts.
    QTest::newRow("graphelo par niveau") << "GRAPHELO" << chaineGraphelo("FI", {}) << "3" << "1-0-1-1" << 0.25 << false;
    // Cut within the CM1 texts: the CE level alone is counted.
    QTest::newRow("graphelo coupee") << "GRAPHELO" << QString("FIA") << "1" << "1" << 1.0 / 3 << true;
    QTest::newRow("graphelo vide") << "GRAPHELO" << QString() << "?" << "" << -1.0 << true;
    // Progress is the mean level divided by ten: a mean of 4 gives 0.4, and the half-and-half row
    // below gives 0.1.
    QTest::newRow("prestix uniforme") << "PRESTIX" << chainePrestix(4, {}, " 10") << "4" << "± 0" << 0.4 << false;
    // Half at 0, half at 2: mean 1, spread 1.
    QTest::newRow("prestix moitie") << "PRESTIX" << chainePrestix(0, {{1, 2}, {2, 2}}, "0").left(2) + lettres(50, 'C')
        + lettres(52, 'A') << "1" << "± 1" << 0.1 << false;
    // Thirty letters fall short of the 104 that PRESTIX needs, so no figure is given.
    QTest::newRow("prestix courte") << "PRESTIX" << lettres(30, 'B') << "?" << "" << -1.0 << true;
    // Two themes marked 'B' give the figure 2 and progress 2 of 20, that is 0.1.
    QTest::newRow("lexo etats") << "LEXO" << "BCDJBKA" + lettres(13, 'A') << "2" << "R1 C2" << 0.1 << false;
    QTest::newRow("lexo rien") << "LEXO" << lettres(20, 'A') << "0" << "R0 C0" << 0.0 << false;
}

void TstVueClasse::cellule()
{
    QFETCH(QString, programme);
    QFETCH(QString, chaine);
    QFETCH(QString, chiffre);
    QFETCH(QString, ligne2);
    QFETCH(double, progres);
    QFETCH(bool, incomplet);
    tests::Installation inst;
    tests::classe::fichiersClasse(inst);
    const Cellule k = celluleDe(programme, chiffresDe(programme, chaine));
    QCOMPARE(k.chiffre, chiffre);
    QCOMPARE(k.ligne2, ligne2);
    // Compared within 1e-9 because values such as 1/3 are not exact in a double.
    QVERIFY2(qAbs(k.progres - progres) < 1e-9, qPrintable(QString::number(k.progres)));
    QCOMPARE(k.incomplet, incomplet);
    // Every row, incomplete or not, must carry a detail text.
    QVERIFY(!k.detail.isEmpty());
}

void TstVueClasse::classe()
{
    tests::Installation inst;
    tests::classe::fichiersClasse(inst);
    const VueClasse v = construit();
    QCOMPARE(v.programmes, (QStringList{"BAHUTEX", "GRAPHELO", "PRESTIX", "LEXO", "ZORB"}));
    QCOMPARE(v.eleves.size(), 4);
    const EleveClasse &anne = v.eleves.at(0);
    QCOMPARE(anne.nom, QString("ANNE"));
    QCOMPARE(anne.cellules.value("BAHUTEX").chiffre, QString("5"));
    QCOMPARE(anne.cellules.value("GRAPHELO").chiffre, QString("3"));
    QCOMPARE(anne.cellules.value("GRAPHELO").ligne2, QString("2-1-0-0"));
    QCOMPARE(anne.cellules.value("LEXO").ligne2, QString("R1 C1"));
    // The PRESTIX figure is printed with a decimal comma.
    QCOMPARE(anne.cellules.value("PRESTIX").chiffre, QString("2,1"));
    QCOMPARE(v.eleves.at(1).cellules.value("ZORB").chiffre, QString("3"));
    // A pupil with no section read has no cell and no error.
    QVERIFY(v.eleves.at(2).cellules.isEmpty());
    QCOMPARE(v.eleves.at(2).erreur, 0);
    // The missing file is said as the report says it, the others are kept.
    QCOMPARE(v.eleves.at(3).erreur, 53);
    // The class keeps the missing file's error and one notice for it.
    QCOMPARE(v.erreur, 53);
    QCOMPARE(v.avis.size(), 1);
    QCOMPARE(v.avis.at(0).titre, QString("RESULTATS INTROUVABLES"));

    // ANNE's 5 errors of category 2 pass its threshold (4), her 2 of
    // category 1 only reach theirs (2); BRUNO's 3 of category 2 do not.
    QCOMPARE(anne.revisions, QList<int>{2});
    QCOMPARE(revisionsAFaire(v, anne), QString("2 Le pluriel"));
    QVERIFY(v.eleves.at(1).revisions.isEmpty());
    QCOMPARE(revisionsAFaire(v, v.eleves.at(1)), QString());
    QVERIFY(v.eleves.at(2).revisions.isEmpty());

    QCOMPARE(v.etiquettes, (QStringList{"Accents", "Pluriel", "Conjugaison"}));
    QCOMPARE(v.totaux.size(), 51);
    // Totals add up each category over the class; ordreTotaux lists 0-based categories by
    // decreasing total, so totals 2, 8, 0 give 1, 0, 2.
    QCOMPARE(v.totaux.mid(0, 3), (QList<int>{2, 8, 0}));
    QCOMPARE(v.ordreTotaux.mid(0, 3), (QList<int>{1, 0, 2}));

    // Addition 1: ANNE 10, BRUNO 1; addition 2: ANNE 2, BRUNO 0.
    QCOMPARE(v.medianes[0].size(), 26);
    // With two pupils the median is the mean of both: (10 + 1) / 2 = 5.5 and (2 + 0) / 2 = 1.0.
    QCOMPARE(v.medianes[0].at(0), 5.5);
    QCOMPARE(v.medianes[0].at(1), 1.0);
    QCOMPARE(v.medianes[3].at(25), 1.0);
    // The arguments are the operation, the 0-based item and a limit; pupils come by increasing
    // level with that level in brackets, cut to the limit, so a limit of 1 keeps BRUNO alone.
    QCOMPARE(plusFaibles(v, 0, 0, 5), (QStringList{"BRUNO (1)", "ANNE (10)"}));
    QCOMPARE(plusFaibles(v, 0, 1, 1), (QStringList{"BRUNO (0)"}));
}

void TstVueClasse::revisions_data()
{
    QTest::addColumn<QString>("chaine");
    QTest::addColumn<QList<int>>("attendu");
    QTest::addColumn<QString>("texte");
    QTest::newRow("aucune erreur") << chaineGraphelo("", {}) << QList<int>{} << "";
    // Counts that only reach the thresholds (2 and 4) call for nothing, because a revision needs
    // more than the threshold.
    QTest::newRow("seuil atteint, pas dépassé") << chaineGraphelo("", {{1, 2}, {2, 4}}) << QList<int>{} << "";
    QTest::newRow("seuil dépassé") << chaineGraphelo("", {{2, 5}}) << QList<int>{2} << "2 Le pluriel";
    QTest::newRow("deux sortes, une révision") << chaineGraphelo("", {{2, 19}, {3, 2}}) << QList<int>{2}
                                               << "2 Le pluriel";
    // Revisions come out in increasing order, whatever the order of the counts.
    QTest::newRow("deux révisions") << chaineGraphelo("", {{2, 6}, {1, 3}}) << QList<int>{1, 2}
                                    << "1 Les accents ; 2 Le pluriel";
    QTest::newRow("sorte sans révision") << chaineGraphelo("", {{4, 9}}) << QList<int>{} << "";
    // One error of category 5 calls for revision 3, which has no title and is written as its
    // number alone.
    QTest::newRow("révision sans titre") << chaineGraphelo("", {{5, 1}}) << QList<int>{3} << "3";
    // A string cut before the counters: nothing is due.
    QTest::newRow("chaîne courte") << QString("DB") << QList<int>{} << "";
}

void TstVueClasse::revisions()
{
    QFETCH(QString, chaine);
    QFETCH(QList<int>, attendu);
    QFETCH(QString, texte);
    tests::Installation inst;
    tests::classe::fichiersClasse(inst);
    // A pupil built by hand is passed straight to construit, so its single GRAPHELO string is all
    // that counts.
    EleveLu lu;
    lu.nom = QStringLiteral("EVA");
    lu.sections.sections = {{QStringLiteral("GRAPHELO"), chaine}};
    const VueClasse v = construit({lu});
    QCOMPARE(v.eleves.at(0).revisions, attendu);
    QCOMPARE(revisionsAFaire(v, v.eleves.at(0)), texte);
}

void TstVueClasse::inchange_data()
{
    QTest::addColumn<QDate>("modifie");
    QTest::addColumn<int>("jours");
    QTest::addColumn<bool>("attendu");
    // Twelve days since the last change: the file counts as unchanged once the threshold is 12
    // days or less.
    QTest::newRow("12 jours, seuil 7") << QDate(2026, 12, 1) << 7 << true;
    QTest::newRow("12 jours, seuil 12") << QDate(2026, 12, 1) << 12 << true;
    QTest::newRow("12 jours, seuil 13") << QDate(2026, 12, 1) << 13 << false;
    QTest::newRow("aujourd'hui") << QDate(2026, 12, 13) << 1 << false;
    // A threshold of 0 turns the check off.
    QTest::newRow("seuil 0 : jamais") << QDate(2020, 1, 1) << 0 << false;
    // An unknown change date never counts as unchanged.
    QTest::newRow("date inconnue") << QDate() << 1 << false;
}

void TstVueClasse::inchange()
{
    QFETCH(QDate, modifie);
    QFETCH(int, jours);
    QFETCH(bool, attendu);
    EleveClasse e;
    e.modifie = modifie;
    QCOMPARE(classe::inchange(e, QDate(2026, 12, 13), jours), attendu);
}

void TstVueClasse::mediane_data()
{
    QTest::addColumn<QList<int>>("valeurs");
    QTest::addColumn<double>("attendu");
    // An empty list gives −1; otherwise the values are sorted and the middle one is taken, or the
    // mean of the two middle ones: 1, 3, 4, 10 gives 3.5.
    QTest::newRow("vide") << QList<int>{} << -1.0;
    QTest::newRow("impair") << QList<int>{7, 1, 3} << 3.0;
    QTest::newRow("pair") << QList<int>{4, 1, 3, 10} << 3.5;
}

void TstVueClasse::mediane()
{
    QFETCH(QList<int>, valeurs);
    QFETCH(double, attendu);
    QCOMPARE(classe::mediane(valeurs), attendu);
}

// The tests run without a GUI application.
QTEST_GUILESS_MAIN(TstVueClasse)
#include "tst_vueclasse.moc"
