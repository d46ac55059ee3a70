// Choice page: catalogue, slots and their layout, the red crosses, the
// start of a program.
#include "pagesouvertes.h"

#include "choix.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tests;
using cadre::Bouton;

namespace {
// Slot order of the catalogue: index i here is the program expected in picExer(i). For example,
// lancement relies on "bahutex" being at 12, lancementRate on "lexo" at 1, and iconeAbsente on
// "prestix" at 13.
const QStringList kProgrammes = {"graphelo", "lexo",   "fabro", "inda",    "moza",    "mystra",
                                 "eniglo",   "tivu",   "kipo",  "chifralo", "tessel", "enoz",
                                 "bahutex",  "prestix", "zorb", "vortille"};

// A catalogue of the 16 programs; the ones listed are present.
QStringList catalogue(const QStringList &presents)
{
    // The first value is the announced count. Each program then adds a name and a flag, "1" if
    // present or "0" if not, so the list holds 33 values. For example, catalogue({"lexo"}) begins
    // "16", "graphelo", "0", "lexo", "1".
    QStringList v{"16"};
    for (const QString &p : kProgrammes)
        v << p << (presents.contains(p) ? "1" : "0");
    return v;
}

// Opens the choice page as an identification does.
lanceur::Depart3 *ouvreChoix()
{
    // With PageSuiv set to 2, the waiting screen opens the choice page. The caller checks the
    // returned page with QVERIFY before using it.
    lanceur::etat().PageSuiv = 2;
    lanceur::ouvreParEcranAttente();
    return pageVisible<lanceur::Depart3>("depart3");
}

// Clicks 5 pixels in from the top-left corner, a point that lies inside every slot and button
// these tests click.
void clique(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
}

class TstChoix : public QObject {
    Q_OBJECT
private slots:
    void croixEtExerciceAbsent();
    void toutPresentSansCroix();
    void lancement();
    void lancementRate();
    // QtTest runs catalogueDefectueux once for each row added here, fetching its contenu and noms.
    void catalogueDefectueux_data();
    void catalogueDefectueux();
    void iconeAbsente();
    void placementSurGrandEcran();
};

// Four programs are present, so slot 2, "fabro", is absent. Clicking it before cmdVoirExDispo is
// pressed gives the EXERCICE ABSENT box and starts nothing.
void TstChoix::croixEtExerciceAbsent()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    inst.ecritValeurs("depart.fic", catalogue({"bahutex", "graphelo", "prestix", "lexo"}));
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), "Choix du travail");
    QCOMPARE(p->findChild<QLabel *>("lblMatieres_3")->text(), "Jeux\nde\ncalcul mental");
    // Opening the page on a well-formed catalogue shows no box.
    QVERIFY(inst.boites->vues.isEmpty());

    // An absent program, before the marking.
    clique(p->picExer(2));
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues[0].titre, "EXERCICE ABSENT");
    QCOMPARE(inst.boites->vues[0].texte, QString());
    QVERIFY(inst.demarreur->demarres.isEmpty());

    auto *voir = p->findChild<QPushButton *>("cmdVoirExDispo");
    // The button hides itself when pressed and reveals the instruction label in its place.
    clique(voir);
    QVERIFY(!voir->isVisible());
    auto *consigne = p->findChild<QLabel *>("lblChoixExer");
    QVERIFY(consigne->isVisible());
    QCOMPARE(consigne->text(),
             QString("\nLes titres barrés d'une croix sont absents.\nClique sur l'exercice que tu veux faire."));
    // A slot is crossed exactly when its program is not among the four listed.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(p->picExer(i)->estBarre(), !QStringList({"bahutex", "graphelo", "prestix", "lexo"})
                                                   .contains(kProgrammes[i]));
    // The cross is drawn in red on the slot.
    const QImage image = p->picExer(2)->grab().toImage();
    // Scans column 20 over rows 8 to 11 and needs at least one pure red pixel. The check at (20,
    // 30) then shows the red does not cover the whole slot.
    bool rouge = false;
    for (int y = 8; y <= 11; ++y)
        rouge = rouge || image.pixelColor(20, y) == QColor(0xFF, 0x00, 0x00);
    QVERIFY(rouge);
    QVERIFY(image.pixelColor(20, 30) != QColor(0xFF, 0x00, 0x00));
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
}

// With every program present, the marking crosses no slot, yet the instruction label is still
// shown.
void TstChoix::toutPresentSansCroix()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    inst.ecritValeurs("depart.fic", catalogue(kProgrammes));
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    clique(p->findChild<QPushButton *>("cmdVoirExDispo"));
    for (int i = 0; i < 16; ++i)
        QVERIFY(!p->picExer(i)->estBarre());
    QVERIFY(p->findChild<QLabel *>("lblChoixExer")->isVisible());
}

void TstChoix::lancement()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    inst.ecritValeurs("depart.fic", catalogue({"bahutex"}));
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    // Slot 12 holds "bahutex". A successful start records "bahutex.exe", ends the launcher once
    // and leaves no page visible.
    clique(p->picExer(12));
    QCOMPARE(inst.demarreur->demarres, QStringList{"bahutex.exe"});
    QCOMPARE(inst.demarreur->fins, 1);
    QVERIFY(pagesVisibles().isEmpty());
    // Nothing is written at launch.
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"PAUL", "x", "0"}));
}

void TstChoix::lancementRate()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    inst.ecritValeurs("depart.fic", catalogue({"lexo"}));
    // Makes the fake starter fail. The name is still recorded, fins stays 0, one box names the
    // program in guillemets, and the choice page stays open.
    inst.demarreur->reussit = false;
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    clique(p->picExer(1));
    QCOMPARE(inst.demarreur->demarres, QStringList{"lexo.exe"});
    QCOMPARE(inst.demarreur->fins, 0);
    QCOMPARE(inst.boites->vues.size(), 1);
    QVERIFY(inst.boites->vues[0].texte.contains("« lexo »"));
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
}

void TstChoix::catalogueDefectueux_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("noms");  // programs of the 16 slots, "" for an empty one
    // Sixteen empty strings, the expected program of each slot that the catalogue does not fill.
    QStringList vide(16);
    QStringList trois = vide;
    trois[0] = "graphelo";
    trois[1] = "lexo";
    trois[2] = "bahutex";
    // Empty content means catalogueDefectueux writes no depart.fic at all, so every slot is empty.
    QTest::newRow("absent") << QByteArray() << vide;
    // Slots fill in the file's order, not by position in kProgrammes. Here "bahutex" lands in slot
    // 2, not 12.
    QTest::newRow("trois annonces") << QByteArray("3\r\ngraphelo\r\n1\r\nlexo\r\n1\r\nbahutex\r\n0\r\n") << trois;
    // A blank count line still lets the three entries be read.
    QTest::newRow("nombre vide") << QByteArray("\r\ngraphelo\r\n1\r\nlexo\r\n1\r\nbahutex\r\n0\r\n") << trois;
    // "16" is announced, but the file stops after a name with no flag. Only the three complete
    // entries reach slots, and "prestix" is dropped.
    QTest::newRow("plus court qu'annonce")
        << QByteArray("16\r\ngraphelo\r\n1\r\nlexo\r\n1\r\nbahutex\r\n0\r\nprestix\r\n") << trois;
    QStringList chemin = vide;
    chemin[0] = "graphelo";
    // The name holding a relative path is refused and slot 1 stays empty, while "graphelo" before
    // it keeps slot 0.
    QTest::newRow("nom avec un chemin")
        << QByteArray("2\r\ngraphelo\r\n1\r\n..\\..\\autre\r\n1\r\n") << chemin;
    // Twenty entries are announced and written; only p0 to p15 find a slot.
    QByteArray vingt = "20\r\n";
    for (int i = 0; i < 20; ++i)
        vingt += "p" + QByteArray::number(i) + "\r\n1\r\n";
    QStringList seize;
    for (int i = 0; i < 16; ++i)
        seize << "p" + QString::number(i);
    QTest::newRow("vingt") << vingt << seize;
}

void TstChoix::catalogueDefectueux()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, noms);
    Lanceur inst("c:", {"PAUL", "x", "0"});
    // An empty row leaves depart.fic absent rather than writing an empty file.
    if (!contenu.isEmpty())
        inst.ecrit("depart.fic", contenu);
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(p->picExer(i)->programme(), noms[i]);
        // Every slot stays visible, even an empty one.
        QVERIFY(p->picExer(i)->isVisible());
    }
    // Each defect is reported by exactly one box that names depart.fic.
    QCOMPARE(inst.boites->vues.size(), 1);
    QVERIFY(inst.boites->vues[0].texte.contains("depart.fic"));
    // Empty slots start nothing; the crosses mark only the programs read.
    clique(p->picExer(15));
    clique(p->findChild<QPushButton *>("cmdVoirExDispo"));
    QCOMPARE(p->picExer(15)->estBarre(), false);
    QVERIFY(inst.demarreur->demarres.size() <= 1);
    // The teacher is told once per run, not at every opening.
    clique(p->findChild<QPushButton *>("cmdRetour"));
    // cmdRetour leads back to the welcome page, from which ouvreChoix can reopen the choice page.
    QCOMPARE(pagesVisibles(), QStringList{"depart1"});
    QVERIFY(ouvreChoix());
    // The box count stays at 1 after the second opening.
    QCOMPARE(inst.boites->vues.size(), 1);
}

void TstChoix::iconeAbsente()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    // An 800 x 600 screen enlarges the slots, which the size check below depends on.
    inst.ecran->taille = QSize(800, 600);
    inst.ecritValeurs("depart.fic", catalogue({"bahutex"}));
    // An 81 x 41 picture, smaller than the 101 x 51 slot, so the unfilled part of the slot can be
    // tested.
    QImage icone(81, 41, QImage::Format_RGB32);
    icone.fill(QColor(0x00, 0x00, 0xFF));
    QVERIFY(icone.save("iconbahu.bmp", "BMP"));
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    QVERIFY(p->picExer(12)->aUneImage());
    QVERIFY(!p->picExer(13)->aUneImage());
    // A slot with no picture still keeps its program.
    QCOMPARE(p->picExer(13)->programme(), "prestix");
    // The picture is drawn unscaled from the top-left corner of the
    // enlarged slot.
    const QImage vu = p->picExer(12)->grab().toImage();
    // 101 = qRound(1215 * 1.25 / 15) and 51 = qRound(615 * 1.25 / 15), the same enlarged size as
    // in placementSurGrandEcran.
    QCOMPARE(vu.size(), QSize(101, 51));
    // (80, 40) is the picture's bottom-right pixel and is still blue. (95, 48), beyond the
    // picture, is not blue, so the picture is not stretched.
    QCOMPARE(vu.pixelColor(80, 40), QColor(0x00, 0x00, 0xFF));
    QVERIFY(vu.pixelColor(95, 48) != QColor(0x00, 0x00, 0xFF));
}

void TstChoix::placementSurGrandEcran()
{
    Lanceur inst("c:", {"PAUL", "x", "0"});
    inst.ecran->taille = QSize(800, 600);
    inst.ecritValeurs("depart.fic", catalogue({}));
    lanceur::Depart3 *p = ouvreChoix();
    QVERIFY(p);
    // Slots and headings grow by 1.25; the gaps of 100 and 500 twips stay.
    const QRect c0 = p->picExer(0)->geometry();
    // 1215 * 1.25 / 15 = 101.25 rounds to 101, and 615 * 1.25 / 15 = 51.25 rounds to 51.
    QCOMPARE(c0.size(), QSize(qRound(1215 * 1.25 / 15), qRound(615 * 1.25 / 15)));
    // Allows one pixel of rounding. The 100-twip gap is 100 / 15 ≈ 6.67 pixels, expected as 7.
    const auto ecart = [](int a, int b, int attendu) { return qAbs(a - b - attendu) <= 1; };
    QVERIFY(ecart(p->picExer(1)->x(), c0.x() + c0.width(), 7));
    QVERIFY(ecart(p->picExer(4)->x(), p->picExer(3)->x() + c0.width(), 7));
    QLabel *t0 = p->findChild<QLabel *>("lblMatieres_0");
    for (int r = 1; r < 4; ++r) {
        QLabel *t = p->findChild<QLabel *>(QString("lblMatieres_%1").arg(r));
        // Each row takes 615 * 1.25 + 500 = 1268.75 twips ≈ 84.58 pixels. Heading 2 should
        // therefore sit about 169.2 pixels below heading 0, within one pixel.
        QVERIFY(qAbs(t->y() - (t0->y() + r * (615 * 1.25 + 500) / 15)) <= 1);
        QCOMPARE(t->geometry().size(), t0->geometry().size());
    }
    // Slots 5, 9 and 12 each start a row. They share slot 0's x and take the y of their row's
    // heading.
    for (int i : {5, 9, 12}) {
        QCOMPARE(p->picExer(i)->x(), c0.x());
        QCOMPARE(p->picExer(i)->y(), p->findChild<QLabel *>(QString("lblMatieres_%1").arg(i == 5 ? 1 : i == 9 ? 2 : 3))->y());
    }
}

QTEST_MAIN(TstChoix)
#include "tst_choix.moc"
