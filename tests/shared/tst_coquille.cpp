// The exercise program shell, run with a small program of its own: start-up
// reading, result string look-up, quit confirmation, end-of-work frame.
#include "coquille.h"
#include "coquilleaccueil.h"
#include "coquillefintravail.h"
#include "echelle.h"
#include "fakes.h"
#include "fichierlignes.h"
#include "enregistrements.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace cadre;

namespace {

// Parameters of the small test program; several come back in the checks: the welcome title and
// version prefix after loading, page code 5 as the page opened, three zoom steps in the timing,
// the Continue title on the end-of-work frame, and the text of the Infos page.
ParametresProgramme parametresEssai()
{
    ParametresProgramme p;
    p.nomProgramme = QStringLiteral("ESSAI");
    p.resultatInitial = QStringLiteral("AA");
    p.fichierReglages = QStringLiteral("systeme.tst");
    // The fixture writes three values to systeme.tst; elementVersion 2 picks the second, the date
    // shown after prefixeVersion, and elementsEntiers {1} requires the first to be a number, which
    // the "premier element non numerique" row breaks.
    p.nombreElementsReglages = 3;
    p.elementVersion = 2;
    p.elementsEntiers = {1};
    p.prefixeVersion = QStringLiteral("ESSAI - Version du ");
    p.titreAccueil = QStringLiteral("Essai - 1 - Accueil");
    p.titreMenuQuitter = QStringLiteral("&Quitter ESSAI");
    p.etapesZoom = 3;
    p.hautZoom = 1500;
    p.pageTravail = 5;
    p.titreBoutonRester = QStringLiteral("Continuer ESSAI");
    p.texteInfos = QStringLiteral("Ligne 1\r\nLigne 2\r\n");
    return p;
}

// A message box that inserts the floppy, with its active-pupil file, when
// it has been shown a given number of times.
class BoiteQuiInsere : public Boite {
public:
    // On the avant-th box shown, the floppy is inserted and its active-pupil file written, so the
    // shell's next retry finds them.
    BoiteQuiInsere(tests::Installation &inst, int avant) : m_inst(inst), m_avant(avant) {}
    QList<tests::BoiteVue> vues;
    Bouton montre(const QString &texte, const QString &titre, Boutons boutons) override
    {
        vues.append({texte, titre, boutons});
        if (vues.size() == m_avant) {
            m_inst.insereDisquette();
            m_inst.ecritValeurs("a:elvactif.res", {"LEA", "secret", "1"});
        }
        // Every box is answered OK, the only button of the missing-floppy message.
        return Bouton::OK;
    }

private:
    tests::Installation &m_inst;
    int m_avant;
};

// Installation of the test program with a pupil, and the pages opened by
// the shell recorded instead of built.
struct Programme {
    tests::Installation inst;
    QList<int> pagesOuvertes;
    // Resets the shell's shared state and sets its parameters, with no home page and a factory
    // that only records page codes; systeme.gen names the drive as its third value, and with "a:"
    // no local active-pupil file is written, since the pupil is read from the floppy.
    Programme(const QString &lecteur = "c:")
    {
        coquille::etat() = {};
        coquille::definitParametres(parametresEssai());
        coquille::definitPageAccueil(nullptr);
        // The lambda captures this, so a page switch queued after the fixture is gone must not
        // reach it.
        coquille::definitFabrique([this](int code) -> QWidget * {
            pagesOuvertes.append(code);
            return nullptr;
        });
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", lecteur, "0", "0"});
        inst.ecritValeurs("systeme.tst", {"3", "01/02/2026", "x"});
        if (lecteur != "a:")
            inst.ecritValeurs("elvactif.res", {"LEA", "secret", "1"});
    }
    ~Programme()
    {
        // A page switch still waiting must not reach the next test.
        coquille::definitFabrique({});
        // With the factory cleared first, any switch still queued runs now against the empty
        // factory instead of a later test's fixture.
        QCoreApplication::processEvents();
    }
};

// Both return null when no child has that object name.
QPushButton *bouton(QWidget *page, const char *nom) { return page->findChild<QPushButton *>(nom); }
QAction *menu(QWidget *page, const char *nom) { return page->findChild<QAction *>(nom); }
}

class TstCoquille : public QObject {
    Q_OBJECT
private slots:
    void lectureDeDemarrage();
    void lectureArreteeSansMessage_data();
    void lectureArreteeSansMessage();
    void disquetteAbsenteReessaieEtContinue();
    void chaineResultat_data();
    void chaineResultat();
    void eleveInconnuResteSurLAccueil();
    void zoomSurLeTitre();
    void entreeEtEchapPressentLeBouton_data();
    void entreeEtEchapPressentLeBouton();
    void confirmationQuitter_data();
    void confirmationQuitter();
    void lanceurAbsentPrevient();
    void finDeTravail_data();
    void finDeTravail();
    void titreFinTravailLisible();
    void resterReliraLaChaine();
    void pageInfos();
};

// A complete load: the version and the pupil name are shown, the menu title is set, and no message
// box appears.
void TstCoquille::lectureDeDemarrage()
{
    Programme prog;
    PageAccueil page;
    QVERIFY(page.chargement());
    QCOMPARE(page.windowTitle(), QString("Essai - 1 - Accueil"));
    QCOMPARE(page.lblVersion()->text(), QString("ESSAI - Version du 01/02/2026"));
    QCOMPARE(page.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    // The fixture wrote 1 as the third value; loading rewrites it as 0.
    QCOMPARE(prog.inst.lit(fichierElvActif(QString())), QByteArray("LEA\r\nsecret\r\n0\r\n"));
    QCOMPARE(menu(&page, "mnuQuitter")->text(), QString("&Quitter ESSAI"));
    QVERIFY(prog.inst.boites->vues.isEmpty());
}

// The first three rows break the settings file (absent, two values for three, a non-numeric first
// value) and leave the version empty; the last keeps the settings but removes the active pupil, so
// the version is shown yet loading still fails.
void TstCoquille::lectureArreteeSansMessage_data()
{
    QTest::addColumn<QByteArray>("reglages");
    QTest::addColumn<bool>("eleveActif");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("bouton");
    QTest::newRow("reglages absents") << QByteArray() << true << QString() << QString("Pour travailler, clique ici.");
    QTest::newRow("reglages trop courts") << QByteArray("3\r\n01/02/2026\r\n") << true << QString()
                                          << QString("Pour travailler, clique ici.");
    QTest::newRow("premier element non numerique") << QByteArray("trois\r\n01/02/2026\r\nx\r\n") << true << QString()
                                                   << QString("Pour travailler, clique ici.");
    QTest::newRow("sans eleve actif") << QByteArray("3\r\n01/02/2026\r\nx\r\n") << false
                                      << QString("ESSAI - Version du 01/02/2026")
                                      << QString("Pour travailler, clique ici.");
}

void TstCoquille::lectureArreteeSansMessage()
{
    QFETCH(QByteArray, reglages);
    QFETCH(bool, eleveActif);
    QFETCH(QString, version);
    QFETCH(QString, bouton);
    Programme prog;
    // Removes the fixture's settings so that an empty reglages row means no file at all.
    QFile::remove("systeme.tst");
    if (!reglages.isEmpty())
        prog.inst.ecrit("systeme.tst", reglages);
    if (!eleveActif)
        QFile::remove("elvactif.res");
    const QByteArray avant = prog.inst.lit("elvactif.res");
    PageAccueil page;
    QVERIFY(!page.chargement());
    QCOMPARE(page.lblVersion()->text(), version);
    QCOMPARE(page.cmdVersTravail()->text(), bouton);
    // The active-pupil file is neither read nor rewritten.
    QCOMPARE(prog.inst.lit("elvactif.res"), avant);
    // A failed load creates no kDossierPostes folder.
    QVERIFY(!QDir(kDossierPostes).exists());
    QCOMPARE(coquille::etat().nomEleve, QString());
    QVERIFY(prog.inst.boites->vues.isEmpty());
}

void TstCoquille::disquetteAbsenteReessaieEtContinue()
{
    // Drive "a:" with no floppy: the load shows the same OK box until the third one inserts the
    // floppy, then finishes on the floppy's pupil file alone.
    Programme prog("a:");
    auto *boite = new BoiteQuiInsere(prog.inst, 3);
    plateforme::installe(boite);
    PageAccueil page;
    QVERIFY(page.chargement());
    QCOMPARE(boite->vues.size(), 3);
    for (const tests::BoiteVue &v : boite->vues) {
        QCOMPARE(v.texte, QString("Place ta disquette et clique sur OK."));
        QCOMPARE(v.titre, QString("DISQUETTE ABSENTE OU NON FORMATEE."));
        QCOMPARE(v.boutons, Boutons::OK);
    }
    QCOMPARE(coquille::etat().prefixeRes, QString("a:"));
    QCOMPARE(page.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    QCOMPARE(prog.inst.lit("a:elvactif.res"), QByteArray("LEA\r\nsecret\r\n0\r\n"));
    QVERIFY(!prog.inst.existe("elvactif.res"));
    QVERIFY(!QDir(kDossierPostes).exists());
}

// avant is LEA.res before the press and apres after it, and "absent" writes no file. A missing
// section is appended with resultatInitial AA, a found one is left as it is, and an empty string
// is filled in place rather than a second section being added.
void TstCoquille::chaineResultat_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<QString>("resultat");
    const QByteArray autre("RESULT\xA3\r\nAUTRE\r\nX\r\n");
    const QByteArray section("RESULT\xA3\r\nESSAI\r\nAA\r\n");
    QTest::newRow("sans section: ajoutee") << autre << autre + section << QString("AA");
    QTest::newRow("section trouvee") << QByteArray("RESULT\xA3\r\nESSAI\r\nBC\r\n") + autre
                                     << QByteArray("RESULT\xA3\r\nESSAI\r\nBC\r\n") + autre << QString("BC");
    QTest::newRow("fichier vide") << QByteArray() << section << QString("AA");
    QTest::newRow("fichier absent") << QByteArray("absent") << section << QString("AA");
    QTest::newRow("chaine vide: remplie sans seconde section")
        << QByteArray("RESULT\xA3\r\nESSAI\r\n\r\n") + autre << section + autre << QString("AA");
}

void TstCoquille::chaineResultat()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QFETCH(QString, resultat);
    Programme prog;
    if (avant != "absent")
        prog.inst.ecrit("LEA.res", avant);
    PageAccueil page;
    QVERIFY(page.chargement());
    // horloge is the installation's clock; the zoom's waits advance maintenant.
    const double debut = prog.inst.horloge->maintenant;
    page.cmdVersTravail_Click();
    // Three zoom steps of 0.1 second each.
    QVERIFY(prog.inst.horloge->maintenant - debut >= 0.3);
    QCOMPARE(coquille::etat().fichierRes, QString("LEA.res"));
    QCOMPARE(coquille::etat().resultat, resultat);
    QCOMPARE(prog.inst.lit("LEA.res"), apres);
    // The page opens later through the event loop, hence QTRY; 5 is pageTravail.
    QTRY_COMPARE(prog.pagesOuvertes, QList<int>{5});
    QVERIFY(!page.dessin().isNull());
    // The next press finds the section: nothing more is written.
    page.cmdVersTravail_Click();
    QCOMPARE(prog.inst.lit("LEA.res"), apres);
    QCOMPARE(coquille::etat().resultat, resultat);
}

// With no active-pupil file, the press shows one box, opens no page even after 20 ms of events,
// and writes no ".res" file with an empty name.
void TstCoquille::eleveInconnuResteSurLAccueil()
{
    Programme prog;
    QFile::remove("elvactif.res");
    PageAccueil page;
    page.chargement();
    page.cmdVersTravail_Click();
    QCOMPARE(prog.inst.boites->vues.size(), 1);
    QTest::qWait(20);
    QVERIFY(prog.pagesOuvertes.isEmpty());
    QVERIFY(!prog.inst.existe(".res"));
}

void TstCoquille::zoomSurLeTitre()
{
    Programme prog;
    // The picture is drawn when the zoom first needs it, once.
    struct AccueilRouge : PageAccueil {
        int images = 0;
        AccueilRouge()
        {
            definitIcone([this] {
                ++images;
                QPixmap rouge(78, 37);
                rouge.fill(Qt::red);
                return rouge;
            });
        }
    } page;
    page.chargement();
    page.show();
    QCOMPARE(page.images, 0);
    page.cmdVersTravail_Click();
    // Two presses, one picture: the icon function runs at the first zoom and its result is kept.
    page.cmdVersTravail_Click();
    QCOMPARE(page.images, 1);
    // Last of three steps: 2808,1092 4159x1431 twips, 15 twips a pixel.
    const QImage &dessin = page.dessin();
    // 2808/15 = 187.2 and 1092/15 = 72.8, so (188, 73) is just inside the top-left corner, while
    // (185, 73) and (188, 70), just outside it, stay transparent.
    QCOMPARE(QColor(dessin.pixel(188, 73)), QColor(Qt::red));
    // The width 4159/15 ≈ 277.3 and the height 1431/15 = 95.4 end near x 464.5 and y 168.2: (462,
    // 166) is inside, and x 466 is past the right edge.
    QCOMPARE(QColor(dessin.pixel(187 + 275, 72 + 94)), QColor(Qt::red));
    QCOMPARE(qAlpha(dessin.pixel(185, 73)), 0);
    QCOMPARE(qAlpha(dessin.pixel(188, 70)), 0);
    QCOMPARE(qAlpha(dessin.pixel(187 + 279, 120)), 0);
}

// Enter and Escape both press the go button and open one page; while the quit confirmation hides
// the button, Enter opens none.
void TstCoquille::entreeEtEchapPressentLeBouton_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("confirmation");
    QTest::addColumn<int>("pages");
    QTest::newRow("Entree") << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Echap") << int(Qt::Key_Escape) << false << 1;
    QTest::newRow("Entree, bouton cache par la confirmation") << int(Qt::Key_Return) << true << 0;
}

void TstCoquille::entreeEtEchapPressentLeBouton()
{
    QFETCH(int, touche);
    QFETCH(bool, confirmation);
    QFETCH(int, pages);
    Programme prog;
    PageAccueil page;
    page.chargement();
    page.show();
    page.activateWindow();
    // Keys are sent only once the page is the active window.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    if (confirmation)
        page.mnuRetWin_Click();
    QTest::keyClick(&page, Qt::Key(touche));
    // Lets the queued page switch run before the pages are counted.
    QTest::qWait(20);
    QCOMPARE(prog.pagesOuvertes.size(), pages);
}

// For each quit menu: the confirmation frame's title and the programs started after Oui, none for
// the return to Windows and tremplin.exe for the return to the start.
void TstCoquille::confirmationQuitter_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("demarres");
    QTest::newRow("retour a Windows") << "mnuRetWin" << "CONFIRMATION-Retour à Windows" << QStringList{};
    QTest::newRow("retour au debut") << "mnuRetDeb" << "CONFIRMATION - Retour au début"
                                     << QStringList{"tremplin.exe"};
}

void TstCoquille::confirmationQuitter()
{
    QFETCH(QString, menu);
    QFETCH(QString, titre);
    QFETCH(QStringList, demarres);
    Programme prog;
    // The page deletes itself when closed; the QPointer then turns null, which the last check
    // waits for.
    QPointer<PageAccueil> page = new PageAccueil;
    page->setAttribute(Qt::WA_DeleteOnClose);
    // Registered as the home page so that Oui can close it.
    coquille::definitPageAccueil(page);
    page->chargement();
    page->show();
    QGroupBox *confirme = page->fraConfirme();

    // "NON" puts the go button back.
    ::menu(page, qPrintable(menu))->trigger();
    QVERIFY(confirme->isVisible());
    QVERIFY(!page->cmdVersTravail()->isVisible());
    QCOMPARE(confirme->title(), titre);
    bouton(page, "cmdQuitNon")->click();
    QVERIFY(!confirme->isVisible());
    QVERIFY(page->cmdVersTravail()->isVisible());
    // Non ends nothing: the starter's fins count stays 0.
    QCOMPARE(prog.inst.demarreur->fins, 0);

    ::menu(page, qPrintable(menu))->trigger();
    bouton(page, "cmdQuitOui")->click();
    QCOMPARE(prog.inst.demarreur->demarres, demarres);
    QCOMPARE(prog.inst.demarreur->fins, 1);
    // After Oui, the active-pupil file keeps the pupil with 0 as its third value.
    QCOMPARE(prog.inst.lit(fichierElvActif(QString())), QByteArray("LEA\r\nsecret\r\n0\r\n"));
    QTRY_VERIFY(page.isNull());
}

// When starting tremplin.exe fails, one box names it and the program still ends once.
void TstCoquille::lanceurAbsentPrevient()
{
    Programme prog;
    prog.inst.demarreur->reussit = false;
    PageAccueil page;
    page.chargement();
    page.mnuRetDeb_Click();
    page.cmdQuitOui_Click();
    QCOMPARE(prog.inst.boites->vues.size(), 1);
    QVERIFY(prog.inst.boites->vues.first().texte.contains("tremplin.exe"));
    QCOMPARE(prog.inst.demarreur->fins, 1);
}

// For each end-of-work button: the active-pupil file afterwards, the programs started, and whether
// the home page closes. Another exercise writes 1 back as the third value, stopping writes 0, and
// continuing starts nothing and keeps the home page open.
void TstCoquille::finDeTravail_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("eleveActif");
    QTest::addColumn<QStringList>("demarres");
    QTest::addColumn<bool>("accueilFerme");
    QTest::newRow("autre exercice") << "cmdAutrEx" << QByteArray("LEA\r\nsecret\r\n1\r\n")
                                    << QStringList{"tremplin.exe"} << true;
    QTest::newRow("arreter") << "cmdStop" << QByteArray("LEA\r\nsecret\r\n0\r\n") << QStringList{"tremplin.exe"}
                             << true;
    QTest::newRow("continuer") << "cmdAutrTxt" << QByteArray("LEA\r\nsecret\r\n0\r\n") << QStringList{} << false;
}

void TstCoquille::finDeTravail()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, eleveActif);
    QFETCH(QStringList, demarres);
    QFETCH(bool, accueilFerme);
    Programme prog;
    auto *accueil = new PageAccueil;
    coquille::definitPageAccueil(accueil);
    accueil->chargement();
    accueil->show();
    auto *resultats = new QWidget;
    resultats->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> garde(resultats);
    // The frame is a child of resultats, so it goes when resultats is deleted.
    auto *cadre = new CadreFinTravail(resultats, {QRect(2160, 4200, 5535, 1575), QRect(120, 360, 2055, 375),
                                                  QRect(2280, 360, 3135, 360), QRect(1440, 960, 2775, 375)});
    // The double space is part of the expected label.
    QCOMPARE(bouton(cadre, "cmdAutrEx")->text(), QString("Un  exercice autre que ESSAI"));
    QCOMPARE(bouton(cadre, "cmdAutrTxt")->text(), QString("Continuer ESSAI"));
    resultats->show();

    bouton(cadre, qPrintable(nom))->click();
    // Each of the three buttons closes resultats, which WA_DeleteOnClose then deletes.
    QTRY_VERIFY(garde.isNull());
    QCOMPARE(prog.inst.lit(fichierElvActif(QString())), eleveActif);
    QCOMPARE(prog.inst.demarreur->demarres, demarres);
    QCOMPARE(prog.inst.demarreur->fins, accueilFerme ? 1 : 0);
    QCOMPARE(accueil->isVisible(), !accueilFerme);
    // The home page has no WA_DeleteOnClose here and is deleted by hand in every row.
    delete accueil;
}

// The frame's title is set at the page's scale and stays above the
// buttons, which keep the page's font.
void TstCoquille::titreFinTravailLisible()
{
    Programme prog;
    echelle::facteurs() = {2.0, 2.0};
    QWidget resultats;
    // The page's own font, 8.25 pt, which the buttons must keep while the title is rescaled.
    echelle::police(&resultats, QStringLiteral("MS Sans Serif"), 8.25);
    auto *cadre = new CadreFinTravail(&resultats, {QRect(0, 0, 5000, 1500), QRect(120, 360, 2000, 375),
                                                   QRect(2280, 360, 2000, 360), QRect(1440, 960, 2000, 375)});
    const QFont avant = bouton(cadre, "cmdStop")->font();
    resultats.show();
    QVERIFY(QTest::qWaitForWindowExposed(&resultats));
    QCOMPARE(cadre->title(), QString("Que souhaites-tu faire ?"));
    // 10 points in pixels, doubled by the scale factor 2.0.
    QCOMPARE(cadre->font().pixelSize(), int(echelle::pointsEnPixels(10) * 2.0));
    QVERIFY(cadre->font().bold());
    // The title's line height fits above the top of the cmdAutrTxt button.
    QVERIFY(QFontMetrics(cadre->font()).height() <= bouton(cadre, "cmdAutrTxt")->y());
    QCOMPARE(bouton(cadre, "cmdStop")->font().pointSizeF(), avant.pointSizeF());
    echelle::facteurs() = {};
}

// Continuing after work and pressing again reads the result string anew: BB on the first press and
// CD after the file is rewritten, each press opening page 5.
void TstCoquille::resterReliraLaChaine()
{
    Programme prog;
    prog.inst.ecritValeurs("LEA.res", {"RESULT\u00A3", "ESSAI", "BB"});
    PageAccueil accueil;
    accueil.chargement();
    accueil.cmdVersTravail_Click();
    QCOMPARE(coquille::etat().resultat, QString("BB"));
    // The work of the program stored a new result string meanwhile.
    QCOMPARE(ecritTout("LEA.res", {"RESULT\u00A3", "ESSAI", "CD"}), 0);
    auto *resultats = new QWidget;
    auto *cadre = new CadreFinTravail(resultats, {QRect(0, 0, 5000, 1500), QRect(120, 360, 2000, 375),
                                                  QRect(2280, 360, 2000, 360), QRect(1440, 960, 2000, 375)});
    bouton(cadre, "cmdAutrTxt")->click();
    // Deleting resultats also deletes its frame.
    delete resultats;
    // Back on the home page, the go button shows the pupil again.
    QCOMPARE(accueil.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    accueil.cmdVersTravail_Click();
    QCOMPARE(coquille::etat().resultat, QString("CD"));
    QTRY_COMPARE(prog.pagesOuvertes, (QList<int>{5, 5}));
}

// The Infos menu opens a top-level window named "Infos", found among the visible top-level
// widgets; its cmdRetour button closes and deletes it.
void TstCoquille::pageInfos()
{
    Programme prog;
    PageAccueil accueil;
    menu(&accueil, "mnuInfos")->trigger();
    QWidget *infos = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "Infos" && w->isVisible())
            infos = w;
    QVERIFY(infos);
    QCOMPARE(infos->windowTitle(), QString("ESSAI - Informations"));
    // The CRLF line ends of texteInfos show as plain newlines.
    QCOMPARE(infos->findChild<QPlainTextEdit *>("txtInfos")->toPlainText(), QString("Ligne 1\nLigne 2\n"));
    QPointer<QWidget> garde(infos);
    bouton(infos, "cmdRetour")->click();
    QTRY_VERIFY(garde.isNull());
}

QTEST_MAIN(TstCoquille)
#include "tst_coquille.moc"
