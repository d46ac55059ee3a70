// The drill's pages driven through their widgets: welcome page, choice
// grid, a whole series on the work page up to the results page and the
// files it writes, a custom operation that runs out of calculations, the
// abandon; what the go button says of a damaged total or "operatio.prx",
// and the results page of a total at its bound.
#include "chop.h"
#include "coquille.h"
#include "etatprestix.h"
#include "fakes.h"
#include "grille.h"
#include "hasardfixe.h"
#include "recherche.h"
#include "pixels.h"
#include "navigation.h"
#include "prestix1.h"
#include "resultatsprestix.h"
#include "texte.h"
#include "travail.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QtTest>

using namespace prestix;

namespace {
// Drives the PRESTIX pages through their widgets on a fake installation; kMarque is the marker
// that opens each program's section in a pupil's results file. Drill resets the process-wide shell
// and PRESTIX state and writes the system and pupil files. It then either records the page codes
// the shell asks for or lets real pages be built. Each test writes what a page reads, opens it,
// and acts through QTest clicks and keys. It then compares labels, the message boxes the fake
// recorded and the bytes written to the files. repond types an answer as a pupil would,
// progresAvec builds a stored progress line, and mesureGrille renders the choice grid at a chosen
// screen size so it can be compared with the 640 × 480 design.
const QString kMarque = QStringLiteral("RESULT\u00A3");

// An installation with a pupil; the pages opened through the splash page
// are recorded, and built for real when `reelles` is set.
struct Drill {
    // The fake installation: its files, screen, clock and recorded, pre-answered message boxes are
    // what the tests set and inspect.
    tests::Installation inst;
    // Page codes asked of the shell, in order, when pages are not built for real.
    QList<int> pagesOuvertes;
    explicit Drill(bool reelles = false)
    {
        // Shell and PRESTIX state are shared by the whole process, so without this a previous
        // test's pupil, choice or score would carry over.
        cadre::coquille::etat() = {};
        etatPrestix() = {};
        installeNavigation();
        cadre::coquille::definitPageAccueil(nullptr);
        if (!reelles) {
            // The factory records the code and returns nullptr, so nothing is built and a test can
            // only check which page was asked for.
            cadre::coquille::definitFabrique([this](int code) -> QWidget * {
                pagesOuvertes.append(code);
                return nullptr;
            });
        }
        // A fixed seed, so that a page draws the same calculations on every run.
        cadre::plateforme::installe(new tests::HasardFixe(11));
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
        // systeme.prx holds the version date shown on the welcome page and the record, 120 here;
        // elvactif.res names the active pupil LEA.
        inst.ecritValeurs("systeme.prx", {"13/12/2026", "120"});
        inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
    }
    // Closes every top-level widget and lets pending events run, so that no page of one test is
    // still open in the next.
    ~Drill()
    {
        cadre::coquille::definitFabrique({});
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::processEvents();
    }
};

using tests::action;
using tests::pageVisible;
using tests::trouve;

// Submits an answer the way a pupil does: it selects the box and presses Backspace to empty
// whatever the page left there, then types the text and presses Return.
void repond(QWidget *page, const QString &texte)
{
    auto *txt = trouve<QLineEdit>(page, QStringLiteral("txtRep"));
    txt->selectAll();
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClicks(txt, texte);
    QTest::keyClick(txt, Qt::Key_Return);
}

// kNombreTypes level letters, all A except lettre at position type - 1, followed by the total
// text. progresAvec(53, 'D', " 5") gives 52 A, a D, 51 A and " 5". Letter D is level 3, as serie
// checks through niveaux.
QString progresAvec(int type, QChar lettre, const QString &total)
{
    QString r(kNombreTypes, QLatin1Char('A'));
    r[type - 1] = lettre;
    return r + total;
}

// Fills the test grid picture, so its pixels can be counted in the render apart from the level
// digits.
const QColor kCouleurGrille(0x20, 0x40, 0xA0);

// What the choice grid shows: the share of its box covered by the grid
// picture, and where the digit of a type's level lies in the box.
struct MesuresGrille {
    double image = 0;
    // image is the share of the render in the grid colour; etendueImage and chiffre are the
    // extents of that colour and of the level-3 digit colour.
    QRectF etendueImage, chiffre;
};

// The choice page on a screen of size `ecran`, with a one-colour grid
// picture and type 53 at level 3; the grid's selection after a click at
// the middle of each design point of `clics` (in design pixels).
MesuresGrille mesureGrille(QSize ecran, const QList<QPointF> &clics = {}, QList<int> *choisis = nullptr)
{
    Drill d;
    d.inst.ecran->taille = ecran;
    // A one-colour picture at the design size, saved as grille.pxg for the grid to load, lets the
    // render be measured by colour.
    QImage image(geometrieGrille::kLargeur, geometrieGrille::kHauteur, QImage::Format_RGB32);
    image.fill(kCouleurGrille);
    image.save(QStringLiteral("grille.pxg"), "BMP");
    // Type 53 at level D, so its cell shows the digit in couleurNiveau(3).
    etatPrestix().progres = litProgres(progresAvec(53, 'D', " 5"));
    ChOp page;
    page.show();
    auto *grille = trouve<Grille>(&page, QStringLiteral("picGrille"));
    const QImage rendu = grille->grab().toImage();
    MesuresGrille m;
    m.image = tests::part(rendu, kCouleurGrille);
    m.etendueImage = tests::etendue(rendu, kCouleurGrille);
    m.chiffre = tests::etendue(rendu, couleurNiveau(3));
    for (const QPointF &p : clics) {
        // Design points are scaled by the screen's ratio to 640 × 480: at 1920 × 1080, h = 3 and v
        // = 2,25, so (100, 40) is clicked at (300, 90).
        const double h = ecran.width() / 640.0, v = ecran.height() / 480.0;
        QTest::mouseClick(grille, Qt::LeftButton, {}, QPoint(int(p.x() * h), int(p.y() * v)));
        // choisis must be non-null whenever clics is not empty; it gets the grid's selection after
        // each click.
        choisis->append(grille->selection());
    }
    return m;
}
} // namespace

// Each test slot makes its own Drill, so no page or state passes from one slot to the next.
class TstPrestixPages : public QObject {
    Q_OBJECT
private slots:
    void accueil_data();
    void accueil();
    void pagesInformation();
    void choix();
    void grilleALEchelle_data();
    void grilleALEchelle();
    void serie_data();
    void serie();
    void surMesureEpuisee();
    void abandon();
    void accueilSignaleCeQuIlTrouve_data();
    void accueilSignaleCeQuIlTrouve();
    void totalAuPlafond_data();
    void totalAuPlafond();
};

void TstPrestixPages::accueil_data()
{
    // Whether operatio.prx names a chosen custom operation, and the page the go button must then
    // open: the grid, or the work page directly.
    QTest::addColumn<bool>("surMesure");
    QTest::addColumn<int>("page");
    QTest::newRow("operations toutes pretes") << false << int(PageChoix);
    QTest::newRow("operation sur mesure choisie") << true << int(PageTravail);
}

void TstPrestixPages::accueil()
{
    QFETCH(bool, surMesure);
    QFETCH(int, page);
    Drill d;
    // operatio.prx: one operation described, the chosen one (0 for none), its name, a number that
    // surMesureEpuisee finds again as tempsAccorde, one calculation, then 8 : 2 and its answer 4.
    d.inst.ecritValeurs("operatio.prx", {"1", surMesure ? "1" : "0", "Moitiés", "9", "1", "8 : 2", "4"});
    // An empty LEA.res, so the go button must write the PRESTIX section from nothing.
    d.inst.ecrit("LEA.res", QByteArray());
    Prestix1 p;
    QVERIFY(p.chargement());
    QCOMPARE(p.windowTitle(), QString("PRESTIX - 1 - Accueil"));
    QCOMPARE(trouve<QLabel>(&p, "lblVersion")->text(), QString("PRESTIX - Version du 13/12/2026"));
    QCOMPARE(trouve<QLabel>(&p, "lblTitre1_1")->text(), QString("104 opérations toutes prêtes, et possibilité d'en créer."));
    QCOMPARE(p.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    QVERIFY(action(&p, "mnuOpSurMes")->isEnabled());
    QCOMPARE(action(&p, "mnuOpSurMes")->text(), QString("&Opérations sur mesure"));
    QCOMPARE(action(&p, "mnuQuitter")->text(), QString("&Quitter PRESTIX"));
    QStringList infos;
    for (QAction *a : action(&p, "mnuInfos")->menu()->actions())
        infos << a->objectName();
    QCOMPARE(infos, (QStringList{"mnuInf104op", "mnuInfOpSM", "mnuInfResult"}));

    // Calls the slot directly, so the window does not have to be shown.
    p.cmdVersTravail_Click();
    QTRY_COMPARE(d.pagesOuvertes, QList<int>{page});
    // Rewritten as CRLF lines: the marker, PRESTIX, then the initial progress line. The total
    // starts at 0 and the record is read from systeme.prx.
    QCOMPARE(d.inst.lit("LEA.res"), "RESULT\xA3\r\nPRESTIX\r\n" + resultatInitial().toLatin1() + "\r\n");
    QCOMPARE(etatPrestix().progres.total, qint64(0));
    QCOMPARE(etatPrestix().record, qint64(120));
    QCOMPARE(etatPrestix().serieSurMesure, surMesure);
    // A chosen custom operation is announced in one INFORMATION box that names it; the ready-made
    // path shows no box.
    if (surMesure) {
        QCOMPARE(d.inst.boites->vues.size(), 1);
        QCOMPARE(d.inst.boites->vues[0].titre, QString("INFORMATION"));
        QCOMPARE(d.inst.boites->vues[0].texte, QString("Une opération sur mesure a été sélectionnée.\nIl s'agit de : Moitiés"));
    } else {
        QVERIFY(d.inst.boites->vues.isEmpty());
    }
}

void TstPrestixPages::pagesInformation()
{
    Drill d;
    Prestix1 p;
    QVERIFY(p.chargement());
    action(&p, "mnuInfResult")->trigger();
    QWidget *infos = nullptr;
    // QTRY waits for the Infos page to become visible after the menu entry fires.
    QTRY_VERIFY((infos = pageVisible("Infos")) != nullptr);
    const QString texte = trouve<QPlainTextEdit>(infos, "txtInfos")->toPlainText();
    QVERIFY(texte.startsWith("  LES RESULTATS"));
    QVERIFY(texte.contains("Ces résultats sont accessibles dans la partie protégée de PRESTIX."));
    // The return button must close the page again.
    trouve<QPushButton>(infos, "cmdRetour")->click();
    QTRY_VERIFY(!pageVisible("Infos"));
    // The score rule is stated on the first page.
    QVERIFY(texteInfos104().contains("Le score d'une série est donc noté sur 40."));
}

void TstPrestixPages::choix()
{
    Drill d;
    etatPrestix().progres = litProgres(progresAvec(53, 'D', " 5"));
    ChOp page;
    // At the design size, the cell fractions below fall on the same cells as in the grid picture.
    page.resize(640, 480);
    page.show();
    auto *grille = trouve<QWidget>(&page, "picGrille");
    auto *ok = trouve<QPushButton>(&page, "cmdChoixOk");
    // OK stays disabled until a cell is chosen.
    QVERIFY(!ok->isEnabled());
    // The first cell of the third row: multiplication type 53.
    const QPoint cellule(grille->width() * 29 / 641, grille->height() * 56 / 89);
    QTest::mouseClick(grille, Qt::LeftButton, {}, cellule);
    QCOMPARE(trouve<QLabel>(&page, "lblPrecision")->text(), QString("TABLE de multiplication  x 2 (Niv.1)"));
    // Speed 3 is the D letter that progresAvec gave type 53.
    QCOMPARE(trouve<QLabel>(&page, "lblVitesse")->text(),
             QString("Opération n° 53   -   vitesse atteinte : 3   -   temps pour un calcul : 16 s"));
    // OK stores the type, hides the grid and asks for the work page.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(etatPrestix().typeChoisi, 53);
    QTRY_COMPARE(d.pagesOuvertes, QList<int>{PageTravail});
    QVERIFY(!page.isVisible());
}

void TstPrestixPages::grilleALEchelle_data()
{
    QTest::addColumn<QSize>("ecran");
    // One screen with the design's 4:3 shape and one wider at 16:9.
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

// The grid picture fills its box and the level digits keep their cells at
// every screen size; a click picks the cell under the mouse.
void TstPrestixPages::grilleALEchelle()
{
    QFETCH(QSize, ecran);
    // The design render is the reference: the picture must cover most of the box and the level
    // digit must be drawn.
    const MesuresGrille design = mesureGrille(QSize(640, 480));
    QVERIFY(design.image > 0.8);
    QVERIFY(!design.chiffre.isNull());

    using namespace geometrieGrille;
    // Cell rectangles in design pixels. Since right() is the last pixel of a QRect, right() + 0.6
    // is still in cell 53 and right() + 1.4 is in cell 54.
    const QRect c1 = caseDe(1), c53 = caseDe(53), c104 = caseDe(104);
    // Cell middles, the last pixel of cell 53 and the first of cell 54,
    // the column of signs (no type) last.
    const QList<QPointF> clics{QRectF(c1).center(), QRectF(c53).center(), QRectF(c104).center(),
                               QPointF(c53.right() + 0.6, c53.center().y()),
                               QPointF(c53.right() + 1.4, c53.center().y()),
                               QPointF(kColonneSignes / 2.0, c53.center().y())};
    QList<int> choisis;
    const MesuresGrille m = mesureGrille(ecran, clics, &choisis);
    // Coverage within two points of the design, and the picture's edges where the design has them.
    QVERIFY2(qAbs(m.image - design.image) < 0.02, qPrintable(QString("%1 / %2").arg(m.image).arg(design.image)));
    QVERIFY(tests::memesBords(m.etendueImage, design.etendueImage));
    const auto bords = [](const QRectF &r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // A digit is a few design pixels: its edges within one and a half.
    QVERIFY2(tests::memesBords(m.chiffre, design.chiffre, 1.5 / geometrieGrille::kLargeur, 1.5 / geometrieGrille::kHauteur), qPrintable(bords(m.chiffre) + " / " + bords(design.chiffre)));
    // The sign column selects nothing: the selection stays on type 54.
    QCOMPARE(choisis, (QList<int>{1, 53, 104, 53, 54, 54}));
}

void TstPrestixPages::serie_data()
{
    // One script per calculation: J right, F wrong, T time over, Z right
    // with a leading zero (a decimal type explains why it is accepted).
    // The record known at start is 100; the file may hold more, written
    // since by another machine: the file decides.
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<int>("score");
    QTest::addColumn<QChar>("lettre");
    QTest::addColumn<QString>("recordFichier");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("phrases");
    // Score 33 keeps level D, and the total 120 + 33 = 153 beats the file's record 150, so 153 is
    // written.
    QTest::newRow("melange") << QStringList{"J", "FJ", "TJ", "FF", "Z", "J", "J", "J", "J", "J"} << 33 << QChar('D')
                             << "150" << "153"
                             << "C'est bien. Encore un petit effort, et tu pourras faire un sans faute.\n"
                                "Tu as battu le record. Excellent !";
    // Forty points raise D to E, and 160 beats 150.
    QTest::newRow("sans faute") << QStringList(10, "J") << 40 << QChar('E') << "150" << "160"
                                << "Voilà un sans faute. Tu es un champion ou une championne !\n"
                                   "Tu pourras jouer à la vitesse supérieure.\nTu as battu le record. Excellent !";
    // The file's 1000 beats the total 160 and stays, and the message names it.
    QTest::newRow("record plus haut ailleurs")
        << QStringList(10, "J") << 40 << QChar('E') << "1000" << "1000"
        << "Voilà un sans faute. Tu es un champion ou une championne !\n"
           "Tu pourras jouer à la vitesse supérieure.\nTu n'as pas battu le record qui est  1000. Courage !";
}

void TstPrestixPages::serie()
{
    QFETCH(QStringList, scripts);
    QFETCH(int, score);
    QFETCH(QChar, lettre);
    QFETCH(QString, recordFichier);
    QFETCH(QString, record);
    QFETCH(QString, phrases);
    // Real pages: the work page, then the results and grid pages, are built.
    Drill d(true);
    const int type = 89; // halves of whole numbers up to 99: decimal answers
    // Another program's section comes before PRESTIX's, and the file expected afterwards keeps it
    // byte for byte, changing only the progress line.
    d.inst.ecritValeurs("LEA.res", {kMarque, "AUTRE", "x", kMarque, "PRESTIX", progresAvec(type, 'D', " 120")});
    cadre::EtatCoquille &shell = cadre::coquille::etat();
    shell.nomEleve = "LEA";
    shell.fichierRes = "LEA.res";
    EtatPrestix &e = etatPrestix();
    e.progres = litProgres(progresAvec(type, 'D', " 120"));
    e.record = 100;
    d.inst.ecritValeurs("systeme.prx", {"13/12/2026", recordFichier});
    e.typeChoisi = type;
    auto *page = new Travail;
    // On the heap with WA_DeleteOnClose, so closing the page at the end of the series also frees
    // it.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
    // QTRY waits until the first calculation is shown.
    QTRY_COMPARE(page->numeroCalcul(), 1);
    QCOMPARE(page->tempsAccorde(), 18); // class 2, x = 3, level 3: 3 + 21 - 6
    QCOMPARE(trouve<QLabel>(page, "lblScore")->text(), QString("VITESSE  3      SCORE :  0"));
    QCOMPARE(trouve<QLabel>(page, "lblRecord")->text(), QString("TON TOTAL :  120\nRECORD :  100"));
    auto *apprecie = trouve<QLabel>(page, "lblApprecie");
    auto *suite = trouve<QPushButton>(page, "cmdSuite");
    QSet<QString> vus;
    for (int i = 0; i < scripts.size(); ++i) {
        QCOMPARE(page->numeroCalcul(), i + 1);
        const Calcul c = page->calculEnCours();
        QVERIFY2(!vus.contains(c.texte), qPrintable(c.texte));
        vus.insert(c.texte);
        QCOMPARE(trouve<QLabel>(page, "lblOp")->text(), c.texte + " =");
        const QString juste = PoinVirg(c.reponse);
        // One unit more than the right answer, so it is always wrong: 4,5 gives 5,5.
        const QString faux = PoinVirg(c.reponse + kUnite);
        bool suiteAttendue = false;
        for (const QChar pas : scripts.at(i)) {
            if (pas == 'J') {
                repond(page, juste);
            } else if (pas == 'F') {
                // A wrong answer may be retried once. If the retry message is already shown, this
                // is the second wrong answer, so the page gives the answer and waits for Suite.
                const bool derniere = apprecie->text() == "NON, REDONNE TA REPONSE";
                repond(page, faux);
                if (derniere) {
                    QVERIFY(apprecie->text().startsWith("LA REPONSE EST : " + juste + "\nLa réponse exacte est : "));
                    suiteAttendue = true;
                } else {
                    QCOMPARE(apprecie->text(), QString("NON, REDONNE TA REPONSE"));
                }
            } else if (pas == 'T') {
                // Moves the fake clock a minute on and fires the timer by hand. Time over leaves
                // the page open and still waiting for an answer.
                d.inst.horloge->maintenant += 60;
                page->Minuterie1_Timer();
                QCOMPARE(apprecie->text(), QString("TROP TARD. DONNE TA REPONSE. (Tu as tout ton temps.)"));
                QVERIFY(page->isVisible());
            } else if (pas == 'Z') {
                // A leading zero, as in 04,5, is accepted with an explanation, and the page waits
                // for Suite.
                repond(page, "0" + juste);
                QCOMPARE(apprecie->text(), "La réponse exacte est : " + juste + "\nLa différence entre " + juste
                                               + " et 0" + juste + " est : 0. Donc ta réponse est acceptée.");
                suiteAttendue = true;
            }
        }
        // cmdSuite shows only after a given answer or an explained one; a plain right answer moves
        // on without it.
        QCOMPARE(suite->isVisible(), suiteAttendue);
        if (suiteAttendue)
            QTest::mouseClick(suite, Qt::LeftButton);
    }
    QWidget *resultats = nullptr;
    QTRY_VERIFY((resultats = pageVisible("Resultats")) != nullptr);
    // The chosen type's description, speed 3, points and new total, the score out of 40, then the
    // row's phrases.
    const QString attendu = "Opération choisie :\n"
                            "DIVISION par 2 d'un nombre pair ou impair de 2 chiffres maximum (Niv.2)\n\n"
                            "Vitesse de calcul : 3\n"
                            "Points gagnés : "
        + cadre::texteSigne(score) + "     Ton Total :" + cadre::texteSigne(120 + score) + "\nScore : "
        + cadre::texteSigne(score) + " sur 40.\n\n" + phrases;
    QCOMPARE(trouve<QLabel>(resultats, "lblResult")->text(), attendu);
    // The other section is unchanged, and the PRESTIX line carries the new letter and 120 + score.
    const QByteArray fichier = "RESULT\xA3\r\nAUTRE\r\nx\r\nRESULT\xA3\r\nPRESTIX\r\n"
        + progresAvec(type, lettre, cadre::texteSigne(120 + score)).toLatin1() + "\r\n";
    QCOMPARE(d.inst.lit("LEA.res"), fichier);
    QCOMPARE(d.inst.lit("systeme.prx"), "13/12/2026\r\n" + record.toLatin1() + "\r\n");
    // A normal series shows no message box.
    QVERIFY(d.inst.boites->vues.isEmpty());

    // "Continuer PRESTIX" goes back to the grid, which shows the new level.
    trouve<QPushButton>(resultats, "cmdAutrTxt")->click();
    QWidget *grille = nullptr;
    QTRY_VERIFY((grille = pageVisible("ChOp")) != nullptr);
    // Level D is 3, and a sans faute raises it to 4.
    QCOMPARE(etatPrestix().progres.niveaux.value(type - 1), lettre.unicode() - 'A');
}

void TstPrestixPages::surMesureEpuisee()
{
    Drill d(true);
    // Type 1 at level B with total 7; the custom series must leave both untouched.
    d.inst.ecritValeurs("LEA.res", {kMarque, "PRESTIX", progresAvec(1, 'B', " 7")});
    // Custom operation 1 chosen, with two calculations whose answers are written as 4.5 and as a
    // quoted "3,5"; the 5 is the time found below as tempsAccorde.
    d.inst.ecritValeurs("operatio.prx", {"1", "1", "Moities", "5", "2", "9 : 2", "4.5", "7 : 2", "\"3,5\""});
    cadre::EtatCoquille &shell = cadre::coquille::etat();
    shell.nomEleve = "LEA";
    shell.fichierRes = "LEA.res";
    EtatPrestix &e = etatPrestix();
    // Reads operatio.prx into e.surMesure, which the work page draws from; this well-formed file
    // must give 0.
    QCOMPARE(litOperationChoisie(e.surMesure), 0);
    e.progres = litProgres(progresAvec(1, 'B', " 7"));
    e.serieSurMesure = true;
    auto *page = new Travail;
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
    QTRY_COMPARE(page->numeroCalcul(), 1);
    QCOMPARE(page->tempsAccorde(), 5);
    // The speed shown is 9, not the B level of type 1 read from LEA.res.
    QCOMPARE(trouve<QLabel>(page, "lblScore")->text(), QString("VITESSE  9      SCORE :  0"));
    // Two right answers use up both calculations, so the series stops with one box instead of a
    // third calculation.
    repond(page, PoinVirg(page->calculEnCours().reponse));
    repond(page, PoinVirg(page->calculEnCours().reponse));
    QWidget *resultats = nullptr;
    QTRY_VERIFY((resultats = pageVisible("Resultats")) != nullptr);
    QCOMPARE(d.inst.boites->vues.size(), 1);
    QCOMPARE(d.inst.boites->vues[0].titre, QString("FIN DE L'EXERCICE"));
    QCOMPARE(d.inst.boites->vues[0].texte, QString("Je n'ai plus d'opération à te proposer. L'exercice va s'arrêter."));
    // 8 points for the two answers, while the total stays 7.
    QVERIFY(trouve<QLabel>(resultats, "lblResult")->text().startsWith("OPERATION SUR MESURE :\nMoities\n\n"
                                                                       "Vitesse de calcul : 9\n"
                                                                       "Points gagnés :  8     Ton Total : 7\n"));
    // Custom results go to "résult.prx" only.
    QCOMPARE(d.inst.lit(QString::fromUtf8("résult.prx")), QByteArray("LEA\r\nMoities\r\n13/12/2026\r\n5\r\n8\r\n"));
    // LEA.res and systeme.prx keep their contents: no level, total or record changes.
    QCOMPARE(d.inst.lit("LEA.res"), "RESULT\xA3\r\nPRESTIX\r\n" + progresAvec(1, 'B', " 7").toLatin1() + "\r\n");
    QCOMPARE(d.inst.lit("systeme.prx"), QByteArray("13/12/2026\r\n120\r\n"));
}

void TstPrestixPages::abandon()
{
    Drill d;
    d.inst.ecritValeurs("LEA.res", {kMarque, "PRESTIX", resultatInitial()});
    // Table by 9 (51 + 9).
    etatPrestix().typeChoisi = 60;
    Travail page;
    page.show();
    QTRY_COMPARE(page.numeroCalcul(), 1);
    repond(&page, PoinVirg(page.calculEnCours().reponse));
    // The fake box returns the queued answers. Non keeps the series going, now at calculation 2.
    d.inst.boites->reponses.enqueue(cadre::Bouton::Non);
    trouve<QPushButton>(&page, "cmdAbandon")->click();
    QVERIFY(page.isVisible());
    QCOMPARE(page.numeroCalcul(), 2);
    // Oui ends it: the second box is titled ABANDON, the page hides and the grid is asked for.
    d.inst.boites->reponses.enqueue(cadre::Bouton::Oui);
    trouve<QPushButton>(&page, "cmdAbandon")->click();
    QCOMPARE(d.inst.boites->vues.size(), 2);
    QCOMPARE(d.inst.boites->vues[1].titre, QString("ABANDON"));
    QVERIFY(!page.isVisible());
    QTRY_COMPARE(d.pagesOuvertes, QList<int>{PageChoix});
    // An abandoned series is not finished and writes nothing, so LEA.res still holds the initial
    // line.
    QVERIFY(!etatPrestix().serieFinie);
    QCOMPARE(d.inst.lit("LEA.res"), "RESULT\xA3\r\nPRESTIX\r\n" + resultatInitial().toLatin1() + "\r\n");
}

void TstPrestixPages::accueilSignaleCeQuIlTrouve_data()
{
    // The pupil's total as stored, "operatio.prx" as found (absent when
    // empty); the boxes of the go button, title then text; the total then.
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("boites");
    QTest::addColumn<qint64>("totalLu");
    const QString suite = "L'opération sur mesure choisie par ton maître ne peut pas être proposée : tu travailleras "
                          "sur les 104 opérations toutes prêtes.\nPréviens ton maître : il remettra ce fichier en "
                          "état en le supprimant du dossier de la classe, puis en réinstallant les fichiers de PRESTIX.";
    // Twenty digits exceed the 999999999 cap, so the total is brought down to it.
    QTest::newRow("total de 20 chiffres")
        << " 12345678901234567890" << QStringList() << QStringList{"TON TOTAL",
                                                                    "Ton total de points, « 12345678901234567890 », "
                                                                    "dépasse le plus grand total que PRESTIX peut "
                                                                    "garder : il est ramené à 999999999.\nPréviens "
                                                                    "ton maître."}
        << qint64(999999999);
    // Text that is not a number resets the total to 0.
    QTest::newRow("total illisible")
        << " douze" << QStringList()
        << QStringList{"TON TOTAL", "Ton total de points n'a pas pu être lu : ton fichier de résultats contient « douze "
                                    "» à sa place. Il repart de 0.\nPréviens ton maître."}
        << qint64(0);
    // The chosen number 2 is beyond the single operation described.
    QTest::newRow("operation choisie hors liste")
        << " 40" << QStringList{"1", "2", "Moitiés", "9", "1", "8 : 2", "4"}
        << QStringList{"FICHIER ABIME", "Le fichier « operatio.prx » de PRESTIX est abîmé : l'opération choisie est "
                                        "la n° 2, mais il en décrit 1.\n" + suite}
        << qint64(40);
    // Two calculations are announced, but the second answer is missing.
    QTest::newRow("operation choisie coupee")
        << " 40" << QStringList{"1", "1", "Moitiés", "9", "2", "8 : 2", "4", "6 : 2"}
        << QStringList{"FICHIER ABIME", "Le fichier « operatio.prx » de PRESTIX est coupé : il s'arrête avant la fin "
                                        "des calculs de l'opération choisie (n° 1).\n" + suite}
        << qint64(40);
}

void TstPrestixPages::accueilSignaleCeQuIlTrouve()
{
    QFETCH(QString, total);
    QFETCH(QStringList, operations);
    QFETCH(QStringList, boites);
    QFETCH(qint64, totalLu);
    Drill d;
    if (!operations.isEmpty())
        d.inst.ecritValeurs("operatio.prx", operations);
    // Every type at level B, followed by the row's total.
    d.inst.ecritValeurs("LEA.res", {kMarque, "PRESTIX", QString(kNombreTypes, 'B') + total});
    Prestix1 p;
    QVERIFY(p.chargement());
    // Loading alone shows no box; the warnings come when the go button is clicked.
    QVERIFY(d.inst.boites->vues.isEmpty());
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QTest::mouseClick(p.cmdVersTravail(), Qt::LeftButton);
    QStringList vues;
    for (const tests::BoiteVue &v : d.inst.boites->vues)
        vues << v.titre << v.texte;
    QCOMPARE(vues, boites);
    QCOMPARE(etatPrestix().progres.total, totalLu);
    // The ready-made operations stay open.
    QVERIFY(!etatPrestix().surMesure.has_value());
    // Whatever was wrong, the go button opens the grid.
    QTRY_COMPARE(d.pagesOuvertes, QList<int>{PageChoix});
}

void TstPrestixPages::totalAuPlafond_data()
{
    QTest::addColumn<qint64>("avant");
    QTest::addColumn<bool>("plafonne");
    // Each row adds a 39-point series. 999999960 + 39 = 999999999 lands exactly on the cap with no
    // warning. 999999990 + 39 = 1000000029 would pass it, so it is cut back with a warning. A
    // total already at the cap also warns, since none of the 39 can be added.
    QTest::newRow("atteint juste") << qint64(999999960) << false;
    QTest::newRow("depasse") << qint64(999999990) << true;
    QTest::newRow("deja atteint") << qint64(999999999) << true;
}

void TstPrestixPages::totalAuPlafond()
{
    QFETCH(qint64, avant);
    QFETCH(bool, plafonne);
    Drill d(true);
    const QString chaine = progresAvec(1, 'C', cadre::texteSigne(avant));
    d.inst.ecritValeurs("LEA.res", {kMarque, "PRESTIX", chaine});
    cadre::EtatCoquille &shell = cadre::coquille::etat();
    shell.nomEleve = "LEA";
    shell.fichierRes = "LEA.res";
    EtatPrestix &e = etatPrestix();
    // A finished series of type 1 at level 2 (C) with 39 points, set directly so the results page
    // can be opened without playing it.
    e.progres = litProgres(chaine);
    e.typeChoisi = 1;
    e.niveauSerie = 2;
    e.score = 39;
    e.serieFinie = true;
    // The shell builds the page for real, since this Drill was made with reelles set.
    cadre::coquille::ouvrePage(PageResultats);
    QWidget *resultats = nullptr;
    QTRY_VERIFY((resultats = pageVisible("Resultats")) != nullptr);
    QStringList vues;
    for (const tests::BoiteVue &v : d.inst.boites->vues)
        vues << v.titre << v.texte;
    const QStringList attendues = plafonne ? QStringList{"TON TOTAL", "Ton total de points a atteint 999999999, le plus "
                                                                     "grand total que PRESTIX peut garder : les points "
                                                                     "de cette série n'y sont pas tous ajoutés."}
                                           : QStringList();
    QCOMPARE(vues, attendues);
    // Every row shows the cap as the total.
    QVERIFY(trouve<QLabel>(resultats, "lblResult")->text().contains("Points gagnés :  39     Ton Total : 999999999\n"));
    // Level C becomes D after 39 points, and the total is stored at the cap.
    QCOMPARE(d.inst.lit("LEA.res"), "RESULT\xA3\r\nPRESTIX\r\n" + progresAvec(1, 'D', " 999999999").toLatin1() + "\r\n");
    // The record 120 is beaten and replaced by the cap.
    QCOMPARE(d.inst.lit("systeme.prx"), QByteArray("13/12/2026\r\n999999999\r\n"));
}

// The full QTEST_MAIN, not the GUI-less one, since these tests build widgets.
QTEST_MAIN(TstPrestixPages)
#include "tst_prestix_pages.moc"
