// Welcome, presentation and results pages of the drawer game: level
// derivation, level choice, storing of a raised level, floppy mode.
#include "bahu1.h"
#include "bahu2.h"
#include "coquille.h"
#include "echelle.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "navigation.h"
#include "niveaux.h"
#include "resultatsbahutex.h"
#include "texte.h"
#include "toile.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

using namespace bahutex;

namespace {
// These fake pictures differ in size from the play-page tests: drawer cells are 64 × 50 here.
const QColor kCouleurBahut(0x80, 0x40, 0x00);
const QColor kCouleurTiroir(0xFF, 0x00, 0x00);

// Installation of the game with a pupil; the pages that the game opens
// through the splash page are recorded instead of built.
struct Jeu {
    tests::Installation inst;
    QList<int> pagesOuvertes;
    // Pupil files go under the "a:" prefix in floppy mode, and a floppy is inserted for that case.
    explicit Jeu(const QString &lecteur = "c:", bool images = true)
    {
        cadre::coquille::etat() = {};
        etatJeu() = {};
        installeNavigation();
        cadre::coquille::definitPageAccueil(nullptr);
        // The factory records each page code asked for and builds nothing, so the tests can check
        // which page a page would open.
        cadre::coquille::definitFabrique([this](int code) -> QWidget * {
            pagesOuvertes.append(code);
            return nullptr;
        });
        // systeme.gen names the drive that the pupils' files are on.
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", lecteur, "0", "0"});
        inst.ecritValeurs("systeme.bhx", {"1", "BAHUTEX", "JEU", "13/12/2026", "10", "24", "0", "0", "0"});
        if (lecteur == "a:")
            inst.insereDisquette();
        const QString prefixe = lecteur == "a:" ? "a:" : "";
        inst.ecritValeurs(prefixe + "elvactif.res", {"LEA", "secret", "0"});
        if (images) {
            QImage bahut(321, 393, QImage::Format_RGB32);
            bahut.fill(kCouleurBahut);
            bahut.save("bahutex.bmp", "BMP");
            QImage tiroir(64, 50, QImage::Format_RGB32);
            tiroir.fill(kCouleurTiroir);
            tiroir.save("tiroir.bmp", "BMP");
        }
    }
    ~Jeu()
    {
        // A page switch still waiting must not reach the next test.
        cadre::coquille::definitFabrique({});
        QCoreApplication::processEvents();
    }
};

QListWidget *liste(QWidget *p) { return p->findChild<QListWidget *>("lstChoixNiv"); }
QPushButton *bouton(QWidget *p, const char *nom) { return p->findChild<QPushButton *>(nom); }
// These helpers find controls by object name; texte assumes the label exists.
QString texte(QWidget *p, const char *nom) { return p->findChild<QLabel *>(nom)->text(); }

// The welcome page loaded and its go button pressed.
void accueilEtGo(Bahu1 &page)
{
    // The page must load successfully before its go button is pressed; pressing it queues the
    // switch to the presentation page.
    QVERIFY(page.chargement());
    page.cmdVersTravail_Click();
}
}

class TstPages : public QObject {
    Q_OBJECT
private slots:
    void accueil_data();
    void accueil();
    void presentation_data();
    void presentation();
    void choix_data();
    void choix();
    void imagesAbsentesNommees();
    void resultats_data();
    void resultats();
    void enregistrementRateGardeLeNiveau();
    void boutonsLisibles_data();
    void boutonsLisibles();
};

void TstPages::accueil_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<int>("atteint");
    QTest::addColumn<int>("choisi");
    // A new pupil starts at level 1 with level 1 already chosen; a stored letter sets the reached
    // level and leaves the choice at 0.
    QTest::newRow("nouvel eleve") << QStringList{} << 1 << 1;
    QTest::newRow("niveau E") << QStringList{"RESULT\u00A3", "BAHUTEX", "E"} << 5 << 0;
    QTest::newRow("niveau J") << QStringList{"RESULT\u00A3", "BAHUTEX", "J"} << 10 << 0;
}

void TstPages::accueil()
{
    QFETCH(QStringList, fichier);
    QFETCH(int, atteint);
    QFETCH(int, choisi);
    Jeu jeu;
    jeu.inst.ecritValeurs("LEA.res", fichier);
    Bahu1 page;
    accueilEtGo(page);
    QCOMPARE(page.windowTitle(), QString("Bahutex - 1 - Accueil"));
    QCOMPARE(texte(&page, "lblVersion"), QString("BAHUTEX - Version du 13/12/2026"));
    QCOMPARE(page.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    QCOMPARE(etatJeu().niveauAtteint, atteint);
    QCOMPARE(etatJeu().niveauChoisi, choisi);
    QTRY_COMPARE(jeu.pagesOuvertes, QList<int>{PagePresentation});
    // For a new pupil the file is created with a BAHUTEX record at letter A.
    if (fichier.isEmpty())
        QCOMPARE(jeu.inst.lit("LEA.res"), QByteArray("RESULT\xA3\r\nBAHUTEX\r\nA\r\n"));
}

void TstPages::presentation_data()
{
    QTest::addColumn<int>("atteint");
    QTest::addColumn<bool>("boutonJeu");
    QTest::addColumn<int>("lignes");
    // Only level 1 shows the play button; higher levels show the list of levels instead.
    QTest::newRow("niveau 1") << 1 << true << 0;
    QTest::newRow("niveau 5") << 5 << false << 5;
    QTest::newRow("niveau 10") << 10 << false << 10;
}

void TstPages::presentation()
{
    QFETCH(int, atteint);
    QFETCH(bool, boutonJeu);
    QFETCH(int, lignes);
    Jeu jeu;
    etatJeu().niveauAtteint = atteint;
    Bahu2 page;
    page.chargement();
    page.show();
    QCOMPARE(page.windowTitle(), QString(" Bahutex - 2 - Présentation"));
    QCOMPARE(texte(&page, "lblTitre"), QString("L'BAHUTEX\nAUX TRESORS"));
    QCOMPARE(bouton(&page, "cmdJeu")->isVisible(), boutonJeu);
    QCOMPARE(liste(&page)->isVisible(), lignes > 0);
    if (lignes > 0) {
        QCOMPARE(liste(&page)->count(), lignes);
        QCOMPARE(liste(&page)->item(2)->text(), QString("      Niveau  3"));
        // Each row of the list takes 270 design units of height.
        QCOMPARE(cadre::echelle::placeDesign(liste(&page)).height(), lignes * 270);
    } else {
        QCOMPARE(etatJeu().niveauChoisi, 1);
    }
    // The 24 closed drawers cover the grid of cells, and only it.
    const QImage bahut = page.findChild<Toile *>("picBahutex")->contenu();
    QCOMPARE(bahut.size(), QSize(321, 393));
    // The 4 × 6 grid of 64 × 50 cells starts at (34, 52); its first and last pixels show the
    // drawer colour, and points outside keep the cabinet's.
    QCOMPARE(QColor(bahut.pixel(34, 52)), kCouleurTiroir);
    QCOMPARE(QColor(bahut.pixel(34 + 4 * 64 - 1, 52 + 6 * 50 - 1)), kCouleurTiroir);
    QCOMPARE(QColor(bahut.pixel(20, 40)), kCouleurBahut);
    QCOMPARE(QColor(bahut.pixel(300, 360)), kCouleurBahut);
    QVERIFY(jeu.inst.boites->vues.isEmpty());
}

void TstPages::choix_data()
{
    QTest::addColumn<int>("atteint");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("choisi");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("double clic ligne 3") << 5 << "double-clic" << 3 << true;
    QTest::newRow("Entree sur ligne 3") << 5 << "entree" << 3 << true;
    QTest::newRow("lettre ignoree") << 5 << "lettre" << 0 << false;
    QTest::newRow("Entree sans ligne choisie") << 5 << "entree-sans-choix" << 0 << false;
    QTest::newRow("pour jouer") << 1 << "cmdJeu" << 1 << true;
    QTest::newRow("regle au niveau 10") << 10 << "cmdRegle" << 0 << true;
    QTest::newRow("retour") << 5 << "cmdRetour" << 0 << false;
}

void TstPages::choix()
{
    QFETCH(int, atteint);
    QFETCH(QString, action);
    QFETCH(int, choisi);
    QFETCH(bool, ouvre);
    Jeu jeu;
    etatJeu().niveauAtteint = atteint;
    auto *page = new Bahu2;
    page->setAttribute(Qt::WA_DeleteOnClose);
    // The page deletes itself when it closes, and the QPointer shows whether that happened.
    QPointer<Bahu2> garde(page);
    page->chargement();
    page->show();
    QListWidget *l = liste(page);
    // Row 2 is "Niveau  3".
    if (action == "double-clic" || action == "entree" || action == "lettre")
        l->setCurrentRow(2);
    if (action == "double-clic") {
        // The signal is emitted directly instead of simulating a mouse double click.
        emit l->itemDoubleClicked(l->item(2));
    } else if (action == "entree") {
        QTest::keyClick(l, Qt::Key_Return);
    } else if (action == "entree-sans-choix") {
        // No row is current when the page opens, so Return has nothing to choose.
        QCOMPARE(l->currentRow(), -1);
        QTest::keyClick(l, Qt::Key_Return);
    } else if (action == "lettre") {
        // A space would jump to the next row (all rows begin with spaces).
        QTest::keyClick(l, ' ');
        QCOMPARE(l->currentRow(), 2);
    } else {
        bouton(page, qPrintable(action))->click();
    }
    // A key press and a Return with no row selected both leave the page open.
    const bool resteOuverte = action == "lettre" || action == "entree-sans-choix";
    if (!resteOuverte)
        QTRY_VERIFY(garde.isNull());
    else
        QVERIFY(page->isVisible());
    if (action != "retour" && !resteOuverte)
        QCOMPARE(etatJeu().niveauChoisi, choisi);
    if (ouvre)
        QTRY_COMPARE(jeu.pagesOuvertes, QList<int>{PageJeu});
    else
        QTest::qWait(20);
    QCOMPARE(jeu.pagesOuvertes, ouvre ? QList<int>{PageJeu} : QList<int>{});
    // Deletes the page if it is still open; if it is already gone, the QPointer is null and
    // nothing happens.
    delete garde;
}

void TstPages::imagesAbsentesNommees()
{
    Jeu jeu("c:", false);
    etatJeu().niveauAtteint = 2;
    Bahu2 page;
    page.chargement();
    QCOMPARE(jeu.inst.boites->vues.size(), 1);
    const QString message = jeu.inst.boites->vues.first().texte;
    // One box names both missing pictures.
    QVERIFY2(message.contains("\"bahutex.bmp\"") && message.contains("\"tiroir.bmp\""), qPrintable(message));
    // The page still offers the levels.
    QCOMPARE(liste(&page)->count(), 2);
}

void TstPages::resultats_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<int>("atteint");
    QTest::addColumn<int>("choisi");
    QTest::addColumn<bool>("gagneATemps");
    QTest::addColumn<QString>("stocke");
    // The stored letter rises only when the reached level is won in time: A becomes B and E
    // becomes F; the other rows keep their letter.
    QTest::newRow("A gagne 1 a temps") << "c:" << 1 << 1 << true << "B";
    QTest::newRow("E gagne 3 a temps") << "c:" << 5 << 3 << true << "E";
    QTest::newRow("J gagne 10 a temps") << "c:" << 10 << 10 << true << "J";
    QTest::newRow("E gagne 5 trop tard") << "c:" << 5 << 5 << false << "E";
    QTest::newRow("disquette: E gagne 5 a temps") << "a:" << 5 << 5 << true << "F";
}

void TstPages::resultats()
{
    QFETCH(QString, lecteur);
    QFETCH(int, atteint);
    QFETCH(int, choisi);
    QFETCH(bool, gagneATemps);
    QFETCH(QString, stocke);
    Jeu jeu(lecteur);
    const QString prefixe = lecteur == "a:" ? "a:" : "";
    // 64 + level gives the capital letter for the level: 1 is 'A' and 5 is 'E'.
    const QString avant = QString(QChar(64 + atteint));
    // Another game's record comes first, so the check shows that only the BAHUTEX record is
    // rewritten.
    jeu.inst.ecritValeurs(prefixe + "LEA.res", {"RESULT\u00A3", "AUTRE", "x", "RESULT\u00A3", "BAHUTEX", avant});
    Bahu1 accueil;
    accueilEtGo(accueil);
    etatJeu().niveauChoisi = choisi;
    // Sets the final message and the raised level; loading the results page below stores that
    // level and resets sauve to 0.
    partieGagnee(etatJeu(), gagneATemps);

    ResultatsBahutex page;
    page.chargement();
    QCOMPARE(page.windowTitle(), QString("BAHUTEX - Résultats"));
    QCOMPARE(texte(&page, "lblResult"), "\nTu as joué au niveau " + cadre::texteSigne(choisi) + ".\n\n"
                                            + etatJeu().messageFinal);
    const QByteArray attendu = "RESULT\xA3\r\nAUTRE\r\nx\r\nRESULT\xA3\r\nBAHUTEX\r\n" + stocke.toLatin1() + "\r\n";
    QCOMPARE(jeu.inst.lit(prefixe + "LEA.res"), attendu);
    QCOMPARE(etatJeu().sauve, 0);
    // In floppy mode the hard disk keeps a copy, apart from the hard-disk
    // pupils' files.
    if (lecteur == "a:") {
        QCOMPARE(jeu.inst.lit("copies-disquettes/LEA.res"), attendu);
        QVERIFY(!jeu.inst.existe("LEA.res"));
    }
    QVERIFY(jeu.inst.boites->vues.isEmpty());

    // Back on the welcome page, the presentation offers the stored level.
    accueil.cmdVersTravail_Click();
    Bahu2 presentation;
    presentation.chargement();
    // A new go reads the stored letter, so the list has as many rows as its level: 'F' gives 6.
    QCOMPARE(liste(&presentation)->count(), stocke.at(0).unicode() - 64);
}

void TstPages::enregistrementRateGardeLeNiveau()
{
    Jeu jeu("a:");
    jeu.inst.ecritValeurs("a:LEA.res", {"RESULT\u00A3", "BAHUTEX", "A"});
    Bahu1 accueil;
    accueilEtGo(accueil);
    etatJeu().niveauChoisi = 1;
    partieGagnee(etatJeu(), true);

    // The floppy is taken out before the results page stores the level.
    const QByteArray surDisquette = jeu.inst.lit("a:LEA.res");
    jeu.inst.retireDisquette();
    // Queued answers for the two boxes that the failed write opens: OK and then Annuler.
    jeu.inst.boites->reponses << cadre::Bouton::OK << cadre::Bouton::Annuler;
    ResultatsBahutex page;
    page.chargement();
    QCOMPARE(jeu.inst.boites->vues.size(), 2);
    QCOMPARE(jeu.inst.boites->vues.first().titre, QString("ENREGISTREMENT IMPOSSIBLE"));
    QCOMPARE(jeu.inst.boites->vues.first().boutons, cadre::Boutons::OKAnnuler);
    // The raised level stays in memory although it could not be stored.
    QCOMPARE(etatJeu().niveauAtteint, 2);

    // The floppy is back: the next press of the go button stores the level.
    jeu.inst.insereDisquette();
    jeu.inst.ecrit("a:LEA.res", surDisquette);
    // The next go stores the level that was left unsaved and clears niveauNonSauve.
    accueil.cmdVersTravail_Click();
    QCOMPARE(etatJeu().niveauAtteint, 2);
    QCOMPARE(jeu.inst.lit("a:LEA.res"), QByteArray("RESULT\xA3\r\nBAHUTEX\r\nB\r\n"));
    QCOMPARE(etatJeu().niveauNonSauve, 0);
}

void TstPages::boutonsLisibles_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
}

void TstPages::boutonsLisibles()
{
    // Every caption of the results page and of the welcome page fits its
    // button, margins included, at the usual screen sizes.
    QFETCH(QSize, ecran);
    // The program's own font for controls without one.
    const QFont avant = QApplication::font();
    // Controls with no font of their own use the application font, so it is set to the program's
    // design font for the measurement.
    QApplication::setFont(cadre::fontDesign(QStringLiteral("MS Sans Serif"), 8.25));
    Jeu jeu;
    jeu.inst.ecran->taille = ecran;
    etatJeu().messageFinal = messageAbandon();
    ResultatsBahutex resultats;
    resultats.chargement();
    resultats.show();
    Bahu1 accueil;
    QVERIFY(accueil.chargement());
    accueil.show();
    for (QWidget *page : {static_cast<QWidget *>(&resultats), static_cast<QWidget *>(&accueil)}) {
        for (QPushButton *b : page->findChildren<QPushButton *>()) {
            // Needed width is the caption's text advance plus the style's button margin on both
            // sides.
            const int besoin = QFontMetrics(b->font()).horizontalAdvance(b->text())
                + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            QVERIFY2(besoin <= b->width(), qPrintable(QString("%1: %2 > %3").arg(b->text()).arg(besoin).arg(b->width())));
        }
    }
    // Puts back the font that was read before the test, so the tests that follow keep their usual
    // font.
    QApplication::setFont(avant);
}

QTEST_MAIN(TstPages)
#include "tst_pages.moc"
