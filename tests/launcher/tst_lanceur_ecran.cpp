// Every rescaled page of the launcher keeps its controls whole on the
// screen, whatever the screen's size.
#include "pagesouvertes.h"

#include "horspage.h"
#include "infos.h"
#include "accueil.h"
#include "choix.h"
#include "identification.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace tests;

// The single test runs once for each screen size listed in its _data slot, from 640x480 up to
// 1920x1080.
class TstLanceurEcran : public QObject {
    Q_OBJECT
private slots:
    void controlesDansLaPage_data();
    void controlesDansLaPage();
};

void TstLanceurEcran::controlesDansLaPage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1280x960") << QSize(1280, 960);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TstLanceurEcran::controlesDansLaPage()
{
    QFETCH(QSize, ecran);
    Lanceur inst;
    // The screen size is set before any page is made, because each page below is built and then
    // measured against it.
    inst.ecran->taille = ecran;
    inst.ecritValeurs("listelv.res", {"ANNE", "a1"});
    inst.ecritValeurs("depart.fic", {"2", "bahutex", "1", "lexo", "1"});

    // QVERIFY2 inside the lambda returns only from the lambda, so a failure on one page still lets
    // the later pages be built. The message gives the page's objectName and the controls found
    // outside the screen.
    auto verifie = [&ecran](QWidget *page) {
        const QStringList hors = controlesHorsPage(page, ecran);
        QVERIFY2(hors.isEmpty(), qPrintable(page->objectName() + ": " + hors.join(", ")));
    };
    lanceur::Depart1 accueil;
    QVERIFY(accueil.charge() != lanceur::Depart1::Chargement::Echec);
    verifie(&accueil);
    lanceur::Depart2 identification;
    identification.charge();
    verifie(&identification);
    lanceur::Depart3 choix;
    choix.charge();
    verifie(&choix);
    // The form is opened with no parent, so it is deleted by hand. If it is already gone, the
    // QPointer is null, and deleting null does nothing.
    QPointer<lanceur::Infos> infos = lanceur::ouvreInfos(1, nullptr);
    verifie(infos);
    delete infos.data();

    // The teacher zone builds its controls on first use, at the welcome
    // page's scale even when another scale was left by a later rescale.
    using namespace cadre::echelle;
    const Facteurs page = accueil.facteursPage();
    QVERIFY(!accueil.findChild<QGroupBox *>(QStringLiteral("fraEcritCode")));
    // The global factors are changed before the trigger. The zone's geometry and font must still
    // follow the welcome page's own factors: for example, x = enPixels(360, page.horizontal), and
    // the font size is 8.25 times page.horizontal.
    facteurs() = {0.5, 0.75};
    accueil.item(QStringLiteral("mnuEcriCodHD"))->trigger();
    QCOMPARE(facteurs().horizontal, 0.5);
    auto *cadreCode = accueil.findChild<QGroupBox *>(QStringLiteral("fraEcritCode"));
    QVERIFY(cadreCode);
    QCOMPARE(cadreCode->geometry(), QRect(enPixels(360, page.horizontal), enPixels(2760, page.vertical),
                                          enPixels(4095, page.horizontal), enPixels(975, page.vertical)));
    auto *code = accueil.findChild<QLineEdit *>(QStringLiteral("txtEcritCode"));
    QVERIFY(code);
    QCOMPARE(code->font().pointSizeF(), 8.25 * page.horizontal);
    // The page's factors are put back so that the last check measures the page at its own scale.
    facteurs() = page;
    verifie(&accueil);
}

QTEST_MAIN(TstLanceurEcran)
#include "tst_lanceur_ecran.moc"
