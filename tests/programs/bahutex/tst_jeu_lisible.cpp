// The drawer game's pages with a pupil's reading-friendly display (reading
// font, wider spacing, high contrast): every text holds in its control and
// every control stays on the screen, at 800 x 600 and 1920 x 1080.
#include "accessible.h"
#include "affichage.h"
#include "bahu1.h"
#include "bahu2.h"
#include "bahu3.h"
#include "coquille.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "horspage.h"
#include "navigation.h"
#include "resultatsbahutex.h"
#include "textecoupe.h"

#include <QImage>
#include <QtTest>

using namespace bahutex;

class TstJeuLisible : public QObject {
    Q_OBJECT
private slots:
    void textesEntiers_data();
    void textesEntiers();
};

void TstJeuLisible::textesEntiers_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TstJeuLisible::textesEntiers()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    cadre::coquille::etat() = {};
    etatJeu() = {};
    installeNavigation();
    cadre::coquille::definitPageAccueil(nullptr);
    cadre::coquille::definitFabrique([](int) -> QWidget * { return nullptr; });
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("systeme.bhx", {"1", "BAHUTEX", "JEU", "13/12/2026", "10", "24", "0", "0", "0"});
    inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
    inst.ecritValeurs("LEA.res", {"RESULT\u00A3", "BAHUTEX", "C"});
    inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"LEA", "1", "1", "1"});
    QImage image(64, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save("bahutex.bmp", "BMP");
    image.save("tiroir.bmp", "BMP");

    auto verifie = [&ecran](QWidget *page) {
        const QStringList coupes = tests::textesCoupes(page);
        QVERIFY2(coupes.isEmpty(), qPrintable(page->objectName() + ": " + coupes.join(", ")));
        const QStringList hors = tests::controlesHorsPage(page, ecran);
        QVERIFY2(hors.isEmpty(), qPrintable(page->objectName() + ": " + hors.join(", ")));
        const QStringList sansNom = tests::controlesSansNom(page);
        QVERIFY2(sansNom.isEmpty(), qPrintable(page->objectName() + ": " + sansNom.join(", ")));
    };
    Bahu1 accueil;
    QVERIFY(accueil.chargement());
    QVERIFY(cadre::affichage::courant().police);
    verifie(&accueil);
    Bahu2 presentation;
    presentation.chargement();
    verifie(&presentation);
    Bahu3 jeu;
    verifie(&jeu);
    ResultatsBahutex resultats;
    resultats.chargement();
    verifie(&resultats);
    cadre::affichage::definitCourant({});
    cadre::coquille::definitFabrique({});
    QCoreApplication::processEvents();
}

QTEST_MAIN(TstJeuLisible)
#include "tst_jeu_lisible.moc"
