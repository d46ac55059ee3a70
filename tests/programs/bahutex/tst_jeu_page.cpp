// The play page driven as a pupil would: answers typed and judged on
// Enter, drawers opening on their pictures, penalties, help, giving up,
// winning, the bomb, the time display and the rules walk-through.
#include "bahu3.h"
#include "coquille.h"
#include "dessinjeu.h"
#include "echelle.h"
#include "etatbahutex.h"
#include "fakes.h"
#include "images.h"
#include "navigation.h"
#include "niveaux.h"
#include "pixels.h"
#include "tiragesjeu.h"
#include "toile.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace bahutex;

namespace {
// Each picture is one plain colour, so a single pixel read back from the page tells which picture
// is drawn there; the three colours differ from each other for that reason.
const QColor kCouleurTiroir(0x99, 0x66, 0x33);
const QColor kCouleurCcp(0x00, 0xC0, 0x00);
const QColor kCouleurBahut(0x30, 0x50, 0xA0);

// Writes a plain-coloured BMP into the given folder; a failed save is recorded as a test failure,
// but QVERIFY only leaves this helper, so the caller goes on running.
void ecritImage(const QString &dossier, const QString &nom, QSize taille, const QColor &couleur)
{
    QImage img(taille, QImage::Format_RGB32);
    img.fill(couleur);
    QVERIFY(img.save(dossier + QLatin1Char('/') + nom, "BMP"));
}

// An installation with the game's pictures and a game whose draws are
// known: keys 3, 5, ... 49 in drawers 1 to 24, treasures "ccp.bmp", clues
// in drawers 22 and 23, start number 1, small set with "+ 2".
struct Jeu {
    // Fake installation whose folder, clock, random draws, screen size and message boxes the tests
    // both set and read back.
    tests::Installation inst;

    // The default bomb drawer 24 holds key 49 (drawer d holds key 2d + 1), which is why a won game
    // stops at key 47; images = false leaves the pictures missing for imagesAbsentes.
    explicit Jeu(int niveauChoisi, int tiroirBombe = 24, bool images = true)
    {
        // The game state is global, so it is reset here; otherwise one test's level, message or
        // saved flag would leak into the next.
        etatJeu() = EtatJeu{};
        etatJeu().niveauChoisi = niveauChoisi;
        etatJeu().niveauAtteint = 1;
        cadre::coquille::etat().codePage = 0;
        // A step of 0 keeps the fake clock still unless a test moves it; explosion sets a step so
        // that the time the page waits becomes measurable.
        inst.horloge->pas = 0;
        if (images) {
            ecritImage(inst.chemin(), QStringLiteral("bahutex.bmp"), QSize(321, 393), kCouleurBahut);
            ecritImage(inst.chemin(), QStringLiteral("tiroir.bmp"), QSize(60, 46), kCouleurTiroir);
            ecritImage(inst.chemin(), QStringLiteral("ccp.bmp"), QSize(60, 46), kCouleurCcp);
            ecritImage(inst.chemin(), QStringLiteral("attentio.bmp"), QSize(60, 46), QColor(0xFF, 0x80, 0x00));
            ecritImage(inst.chemin(), QStringLiteral("bombe.bmp"), QSize(60, 46), QColor(0x20, 0x20, 0x20));
        }
        // Draws are queued in the fake random source in the order the page asks for them;
        // miseEnPlace checks that building a page uses up every one.
        tests::Tirages t{inst.hasard->tirages};
        // The bomb drawer, clue drawers 22 and 23 and the start number are fixed here; level 0,
        // the rules walk-through, gets start number 0 instead of 1.
        t.partie(niveau(niveauChoisi), tests::clesImpaires(), tests::tresors(), tiroirBombe, 22, 23,
                 niveauChoisi == 0 ? 0 : 1);
        t.petitJeu(7, 5, 2, 3);
    }
};

// On a missing control the warning names the object, so a renamed control can be found from the
// log.
template <typename T> T *trouve(QWidget &page, const char *nom)
{
    T *w = page.findChild<T *>(QString::fromLatin1(nom));
    if (!w)
        qWarning("control %s missing", nom);
    return w;
}

// The page judges an answer only on Return, so every answer is typed and then confirmed, the way a
// pupil does it.
void repond(Bahu3 &page, const QString &reponse)
{
    auto *txt = trouve<QLineEdit>(page, "txtRep");
    QTest::keyClicks(txt, reponse);
    QTest::keyClick(txt, Qt::Key_Return);
}

// Colour in the middle of drawer d's cell.
QColor couleurTiroir(Bahu3 &page, int d)
{
    // origineTiroir and the half cell are in design units, and Toile::couleurEn reads at the
    // design place, so this works at any screen size, as ecran800 checks.
    return trouve<Toile>(page, "picBahutex")->couleurEn(origineTiroir(d) + QPoint(kLargeurCase, kHauteurCase) / 2);
}

// Lets the results page be asked for, as it is once the handler returns.
void laisseFinir() { QCoreApplication::processEvents(); }

// What the play page's boxes show, as shares and spans of each box.
struct Mesures {
    // Shares of the cabinet image covered by each colour; gris measures what the pictures leave
    // uncovered and must stay near 0.
    double bahut = 0, tiroirs = 0, gris = 0;
    // Spans of the yellow key numbers, the brown number box and the green operator texts, compared
    // between screen sizes by tests::memesBords.
    QRectF cles, nombre, operateurs;
};

// The play page of a level-1 game rendered on a screen of size `ecran`;
// with `avant`, drawn at that size first and rescaled to `ecran` after.
Mesures mesurePage(QSize ecran, QSize avant = {})
{
    // A fresh level-1 game each call, so every measurement starts from the same draws.
    Jeu jeu(1);
    // The screen size is set before the page is built; with avant, the page is first laid out at
    // that size.
    jeu.inst.ecran->taille = avant.isValid() ? avant : ecran;
    Bahu3 page;
    if (avant.isValid()) {
        jeu.inst.ecran->taille = ecran;
        // Rescales the page already built to the new screen, which is the path that
        // dessinsALEchelle's third row checks.
        cadre::echelle::redimensionne(&page, 1);
    }
    page.show();
    // grab() renders the widget as shown on screen, scaling included, unlike contenu(), which the
    // other tests read.
    const QImage bahut = trouve<Toile>(page, "picBahutex")->grab().toImage();
    Mesures m;
    m.bahut = tests::part(bahut, kCouleurBahut);
    m.tiroirs = tests::part(bahut, kCouleurTiroir);
    m.gris = tests::part(bahut, kGris);
    m.cles = tests::etendue(bahut, kJaune);
    m.nombre = tests::etendue(bahut, kBrun); // the number box's background
    m.operateurs = tests::etendue(trouve<Toile>(page, "picOp")->grab().toImage(), kVert);
    return m;
}
}

class TstJeuPage : public QObject {
    Q_OBJECT
private slots:
    void miseEnPlace();
    void ouvreUnTiroir();
    void calculFauxEtTouches();
    void aideAuxNiveauxSuperieurs();
    void abandonEtFermeture();
    void victoire_data();
    void victoire();
    void partieJusquAuxResultats();
    void explosion();
    void affichageDuTemps();
    void regleDuJeu();
    void imagesAbsentes();
    void ecran800();
    void dessinsALEchelle_data();
    void dessinsALEchelle();
};

void TstJeuPage::miseEnPlace()
{
    // The checks below hold right after construction at level 1: no message box, all draws used,
    // no help button, no rules frame and no penalty bar yet.
    Jeu jeu(1);
    Bahu3 page;
    QCOMPARE(page.windowTitle(), QStringLiteral("bahutex - 3 - Jeu"));
    QVERIFY(jeu.inst.boites->vues.isEmpty());
    QVERIFY(jeu.inst.hasard->tirages.isEmpty());
    QVERIFY(!trouve<QGroupBox>(page, "fraRep")->isHidden());
    QVERIFY(!trouve<QPushButton>(page, "cmdAbandon")->isHidden());
    QVERIFY(trouve<QPushButton>(page, "cmdAide")->isHidden());
    QVERIFY(trouve<QGroupBox>(page, "fraRegleJeu")->isHidden());
    QVERIFY(trouve<Toile>(page, "picPenalites")->isHidden());
    QCOMPARE(trouve<QLabel>(page, "lblRep")->text(),
             QStringLiteral("Quel nombre essaies-tu ?\nEcris-le dans la fenêtre bleue et presse ENTREE."));
    QCOMPARE(page.partie().nombre, 1);
    QVERIFY(!trouve<Toile>(page, "picNdep")->isHidden());
    QCOMPARE(couleurTiroir(page, 5), kCouleurTiroir);
    // Start number 1 is odd: no division row on the operator panel.
    auto *op = trouve<Toile>(page, "picOp");
    // Scans the operator panel's drawn image pixel by pixel; an operator row counts as present
    // when any green text pixel lies in its area.
    auto aDuVert = [op](QRect zone) {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (op->contenu().pixelColor(x, y) == kVert)
                    return true;
        return false;
    };
    // Converts design measures into pixels at the current scale, so the zones below stay valid at
    // any screen size.
    const auto px = [](int t) { return cadre::echelle::enPixels(t); };
    QVERIFY(aDuVert(QRect(px(1000), px(800), px(800), px(250))));  // "+ 50"
    QVERIFY(aDuVert(QRect(px(2800), px(1400), px(800), px(250)))); // "- 3"
    QVERIFY(!aDuVert(QRect(px(2800), px(2000), px(800), px(250)))); // no ": 2"
}

void TstJeuPage::ouvreUnTiroir()
{
    Jeu jeu(1);
    Bahu3 page;
    QCOMPARE(couleurTiroir(page, 1), kCouleurTiroir);
    // 3 is drawer 1's key, so the drawer opens, the number becomes 3 and the treasure picture
    // replaces the drawer's.
    repond(page, QStringLiteral("3")); // 1 + 2
    QCOMPARE(page.partie().contenu[1], int(Ouvert));
    QCOMPARE(page.partie().nombre, 3);
    QCOMPARE(couleurTiroir(page, 1), kCouleurCcp);
    QCOMPARE(couleurTiroir(page, 2), kCouleurTiroir);
    QVERIFY(trouve<QLabel>(page, "lblMessages")->text().isEmpty());
    QVERIFY(trouve<QLineEdit>(page, "txtRep")->text().isEmpty());

    // 3 + 7 = 10 is no key; 10 + 7 = 17 opens drawer 8.
    repond(page, QStringLiteral("10"));
    QCOMPARE(trouve<QLabel>(page, "lblMessages")->text(),
             QStringLiteral("\nCalcul juste, mais ce n'est pas un nombre-clé."));
    QCOMPARE(page.partie().nombre, 10);
    repond(page, QStringLiteral("17"));
    QCOMPARE(couleurTiroir(page, 8), kCouleurCcp);
    QCOMPARE(page.partie().ouverts, 2);
}

void TstJeuPage::calculFauxEtTouches()
{
    Jeu jeu(1);
    Bahu3 page;
    auto *txt = trouve<QLineEdit>(page, "txtRep");
    txt->clear();
    // The field takes digits only: the letter, the minus sign and the space are dropped, leaving
    // "40".
    QTest::keyClicks(txt, QStringLiteral("4a-0 "));
    QCOMPARE(txt->text(), QStringLiteral("40"));
    QTest::keyClick(txt, Qt::Key_Return);
    // No operator leads from 1 to 40, so the answer costs 2 penalty points and the field is
    // emptied.
    QCOMPARE(trouve<QLabel>(page, "lblMessages")->text(), QStringLiteral("\nCalcul faux : Pénalités :  2 points."));
    QVERIFY(txt->text().isEmpty());
    auto *bar = trouve<Toile>(page, "picPenalites");
    QVERIFY(!bar->isHidden());
    // Penalty slots are read in design units: 2 points colour the first slot red and leave the
    // third grey.
    QCOMPARE(bar->couleurEn(QPoint(450, 650)), kRouge);  // first slot
    QCOMPARE(bar->couleurEn(QPoint(1050, 650)), kGris);  // third slot, still empty
    QCOMPARE(page.partie().points, 2);
}

void TstJeuPage::aideAuxNiveauxSuperieurs()
{
    // From the level-6 game on, the start number is shown only until the first answer, and the
    // help button can show it again.
    Jeu jeu(6);
    Bahu3 page;
    auto *ndep = trouve<Toile>(page, "picNdep");
    auto *messages = trouve<QLabel>(page, "lblMessages");
    QCOMPARE(messages->text(), QStringLiteral("Attention,le nombre de départ ne s'affichera qu'une fois."));
    QVERIFY(!trouve<QPushButton>(page, "cmdAide")->isHidden());
    QVERIFY(!ndep->isHidden());
    // The correct answer 3 (1 + 2) hides the start number.
    repond(page, QStringLiteral("3"));
    QVERIFY(ndep->isHidden());
    // Help shows the number again, adds 1 penalty point and brings up the penalty bar.
    QTest::mouseClick(trouve<QPushButton>(page, "cmdAide"), Qt::LeftButton);
    QVERIFY(!ndep->isHidden());
    QCOMPARE(messages->text(), QStringLiteral("Demande d'aide : 1 point de pénalité."));
    QCOMPARE(page.partie().points, 1);
    QVERIFY(!trouve<Toile>(page, "picPenalites")->isHidden());
    // The next correct answer, 5 (3 + 2), hides the number once more.
    repond(page, QStringLiteral("5"));
    QVERIFY(ndep->isHidden());
}

void TstJeuPage::abandonEtFermeture()
{
    {
        Jeu jeu(1);
        Bahu3 page;
        page.show();
        // Giving up hides the page, sets the final message and queues a page switch, which
        // laisseFinir lets run.
        QTest::mouseClick(trouve<QPushButton>(page, "cmdAbandon"), Qt::LeftButton);
        QVERIFY(!page.isVisible());
        QCOMPARE(etatJeu().messageFinal, messageAbandon());
        laisseFinir();
        QCOMPARE(cadre::coquille::etat().codePage, 8);
    }
    {
        // The close box ends the game without results.
        Jeu jeu(1);
        Bahu3 page;
        page.show();
        // Closing the window stops the timer and neither sets a final message nor changes the page
        // code.
        page.close();
        laisseFinir();
        QVERIFY(!trouve<QTimer>(page, "timer1")->isActive());
        QVERIFY(etatJeu().messageFinal.isEmpty());
        QCOMPARE(cadre::coquille::etat().codePage, 0);
    }
}

void TstJeuPage::victoire_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<int>("niveauAtteint");
    // The two rows fall on either side of the level-1 time limit: only a win in time raises the
    // reached level to 2.
    QTest::newRow("a temps") << 300 << 2;
    QTest::newRow("trop tard") << 601 << 1;
}

void TstJeuPage::victoire()
{
    QFETCH(int, secondes);
    QFETCH(int, niveauAtteint);
    Jeu jeu(1);
    Bahu3 page;
    page.show();
    // Keys 3 to 45 open drawers 1 to 22.
    for (int k = 3; k <= 45; k += 2)
        repond(page, QString::number(k));
    QCOMPARE(page.partie().ouverts, 22);
    // The clock is moved and one tick is run by hand, so the page notes the elapsed time without
    // waiting for its timer.
    jeu.inst.horloge->maintenant += secondes;
    page.timer1_timer();
    // With the bomb drawer left closed, 23 opened drawers win the game.
    repond(page, QStringLiteral("47")); // the 23rd drawer; the bomb's stays closed
    QVERIFY(!page.isVisible());
    const QString message = etatJeu().messageFinal;
    QVERIFY2(message.startsWith(QStringLiteral("Tu as ouvert tous les tiroirs. ")), qPrintable(message));
    const bool tropTard = niveauAtteint == 1;
    QCOMPARE(message.endsWith(QStringLiteral(
                 "Mais tu as mis trop de temps. Tu ne pourras donc pas jouer au niveau supérieur.")),
             tropTard);
    QCOMPARE(etatJeu().niveauAtteint, niveauAtteint);
    // sauve is 1 only when the reached level rose.
    QCOMPARE(etatJeu().sauve, niveauAtteint == 2 ? 1 : 0);
    laisseFinir();
    QCOMPARE(cadre::coquille::etat().codePage, 8);
}

void TstJeuPage::partieJusquAuxResultats()
{
    // A whole game at the reached level 1, won in time, through the real
    // page switch: the results page tells it and the file holds level 2.
    Jeu jeu(1);
    // Uses the real page switching, so winning really opens the results page and writes the
    // results file.
    installeNavigation();
    cadre::EtatCoquille &shell = cadre::coquille::etat();
    shell = {};
    shell.nomEleve = QStringLiteral("LEA");
    shell.fichierRes = QStringLiteral("LEA.res");
    // The results file holds a BAHUTEX record and then a record of another game, so the check
    // further down shows that only the BAHUTEX letter is rewritten.
    jeu.inst.ecritValeurs("LEA.res", {"RESULT\u00A3", "BAHUTEX", "A", "RESULT\u00A3", "AUTRE", "x"});
    etatJeu().resultat = QStringLiteral("A");
    // The page closes itself when the game ends, so it is created on the heap and deleted on
    // close.
    auto *page = new Bahu3;
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
    // Keys 3 to 47 open all 23 drawers; the clock never moves, so the game is won in time.
    for (int k = 3; k <= 47; k += 2)
        repond(*page, QString::number(k));
    QWidget *resultats = nullptr;
    // The results page appears only after the queued switch, so the test polls the top-level
    // widgets until it shows.
    QTRY_VERIFY((resultats = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Resultats") && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    }()));
    QCOMPARE(resultats->findChild<QLabel *>(QStringLiteral("lblResult"))->text(),
             QStringLiteral("\nTu as joué au niveau  1.\n\nTu as ouvert tous les tiroirs. "
                            "Bravo ! Tu l'as fait à temps. Tu peux maintenant jouer au niveau  2."));
    // Letter A becomes B in the BAHUTEX record only; lines end in CRLF and the £ is stored as one
    // Latin-1 byte.
    QCOMPARE(jeu.inst.lit("LEA.res"), QByteArray("RESULT\xA3\r\nBAHUTEX\r\nB\r\nRESULT\xA3\r\nAUTRE\r\nx\r\n"));
    QVERIFY(jeu.inst.boites->vues.isEmpty());
    // Leaving the results page queues one more switch; the empty factory set below makes it build
    // nothing, and processEvents runs it before the test ends.
    resultats->findChild<QPushButton *>(QStringLiteral("cmdAutrTxt"))->click();
    cadre::coquille::definitFabrique({});
    QCoreApplication::processEvents();
}

void TstJeuPage::explosion()
{
    // With the bomb in drawer 1, the first correct answer, 3, arms it instead of opening a
    // treasure.
    Jeu jeu(1, 1); // the bomb in drawer 1, key 3
    // A non-zero step makes the fake clock move whenever it is read, so the time the page waits
    // becomes measurable.
    jeu.inst.horloge->pas = 0.05;
    Bahu3 page;
    page.show();
    repond(page, QStringLiteral("3"));
    QCOMPARE(trouve<QLabel>(page, "lblMessages")->text(),
             QStringLiteral("\nLa bombe est amorcée. Elle explosera à la prochaine erreur de calcul."));
    QVERIFY(page.isVisible());
    const double avant = jeu.inst.horloge->maintenant;
    // 40 is a wrong calculation, so the armed bomb goes off and the game ends.
    repond(page, QStringLiteral("40"));
    QVERIFY(!page.isVisible());
    // At least one clock second passed while the explosion was on screen before the page was
    // hidden.
    QVERIFY(jeu.inst.horloge->maintenant - avant >= 1.0); // the explosion stayed in view
    QCOMPARE(etatJeu().messageFinal, messageExplosion());
    auto *bahut = trouve<Toile>(page, "picBahutex");
    // Two points far apart are both yellow, so the explosion covers the cabinet's picture.
    QCOMPARE(bahut->couleurEn(QPoint(600, 900)), kJaune);
    QCOMPARE(bahut->couleurEn(QPoint(2500, 3000)), kJaune);
    laisseFinir();
    QCOMPARE(cadre::coquille::etat().codePage, 8);
}

void TstJeuPage::affichageDuTemps()
{
    Jeu jeu(2);
    Bahu3 page;
    auto *temps = trouve<QLabel>(page, "lblAffTemps");
    auto *timer = trouve<QTimer>(page, "timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Nothing is shown before the first tick.
    QVERIFY(temps->text().isEmpty());
    // The shown time follows the clock, not the ticks: the timer ticks
    // faster here so that the test does not wait a second.
    timer->setInterval(20);
    // 1.2 s after the start, 499 seconds are shown; after 499.2 s it is "1 seconde", in the
    // singular.
    jeu.inst.horloge->maintenant += 1.2;
    QTRY_COMPARE_WITH_TIMEOUT(temps->text(), QStringLiteral("\nTemps restant :  499 secondes\nNiveau choisi :  2"),
                              3000);
    jeu.inst.horloge->maintenant += 498.0;
    page.timer1_timer();
    QCOMPARE(temps->text(), QStringLiteral("\nTemps restant :  1 seconde\nNiveau choisi :  2"));
    // Past the limit the label changes to the time-out text.
    jeu.inst.horloge->maintenant += 2.0;
    page.timer1_timer();
    QCOMPARE(temps->text(), QStringLiteral("\nLe temps est écoulé. Mais tu peux finir le jeu."));
    // Running out of time changes nothing else.
    repond(page, QStringLiteral("3"));
    QCOMPARE(page.partie().contenu[1], int(Ouvert));
}

void TstJeuPage::regleDuJeu()
{
    // Level 0 runs the rules walk-through: the rules frame replaces the answer frame, the give-up
    // button and the time display.
    Jeu jeu(0);
    Bahu3 page;
    page.show();
    auto *texte = trouve<QLabel>(page, "lblReglejeu");
    auto *suite = trouve<QPushButton>(page, "cmdSuiteRJeu");
    QVERIFY(!trouve<QGroupBox>(page, "fraRegleJeu")->isHidden());
    QVERIFY(trouve<QGroupBox>(page, "fraRep")->isHidden());
    QVERIFY(trouve<QPushButton>(page, "cmdAbandon")->isHidden());
    QVERIFY(trouve<QLabel>(page, "lblAffTemps")->isHidden());
    QVERIFY(texte->text().startsWith(QStringLiteral("\nVoici une bahutex spéciale.")));

    // Each click advances one step; the keys are drawn at the first step, and 4 draws stay queued
    // for later steps.
    QTest::mouseClick(suite, Qt::LeftButton);
    QCOMPARE(page.partie().cles[1], 3);
    QCOMPARE(jeu.inst.hasard->tirages.size(), 4); // the operators are drawn at step 3
    QTest::mouseClick(suite, Qt::LeftButton);
    QVERIFY(texte->text().endsWith(QStringLiteral("C'est  38")));
    QVERIFY(!trouve<Toile>(page, "picNdep")->isHidden());
    // Six clicks in all reach step 6, the last one: every draw is used up and the next-step button
    // is hidden.
    for (int i = 3; i <= 6; ++i)
        QTest::mouseClick(suite, Qt::LeftButton);
    QCOMPARE(page.etapeRegle(), 6);
    QVERIFY(jeu.inst.hasard->tirages.isEmpty());
    QVERIFY(suite->isHidden());
    QVERIFY(texte->text().startsWith(QStringLiteral("\nAttention, un tiroir contient une bombe.")));

    // Ending the walk-through closes the page without a final message, and the page code stays 0.
    QTest::mouseClick(trouve<QPushButton>(page, "cmdFinRJeu"), Qt::LeftButton);
    QVERIFY(!page.isVisible());
    laisseFinir();
    QCOMPARE(cadre::coquille::etat().codePage, 0);
    QVERIFY(etatJeu().messageFinal.isEmpty());
}

void TstJeuPage::imagesAbsentes()
{
    Jeu jeu(1, 24, false);
    Bahu3 page;
    // The missing pictures bahutex.bmp and tiroir.bmp are reported together in one box when the
    // page is built.
    QCOMPARE(jeu.inst.boites->vues.size(), 1);
    const tests::BoiteVue vue = jeu.inst.boites->vues.first();
    QVERIFY2(vue.texte.contains(QStringLiteral("\"bahutex.bmp\"")) && vue.texte.contains(QStringLiteral("\"tiroir.bmp\"")),
             qPrintable(vue.texte));
    // ccp.bmp is only needed when the first drawer opens; the second opening adds no box, so it is
    // reported once.
    repond(page, QStringLiteral("3"));
    repond(page, QStringLiteral("5"));
    QCOMPARE(jeu.inst.boites->vues.size(), 2);
    QVERIFY(jeu.inst.boites->vues.last().texte.contains(QStringLiteral("\"ccp.bmp\"")));
    QCOMPARE(page.partie().ouverts, 2);
    // The opened drawer still shows as opened.
    QCOMPARE(couleurTiroir(page, 2), QColor(Qt::white));
}

void TstJeuPage::ecran800()
{
    Jeu jeu(1);
    // 800 × 600 is 1.25 times the 640 × 480 design, which gives the 1.25 scale used below.
    jeu.inst.ecran->taille = QSize(800, 600);
    Bahu3 page;
    auto *ndep = trouve<Toile>(page, "picNdep");
    // The number box keeps its place over the cabinet, which is drawn at
    // the page's scale.
    QCOMPARE(ndep->geometry(), QRect(cadre::echelle::enPixels(1800, 1.25), cadre::echelle::enPixels(120, 1.25),
                                     cadre::echelle::enPixels(1095, 1.25), cadre::echelle::enPixels(615, 1.25)));
    // The answer field's width follows the same 1.25 scale.
    QCOMPARE(trouve<QLineEdit>(page, "txtRep")->width(), cadre::echelle::enPixels(1335 * 1.25));
    // Drawer 24 is drawn at its scaled place, and read at its design place.
    const QPoint milieu = origineTiroir(24) + QPoint(kLargeurCase, kHauteurCase) / 2;
    // The drawn image is read at the scaled pixel, while couleurTiroir reads the same drawer at
    // its design place.
    QCOMPARE(trouve<Toile>(page, "picBahutex")
                 ->contenu()
                 .pixelColor(cadre::echelle::enPixels(milieu.x(), 1.25), cadre::echelle::enPixels(milieu.y(), 1.25)),
             kCouleurTiroir);
    QCOMPARE(couleurTiroir(page, 24), kCouleurTiroir);
}

void TstJeuPage::dessinsALEchelle_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QSize>("avant");
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize();
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize();
    // This row draws the page at 800 × 600 and then rescales it to 1920 × 1080.
    QTest::newRow("1920 x 1080, dessinée en 800 x 600") << QSize(1920, 1080) << QSize(800, 600);
}

// The cabinet, its drawers, key numbers and number box, and the operator
// panel's texts fill the same share of their boxes as on the 640 x 480
// design, also when the page is rescaled after being drawn.
void TstJeuPage::dessinsALEchelle()
{
    QFETCH(QSize, ecran);
    QFETCH(QSize, avant);
    // The 640 × 480 design is the reference; these checks make sure the colours really are found
    // before the shares are compared.
    const Mesures design = mesurePage(QSize(640, 480));
    QVERIFY(design.bahut > 0.2);
    QVERIFY(design.tiroirs > 0.4);
    QVERIFY(design.gris < 0.01);
    QVERIFY(!design.cles.isNull() && !design.nombre.isNull() && !design.operateurs.isNull());

    const Mesures m = mesurePage(ecran, avant);
    // Grey stays under 1 % and each share stays within 0.02 of the design's; the failure message
    // shows both values.
    QVERIFY2(m.gris < 0.01, qPrintable(QString::number(m.gris)));
    QVERIFY2(qAbs(m.bahut - design.bahut) < 0.02, qPrintable(QString("%1 / %2").arg(m.bahut).arg(design.bahut)));
    QVERIFY2(qAbs(m.tiroirs - design.tiroirs) < 0.02,
             qPrintable(QString("%1 / %2").arg(m.tiroirs).arg(design.tiroirs)));
    const auto bords = [](const QRectF &r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // The spans keep the same edges relative to their boxes; on failure both spans are printed as
    // x,y wxh.
    QVERIFY2(tests::memesBords(m.cles, design.cles), qPrintable(bords(m.cles) + " / " + bords(design.cles)));
    QVERIFY2(tests::memesBords(m.nombre, design.nombre), qPrintable(bords(m.nombre) + " / " + bords(design.nombre)));
    QVERIFY2(tests::memesBords(m.operateurs, design.operateurs),
             qPrintable(bords(m.operateurs) + " / " + bords(design.operateurs)));
}

QTEST_MAIN(TstJeuPage)
#include "tst_jeu_page.moc"
