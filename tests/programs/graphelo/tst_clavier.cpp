// The dictation's choice list by keyboard alone, a whole text worked with
// keys only, and a long list that stays clear of the "Écouter" button.
#include "graphelo2.h"
#include "affichage.h"
#include "echelle.h"
#include "graphelo3.h"
#include "navigation.h"
#include "installationgraphelo.h"
#include "fichierlignes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace graphelo;

class TstClavier : public QObject {
    Q_OBJECT
private slots:
    void choixDuTexteAuClavier();
    void texteEntierAuClavier_data();
    void texteEntierAuClavier();
    void listeLongueAuClavier_data();
    void listeLongueAuClavier();
};

// The choice page with the keyboard alone: the arrows move in the levels,
// Enter opens one and puts the keyboard in its texts, Enter chooses a text,
// Enter again confirms it.
void TstClavier::choixDuTexteAuClavier()
{
    tests::InstallationGraphelo g;
    g.inst.ecritValeurs("titres.grp", {"CoursE", "1", "Les chats", "CoursM1", "2", "Le lac", "La mer", "CoursM2", "0",
                                       "Sixieme", "0", "Revisions", "0"});
    g.choisit(0, 1, "x", "x");
    Graphelo2 page;
    page.chargement();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *niveaux = page.findChild<QListWidget *>("lstNiveau");
    auto *textes = page.findChild<QListWidget *>("lstChoixtexte");
    QCOMPARE(QApplication::focusWidget(), niveaux);
    QVERIFY(!page.findChild<QGroupBox *>("fraChoixTexte")->isVisible());
    QTest::keyClick(niveaux, Qt::Key_Down);
    QTest::keyClick(niveaux, Qt::Key_Return);
    QVERIFY(page.findChild<QGroupBox *>("fraChoixTexte")->isVisible());
    QCOMPARE(textes->count(), 2);
    QCOMPARE(QApplication::focusWidget(), textes);
    QTest::keyClick(textes, Qt::Key_Down);
    QTest::keyClick(textes, Qt::Key_Enter); // the keypad's Enter
    QVERIFY(page.findChild<QGroupBox *>("fraSélection")->isVisible());
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lblSélection"))->text(), QStringLiteral("La mer"));
    QCOMPARE(etatGraphelo().niveau, 1);
    QCOMPARE(etatGraphelo().numeroTexte, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageTravail});
}

namespace {
// A key sent where the keyboard is, as the pupil's key goes.
void touche(Qt::Key k)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "the keyboard is nowhere");
    QTest::keyClick(w, k);
}
void tapeAuClavier(const QString &lettres)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "the keyboard is nowhere");
    QTest::keyClicks(w, lettres);
}
QString nomFocus() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
} // namespace

// "Les chats" from its reading page to its end with keys only, each sent to
// the widget that has the keyboard: Space starts the choices, the arrows and
// Enter pick each right row, Space leaves the pause, the words are typed and
// the letter aid is reached by Tab (its Space gives the letter and sends
// the keyboard back to the word).
void TstClavier::texteEntierAuClavier_data()
{
    QTest::addColumn<bool>("contraste");
    QTest::newRow("affichage ordinaire") << false;
    // The instruction names "le cadre jaune": the high contrast keeps it.
    QTest::newRow("contraste eleve") << true;
}

void TstClavier::texteEntierAuClavier()
{
    QFETCH(bool, contraste);
    tests::InstallationGraphelo g;
    // The pupil's display, as the welcome page sets it at the start.
    cadre::affichage::definitCourant({false, false, contraste});
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QCOMPARE(nomFocus(), QStringLiteral("cmdVersTravail"));
    touche(Qt::Key_Space);

    // Right rows: "s" (second), "dans", "Il ne manque rien.", "et" (first).
    // Each list is first framed on its first row without choosing it, as
    // the list does when it takes the keyboard: Home still chooses it.
    auto *liste = page.findChild<QListWidget *>("lstQcm");
    const QList<int> lignes{2, 1, 1, 1};
    for (int ligne : lignes) {
        QCOMPARE(nomFocus(), QStringLiteral("lstQcm"));
        liste->selectionModel()->setCurrentIndex(liste->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QVERIFY(liste->selectedItems().isEmpty());
        touche(Qt::Key_Home);
        for (int i = 1; i < ligne; ++i)
            touche(Qt::Key_Down);
        touche(Qt::Key_Return);
    }
    QCOMPARE(page.findChild<QLineEdit *>("txtTerm_4")->text(), QStringLiteral("Et"));
    QCOMPARE(etatGraphelo().erreurs, 0);
    QVERIFY(page.findChild<QGroupBox *>("fraVersUsage")->isVisible());
    QCOMPARE(nomFocus(), QStringLiteral("cmdVersUsage"));
    touche(Qt::Key_Space);

    QCOMPARE(nomFocus(), QStringLiteral("txtUsage_0"));
    QCOMPARE(page.findChild<QLineEdit *>("txtUsage_0")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    tapeAuClavier("chat");
    touche(Qt::Key_Tab);
    QCOMPARE(nomFocus(), QStringLiteral("cmdUneLettre"));
    touche(Qt::Key_Space);
    QCOMPARE(nomFocus(), QStringLiteral("txtUsage_0"));
    QCOMPARE(page.findChild<QLineEdit *>("txtUsage_0")->text(), QStringLiteral("chats"));
    touche(Qt::Key_Backtab); // back and forth: the word keeps its letters
    touche(Qt::Key_Backtab);
    QCOMPARE(nomFocus(), QStringLiteral("txtUsage_0"));
    touche(Qt::Key_Return);

    // Only the yellow box takes the keyboard: Tab goes to the aid and back.
    QCOMPARE(nomFocus(), QStringLiteral("txtUsage_1"));
    QCOMPARE(page.findChild<QLineEdit *>("txtUsage_1")->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    const QColor fait = page.findChild<QLineEdit *>("txtUsage_0")->palette().color(QPalette::Base);
    QCOMPARE(fait, contraste ? QColor(Qt::white) : cadre::couleurPalette(11));
    touche(Qt::Key_Tab);
    QCOMPARE(nomFocus(), QStringLiteral("cmdUneLettre"));
    touche(Qt::Key_Tab);
    QCOMPARE(nomFocus(), QStringLiteral("txtUsage_1"));
    tapeAuClavier("Et");
    touche(Qt::Key_Return);
    QCOMPARE(nomFocus(), QStringLiteral("txtUsage_2"));
    tapeAuClavier("dort");
    touche(Qt::Key_Return);

    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageResultats});
    QCOMPARE(etatGraphelo().erreurs, 0);
    QCOMPARE(etatGraphelo().aides, 1);
    cadre::affichage::definitCourant({});
}

void TstClavier::listeLongueAuClavier_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("nombreChoix");
    QTest::newRow("3 choix") << QSize(640, 480) << 3;
    QTest::newRow("9 choix") << QSize(1280, 960) << 9;
    QTest::newRow("11 choix") << QSize(1920, 1080) << 11;
}

void TstClavier::listeLongueAuClavier()
{
    QFETCH(QSize, ecran);
    QFETCH(int, nombreChoix);
    tests::InstallationGraphelo g;
    g.inst.ecran->taille = ecran;
    // Set 1 ("rien", "s", "x" in the small installation) made longer.
    QStringList donnees = cadre::litValeurs("data.grp").valeurs;
    const int i = donnees.indexOf("rien") - 1;
    QCOMPARE(donnees.mid(i, 4), (QStringList{"3", "rien", "s", "x"}));
    donnees[i] = QString::number(nombreChoix);
    for (int n = 4; n <= nombreChoix; ++n)
        donnees.insert(i + n, QStringLiteral("mot%1").arg(n));
    g.inst.ecritValeurs("data.grp", donnees);
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *versTravail = page.findChild<QPushButton *>("cmdVersTravail");
    versTravail->setFocus();
    QTest::keyClick(versTravail, Qt::Key_Space);
    auto *liste = page.findChild<QListWidget *>("lstQcm");
    QVERIFY(liste->isVisible());
    QCOMPARE(liste->count(), nombreChoix);
    QCOMPARE(QApplication::focusWidget(), liste);
    QVERIFY(!liste->accessibleName().isEmpty());

    // Clear of the button, and every row reached by the arrows.
    auto *ecouter = page.findChild<QPushButton *>("cmdEcouter");
    QVERIFY(ecouter->isVisible());
    QVERIFY2(!liste->geometry().intersects(ecouter->geometry()),
             qPrintable(QStringLiteral("%1 %2").arg(liste->geometry().bottom()).arg(ecouter->geometry().top())));
    QVERIFY(liste->geometry().top() >= 0);
    for (int n = 0; n < nombreChoix; ++n)
        QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(liste->currentRow(), nombreChoix - 1);
    QVERIFY(liste->viewport()->rect().contains(liste->visualItemRect(liste->currentItem())));
    QTest::keyClick(liste, Qt::Key_Home);
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(liste->currentItem()->text().trimmed(), QStringLiteral("s"));
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(page.findChild<QLineEdit *>("txtTerm_1")->text(), QStringLiteral("s"));
}

QTEST_MAIN(TstClavier)
#include "tst_clavier.moc"
