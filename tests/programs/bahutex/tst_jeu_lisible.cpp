// The drawer game's pages with a pupil's reading-friendly display (reading
// font, wider spacing, high contrast): every text holds in its control and
// every control stays on the screen, at 800 x 600 and 1920 x 1080.
#include "affichage.h"
#include "bahu1.h"
#include "bahu2.h"
#include "bahu3.h"
#include "coquille.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "installationbahutex.h"
#include "lisible.h"
#include "navigation.h"
#include "resultatsbahutex.h"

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
    tests::ecransLisibles();
}

void TstJeuLisible::textesEntiers()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    tests::prepareBahutex(inst);
    inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"LEA", "1", "1", "1"});
    QImage image(64, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save("bahutex.bmp", "BMP");
    image.save("tiroir.bmp", "BMP");

    const auto verifie = [&ecran](QWidget *page) { tests::verifieLisible(page, ecran); };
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
