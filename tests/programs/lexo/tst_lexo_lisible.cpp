// LEXO's pages with a pupil's reading-friendly display (reading font,
// wider spacing, high contrast): every text holds in its control and every
// control stays on the screen, at 800 x 600 and 1920 x 1080, on the
// welcome page, its theme list and the first two steps of a theme.
#include "affichage.h"
#include "coquille.h"
#include "etatlexo.h"
#include "fakes.h"
#include "lexo1.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lisible.h"
#include "navigation.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "themeessai.h"

using namespace lexo;

namespace {

// Runs up to 50 rounds of events until the factory has made a page of type P; gives null if none
// came, without waiting for it to be shown.
template <class P>
P *attends(QPointer<QWidget> &page)
{
    for (int i = 0; i < 50 && !qobject_cast<P *>(page.data()); ++i)
        QCoreApplication::processEvents();
    return qobject_cast<P *>(page.data());
}
} // namespace

class TstLexoLisible : public QObject {
    Q_OBJECT
private slots:
    void textesEntiers_data();
    void textesEntiers();
};

void TstLexoLisible::textesEntiers_data()
{
    // Fills the "ecran" column with the screen sizes to check.
    tests::ecransLisibles();
}

void TstLexoLisible::textesEntiers()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("systeme.LXO", {"LEXO", "13/12/2026", "20"});
    inst.ecritValeurs("elvactif.res", {"PAUL", "abc", "0"});
    inst.ecrit("PAUL.res", QByteArray());
    // Twenty themes, "Essai" first, so its row is 0 in the list.
    QStringList titres = {"Essai", "essai"};
    for (int i = 2; i <= 20; ++i)
        titres << QStringLiteral("Theme %1").arg(i) << QStringLiteral("t%1").arg(i);
    inst.ecritValeurs("titres.lxo", titres);
    inst.ecritValeurs("essai.lxo", kFixture);
    // Display settings for PAUL; they are checked below to have set a current font.
    inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"PAUL", "1", "1", "1"});
    cadre::coquille::etat() = {};
    etatLexo() = {};
    installeNavigation();
    QPointer<QWidget> page;
    // The page goes into a QPointer, so it becomes null once the page is deleted.
    cadre::coquille::definitFabrique([&page](int code) -> QWidget * { return page = fabriquePage(code); });

    const auto verifie = [&ecran](QWidget *p) { tests::verifieLisible(p, ecran); };
    {
        // Inside this block the welcome page is destroyed before the display settings are cleared.
        Lexo1 accueil;
        cadre::coquille::definitPageAccueil(&accueil);
        QVERIFY(accueil.chargement());
        accueil.show();
        QVERIFY(QTest::qWaitForWindowExposed(&accueil));
        QVERIFY(cadre::affichage::courant().police);
        verifie(&accueil);
        accueil.cmdVersTravail_Click();
        verifie(&accueil);
        auto *themes = accueil.client()->findChild<QListWidget *>("lstChoixThème");
        QVERIFY(themes);
        themes->setCurrentRow(0);
        themes->setFocus();
        QTest::keyClick(themes, Qt::Key_Return);
        Lexo2 *p2 = attends<Lexo2>(page);
        verifie(p2);
        p2->findChild<QPushButton *>("cmdSuite1")->click();
        verifie(p2);
        // The page is closed and its events run before the factory and the welcome page are
        // removed.
        page->close();
        QCoreApplication::processEvents();
        cadre::coquille::definitFabrique({});
        cadre::coquille::definitPageAccueil(nullptr);
    }
    // Leaves no reading display current once the test ends.
    cadre::affichage::definitCourant({});
}

QTEST_MAIN(TstLexoLisible)
#include "tst_lexo_lisible.moc"
