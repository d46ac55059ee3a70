// The calculation read aloud when the teacher chose so: its words, and the
// clock that waits while the voice speaks.
#include "calculparle.h"
#include "coquille.h"
#include "etatprestix.h"
#include "fakes.h"
#include "hasardfixe.h"
#include "installationprestix.h"
#include "lecturehaute.h"
#include "navigation.h"
#include "regles.h"
#include "texte.h"
#include "travail.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace prestix;

// Two data-driven slots: the words a calculation is spoken as, and whether the page's countdown is
// held back while the fake voice is still speaking.
class TstPrestixVoix : public QObject {
    Q_OBJECT
private slots:
    void motsDuCalcul_data();
    void motsDuCalcul();
    void chronoAttendLaVoix_data();
    void chronoAttendLaVoix();
};

void TstPrestixVoix::motsDuCalcul_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("dit");
    QTest::newRow("division") << "35 : 5" << "35 divisé par 5";
    QTest::newRow("produit decimal") << "2,5 x 4 =" << "2,5 fois 4";
    QTest::newRow("somme et difference") << "12 + 8 - 3" << "12 plus 8 moins 3";
    // The expected words keep no trace of the question mark or the equals sign; in the product row
    // a trailing "=" is dropped the same way.
    QTest::newRow("inconnue") << "? + 7 = 15" << "plus 7 15";
}

void TstPrestixVoix::motsDuCalcul()
{
    QFETCH(QString, texte);
    QFETCH(QString, dit);
    QCOMPARE(calculParle(texte), dit);
}

void TstPrestixVoix::chronoAttendLaVoix_data()
{
    QTest::addColumn<bool>("parle"); // the teacher's setting for prestix
    QTest::newRow("sans la voix (par défaut)") << false;
    QTest::newRow("avec la voix") << true;
}

void TstPrestixVoix::chronoAttendLaVoix()
{
    QFETCH(bool, parle);
    tests::Installation inst;
    tests::preparePrestix(inst);
    // Seeds the pupil's results file with a PRESTIX section holding resultatInitial(), so the work
    // page has somewhere to go on from.
    inst.ecritValeurs("LEA.res", {QStringLiteral("RESULT\u00A3"), "PRESTIX", resultatInitial()});
    if (parle)
        inst.ecritValeurs(cadre::voix::kFichierParole, {"prestix", "1"});
    etatPrestix().typeChoisi = 60;
    // With a step of zero on the fake clock, time moves only when the test adds to maintenant.
    inst.horloge->pas = 0.0;
    {
        Travail page;
        page.show();
        QTRY_COMPARE(page.numeroCalcul(), 1);
        auto *minuterie = page.findChild<QTimer *>("minuterie1");
        QVERIFY(minuterie);
        if (!parle) {
            QVERIFY(inst.voix->dits.isEmpty());
            QVERIFY(minuterie->isActive());
        } else {
            // Exactly one utterance, the spoken form of the calculation now on screen.
            QCOMPARE(inst.voix->dits, QStringList{calculParle(page.calculEnCours().texte)});
            QVERIFY(!inst.voix->dits.first().isEmpty());
            // Ten seconds of speech: the clock has not started.
            inst.horloge->maintenant += 10;
            // A real wait lets queued events run; even after ten clock seconds the timer must
            // still be stopped and the label must still show the whole time allowed.
            QTest::qWait(250);
            QVERIFY(!minuterie->isActive());
            QCOMPARE(page.findChild<QLabel *>("picTemp")->text(),
                     QStringLiteral("Temps :") + cadre::texteSigne(page.tempsAccorde()) + " s");
            // Ending the fake speech is what starts the countdown; QTRY polls until the timer is
            // active.
            inst.voix->finit();
            QTRY_VERIFY(minuterie->isActive());
        }
        // From now on the whole time is the pupil's.
        inst.horloge->maintenant += 1.5;
        // The tick is called by hand after 1.5 clock seconds, and the label then shows
        // tempsAccorde() minus 1: one whole second is counted in both rows.
        page.Minuterie1_Timer();
        QCOMPARE(page.findChild<QLabel *>("picTemp")->text(),
                 QStringLiteral("Temps :") + cadre::texteSigne(page.tempsAccorde() - 1) + " s");
    }
    // Clears the page factory once the page has been destroyed at the end of the block above.
    cadre::coquille::definitFabrique({});
}

QTEST_MAIN(TstPrestixVoix)
#include "tst_prestix_voix.moc"
