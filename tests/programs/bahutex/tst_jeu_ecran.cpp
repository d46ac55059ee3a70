// Every page of the drawer game keeps its controls whole on the screen,
// whatever the screen's size, and the closed cabinet fills its box; the
// title picture's name fits it.
#include "bahu1.h"
#include "bahu2.h"
#include "bahu3.h"
#include "coquille.h"
#include "coquilleinfos.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "images.h"
#include "installationbahutex.h"
#include "horspage.h"
#include "navigation.h"
#include "pixels.h"
#include "resultatsbahutex.h"
#include "toile.h"

#include <QImage>

#include <algorithm>
#include <QtTest>

using namespace bahutex;

class TstJeuEcran : public QObject {
    Q_OBJECT
private slots:
    void controlesDansLaPage_data();
    void controlesDansLaPage();
    void titreAjusteASonImage();
};

void TstJeuEcran::controlesDansLaPage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1280x960") << QSize(1280, 960);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TstJeuEcran::controlesDansLaPage()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    tests::prepareBahutex(inst);
    QImage bahut(321, 393, QImage::Format_RGB32);
    bahut.fill(Qt::darkYellow);
    bahut.save("bahutex.bmp", "BMP");
    QImage tiroir(64, 50, QImage::Format_RGB32);
    tiroir.fill(Qt::red);
    tiroir.save("tiroir.bmp", "BMP");

    auto verifie = [&ecran](QWidget *page) {
        const QStringList hors = tests::controlesHorsPage(page, ecran);
        QVERIFY2(hors.isEmpty(), qPrintable(page->objectName() + ": " + hors.join(", ")));
    };
    Bahu1 accueil;
    QVERIFY(accueil.chargement());
    verifie(&accueil);
    cadre::PageInfos infos(QStringLiteral("texte"));
    verifie(&infos);
    Bahu2 presentation;
    presentation.chargement();
    verifie(&presentation);
    // The closed cabinet fills its box, drawn at the page's scale.
    const QImage bahutFerme = presentation.findChild<Toile *>("picBahutex")->grab().toImage();
    QCOMPARE(bahutFerme.size(), QSize(cadre::echelle::enPixels(kLargeurBahut, ecran.width() / 640.0),
                                      cadre::echelle::enPixels(kHauteurBahut, ecran.height() / 480.0)));
    QVERIFY(tests::part(bahutFerme, Qt::darkYellow) + tests::part(bahutFerme, Qt::red) > 0.98);
    Bahu3 jeu;
    verifie(&jeu);
    ResultatsBahutex resultats;
    resultats.chargement();
    verifie(&resultats);
    cadre::coquille::definitFabrique({});
    QCoreApplication::processEvents();
}

// The title picture's name fills its width without passing it: the yellow
// letters span most of the 72 design pixels left for them.
void TstJeuEcran::titreAjusteASonImage()
{
    const QImage image = imageTitre().toImage();
    const int f = image.width() / 78;
    QCOMPARE(image.height(), 37 * f);
    int gauche = image.width(), droite = -1;
    for (int y = 6 * f; y < 31 * f; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
        }
    }
    QVERIFY(droite > gauche);
    const int largeur = droite - gauche + 1;
    QVERIFY(largeur <= 72 * f);
    QVERIFY(largeur >= 60 * f);
    // Centred.
    QVERIFY(qAbs(gauche - (image.width() - 1 - droite)) <= f);
}

QTEST_MAIN(TstJeuEcran)
#include "tst_jeu_ecran.moc"
