// The real message boxes as the pupil sees them: at the page's scale, the
// title inside when the text is empty, "Non" as the default of a
// confirmation that loses work; in the pupil's reading-friendly display.
#include "affichage.h"
#include "echelle.h"
#include "plateforme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace cadre;

// Shows real QMessageBox dialogs through plateforme::messages() and inspects them from a
// zero-delay timer, because montre does not return until the box is closed.
class TestBoites : public QObject {
    Q_OBJECT
private slots:
    void boiteVue_data();
    void boiteVue();
    void boiteLisible_data();
    void boiteLisible();
};

// The rows cover an empty text, a large scale, a Yes/No box that defaults to Oui and the
// OuiNonDefautNon kind that defaults to Non; in "titre seul" the text is empty, so the title is
// expected as the box's text.
void TestBoites::boiteVue_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("boutons");
    QTest::addColumn<double>("facteur");
    QTest::addColumn<QString>("montre");    // the text inside the box
    QTest::addColumn<QString>("parDefaut"); // the button Enter presses
    QTest::addColumn<int>("repondu");
    QTest::newRow("titre seul") << "" << "EXERCICE ABSENT" << int(Boutons::OK) << 1.0 << "EXERCICE ABSENT" << "OK"
                                << int(Bouton::OK);
    QTest::newRow("grand ecran") << "Le thème est choisi." << "THEME CHOISI" << int(Boutons::OK) << 3.0
                                 << "Le thème est choisi." << "OK" << int(Bouton::OK);
    QTest::newRow("oui par defaut") << "Veux-tu continuer ?" << "SUITE" << int(Boutons::OuiNon) << 1.5
                                    << "Veux-tu continuer ?" << "Oui" << int(Bouton::Oui);
    QTest::newRow("perte de travail") << "Veux-tu vraiment arrêter ?" << "ABANDON" << int(Boutons::OuiNonDefautNon)
                                      << 2.0 << "Veux-tu vraiment arrêter ?" << "Non" << int(Bouton::Non);
}

void TestBoites::boiteVue()
{
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    QFETCH(int, boutons);
    QFETCH(double, facteur);
    QFETCH(QString, montre);
    QFETCH(QString, parDefaut);
    QFETCH(int, repondu);
    plateforme::reinitialise();
    // Both factors are set to the row's facteur before the box is built and emptied again once
    // montre returns, so the scale does not carry over into later rows or tests.
    echelle::facteurs() = {facteur, facteur};
    QString vu, defaut;
    int pixels = 0;
    // The timer fires once montre's modal loop is running, so activeModalWidget() is the box; the
    // lambda only copies values out and presses Enter, and the comparisons run after montre
    // returns.
    QTimer::singleShot(0, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        vu = box->text();
        // With no default button, defaut stays empty, which then fails the comparison with the
        // expected name.
        defaut = box->defaultButton() ? box->defaultButton()->text() : QString();
        // qt_msgbox_label is the object name QMessageBox gives the label that holds its text.
        pixels = box->findChild<QLabel *>("qt_msgbox_label")->font().pixelSize();
        // The pupil presses Enter.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Returns the button that Enter pressed, which is the default one, so repondu matches
    // parDefaut in every row.
    const Bouton b = plateforme::messages().montre(texte, titre, Boutons(boutons));
    echelle::facteurs() = {};
    QCOMPARE(vu, montre);
    QCOMPARE(defaut, parDefaut);
    QCOMPARE(int(b), repondu);
    // 12 points of the design grid at the page's scale, never below 16 px.
    QCOMPARE(pixels, qMax(16, echelle::enPixels(240, facteur)));
}

// Each reading aid alone, none of them, and all three together.
void TestBoites::boiteLisible_data()
{
    QTest::addColumn<bool>("police");
    QTest::addColumn<bool>("espacement");
    QTest::addColumn<bool>("contraste");
    QTest::newRow("ordinaire") << false << false << false;
    QTest::newRow("police de lecture") << true << false << false;
    QTest::newRow("espacement") << false << true << false;
    QTest::newRow("contraste") << false << false << true;
    QTest::newRow("les trois") << true << true << true;
}

// The text and the buttons of a box take the pupil's display, at the
// page's scale; a display set back to the ordinary one leaves no trace.
void TestBoites::boiteLisible()
{
    QFETCH(bool, police);
    QFETCH(bool, espacement);
    QFETCH(bool, contraste);
    plateforme::reinitialise();
    echelle::facteurs() = {2.0, 2.0};
    // The display is chosen before the box is shown and set back to the ordinary one after it
    // closes.
    affichage::definitCourant({police, espacement, contraste});
    QFont texte, bouton;
    QColor fond, encre, fondBouton, encreBouton;
    QTimer::singleShot(0, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        texte = label->font();
        fond = label->palette().color(QPalette::Window);
        encre = label->palette().color(QPalette::WindowText);
        // The first button stands for all of them.
        QAbstractButton *oui = box->buttons().constFirst();
        bouton = oui->font();
        fondBouton = oui->palette().color(QPalette::Button);
        encreBouton = oui->palette().color(QPalette::ButtonText);
        QTest::keyClick(box, Qt::Key_Return);
    });
    plateforme::messages().montre(QStringLiteral("Es-tu sûr(e) de vouloir abandonner ?"), QStringLiteral("CONFIRMATION"),
                                  Boutons::OuiNonDefautNon);
    affichage::definitCourant({});
    echelle::facteurs() = {};
    // The text font and the button font must agree: the same scaled size with the 16 px floor, the
    // reading family exactly when police is set, and kEspacement only when espacement is set,
    // otherwise a default QFont's spacing.
    for (const QFont &f : {texte, bouton}) {
        QCOMPARE(f.pixelSize(), qMax(16, echelle::enPixels(240, 2.0)));
        QCOMPARE(f.family() == affichage::familleLecture(), police);
        QCOMPARE(f.letterSpacing(), espacement ? affichage::kEspacement : QFont().letterSpacing());
    }
    if (contraste) {
        QCOMPARE(fond, affichage::kFondContraste);
        QCOMPARE(encre, affichage::kTexteContraste);
        QCOMPARE(fondBouton, affichage::kFondContraste);
        QCOMPARE(encreBouton, affichage::kTexteContraste);
    } else {
        // Without contrast, only the label background and the button text are compared with the
        // application palette.
        QCOMPARE(fond, QApplication::palette().color(QPalette::Window));
        QCOMPARE(encreBouton, QApplication::palette().color(QPalette::ButtonText));
    }
}

QTEST_MAIN(TestBoites)
#include "tst_boites.moc"
