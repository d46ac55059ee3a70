// Accent conversion, signed numbers, the rescale routine and the wait.
#include "ajustement.h"
#include "attente.h"
#include "code1252.h"
#include "echelle.h"
#include "fondecran.h"
#include "coquilleinfos.h"
#include "fakes.h"
#include "horspage.h"
#include "texte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace cadre;

// Each slot checks one helper of cadre: accent tables, quoting, signed numbers, letter values,
// twip scaling, font fitting, the wait, the title label and the splash page; the tests that build
// pages first make a tests::Installation so the fake screen and clock apply.
class TstTexteEchelle : public QObject {
    Q_OBJECT
private slots:
    void espacesInsecables_data();
    void espacesInsecables();
    void asciiAnsi_data();
    void asciiAnsi();
    void citation_data();
    void citation();
    void texteSigne_data();
    void texteSigne();
    void lettres_data();
    void lettres();
    void conversions_data();
    void conversions();
    void redimensionne_data();
    void redimensionne();
    void redimensionneSansPolices();
    void rogneAuBordDeLaPage_data();
    void rogneAuBordDeLaPage();
    void attenteGardeLaBoucle();
    void tailleQuiTient_data();
    void tailleQuiTient();
    void etiquetteTitre_data();
    void etiquetteTitre();
    void pageDAttente();
};

// Each row gives bytes, the table to use and the bytes expected after a round trip through
// Windows-1252; bytes the table does not list pass through unchanged.
void TstTexteEchelle::asciiAnsi_data()
{
    QTest::addColumn<QByteArray>("entree");
    QTest::addColumn<bool>("lanceur");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("sans accent") << QByteArray("CODE12") << false << QByteArray("CODE12");
    QTest::newRow("e aigu") << QByteArray("\x82t\x82") << false << QByteArray("\xE9t\xE9");
    QTest::newRow("tous") << QByteArray("\x81\x82\x83\x84\x85\x87\x88\x89\x8A\x8B\x8C\x93\x96\x97") << false
                          << QByteArray("\xFC\xE9\xE2\xE4\xE0\xE7\xEA\xEB\xE8\xEF\xEE\xF4\xFB\xF9");
    // The launcher table leaves the first of these two bytes as it is and still converts the
    // second, so the two tables differ on at least that byte.
    QTest::newRow("u circonflexe lanceur") << QByteArray("\x96\x97") << true << QByteArray("\x96\xF9");
    QTest::newRow("hors table") << QByteArray("\x86\x94\xE9") << false << QByteArray("\x86\x94\xE9");
}

void TstTexteEchelle::asciiAnsi()
{
    QFETCH(QByteArray, entree);
    QFETCH(bool, lanceur);
    QFETCH(QByteArray, attendu);
    const TableAccents t = lanceur ? TableAccents::Lanceur : TableAccents::Exercices;
    QString s = depuis1252(entree);
    ascii_ansi(s, t);
    QCOMPARE(vers1252(s), attendu);
    // The second pass must change nothing, so no converted character is itself an input of the
    // table.
    ascii_ansi(s, t); // idempotent
    QCOMPARE(vers1252(s), attendu);
}

// In Dos mode, the byte read is converted as a DOS accent; in Windows mode, the same byte keeps
// its Windows-1252 character, so the two rows quote 0x82 differently.
void TstTexteEchelle::citation_data()
{
    QTest::addColumn<QByteArray>("lu");
    QTest::addColumn<bool>("dos");
    QTest::addColumn<QString>("cite");
    QTest::newRow("code DOS converti") << QByteArray("L\x82o : d\x82licieux") << true << QString("Léo : délicieux");
    QTest::newRow("code Windows gardé") << QByteArray("L\x82o : d\xE9licieux") << false
                                        << QString("L\u201Ao : délicieux");
    // In Windows mode, 0x01, 0x7F and 0x81 each become "?".
    QTest::newRow("caractères de contrôle") << QByteArray("a\x01" "b\x7F\x81") << false << QString("a?b??");
    // Text longer than 40 characters is cut to 40 and ended with U+2026: 45 x's give 40 x's and
    // the ellipsis.
    QTest::newRow("coupé après 40") << QByteArray(45, 'x') << true << QString(40, 'x') + QChar(0x2026);
    // Leading and trailing blanks are trimmed before quoting.
    QTest::newRow("blancs autour") << QByteArray("  12a ") << false << QString("12a");
}

void TstTexteEchelle::citation()
{
    QFETCH(QByteArray, lu);
    QFETCH(bool, dos);
    QFETCH(QString, cite);
    QCOMPARE(cadre::citation(depuis1252(lu), dos ? CodeTexte::Dos : CodeTexte::Windows), cite);
}

void TstTexteEchelle::texteSigne_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("texte");
    // Non-negative numbers get a leading space where a minus sign would go, so 3 and -12 line up
    // after "Le niveau ".
    QTest::newRow("positif") << 3 << " 3";
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("negatif") << -12 << "-12";
}

void TstTexteEchelle::texteSigne()
{
    QFETCH(int, n);
    QFETCH(QString, texte);
    QCOMPARE(cadre::texteSigne(n), texte);
    QCOMPARE(QStringLiteral("Le niveau ") + cadre::texteSigne(n), QStringLiteral("Le niveau ") + texte);
}

void TstTexteEchelle::lettres_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("code");
    // The character code is base plus value: 0 with base 65 gives 65, 10 with base 64 gives 74.
    QTest::newRow("A vaut 0") << 0 << 65 << 65;
    QTest::newRow("A vaut 1") << 1 << 64 << 65;
    QTest::newRow("J niveau 10") << 10 << 64 << 74;
    // 63 + 65 = 128 and 99 + 65 = 164, so values run on past the ASCII letters into the upper half
    // of Windows-1252.
    QTest::newRow("paire 63") << 63 << 65 << 128; // euro sign of Windows-1252
    QTest::newRow("paire 99") << 99 << 65 << 164;
}

void TstTexteEchelle::lettres()
{
    QFETCH(int, valeur);
    QFETCH(int, base);
    QFETCH(int, code);
    const QChar l = lettreDe(valeur, base);
    QCOMPARE(code1252(l), code);
    // valeurDe inverts lettreDe with the same base.
    QCOMPARE(valeurDe(l, base), valeur);
    // Read back from the file's bytes, the letter gives the same value.
    QCOMPARE(valeurDe(depuis1252(QByteArray(1, char(code))).at(0), base), valeur);
}

void TstTexteEchelle::conversions_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("facteur");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("exacts");
    // Pixels are twips divided by 15, then times the factor: 9600 / 15 = 640, and times 1.25 gives
    // 800.
    QTest::newRow("grille") << 9600.0 << 1.0 << 640 << 640.0;
    QTest::newRow("800x600") << 9600.0 << 1.25 << 800 << 800.0;
    // 1150 / 15 = 76.67: enPixels rounds to 77, enPixelsExacts keeps the fraction.
    QTest::newRow("arrondi") << 1150.0 << 1.0 << 77 << 1150.0 / 15;
    QTest::newRow("zero") << 0.0 << 1.25 << 0 << 0.0;
}

void TstTexteEchelle::conversions()
{
    QFETCH(double, twips);
    QFETCH(double, facteur);
    QFETCH(int, pixels);
    QFETCH(double, exacts);
    QCOMPARE(echelle::enPixels(twips, facteur), pixels);
    QCOMPARE(echelle::enPixelsExacts(twips, facteur), exacts);
    // enTwips applies 15 twips per pixel and no factor.
    QCOMPARE(echelle::enTwips(pixels), pixels * 15.0);
    // Character cells and font sizes go through the same conversion.
    QCOMPARE(echelle::caracteresEnPixels(60), 480);
    QCOMPARE(echelle::lignesEnPixels(28), 448);
    QCOMPARE(echelle::pointsEnPixels(12), 16);
    QCOMPARE(echelle::pointsEnPixels(0.1), 1);
}

void TstTexteEchelle::redimensionne_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QRect>("bouton");
    QTest::addColumn<double>("ptEtiquette");
    QTest::addColumn<double>("ptTexte");
    // The factor is screen width over 640: at 800 it is 1.25, so the button's 1440, 3120, 5055,
    // 1335 twips become 96, 208, 337, 89 pixels times 1.25, which gives 120, 260, 421, 111.
    QTest::newRow("640x480") << QSize(640, 480) << QRect(96, 208, 337, 89) << 12.0 << 12.0;
    // At 800x600, text boxes go from 12 to 15 points (12 times 1.25), while labels grow less, to
    // 13.5.
    QTest::newRow("800x600") << QSize(800, 600) << QRect(120, 260, 421, 111) << 13.5 << 15.0;
}

void TstTexteEchelle::redimensionne()
{
    QFETCH(QSize, ecran);
    QFETCH(QRect, bouton);
    QFETCH(double, ptEtiquette);
    QFETCH(double, ptTexte);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    QWidget page;
    auto *b = new QPushButton("B", &page);
    // place takes left, top, width and height in twips and keeps them as the design that
    // redimensionne starts from.
    echelle::place(b, 1440, 3120, 5055, 1335);
    auto *l = new QLabel("L", &page);
    echelle::place(l, 0, 0, 1500, 300);
    echelle::police(l, "Times New Roman", 12);
    auto *t = new QLineEdit(&page);
    echelle::place(t, 0, 600, 1500, 300);
    echelle::police(t, "MS Sans Serif", 12);
    auto *opt = new QRadioButton(&page);
    echelle::place(opt, 300, 300, 1500, 300);
    opt->setChecked(true);
    auto *opt2 = new QRadioButton(&page);
    echelle::place(opt2, 300, 900, 1500, 300);
    // List boxes and buttons scale their fonts like text boxes; the page,
    // frames, option buttons and picture boxes keep theirs; a combo box
    // keeps its height; controls inside a frame move within it.
    page.setFont(fontDesign("MS Sans Serif", 12));
    echelle::police(b, "Times New Roman", 12, true);
    auto *lst = new QListWidget(&page);
    echelle::place(lst, 0, 1200, 1500, 900);
    auto *fra = new QGroupBox("F", &page);
    echelle::place(fra, 3000, 0, 3000, 1500);
    auto *dansFra = new QLabel("x", fra);
    echelle::place(dansFra, 150, 300, 1500, 300);
    auto *pic = new QWidget(&page);
    echelle::place(pic, 3000, 2400, 1500, 600);
    auto *cbo = new QComboBox(&page);
    echelle::place(cbo, 0, 2400, 1500, 300);
    // Kept from before the rescale, since a combo box must keep its height.
    const int hauteurCombo = cbo->height();

    // With 1, fonts are rescaled along with the geometry; redimensionneSansPolices shows that 0
    // changes the geometry only.
    echelle::redimensionne(&page, 1);
    const double f = ecran.width() / 640.0;
    QCOMPARE(echelle::facteurs().horizontal, f);
    // The vertical factor is taken from the height over 480, apart from the horizontal one.
    QCOMPARE(echelle::facteurs().vertical, ecran.height() / 480.0);
    QCOMPARE(b->geometry(), bouton);
    QCOMPARE(l->font().pointSizeF(), ptEtiquette);
    QCOMPARE(t->font().pointSizeF(), ptTexte);
    // The selected option button keeps its design place; the other moves.
    QCOMPARE(opt->geometry(), QRect(20, 20, 100, 20));
    QCOMPARE(opt2->geometry().top(), echelle::enPixels(900, f));
    QCOMPARE(b->font().pointSizeF(), ptTexte);
    QCOMPARE(lst->font().pointSizeF(), ptTexte);
    QCOMPARE(dansFra->font().pointSizeF(), ptEtiquette);
    QCOMPARE(dansFra->geometry(), QRect(echelle::enPixels(150, f), echelle::enPixels(300, f),
                                        echelle::enPixels(1500, f), echelle::enPixels(300, f)));
    // These four keep the 12 points set on the page, at either screen size.
    for (QWidget *w : {static_cast<QWidget *>(&page), static_cast<QWidget *>(fra), pic,
                       static_cast<QWidget *>(opt2)})
        QCOMPARE(w->font().pointSizeF(), 12.0);
    QCOMPARE(pic->width(), echelle::enPixels(1500, f));
    QCOMPARE(cbo->width(), echelle::enPixels(1500, f));
    QCOMPARE(cbo->height(), hauteurCombo);
    // A second rescale starts again from the design.
    echelle::redimensionne(&page, 1);
    // Same rectangle as after the first pass: the factor is applied to the design again, not to
    // the already scaled geometry.
    QCOMPARE(b->geometry(), bouton);
    QCOMPARE(l->font().pointSizeF(), ptEtiquette);
}

void TstTexteEchelle::redimensionneSansPolices()
{
    tests::Installation inst;
    inst.ecran->taille = QSize(800, 600);
    QWidget page;
    auto *t = new QLineEdit(&page);
    echelle::place(t, 0, 0, 960, 300);
    echelle::police(t, "Arial", 10);
    // At 800x600, 960x300 twips make 64x20 pixels, times 1.25 gives 80x25, and the font stays at
    // 10 points.
    echelle::redimensionne(&page, 0);
    QCOMPARE(t->geometry(), QRect(0, 0, 80, 25));
    QCOMPARE(t->font().pointSizeF(), 10.0);
}

void TstTexteEchelle::rogneAuBordDeLaPage_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1280x960") << QSize(1280, 960);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TstTexteEchelle::rogneAuBordDeLaPage()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    // Built at another scale first: the rescale works from the design.
    echelle::facteurs() = {};
    QWidget page;
    // Designed 15 twips past the right edge, and past the bottom edge.
    auto *droite = new QPushButton("Retour au début", &page);
    // 8280 + 1335 = 9615 twips, 15 past the 9600 twips of a 640-pixel width.
    echelle::place(droite, 8280, 5880, 1335, 615);
    auto *bas = new QPushButton("bas", &page);
    // 6900 + 600 = 7500, past the 7200 twips of a 480-pixel height.
    echelle::place(bas, 1200, 6900, 600, 600);
    auto *dedans = new QPushButton("dedans", &page);
    // 8280 + 1320 = 9600 exactly, so it touches the edge without passing it.
    echelle::place(dedans, 8280, 6480, 1320, 720);
    // A frame past the corner, with a button past the page's edge.
    auto *fra = new QGroupBox("F", &page);
    // The frame ends at 9700 and 7300 twips, and its button at 6000 + 3000 + 1000 = 10000 twips
    // from the page's left.
    echelle::place(fra, 6000, 6000, 3700, 1300);
    auto *dansFra = new QPushButton("x", fra);
    echelle::place(dansFra, 3000, 900, 1000, 600);

    echelle::redimensionne(&page, 1);
    const echelle::Facteurs f = echelle::facteurs();
    // controlesHorsPage lists the controls that reach past the screen size; on failure their names
    // are printed joined.
    QVERIFY2(tests::controlesHorsPage(&page, ecran).isEmpty(),
             qPrintable(tests::controlesHorsPage(&page, ecran).join(", ")));
    // Separate lambdas, since the factors differ at 1920x1080: 3 across and 2.25 down.
    auto gauche = [&f](int twips) { return echelle::enPixels(twips, f.horizontal); };
    auto haut = [&f](int twips) { return echelle::enPixels(twips, f.vertical); };
    // Cut at the page's right edge, its place and height unchanged.
    QCOMPARE(droite->geometry(), QRect(gauche(8280), haut(5880), ecran.width() - gauche(8280), haut(615)));
    QCOMPARE(bas->geometry(), QRect(gauche(1200), haut(6900), gauche(600), ecran.height() - haut(6900)));
    // A control inside the page keeps its design size.
    QCOMPARE(dedans->geometry(), QRect(gauche(8280), haut(6480), gauche(1320), haut(720)));
    QCOMPARE(fra->geometry().topLeft(), QPoint(gauche(6000), haut(6000)));
    // bottomRight is inclusive, hence the minus one.
    QCOMPARE(fra->geometry().bottomRight(), QPoint(ecran.width() - 1, ecran.height() - 1));
    // The child is cut at the page's edge and not only at its frame's: its width is the screen
    // width less the frame's left and its own left.
    QCOMPARE(dansFra->geometry(), QRect(gauche(3000), haut(900), ecran.width() - fra->x() - gauche(3000),
                                        ecran.height() - fra->y() - haut(900)));

    // A control placed by the page's code after the rescale is cut alike.
    auto *tard = new QPushButton("tard", &page);
    // At 640 the left is 9000 / 15 = 600, so the width is cut to 40 pixels instead of 1000 / 15
    // rounded to 67.
    echelle::place(tard, 9000, 0, 1000, 300);
    QCOMPARE(tard->geometry(), QRect(gauche(9000), 0, ecran.width() - gauche(9000), haut(300)));

    // The information page of an exercise program: its text box and its
    // "RETOUR" are designed past the right edge.
    PageInfos infos(QStringLiteral("texte"));
    // The page is checked right after it is built, with no call to redimensionne in this test.
    QVERIFY2(tests::controlesHorsPage(&infos, ecran).isEmpty(),
             qPrintable(tests::controlesHorsPage(&infos, ecran).join(", ")));
    auto *retour = infos.findChild<QPushButton *>("cmdRetour");
    QCOMPARE(retour->geometry().right(), ecran.width() - 1);
    QCOMPARE(retour->geometry().left(), gauche(8280));
    // The text box spans the whole screen width.
    QCOMPARE(infos.findChild<QPlainTextEdit *>("txtInfos")->width(), ecran.width());
}

void TstTexteEchelle::attenteGardeLaBoucle()
{
    tests::Installation inst;
    inst.horloge->pas = 0.01;
    int appels = 0;
    QTimer::singleShot(0, [&] { ++appels; });
    const double avant = inst.horloge->maintenant;
    // A zero wait returns at once: the zero timer has not run and the fake clock has not moved.
    attente(0);
    QCOMPARE(appels, 0);
    QCOMPARE(inst.horloge->maintenant, avant);
    // A real wait processes events, so the queued timer runs once, and at least 0.1 second passes
    // on the fake clock.
    attente(0.1);
    QCOMPARE(appels, 1);
    QVERIFY(inst.horloge->maintenant - avant >= 0.1);
    // Across midnight the wait lasts as long.
    inst.horloge->maintenant = 86399.95;
    attente(0.1);
    QVERIFY(inst.horloge->maintenant >= 0.05 && inst.horloge->maintenant < 1.0);
}

void TstTexteEchelle::tailleQuiTient_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("depart");
    QTest::addColumn<double>("pas");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<bool>("pixels");
    // Columns: start size, step, widest and highest ink allowed (0 height means no limit), and
    // whether sizes are pixels instead of points.
    QTest::newRow("titre en pixels") << "GRAPHELOTES" << 96.0 << 2.0 << 296 << 0 << true;
    QTest::newRow("tient d'emblée") << "OK" << 20.0 << 1.0 << 500 << 0 << false;
    QTest::newRow("points, hauteur bornée") << "LES MOTS" << 64.8 << 1.0 << 400 << 40 << false;
    QTest::newRow("quarts de point") << "Tu peux maintenant quitter le logiciel." << 12.0 << 0.25 << 180 << 0 << false;
    QTest::newRow("grand titre") << " Graphelotes" << 129.6 << 1.0 << 1070 << 220 << false;
    // Nothing fits in 10 pixels, so the minimum 6 comes back.
    QTest::newRow("ne tient jamais") << "Un texte bien trop long pour sa place" << 20.0 << 1.0 << 10 << 0 << false;
}

// The size found from one measure is the one a step-by-step descent finds.
void TstTexteEchelle::tailleQuiTient()
{
    QFETCH(QString, texte);
    QFETCH(double, depart);
    QFETCH(double, pas);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(bool, pixels);
    const QFont police = cadre::fontDesign(QStringLiteral("Arial"), 10, true);
    const double minimum = 6.0;
    double attendu = minimum;
    // The reference descent tries depart, depart - pas and so on down to 6, with 1e-9 of slack
    // against repeated subtraction; the first size that fits is kept, else the minimum.
    for (double t = depart; t >= minimum - 1e-9; t -= pas) {
        QFont f = police;
        if (pixels)
            f.setPixelSize(qRound(t));
        else
            f.setPointSizeF(t);
        const QFontMetrics m(f);
        // A height of zero or less sets no limit on the line height.
        if (m.horizontalAdvance(texte) <= largeur && (hauteur <= 0 || m.height() <= hauteur)) {
            attendu = t;
            break;
        }
    }
    // Exact comparison of doubles, so tailleQuiTient must return a size from the same sequence of
    // steps.
    QCOMPARE(cadre::echelle::tailleQuiTient(police, texte, depart, minimum, pas, largeur, hauteur, pixels), attendu);
}

void TstTexteEchelle::etiquetteTitre_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("reduit");
    // 130 points are too wide for 600 pixels in the first row, too high for 90 in the second; 40
    // points fit.
    QTest::newRow("trop large") << 130.0 << QSize(600, 160) << true;
    QTest::newRow("trop haut") << 130.0 << QSize(1400, 90) << true;
    QTest::newRow("tient") << 40.0 << QSize(600, 160) << false;
}

// A title too large for its label is drawn smaller, whole, centred and
// within its margins; one that fits is drawn at its own size.
void TstTexteEchelle::etiquetteTitre()
{
    QFETCH(double, points);
    QFETCH(QSize, taille);
    QFETCH(bool, reduit);
    const QString texte = QStringLiteral("Graphelotes");
    cadre::echelle::EtiquetteTitre titre(texte);
    titre.definitMarge(15);
    titre.resize(taille);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    police.setPointSizeF(points);
    titre.setFont(police);
    cadre::couleurs(&titre, Qt::white, Qt::red);
    const QImage image = titre.grab().toImage();
    // The bounds start inverted so that the first red pixel sets all four.
    int gauche = image.width(), droite = -1, haut = image.height(), bas = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The ink is the strongly red pixels; faint edge pixels of the letters are left out.
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
    QVERIFY(droite > gauche);
    QVERIFY2(gauche >= 15 && droite < taille.width() - 15, qPrintable(QStringLiteral("%1..%2").arg(gauche).arg(droite)));
    QVERIFY(haut >= 0 && bas < taille.height());
    // Left and right margins may differ by at most 4 pixels, so the title is centred.
    QVERIFY(qAbs(gauche - (taille.width() - 1 - droite)) <= 4);
    // encre is the text's width at the requested size: reduced ink must be under 95% of it,
    // unreduced ink within 3 pixels.
    const int encre = QFontMetrics(police).boundingRect(texte).width();
    if (reduit)
        QVERIFY2(droite - gauche + 1 < encre * 0.95, qPrintable(QString::number(droite - gauche + 1)));
    else
        QVERIFY2(qAbs(droite - gauche + 1 - encre) <= 3, qPrintable(QString::number(droite - gauche + 1)));
    // Reduced no more than needed: the letters use most of the width, or
    // of the height when the line is what fills the label.
    if (reduit && taille.height() < 100)
        QVERIFY(bas - haut + 1 >= taille.height() / 2);
    else if (reduit)
        QVERIFY(droite - gauche + 1 >= (taille.width() - 30) * 0.85);
}

// The splash page: its two lines in yellow on blue, their tops where the
// design puts them (500 and 2500 twips), the second a third of the first's
// size.
void TstTexteEchelle::pageDAttente()
{
    cadre::FondEcran page;
    page.resize(640, 480);
    const QImage image = page.grab().toImage();
    // A corner pixel away from the text shows the blue background.
    QCOMPARE(image.pixelColor(630, 470), QColor(0x00, 0x00, 0xC0));
    // The lambda scans rows de up to a for yellow pixels and returns the first and last such rows,
    // with -1 when there is none, and gives the leftmost and rightmost columns through the
    // pointers.
    auto ligne = [&image](int de, int a, int *gauche, int *droite) {
        int haut = -1, bas = -1;
        *gauche = image.width();
        *droite = -1;
        for (int y = de; y < a; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 160 && c.green() > 160 && c.blue() < 100) {
                    if (haut < 0)
                        haut = y;
                    bas = y;
                    *gauche = std::min(*gauche, x);
                    *droite = std::max(*droite, x);
                }
            }
        return QPair<int, int>(haut, bas);
    };
    int g1, d1, g2, d2;
    const auto l1 = ligne(0, 160, &g1, &d1);
    const auto l2 = ligne(160, 480, &g2, &d2);
    // 500 twips / 15 = 33.3 pixels, so the first line's ink may start up to 30 pixels below 33;
    // 2500 / 15 = 166.7, with 12 pixels allowed.
    QVERIFY(l1.first >= 33 && l1.first <= 33 + 30);
    QVERIFY(l2.first >= 166 && l2.first <= 166 + 12);
    const int h1 = l1.second - l1.first, h2 = l2.second - l2.first;
    // The first line's height is three times the second's, within 9 pixels.
    QVERIFY2(qAbs(3 * h2 - h1) <= 9, qPrintable(QStringLiteral("%1 %2").arg(h1).arg(h2)));
    // " Un petit instant..." starts near the left edge and is drawn whole.
    QVERIFY(g2 > 0 && g2 < 30);
    QVERIFY(d2 - g2 > 150 && d2 < 400);
}

void TstTexteEchelle::espacesInsecables_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu"); // "_" stands for the non-breaking space
    // Spaces inside guillemets and before ? ! : ; become non-breaking; one is added where a
    // guillemet touches the word.
    QTest::newRow("guillemets") << "Il dit « bonjour » à Léa." << "Il dit «_bonjour_» à Léa.";
    QTest::newRow("guillemets colles") << "«bonjour»" << "«_bonjour_»";
    QTest::newRow("ponctuation") << "Quoi ? Oui ! Voici : trois ; quatre" << "Quoi_? Oui_! Voici_: trois_; quatre";
    // A colon or semicolon with no blank before it gets no space added.
    QTest::newRow("sans blanc avant") << "3:4 et 5;6" << "3:4 et 5;6";
    // A non-breaking space already in place stays single, not doubled.
    QTest::newRow("deja insecable") << "Oui\u00A0!" << "Oui_!";
}

void TstTexteEchelle::espacesInsecables()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    // The "_" marks in the expected text are turned into U+00A0 before comparing.
    QCOMPARE(cadre::espacesInsecables(texte), QString(attendu).replace('_', QChar(0x00A0)));
}

QTEST_MAIN(TstTexteEchelle)
#include "tst_texte_echelle.moc"
