// The reading-friendly display: its file in the class folder, its fonts
// and colours on a page, and texts that no longer hold made smaller.
#include "affichage.h"
#include "controles.h"
#include "echelle.h"
#include "fakes.h"
#include "textecoupe.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace cadre;
using affichage::Reglage;

class TstAffichage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { affichage::definitCourant({}); }
    void fichier_data();
    void fichier();
    void enregistreGardeLesAutres();
    void pagePuisRetour();
    void texteAjuste_data();
    void texteAjuste();
    void couleursDeLaPageLisibles();
};

void TstAffichage::fichier_data()
{
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("police");
    QTest::addColumn<bool>("espacement");
    QTest::addColumn<bool>("contraste");
    const QStringList deux{"ANNE", "1", "0", "1", "PAUL", "0", "1", "0"};
    QTest::newRow("premier") << deux << "ANNE" << true << false << true;
    QTest::newRow("second") << deux << "PAUL" << false << true << false;
    QTest::newRow("absent") << deux << "LEA" << false << false << false;
    QTest::newRow("groupe faux puis bon") << QStringList{"ANNE", "2", "0", "1", "PAUL", "1", "1", "1"} << "PAUL"
                                          << true << true << true;
    QTest::newRow("groupe faux ignore") << QStringList{"ANNE", "oui", "0", "1"} << "ANNE" << false << false
                                        << false;
    QTest::newRow("coupe") << QStringList{"ANNE", "1", "1"} << "ANNE" << false << false << false;
}

void TstAffichage::fichier()
{
    QFETCH(QStringList, valeurs);
    QFETCH(QString, nom);
    QFETCH(bool, police);
    QFETCH(bool, espacement);
    QFETCH(bool, contraste);
    tests::Installation inst;
    inst.ecritValeurs(affichage::kFichierAffichage, valeurs);
    QCOMPARE(affichage::litPour(nom), (Reglage{police, espacement, contraste}));
}

// A pupil set from the teacher page leaves the others as they were; a
// pupil with every choice off leaves the file.
void TstAffichage::enregistreGardeLesAutres()
{
    tests::Installation inst;
    QCOMPARE(affichage::enregistre({{"ANNE", {true, false, false}}, {"PAUL", {false, false, true}}}), 0);
    QCOMPARE(affichage::enregistre({{"ANNE", {}}, {"LEA", {false, true, false}}}), 0);
    QCOMPARE(inst.lit(affichage::kFichierAffichage), QByteArray("LEA\r\n0\r\n1\r\n0\r\nPAUL\r\n0\r\n0\r\n1\r\n"));
    QCOMPARE(affichage::litPour("PAUL"), (Reglage{false, false, true}));
    QCOMPARE(affichage::litPour("ANNE"), Reglage{});
}

// The display set for a pupil reaches the page's text areas and goes
// when the ordinary display comes back.
void TstAffichage::pagePuisRetour()
{
    tests::Installation inst;
    inst.ecran->taille = QSize(800, 600);
    inst.ecritValeurs(affichage::kFichierAffichage, {"ANNE", "1", "1", "1"});
    QWidget page;
    QLabel *l = controles::etiquette(&page, "lblTexte", "Le chat", 600, 600, 3000, 600);
    echelle::police(l, "Arial", 12);
    QLineEdit *t = controles::zoneTexte(&page, "txtReponse", 600, 1500, 3000, 400);
    echelle::police(t, "Arial", 12);
    echelle::redimensionne(&page, 1);
    const double points = l->font().pointSizeF();
    QCOMPARE(l->font().family(), QStringLiteral("Liberation Sans"));

    affichage::chargePourEleve("ANNE");
    for (QWidget *w : {static_cast<QWidget *>(l), static_cast<QWidget *>(t)}) {
        QCOMPARE(w->font().family(), affichage::familleLecture());
        QCOMPARE(w->font().letterSpacing(), affichage::kEspacement);
        QCOMPARE(w->palette().color(QPalette::Window), affichage::kFondContraste);
        QVERIFY(w->autoFillBackground());
    }
    QCOMPARE(l->palette().color(QPalette::WindowText), affichage::kTexteContraste);
    // A page loaded later gets it from the rescale routine.
    QWidget suite;
    QPushButton *b = controles::bouton(&suite, "cmdSuite", "Suite", 600, 600, 3000, 600);
    echelle::redimensionne(&suite, 1);
    QCOMPARE(b->font().family(), affichage::familleLecture());

    affichage::definitCourant({});
    QCOMPARE(l->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(l->font().letterSpacing(), 100.0);
    QCOMPARE(l->font().pointSizeF(), points);
    QVERIFY(!l->autoFillBackground());
}

void TstAffichage::texteAjuste_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<bool>("retour");
    QTest::newRow("800x600") << QSize(800, 600) << false;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
}

// A label that held its text in the ordinary font holds it in the reading
// font too, smaller; a text set later, and a list's rows, as well.
void TstAffichage::texteAjuste()
{
    QFETCH(QSize, ecran);
    tests::Installation inst;
    inst.ecran->taille = ecran;
    QWidget page;
    QLabel *l = controles::etiquette(&page, "lblMot", QString(), 600, 600, 1500, 400);
    echelle::police(l, "Arial", 12);
    QListWidget *liste = new QListWidget(&page);
    liste->setObjectName("lstChoix");
    echelle::place(liste, 600, 1500, 2000, 1500);
    echelle::police(liste, "Arial", 12);
    echelle::redimensionne(&page, 1);
    // Text as wide as the ordinary font allows.
    QString mot = QStringLiteral("maison");
    while (QFontMetrics(l->font()).horizontalAdvance(mot + QLatin1Char('s')) < l->contentsRect().width() - 4)
        mot += QLatin1Char('s');
    l->setText(mot);
    while (QFontMetrics(liste->font()).horizontalAdvance(mot) < liste->viewport()->width() - 10)
        mot += QLatin1Char('e');
    liste->addItems({"un", mot});
    QVERIFY(tests::textesCoupes(&page).isEmpty());
    const double avant = l->font().pointSizeF();
    // The ordinary display fits nothing: a longer text is seen cut.
    const QString texteEtiquette = l->text();
    l->setText(texteEtiquette + texteEtiquette);
    QCOMPARE(tests::textesCoupes(&page).size(), 1);
    QVERIFY(tests::textesCoupes(&page).constFirst().startsWith("lblMot"));
    l->setText(texteEtiquette);

    affichage::definitCourant({true, true, false});
    QVERIFY2(tests::textesCoupes(&page).isEmpty(), qPrintable(tests::textesCoupes(&page).join(", ")));
    QVERIFY(l->font().pointSizeF() < avant);
    QCOMPARE(l->font().family(), affichage::familleLecture());
    l->setText(l->text() + l->text());
    QVERIFY2(tests::textesCoupes(&page).isEmpty(), qPrintable(tests::textesCoupes(&page).join(", ")));

    QFETCH(bool, retour);
    if (retour) {
        l->setText("maison");
        affichage::definitCourant({});
        QCOMPARE(l->font().pointSizeF(), avant);
    }
}

// With the high contrast, a light text colour that a page sets afterwards
// on a text area becomes black; a dark one is kept.
void TstAffichage::couleursDeLaPageLisibles()
{
    tests::Installation inst;
    QWidget page;
    QLabel *l = controles::etiquette(&page, "lblBravo", "Bravo", 600, 600, 3000, 600);
    QLabel *m = controles::etiquette(&page, "lblFaute", "Faute", 600, 1500, 3000, 600);
    echelle::redimensionne(&page, 1);
    affichage::definitCourant({false, false, true});
    couleurs(l, couleurPalette(1), couleurPalette(14));
    couleurs(m, couleurPalette(15), couleurPalette(4));
    QCOMPARE(l->palette().color(QPalette::WindowText), affichage::kTexteContraste);
    QCOMPARE(l->palette().color(QPalette::Window), affichage::kFondContraste);
    QCOMPARE(m->palette().color(QPalette::WindowText), couleurPalette(4));
}

QTEST_MAIN(TstAffichage)
#include "tst_affichage.moc"
