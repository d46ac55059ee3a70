// The program played through its pages: a small theme through all eight
// steps with the letter stored after each, resumption, abandon and a theme
// whose data file is missing.
#include "coquille.h"
#include "etatlexo.h"
#include "fakes.h"
#include "lexo1.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lexo4.h"
#include "lexo5.h"
#include "lexo6.h"
#include "lexo7.h"
#include "lexo8.h"
#include "lexo9.h"
#include "navigation.h"
#include "enregistrements.h"
#include "fichierlignes.h"
#include "themesmaitre.h"
#include "enregistrements.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "programmelexo.h"

using namespace lexo;

namespace {

QListWidget *liste(QWidget *p, const QString &nom) { return p->findChild<QListWidget *>(nom); }
QPushButton *bouton(QWidget *p, const QString &nom) { return p->findChild<QPushButton *>(nom); }
QString texte(QWidget *p, const QString &nom) { return p->findChild<QLabel *>(nom)->text(); }

// Checks the button exists and is shown, so a click on a hidden control does not pass silently.
void clique(QPushButton *b)
{
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks the row of a list holding this text.
void cliqueLigne(QListWidget *l, const QString &texteLigne)
{
    QVERIFY(l);
    const auto trouves = l->findItems(texteLigne, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(texteLigne));
    // Scrolled first, so the row's rectangle lies inside the viewport where the click lands.
    l->scrollToItem(trouves.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(trouves.first()).center());
}

// Every row of a list shows, none below its bottom edge.
bool lignesEntieres(QListWidget *l)
{
    // Uses the height of row 0 for every row: for example 4 rows of 30 pixels need a viewport of
    // at least 120.
    return l && l->count() > 0 && l->count() * l->sizeHintForRow(0) <= l->viewport()->height();
}

// A label's whole text fits inside it.
bool texteEntier(QLabel *l)
{
    const QRect place = l->contentsRect();
    const int drapeaux = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // A height of 100000 leaves the wrapped text all the room it needs downward, so only the
    // measured size is compared.
    const QRect r = QFontMetrics(l->font()).boundingRect(QRect(0, 0, place.width(), 100000), drapeaux, l->text());
    return r.height() <= place.height() && r.width() <= place.width();
}

// The presentation answered: first word wrong, second "ne sait pas",
// third right.
void joueLexo2(Lexo2 *p)
{
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), QStringLiteral("LEXO 2 - Présentation du thème - 1/8"));
    // A violet word explains itself.
    p->Explication(1);
    QCOMPARE(p->findChild<QLabel *>("txtExplic_0")->text(), QStringLiteral("fleur\u00A0: La partie colorée d'une plante."));
    clique(bouton(p, "cmdSuite1"));
    // For "arbre", "fleur" and "feuille" in turn: a wrong choice, "ne sait pas", the right choice.
    const QStringList reponses = {"un animal", " - Tu ne sais pas.", "une partie verte"};
    for (int i = 0; i < 3; ++i) {
        QListWidget *qcm = liste(p, "lstQcm1");
        QCOMPARE(qcm->item(qcm->count() - 1)->text(), QStringLiteral(" - Tu ne sais pas."));
        cliqueLigne(qcm, reponses.at(i));
        QVERIFY(!qcm->isVisible());
        QVERIFY(p->findChild<QLabel *>("lblPrésentePh")->isVisible());
        if (i == 0)
            QCOMPARE(texte(p, "lblOuiNon"), QStringLiteral("NON"));
        clique(bouton(p, "cmdRetour"));
    }
    // Three answers: one fault for "un animal" and one help for "ne sait pas"; the asked-for
    // explanation adds nothing.
    QCOMPARE(texte(p, "lblScore"), QStringLiteral("SCORE - Coups Joués : 3             Erreurs : 1            Aides :  1"));
}
}

class TstPages : public QObject {
    Q_OBJECT
private slots:
    // On a wide screen fonts grow with the width and rows with the height:
    // the choice lists and the question still show whole.
    void listesEntieres_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("2560 x 1080") << QSize(2560, 1080);
    }
    void listesEntieres()
    {
        QFETCH(QSize, ecran);
        Programme prog(QString(), ecran);
        QListWidget *themes = liste(prog.accueil->client(), "lstChoixThème");
        const QPoint ligne1 = themes->visualItemRect(themes->item(0)).center();
        // A click then a double-click on the first row opens the theme.
        QTest::mouseClick(themes->viewport(), Qt::LeftButton, {}, ligne1);
        QTest::mouseDClick(themes->viewport(), Qt::LeftButton, {}, ligne1);
        Lexo2 *p2 = prog.attends<Lexo2>();
        QVERIFY(p2);
        clique(bouton(p2, "cmdSuite1"));
        QVERIFY(lignesEntieres(liste(p2, "lstQcm1")));
        QVERIFY2(texteEntier(p2->findChild<QLabel *>("lblQuestion")), qPrintable(texte(p2, "lblQuestion")));
        for (int i = 0; i < 3; ++i) {
            // Each of the three questions is answered by its first row, right or wrong.
            cliqueLigne(liste(p2, "lstQcm1"), liste(p2, "lstQcm1")->item(0)->text());
            clique(bouton(p2, "cmdRetour"));
        }
        Lexo3 *p3 = prog.attends<Lexo3>();
        QVERIFY(p3);
        QVERIFY(lignesEntieres(liste(p3, "lstChoixMot")));
    }

    // "Écouter" and its key F2 read the word's explanation, then the
    // question and its choices, as they are shown.
    void ecouterLaPresentation()
    {
        Programme prog;
        QListWidget *themes = liste(prog.accueil->client(), "lstChoixThème");
        const QPoint ligne1 = themes->visualItemRect(themes->item(0)).center();
        QTest::mouseClick(themes->viewport(), Qt::LeftButton, {}, ligne1);
        QTest::mouseDClick(themes->viewport(), Qt::LeftButton, {}, ligne1);
        Lexo2 *p = prog.attends<Lexo2>();
        QVERIFY(p);
        QVERIFY(QTest::qWaitForWindowActive(p));
        QVERIFY(bouton(p, "cmdEcouter")->isVisible());
        p->Explication(1);
        // Clicked before the question is shown, the button reads the explanation; F2 after it
        // reads the question and its choices.
        clique(bouton(p, "cmdEcouter"));
        clique(bouton(p, "cmdSuite1"));
        QTest::keyClick(p, Qt::Key_F2);
        QCOMPARE(prog.inst.voix->dits,
                 QStringList({"fleur : La partie colorée d'une plante.",
                              "« Le vieil arbre a perdu une branche. » Que veut dire « arbre » ? une grande plante. "
                              "un animal. - Tu ne sais pas."}));
        // The choice list answers from the keyboard: arrows, then Enter.
        QListWidget *qcm = liste(p, "lstQcm1");
        qcm->setFocus();
        // Home then Down puts the second row, "un animal", current.
        QTest::keyClick(qcm, Qt::Key_Home);
        QTest::keyClick(qcm, Qt::Key_Down);
        QCOMPARE(qcm->currentItem()->text(), QStringLiteral("un animal"));
        QTest::keyClick(qcm, Qt::Key_Return);
        QVERIFY(!qcm->isVisible());
        QCOMPARE(texte(p, "lblOuiNon"), QStringLiteral("NON"));
    }

    // The same theme, shipped (first of the list, its letter in the
    // 20-letter string) or the teacher's (after the 20, its letter in the
    // section "LEXO-MAITRE", the 20-letter string left as it was).
    void themeEnHuitEtapes_data()
    {
        QTest::addColumn<bool>("duMaitre");
        QTest::newRow("thème livré") << false;
        QTest::newRow("thème du maître") << true;
    }
    void themeEnHuitEtapes()
    {
        QFETCH(bool, duMaitre);
        Programme prog(QString(), QSize(640, 480), duMaitre);
        // The list holds the 20 shipped themes, then the teacher's theme at row 20.
        const int rang = duMaitre ? 20 : 0;
        QListWidget *themes = liste(prog.accueil->client(), "lstChoixThème");
        QCOMPARE(themes->count(), duMaitre ? 21 : 20);
        QCOMPARE(themes->item(rang)->text(), QStringLiteral("Pas fait :  Essai"));
        // The section was created with 20 times "A".
        QCOMPARE(prog.resultat(), QString(20, 'A'));
        QVERIFY(themes->isVisible());
        themes->scrollToItem(themes->item(rang));
        const QPoint ligne1 = themes->visualItemRect(themes->item(rang)).center();
        QTest::mouseClick(themes->viewport(), Qt::LeftButton, {}, ligne1);
        QTest::mouseDClick(themes->viewport(), Qt::LeftButton, {}, ligne1);
        QVERIFY(!prog.inst.boites->vues.isEmpty());
        QCOMPARE(prog.inst.boites->vues.first().titre, QStringLiteral("THEME CHOISI"));
        QCOMPARE(prog.inst.boites->vues.first().texte, QStringLiteral("Tu as choisi : Essai"));

        // 1 is the shipped theme number; the teacher's theme gives 0.
        QCOMPARE(dernierThemeChoisi(), duMaitre ? 0 : 1);
        joueLexo2(prog.attends<Lexo2>());
        // No resumption question for a theme not started.
        QCOMPARE(prog.titresBoites().mid(1), QStringList({"Fin de la présentation des mots"}));
        // Each finished step raises the letter by one: D after the presentation, then E to J, and
        // B once the theme is achieved.
        QCOMPARE(prog.lettre(), QChar('D'));

        // Step 2: a wrong word is explained, then the right ones.
        Lexo3 *p3 = prog.attends<Lexo3>();
        QVERIFY(p3);
        QCOMPARE(texte(p3, "lblPhrase"), QStringLiteral("Le grand .......... donne de l'ombre."));
        // A wrong word shows that word's own explanation as the help.
        cliqueLigne(liste(p3, "lstChoixMot"), "fleur");
        QCOMPARE(texte(p3, "lblouinon"), QStringLiteral("NON"));
        QCOMPARE(texte(p3, "lblAide"), QStringLiteral("fleur\u00A0: La partie colorée d'une plante."));
        // The second sentence holds "fleurs"; the word "fleur" is its answer.
        for (const QString &mot : {QStringLiteral("arbre"), QStringLiteral("fleur")}) {
            cliqueLigne(liste(p3, "lstChoixMot"), mot);
            QCOMPARE(texte(p3, "lblouinon"), QStringLiteral("OUI"));
            clique(bouton(p3, "cmdContinuer"));
        }
        QCOMPARE(prog.derniereBoite().titre, QStringLiteral("Fin de retrouver les mots"));
        QCOMPARE(prog.lettre(), QChar('E'));

        // Step 3: a wrong letter never appears.
        Lexo4 *p4 = prog.attends<Lexo4>();
        QVERIFY(p4);
        auto *saisie = p4->findChild<QLineEdit *>("txtEntréeRep");
        // The first letter of "arbre" is given.
        QCOMPARE(saisie->text(), QStringLiteral("a"));
        QTest::keyClicks(saisie, "x");
        QCOMPARE(saisie->text(), QStringLiteral("a"));
        QCOMPARE(texte(p4, "lblouinon"), QStringLiteral("NON"));
        QTest::keyClicks(saisie, "rbre");
        QCOMPARE(texte(p4, "lblPhrase"), QStringLiteral("L'arbre est haut."));
        // Enter goes on to "feuille", whose "f" is given, so "euille" is typed.
        QTest::keyClick(saisie, Qt::Key_Return);
        QTest::keyClicks(saisie, "euille");
        QTest::keyClick(saisie, Qt::Key_Return);
        QCOMPARE(prog.derniereBoite().titre, QStringLiteral("Fin de l'écriture des mots"));
        QCOMPARE(prog.derniereBoite().texte, QStringLiteral("Veux-tu faire l'exercice No 4 ?"));
        QCOMPARE(prog.lettre(), QChar('F'));

        Lexo5 *p5 = prog.attends<Lexo5>();
        QVERIFY(p5);
        QCOMPARE(liste(p5, "lstMotsDroite")->count(), 4);
        cliqueLigne(liste(p5, "lstMotsDroite"), "arbre");
        cliqueLigne(liste(p5, "lstMotsDroite"), "fleur");
        QCOMPARE(prog.lettre(), QChar('G'));

        Lexo6 *p6 = prog.attends<Lexo6>();
        QVERIFY(p6);
        // "les feuilles." is not the first group of the sentence, so it is wrong.
        cliqueLigne(liste(p6, "lstGroupesMots"), "les feuilles.");
        QCOMPARE(texte(p6, "lblOuiNon"), QStringLiteral("NON"));
        for (const QString &g : {QStringLiteral("Le vent"), QStringLiteral("fait tomber"), QStringLiteral("les feuilles.")})
            cliqueLigne(liste(p6, "lstGroupesMots"), g);
        QCOMPARE(texte(p6, "lblPhrase"), QStringLiteral("Le vent fait tomber les feuilles. - PHRASE TERMINEE"));
        QCOMPARE(prog.lettre(), QChar('H'));

        Lexo7 *p7 = prog.attends<Lexo7>();
        QVERIFY(p7);
        QCOMPARE(texte(p7, "lblMots"), QStringLiteral("grand  -  petit"));
        // "RETOUR" waits for a help to close.
        QVERIFY(!bouton(p7, "cmdRetour")->isVisible());
        // "grand - petit" are opposites, option 1; the caption of option 3, homophones, answers
        // "vert - verre".
        QTest::mouseClick(p7->findChild<QRadioButton *>("optQuestion_1"), Qt::LeftButton);
        // A caption answers as its round button does.
        QTest::mouseClick(p7->findChild<QLabel *>("lblQuestion_3"), Qt::LeftButton);
        QCOMPARE(prog.lettre(), QChar('I'));

        Lexo8 *p8 = prog.attends<Lexo8>();
        QVERIFY(p8);
        clique(bouton(p8, "cmdContinuer"));
        for (int ligne = 0; ligne < Lexo8::kLignes; ++ligne) {
            // The line is shown as its words joined without spaces.
            QCOMPARE(texte(p8, "lblLIgne"), p8->ligne().join(QString()));
            for (int q = 0; q < Lexo8::kQuestionsParLigne; ++q) {
                QString mot = texte(p8, "lblMotATrouver");
                mot.chop(2);
                // One-based position of the word in the line; its button is numbered from 0, so
                // position 3 is cmdChiffres_2.
                const int position = int(p8->ligne().indexOf(mot)) + 1;
                QVERIFY(position > 0);
                clique(bouton(p8, QStringLiteral("cmdChiffres_%1").arg(position - 1)));
            }
            if (ligne == 0)
                clique(bouton(p8, "cmdContinuer"));
        }
        QCOMPARE(prog.derniereBoite().texte, QStringLiteral("Veux-tu faire l'exercice No 8 ?"));
        QCOMPARE(prog.lettre(), QChar('J'));

        Lexo9 *p9 = prog.attends<Lexo9>();
        QVERIFY(p9);
        QVERIFY(texte(p9, "lblConsigne").startsWith(QStringLiteral("Je vais écrire 3 mots.")));
        clique(bouton(p9, "cmdVoirMots"));
        QCOMPARE(texte(p9, "lblLettres_1"), QStringLiteral("R"));
        clique(bouton(p9, "cmdEffLettres"));
        for (int q = 0; q < Lexo9::kQuestions; ++q) {
            const QPoint c = p9->caseDemandee();
            // Cells are numbered row by row, 12 to a row: the cell at column 3, row 1 is
            // lblLettres_15.
            QLabel *cellule = p9->findChild<QLabel *>(QStringLiteral("lblLettres_%1").arg(c.y() * 12 + c.x()));
            QCOMPARE(cellule->text(), QStringLiteral("?"));
            const QChar l = p9->grille().lettre(c);
            // Letter buttons are numbered from 'A': 'R' is cmdLettres_17.
            clique(bouton(p9, QStringLiteral("cmdLettres_%1").arg(l.unicode() - 'A')));
        }
        QCOMPARE(prog.derniereBoite().titre, QStringLiteral("RESULTATS"));
        QCOMPARE(prog.derniereBoite().texte, QStringLiteral("Bravo! Tu as achevé ce thème."));
        // A shipped theme stores B in its place of the 20 letters; the teacher's theme leaves them
        // as they were and stores "1:B" in its section.
        QCOMPARE(prog.resultat(), duMaitre ? QString(20, 'A') : QStringLiteral("B") + QString(19, 'A'));
        if (duMaitre)
            QCOMPARE(prog.progresMaitre(), QStringLiteral("1:B"));
        // The four errors are "un animal", "fleur", the letter "x" and "les feuilles."; the help
        // is the "ne sait pas".
        QCOMPARE(texte(p9, "lblScore"),
                 QStringLiteral("SCORE - Coups Joués : 39             Erreurs : 4            Aides :  1"));

        // "Un autre thème": back to the list, which shows the theme achieved.
        auto *fin = p9->findChild<QGroupBox *>("fraFinTrav");
        QVERIFY(fin->isVisible());
        clique(bouton(fin, "cmdAutrTxt"));
        // Waits until the closed page is deleted and the QPointer becomes null.
        QTRY_VERIFY(!prog.page);
        QCOMPARE(themes->item(rang)->text(), QStringLiteral(" REUSSI==> Essai"));
        // One page made for each step, codes 2 to 9.
        QCOMPARE(prog.codes, QList<int>({2, 3, 4, 5, 6, 7, 8, 9}));
    }

    void repriseVersExercice8()
    {
        Programme prog(QStringLiteral("J") + QString(19, 'A'));
        // Letter J shows as 7 of 8 steps done.
        QCOMPARE(liste(prog.accueil->client(), "lstChoixThème")->item(0)->text(), QStringLiteral("Fait 7/8---Essai"));
        prog.accueil->choisitTheme(0);
        joueLexo2(prog.attends<Lexo2>());
        QCOMPARE(prog.derniereBoite().titre, QStringLiteral("THEME DEJA COMMENCE"));
        QCOMPARE(prog.derniereBoite().texte,
                 QStringLiteral("Tu as déjà commencé ce thème. Veux-tu passer directement à l'exercice 8 ?"));
        QVERIFY(prog.attends<Lexo9>());
        QCOMPARE(prog.lettre(), QChar('J'));
    }

    void repriseRefusee()
    {
        Programme prog(QStringLiteral("G") + QString(19, 'A'));
        // Answers in order: OK to the theme chosen, then "Non" to the offer to resume and "Non" at
        // the end of the presentation, which closes the page.
        prog.inst.boites->reponses << cadre::Bouton::OK << cadre::Bouton::Non << cadre::Bouton::Non;
        prog.accueil->choisitTheme(0);
        joueLexo2(prog.attends<Lexo2>());
        QCOMPARE(prog.titresBoites().mid(1),
                 QStringList({"THEME DEJA COMMENCE", "Fin de la présentation des mots"}));
        // The presentation done again does not lower the theme's letter.
        QCOMPARE(prog.lettre(), QChar('G'));
        QTRY_VERIFY(!prog.page);
    }

    void themeReussiRefait()
    {
        // An achieved theme starts over from the presentation without the resumption question, and
        // the letter goes back to D.
        Programme prog(QStringLiteral("B") + QString(19, 'A'));
        prog.accueil->choisitTheme(0);
        joueLexo2(prog.attends<Lexo2>());
        QVERIFY(!prog.titresBoites().contains("THEME DEJA COMMENCE"));
        QCOMPARE(prog.lettre(), QChar('D'));
        QVERIFY(prog.attends<Lexo3>());
    }

    void abandon()
    {
        Programme prog;
        prog.accueil->choisitTheme(0);
        joueLexo2(prog.attends<Lexo2>());
        Lexo3 *p3 = prog.attends<Lexo3>();
        QVERIFY(p3);
        // Only the first confirmation is answered "Non"; the second, with no answer queued, lets
        // the page close.
        prog.inst.boites->reponses << cadre::Bouton::Non;
        clique(bouton(p3, "cmdAbandon"));
        QCOMPARE(prog.derniereBoite().texte, QStringLiteral("Es-tu sûr(e) de vouloir abandonner ?"));
        QCOMPARE(prog.derniereBoite().titre, QStringLiteral("CONFIRMATION"));
        // Enter keeps the page: "Non" is the default.
        QCOMPARE(prog.derniereBoite().boutons, cadre::Boutons::OuiNonDefautNon);
        QVERIFY(p3->isVisible());
        clique(bouton(p3, "cmdAbandon"));
        QTRY_VERIFY(!prog.page);
        // The theme keeps the letter of its last finished step.
        QCOMPARE(prog.lettre(), QChar('D'));
        // Letter D shows as 1 of 8 steps done.
        QCOMPARE(liste(prog.accueil->client(), "lstChoixThème")->item(0)->text(), QStringLiteral("Fait 1/8   Essai"));
    }

    void themeAbsent()
    {
        Programme prog;
        // Enter on the list chooses too.
        QListWidget *themes = liste(prog.accueil->client(), "lstChoixThème");
        themes->setFocus();
        // Row 1 is "Absent", whose data file was never written.
        themes->setCurrentRow(1);
        QTest::keyClick(themes, Qt::Key_Return);
        QCOMPARE(prog.titresBoites(), QStringList({"THEME CHOISI", "THEME ABSENT"}));
        QVERIFY(prog.derniereBoite().texte.contains(QStringLiteral("n'est pas encore installé")));
        QCoreApplication::processEvents();
        QVERIFY(prog.codes.isEmpty());
        // A data file that does not read names its fault.
        prog.inst.ecritValeurs("essai.lxo", kFixture.mid(0, 10));
        prog.accueil->choisitTheme(0);
        QVERIFY(prog.derniereBoite().texte.contains(QStringLiteral("essai.lxo")));
        QCoreApplication::processEvents();
        QVERIFY(prog.codes.isEmpty());
        // A theme that could not be opened is not remembered as the last one.
        QCOMPARE(dernierThemeChoisi(), 0);
    }
};

QTEST_MAIN(TstPages)
#include "tst_pages.moc"
