// The play page by keyboard alone: from the answer box, Tab reaches
// "Abandon" and Space presses it.
#include "bahu3.h"
#include "coquille.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "jeu.h"
#include "niveaux.h"
#include "tiragesjeu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace bahutex;

class TstJeuClavier : public QObject {
    Q_OBJECT
private slots:
    void abandonAuClavier();
};

void TstJeuClavier::abandonAuClavier()
{
    tests::Installation inst;
    // Resets the shared game state and picks level 1 before the page is built.
    etatJeu() = EtatJeu{};
    etatJeu().niveauChoisi = 1;
    etatJeu().niveauAtteint = 1;
    cadre::coquille::etat().codePage = 0;
    inst.horloge->pas = 0;
    tests::Tirages t{inst.hasard->tirages};
    // These draws fix the game the page sets up: odd keys 3 to 49, the bomb in drawer 24, clues in
    // drawers 22 and 23, and start number 1.
    t.partie(niveau(1), tests::clesImpaires(), tests::tresors(), 24, 22, 23, 1);
    t.petitJeu(7, 5, 2, 3);
    Bahu3 page;
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *reponse = page.findChild<QLineEdit *>("txtRep");
    QCOMPARE(QApplication::focusWidget(), reponse);
    QVERIFY(!reponse->accessibleName().isEmpty());
    auto *abandon = page.findChild<QPushButton *>("cmdAbandon");
    // Presses Tab up to six times, stopping as soon as Abandon has focus, so the test only checks
    // that Abandon lies within six steps of the answer box.
    for (int i = 0; i < 6 && QApplication::focusWidget() != abandon; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), abandon);
    QTest::keyClick(abandon, Qt::Key_Space);
    // Pressing Abandon closes the page and leaves the abandon message as the final one.
    QVERIFY(!page.isVisible());
    QCOMPARE(etatJeu().messageFinal, messageAbandon());
    QCoreApplication::processEvents();
}

QTEST_MAIN(TstJeuClavier)
#include "tst_jeu_clavier.moc"
