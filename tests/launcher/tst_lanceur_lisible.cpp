// The reading-friendly display in the launcher: the teacher's page that
// sets it for each pupil (by keyboard alone), and the choice page of a
// pupil who has it, whose texts all hold at 800 x 600 and 1920 x 1080.
#include "pagesouvertes.h"

#include "accessible.h"
#include "affichage.h"
#include "etat.h"
#include "lisible.h"
#include "accueil.h"
#include "pageaffichage.h"
#include "identification.h"
#include "choix.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QtTest>

using namespace tests;

class TstLanceurLisible : public QObject {
    Q_OBJECT
private slots:
    void pageDeLEnseignantAuClavier();
    void menusDeLaZoneProtegee();
    void identificationAuClavier();
    void choixAuClavier();
    void pageChoixLisible_data();
    void pageChoixLisible();
};

// Tab reaches each pupil's choices, Space ticks one, Enter saves: the
// other pupils' lines of the file are kept.
void TstLanceurLisible::pageDeLEnseignantAuClavier()
{
    Lanceur inst;
    inst.ecritValeurs("listelv.res", {"ANNE", "a1", "PAUL", "p2"});
    inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"PAUL", "0", "0", "1", "ZOE", "1", "0", "0"});
    lanceur::PageAffichage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *policeAnne = page.findChild<QCheckBox *>("chkPolice_ANNE");
    auto *contrastePaul = page.findChild<QCheckBox *>("chkContraste_PAUL");
    QVERIFY(policeAnne && contrastePaul);
    QVERIFY(contrastePaul->isChecked());
    QCOMPARE(policeAnne->accessibleName(), QStringLiteral("ANNE : police de lecture"));
    // The first choice has the focus first; then Tab, in reading order.
    policeAnne->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("chkEspacement_ANNE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), contrastePaul);
    QTest::keyClick(contrastePaul, Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(page.result(), int(QDialog::Accepted));
    QCOMPARE(cadre::affichage::litPour("ANNE"), (cadre::affichage::Reglage{true, true, false}));
    QCOMPARE(cadre::affichage::litPour("PAUL"), cadre::affichage::Reglage{});
    QCOMPARE(cadre::affichage::litPour("ZOE"), (cadre::affichage::Reglage{true, false, false}));
}

// Both menus of the protected zone hold the item, closed until the
// teacher's code is given.
void TstLanceurLisible::menusDeLaZoneProtegee()
{
    Lanceur inst;
    lanceur::Depart1 accueil;
    QVERIFY(accueil.charge() != lanceur::Depart1::Chargement::Echec);
    for (const char *nom : {"mnuAffichageHD", "mnuAffichageD"}) {
        QAction *a = accueil.item(QString::fromLatin1(nom));
        QVERIFY(a);
        QCOMPARE(a->text(), QStringLiteral("&Affichage adapté à la lecture..."));
        QVERIFY(!a->isEnabled());
    }
}

// From the greeting to the choice page by keyboard alone: Space on the
// greeting button, Shift+Tab from the name box to the list, Enter on the
// name the keyboard is on (no arrow pressed), the code, Enter.
void TstLanceurLisible::identificationAuClavier()
{
    Lanceur inst("c:", {"ANNE", "x", "0"});
    inst.ecritValeurs("listelv.res", {"ANNE", "abc"});
    inst.ecritValeurs("depart.fic", {"1", "lexo", "1"});
    lanceur::demarreLanceur();
    QWidget *accueil = pageVisible("depart1");
    QVERIFY(accueil);
    QVERIFY(QTest::qWaitForWindowActive(accueil));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QWidget *identification = pageVisible("depart2");
    QVERIFY(identification);
    QVERIFY(QTest::qWaitForWindowActive(identification));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtNom"));
    for (int i = 0; i < 4 && QApplication::focusWidget()->objectName() != QLatin1String("lstDesEleves"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstDesEleves"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtEcrisCode2"));
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(pageVisible("depart3"));
    QCOMPARE(lanceur::etat().NomElv, QStringLiteral("ANNE"));
}

// The choice page by keyboard alone: the first program has the focus,
// drawn as a thick frame; Tab goes to the next one, Enter starts it.
void TstLanceurLisible::choixAuClavier()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    inst.ecritValeurs("depart.fic", {"4", "graphelo", "1", "lexo", "1", "bahutex", "1", "prestix", "1"});
    lanceur::etat().PageSuiv = 2;
    lanceur::ouvreParEcranAttente();
    auto *p = pageVisible<lanceur::Depart3>("depart3");
    QVERIFY(p);
    QVERIFY(QTest::qWaitForWindowActive(p));
    QWidget *premier = QApplication::focusWidget();
    QVERIFY(premier);
    QCOMPARE(premier->accessibleName(), QStringLiteral("GRAPHELO"));
    const QImage sansFocus = p->picExer(1)->grab().toImage();
    QTest::keyClick(premier, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("LEXO"));
    // The frame of the focus: yellow pixels where there were none.
    const QImage avecFocus = p->picExer(1)->grab().toImage();
    QVERIFY(avecFocus != sansFocus);
    QCOMPARE(avecFocus.pixelColor(2, avecFocus.height() / 2), QColor(0xFF, 0xFF, 0x00));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(inst.demarreur->demarres, QStringList{"lexo.exe"});
}

void TstLanceurLisible::pageChoixLisible_data() { tests::ecransLisibles(); }

void TstLanceurLisible::pageChoixLisible()
{
    QFETCH(QSize, ecran);
    Lanceur inst;
    inst.ecran->taille = ecran;
    inst.ecritValeurs("listelv.res", {"ANNE", "a1"});
    inst.ecritValeurs("depart.fic", {"4", "bahutex", "1", "graphelo", "1", "prestix", "1", "lexo", "1"});
    inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"ANNE", "1", "1", "1"});
    lanceur::etat().NomElv = QStringLiteral("ANNE");
    lanceur::Depart3 choix;
    choix.charge();
    QCOMPARE(cadre::affichage::courant(), (cadre::affichage::Reglage{true, true, true}));
    auto *retour = choix.findChild<QPushButton *>("cmdRetour");
    QVERIFY(retour);
    QCOMPARE(retour->font().family(), cadre::affichage::familleLecture());
    tests::verifieLisible(&choix, ecran);
    if (QTest::currentTestFailed())
        return;
    // The identification page's text boxes and list are named too.
    lanceur::Depart2 identification;
    identification.charge();
    identification.show();
    QVERIFY2(controlesSansNom(&identification).isEmpty(), qPrintable(controlesSansNom(&identification).join(", ")));
    // The welcome page, with no pupil at work, goes back to the ordinary one.
    lanceur::Depart1 accueil;
    accueil.charge();
    QCOMPARE(cadre::affichage::courant(), cadre::affichage::Reglage{});
    QVERIFY(retour->font().family() != cadre::affichage::familleLecture());
}

QTEST_MAIN(TstLanceurLisible)
#include "tst_lanceur_lisible.moc"
