// The reading program with the keyboard alone: the violet words of the
// presentation reached by Tab and explained by Enter or Space, with the
// thick focus frame; a theme worked through its eight steps by keys sent
// to the control that has the keyboard, from the theme list to the
// end-of-work frame and back to the list.
#include "focusvisible.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lexo4.h"
#include "lexo5.h"
#include "lexo6.h"
#include "lexo7.h"
#include "lexo8.h"
#include "lexo9.h"
#include "pixels.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "programmelexo.h"

namespace {

// The design name of the control that has the keyboard.
QString aLeClavier()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// A key pressed, or a text typed, where the keyboard is.
void touche(int cle)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(cle));
}
void tape(const QString &texte)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClicks(w, texte);
}

QString texte(QWidget *p, const QString &nom) { return p->findChild<QLabel *>(nom)->text(); }

// In the list that has the keyboard: the row holding this text reached
// with Home and the arrows, then Enter.
void repondDansListe(const QString &ligne)
{
    auto *l = qobject_cast<QListWidget *>(QApplication::focusWidget());
    QVERIFY(l);
    const auto trouves = l->findItems(ligne, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(ligne));
    touche(Qt::Key_Home);
    for (int i = 0; i < l->row(trouves.first()); ++i)
        touche(Qt::Key_Down);
    QCOMPARE(l->currentItem()->text(), ligne);
    touche(Qt::Key_Return);
}

// The next page, once shown and active.
template <class P>
P *pageActive(Programme &prog)
{
    P *p = prog.attends<P>();
    return p && QTest::qWaitForWindowActive(p) ? p : nullptr;
}

// Pixels of the focus frame's yellow in a picture of a control.
int jaunes(const QImage &image) { return tests::compte(image, QColor(0xFF, 0xFF, 0x00)); }
} // namespace

class TstClavier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { cadre::installeFocusVisible(); }
    void motsViolets_data();
    void motsViolets();
    void themeAuClavier();
};

void TstClavier::motsViolets_data()
{
    QTest::addColumn<int>("cle");
    QTest::newRow("Espace") << int(Qt::Key_Space);
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter);
}

// The page opens with the keyboard on "Clique ici pour continuer."; Tab
// then goes through the violet words in the theme's order, each framed and
// named by its word, each explained by the key; "ABANDON" comes last.
void TstClavier::motsViolets()
{
    QFETCH(int, cle);
    Programme prog;
    prog.accueil->choisitTheme(0);
    Lexo2 *p = pageActive<Lexo2>(prog);
    QVERIFY(p);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdSuite1"));
    const QStringList mots = {"arbre", "fleur", "feuille"};
    for (int i = 0; i < mots.size(); ++i) {
        touche(Qt::Key_Tab);
        auto *mot = p->findChild<QPushButton *>(QStringLiteral("txtMotEtudié_%1").arg(i));
        QVERIFY(mot);
        QCOMPARE(QApplication::focusWidget(), mot);
        QCOMPARE(mot->accessibleName(), mots.at(i));
        QVERIFY(jaunes(mot->grab().toImage()) > mot->width());
        touche(cle);
        QVERIFY2(texte(p, "txtExplic_0").startsWith(mots.at(i) + QStringLiteral("\u00A0:")),
                 qPrintable(texte(p, "txtExplic_0")));
    }
    QVERIFY(!p->findChild<QPushButton *>(QStringLiteral("txtMotEtudié_3"))->isVisible());
    touche(Qt::Key_Tab);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdAbandon"));
    touche(Qt::Key_Tab);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdSuite1"));
    // An explanation asked for is free.
    QCOMPARE(texte(p, "lblScore"), QStringLiteral("SCORE - Coups Joués : 0             Erreurs : 0            Aides :  0"));
}

// Every step answered by keys where the keyboard is: Enter on a button,
// the arrows and Enter in a list, letters and digits typed, Tab to a help.
void TstClavier::themeAuClavier()
{
    Programme prog;
    QVERIFY(QTest::qWaitForWindowActive(prog.accueil.get()));
    QCOMPARE(aLeClavier(), QStringLiteral("lstChoixThème"));
    touche(Qt::Key_Home);
    touche(Qt::Key_Return);

    Lexo2 *p2 = pageActive<Lexo2>(prog);
    QVERIFY(p2);
    touche(Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(aLeClavier(), QStringLiteral("lstQcm1"));
        touche(Qt::Key_Return);
        QCOMPARE(aLeClavier(), QStringLiteral("cmdRetour"));
        touche(Qt::Key_Space);
    }

    // A wrong word leaves the keyboard in the list.
    Lexo3 *p3 = pageActive<Lexo3>(prog);
    QVERIFY(p3);
    QCOMPARE(aLeClavier(), QStringLiteral("lstChoixMot"));
    repondDansListe("feuille");
    QCOMPARE(texte(p3, "lblouinon"), QStringLiteral("NON"));
    for (const QString &mot : {QStringLiteral("arbre"), QStringLiteral("fleur")}) {
        QCOMPARE(aLeClavier(), QStringLiteral("lstChoixMot"));
        repondDansListe(mot);
        QCOMPARE(texte(p3, "lblouinon"), QStringLiteral("OUI"));
        QCOMPARE(aLeClavier(), QStringLiteral("cmdContinuer"));
        touche(Qt::Key_Return);
    }

    // The letter button reached by Tab; the keyboard goes back to the box.
    Lexo4 *p4 = pageActive<Lexo4>(prog);
    QVERIFY(p4);
    QCOMPARE(aLeClavier(), QStringLiteral("txtEntréeRep"));
    tape("rbre");
    touche(Qt::Key_Return);
    touche(Qt::Key_Tab);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdAide"));
    touche(Qt::Key_Space);
    QCOMPARE(aLeClavier(), QStringLiteral("txtEntréeRep"));
    tape("uille");
    QCOMPARE(texte(p4, "lblPhrase"), QStringLiteral("La feuille tombe."));
    touche(Qt::Key_Return);

    Lexo5 *p5 = pageActive<Lexo5>(prog);
    QVERIFY(p5);
    QCOMPARE(aLeClavier(), QStringLiteral("lstMotsDroite"));
    repondDansListe("arbre");
    QCOMPARE(aLeClavier(), QStringLiteral("lstMotsDroite"));
    repondDansListe("fleur");

    // The groups come shuffled: the first row has the keyboard after each.
    Lexo6 *p6 = pageActive<Lexo6>(prog);
    QVERIFY(p6);
    for (const QString &g : {QStringLiteral("Le vent"), QStringLiteral("fait tomber"), QStringLiteral("les feuilles.")}) {
        QCOMPARE(aLeClavier(), QStringLiteral("lstGroupesMots"));
        repondDansListe(g);
    }

    // "AIDE" by Tab; "RETOUR" shows with the help only and gives the
    // keyboard back to the answers.
    Lexo7 *p7 = pageActive<Lexo7>(prog);
    QVERIFY(p7);
    QCOMPARE(aLeClavier(), QStringLiteral("optQuestion_0"));
    auto *retour = p7->findChild<QPushButton *>("cmdRetour");
    QVERIFY(!retour->isVisible());
    for (int i = 0; i < 4; ++i)
        touche(Qt::Key_Tab);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdAide"));
    touche(Qt::Key_Space);
    QVERIFY(p7->findChild<QLabel *>("lblAide")->isVisible());
    QVERIFY(retour->isVisible());
    touche(Qt::Key_Tab);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdRetour"));
    touche(Qt::Key_Return);
    QVERIFY(!retour->isVisible());
    QVERIFY(!p7->findChild<QLabel *>("lblAide")->isVisible());
    QCOMPARE(aLeClavier(), QStringLiteral("optQuestion_0"));
    touche(Qt::Key_Tab); // "des contraires"
    touche(Qt::Key_Space);
    QCOMPARE(texte(p7, "lblMots"), QStringLiteral("vert  -  verre"));
    QCOMPARE(aLeClavier(), QStringLiteral("optQuestion_0"));
    for (int i = 0; i < 3; ++i)
        touche(Qt::Key_Down); // "des homophones"
    QCOMPARE(aLeClavier(), QStringLiteral("optQuestion_3"));
    touche(Qt::Key_Return);

    // The position typed as a digit.
    Lexo8 *p8 = pageActive<Lexo8>(prog);
    QVERIFY(p8);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdContinuer"));
    touche(Qt::Key_Return);
    for (int ligne = 0; ligne < Lexo8::kLignes; ++ligne) {
        QCOMPARE(aLeClavier(), QStringLiteral("cmdChiffres_0"));
        for (int q = 0; q < Lexo8::kQuestionsParLigne; ++q) {
            QString mot = texte(p8, "lblMotATrouver");
            mot.chop(2);
            tape(QString::number(p8->ligne().indexOf(mot) + 1));
        }
        if (ligne == 0) {
            QCOMPARE(aLeClavier(), QStringLiteral("cmdContinuer"));
            touche(Qt::Key_Space);
        }
    }

    // The letters typed in small letters; the end-of-work frame takes the
    // keyboard on "Un autre thème".
    Lexo9 *p9 = pageActive<Lexo9>(prog);
    QVERIFY(p9);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdVoirMots"));
    touche(Qt::Key_Return);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdEffLettres"));
    touche(Qt::Key_Return);
    QCOMPARE(aLeClavier(), QStringLiteral("cmdLettres_0"));
    for (int q = 0; q < Lexo9::kQuestions; ++q)
        tape(QString(p9->grille().lettre(p9->caseDemandee())).toLower());
    QCOMPARE(prog.derniereBoite().texte, QStringLiteral("Bravo! Tu as achevé ce thème."));
    QVERIFY(p9->findChild<QGroupBox *>("fraFinTrav")->isVisible());
    QCOMPARE(aLeClavier(), QStringLiteral("cmdAutrTxt"));
    touche(Qt::Key_Return);
    QTRY_VERIFY(!prog.page);
    QCOMPARE(prog.lettre(), QChar('B'));
    QCOMPARE(prog.codes, QList<int>({2, 3, 4, 5, 6, 7, 8, 9}));
}

QTEST_MAIN(TstClavier)
#include "tst_clavier.moc"
