// The real message boxes as the pupil sees them: at the page's scale, the
// title inside when the text is empty, "Non" as the default of a
// confirmation that loses work.
#include "echelle.h"
#include "plateforme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace cadre;

class TestBoites : public QObject {
    Q_OBJECT
private slots:
    void boiteVue_data();
    void boiteVue();
};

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
    echelle::facteurs() = {facteur, facteur};
    QString vu, defaut;
    int pixels = 0;
    QTimer::singleShot(0, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        vu = box->text();
        defaut = box->defaultButton() ? box->defaultButton()->text() : QString();
        pixels = box->findChild<QLabel *>("qt_msgbox_label")->font().pixelSize();
        // The pupil presses Enter.
        QTest::keyClick(box, Qt::Key_Return);
    });
    const Bouton b = plateforme::messages().montre(texte, titre, Boutons(boutons));
    echelle::facteurs() = {};
    QCOMPARE(vu, montre);
    QCOMPARE(defaut, parDefaut);
    QCOMPARE(int(b), repondu);
    // 12 points of the design grid at the page's scale, never below 16 px.
    QCOMPARE(pixels, qMax(16, echelle::enPixels(240, facteur)));
}

QTEST_MAIN(TestBoites)
#include "tst_boites.moc"
