// The teacher's read-aloud settings page: what it shows from "parole.gen",
// what "OK" writes, "Annuler" writing nothing, the voice tried.
#include "fakes.h"
#include "lecturehaute.h"
#include "pageparole.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace lanceur;

// Each slot makes its own installation and page, so nothing written by one slot is seen by
// another.
class TstParole : public QObject {
    Q_OBJECT
private slots:
    void reglagesModifies();
    void annulerNEcritRien();
    void essaiSansVoix();
};

void TstParole::reglagesModifies()
{
    tests::Installation inst;
    // The file holds name/value pairs: "lexo" "0" turns lexo off and "debit" "100" sets the rate.
    // Of the two programs absent from the file, graphelo shows ticked and prestix shows unticked.
    inst.ecritValeurs(cadre::voix::kFichierParole, {"lexo", "0", "debit", "100"});
    PageParole page;
    auto *lexo = page.findChild<QCheckBox *>("chkParole_lexo");
    auto *prestix = page.findChild<QCheckBox *>("chkParole_prestix");
    auto *debit = page.findChild<QSpinBox *>("txtDebit");
    QVERIFY(lexo && prestix && debit);
    QVERIFY(!lexo->isChecked());
    QVERIFY(!prestix->isChecked());
    QVERIFY(page.findChild<QCheckBox *>("chkParole_graphelo")->isChecked());
    QCOMPARE(debit->value(), 100);
    lexo->setChecked(true);
    prestix->setChecked(true);
    debit->setValue(160);
    QTest::mouseClick(page.findChild<QPushButton *>("cmdOk"), Qt::LeftButton);
    QCOMPARE(page.result(), int(QDialog::Accepted));
    const cadre::voix::Reglages r = cadre::voix::litReglages();
    // After OK, all four programs read as active, including tremplin, which this page's test never
    // ticks.
    QVERIFY(r.actifPour("lexo") && r.actifPour("prestix") && r.actifPour("graphelo") && r.actifPour("tremplin"));
    QCOMPARE(r.debit, 160);
}

void TstParole::annulerNEcritRien()
{
    tests::Installation inst;
    PageParole page;
    page.findChild<QCheckBox *>("chkParole_graphelo")->setChecked(false);
    QTest::mouseClick(page.findChild<QPushButton *>("cmdAnnuler"), Qt::LeftButton);
    // Annuler leaves no file at all. Reading the settings without the file still reports graphelo
    // as active.
    QVERIFY(!inst.existe(cadre::voix::kFichierParole));
    QVERIFY(cadre::voix::litReglages().actifPour("graphelo"));
}

void TstParole::essaiSansVoix()
{
    tests::Installation inst;
    PageParole page;
    page.findChild<QSpinBox *>("txtDebit")->setValue(200);
    QTest::mouseClick(page.findChild<QPushButton *>("cmdEssai"), Qt::LeftButton);
    // The fake voice records each rate it is asked to try, so 200 proves the spin box value is
    // used.
    QCOMPARE(inst.voix->debits, QList<int>{200});
    inst.voix->disponible = false;
    QTest::mouseClick(page.findChild<QPushButton *>("cmdEssai"), Qt::LeftButton);
    // With no voice available, the second try shows exactly one box, titled kTitreSansVoix. The
    // count of 1 also shows that the first try, with a voice available, showed none.
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues.at(0).titre, cadre::voix::kTitreSansVoix);
}

QTEST_MAIN(TstParole)
#include "tst_parole.moc"
