// PRESTIX's pages with a pupil's reading-friendly display (reading font,
// wider spacing, high contrast): every text holds in its control and every
// control stays on the screen, at 800 x 600 and 1920 x 1080.
#include "affichage.h"
#include "chop.h"
#include "coquille.h"
#include "etatprestix.h"
#include "fakes.h"
#include "grille.h"
#include "hasardfixe.h"
#include "installationprestix.h"
#include "lisible.h"
#include "navigation.h"
#include "prestix1.h"
#include "regles.h"
#include "resultatsprestix.h"
#include "travail.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace prestix;

class TstPrestixLisible : public QObject {
    Q_OBJECT
private slots:
    void textesEntiers_data();
    void textesEntiers();
    void abandonAuClavier();
    void grilleAuClavier();
};

void TstPrestixLisible::textesEntiers_data()
{
    // ecransLisibles supplies the rows, one screen size each, in the "ecran" column.
    tests::ecransLisibles();
}

void TstPrestixLisible::textesEntiers()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    // The fake screen takes the row's size before any page is built, so every page lays itself out
    // for it.
    inst.ecran->taille = ecran;
    tests::preparePrestix(inst);
    inst.ecrit("LEA.res", QByteArray());
    // The display settings file for LEA, with the values 1, 1, 1 after the name.
    inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"LEA", "1", "1", "1"});
    // A 100 x 100 blue image saved in BMP format as grille.pxg, the grid image the choice page
    // loads.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(QStringLiteral("grille.pxg"), "BMP");

    const auto verifie = [&ecran](QWidget *page) { tests::verifieLisible(page, ecran); };
    Prestix1 accueil;
    QVERIFY(accueil.chargement());
    // Loading the welcome page must have applied LEA's settings, so the current display has a
    // font.
    QVERIFY(cadre::affichage::courant().police);
    verifie(&accueil);
    ChOp choix;
    choix.show();
    verifie(&choix);
    // The work page needs the result file and the chosen type before it is built.
    cadre::EtatCoquille &shell = cadre::coquille::etat();
    shell.fichierRes = "LEA.res";
    etatPrestix().typeChoisi = 1;
    Travail travail;
    travail.show();
    // Waits until the first calculation is drawn, so the page is measured with its texts in place.
    QTRY_COMPARE(travail.numeroCalcul(), 1);
    verifie(&travail);
    travail.close();
    // Puts the default display back so that later tests are not measured with LEA's settings.
    cadre::affichage::definitCourant({});
    cadre::coquille::definitFabrique({});
    // Runs pending events so that deferred deletions happen before the next row.
    QCoreApplication::processEvents();
}

// From the answer box, Tab reaches ABANDON and Space asks the question;
// "Non" (the Enter key's answer) leaves the series going, the answer box
// ready again.
void TstPrestixLisible::abandonAuClavier()
{
    // The same setup as preparePrestix without systeme.gen or the welcome page: the pupil's name
    // is set directly in the shell state.
    tests::Installation inst;
    cadre::coquille::etat() = {};
    etatPrestix() = {};
    installeNavigation();
    cadre::coquille::definitFabrique([](int) -> QWidget * { return nullptr; });
    cadre::plateforme::installe(new tests::HasardFixe(11));
    inst.ecritValeurs("systeme.prx", {"13/12/2026", "120"});
    inst.ecrit("LEA.res", QByteArray());
    cadre::coquille::etat().nomEleve = "LEA";
    cadre::coquille::etat().fichierRes = "LEA.res";
    etatPrestix().typeChoisi = 1;
    auto *travail = new Travail;
    // The page deletes itself when closed.
    travail->setAttribute(Qt::WA_DeleteOnClose);
    travail->show();
    QVERIFY(QTest::qWaitForWindowActive(travail));
    QTRY_COMPARE(travail->numeroCalcul(), 1);
    auto *reponse = travail->findChild<QLineEdit *>("txtRep");
    QTRY_COMPARE(QApplication::focusWidget(), reponse);
    auto *abandon = travail->findChild<QPushButton *>("cmdAbandon");
    // At most six presses of Tab, stopping as soon as ABANDON has the focus.
    for (int i = 0; i < 6 && QApplication::focusWidget() != abandon; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), abandon);
    // The fake box takes this queued answer, standing for the Enter key's answer "Non".
    inst.boites->reponses.enqueue(cadre::Bouton::Non);
    QTest::keyClick(abandon, Qt::Key_Space);
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues.at(0).titre, QStringLiteral("ABANDON"));
    // After "Non" the page is still shown and the answer box has the focus back.
    QVERIFY(travail->isVisible());
    QCOMPARE(QApplication::focusWidget(), reponse);
    travail->close();
    cadre::coquille::definitFabrique({});
    QCoreApplication::processEvents();
}

// The grid by keyboard: it has the focus, the arrows move its cursor and
// tell the operation, Enter chooses it and hands the focus to
// "Opération OK".
void TstPrestixLisible::grilleAuClavier()
{
    tests::Installation inst;
    cadre::coquille::etat() = {};
    etatPrestix() = {};
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(QStringLiteral("grille.pxg"), "BMP");
    ChOp choix;
    choix.show();
    QVERIFY(QTest::qWaitForWindowActive(&choix));
    auto *grille = choix.findChild<Grille *>("picGrille");
    QCOMPARE(QApplication::focusWidget(), grille);
    QVERIFY(!grille->accessibleName().isEmpty());
    auto *vitesse = choix.findChild<QLabel *>("lblVitesse");
    QVERIFY(vitesse);
    // Right, Right, Down, Left: two steps right, one down and one back left, which moves the
    // cursor and shows operation 28.
    for (const auto touche : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(grille, touche);
    QVERIFY(vitesse->text().startsWith(QStringLiteral("Opération n° 28 ")));
    // Moving the cursor chooses nothing: the choice stays 0 until Enter.
    QCOMPARE(grille->selection(), 0);
    QTest::keyClick(grille, Qt::Key_Return);
    QCOMPARE(grille->selection(), 28);
    auto *ok = choix.findChild<QPushButton *>("cmdChoixOk");
    // Once the operation is chosen, the OK button is enabled and takes the focus.
    QVERIFY(ok->isEnabled());
    QCOMPARE(QApplication::focusWidget(), ok);
}

QTEST_MAIN(TstPrestixLisible)
#include "tst_prestix_lisible.moc"
