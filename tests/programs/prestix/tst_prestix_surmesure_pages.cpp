// PRESTIX's protected part driven through its widgets: the teacher code
// and its three tries, the form with its live preview and refusals, save,
// rename, delete, select, the work mode; then a pupil's series on the
// custom operation from the welcome page, and its results read, printed
// and cleared by the teacher.
#include "chop.h"
#include "coquille.h"
#include "etatprestix.h"
#include "fakes.h"
#include "fichiersurmesure.h"
#include "hasardfixe.h"
#include "recherche.h"
#include "fichierlignes.h"
#include "navigation.h"
#include "opsurmes.h"
#include "prestix1.h"
#include "resultatssurmesurepage.h"
#include "travail.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace prestix;

namespace {
// The same title is saved by the teacher and then looked for on the pupil's side and in the
// results.
const QString kTitre = QStringLiteral("Tables de 11 et 12 en 6 s");

struct Classe {
    tests::Installation inst;
    // Resets the shell and PRESTIX state and installs navigation with no welcome page. It also
    // fixes the random source at seed 17 and writes the starting files: systeme.prx with a date
    // and record 120 but no mode, and LEA as the active pupil with an empty progress file.
    Classe()
    {
        cadre::coquille::etat() = {};
        etatPrestix() = {};
        installeNavigation();
        cadre::coquille::definitPageAccueil(nullptr);
        cadre::plateforme::installe(new tests::HasardFixe(17));
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
        inst.ecritValeurs("systeme.prx", {"13/12/2026", "120"});
        inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
        inst.ecritValeurs("LEA.res", {});
    }
    ~Classe()
    {
        // Closing every top-level window and running the pending events keeps one case's pages out
        // of the next.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::processEvents();
    }
};

using tests::action;
using tests::pageVisible;
using tests::trouve;

void tape(QLineEdit *zone, const QString &texte)
{
    // Select-all then Backspace empties the box through real key events, so the text ends as
    // exactly texte and the box's signals fire as they would for a user.
    zone->selectAll();
    QTest::keyClick(zone, Qt::Key_Backspace);
    QTest::keyClicks(zone, texte);
}

void clic(QWidget *page, const QString &nom) { QTest::mouseClick(trouve<QPushButton>(page, nom), Qt::LeftButton); }

// The teacher types the code in the welcome page's box; gives the protected
// part when it opens.
QWidget *entreCode(Prestix1 &p, const QString &code)
{
    auto *txt = trouve<QLineEdit>(&p, "txtEcritCode");
    QTest::keyClicks(txt, code);
    QTest::keyClick(txt, Qt::Key_Return);
    // Null when the protected page did not open; the tests use this to spot a refused code.
    return pageVisible("OpSurMes");
}

// Fills the form as a teacher does: sign, each operand's range, time.
void remplit(QWidget *page, const QString &titre, int signe, QList<int> bornes, int secondes)
{
    // cmdNouvelle first, so nothing from an earlier operation remains. The sign is a combo index:
    // the cases use 0 for +, 1 for -, 2 for x and 3 for ':'. bornes is min1, max1, min2, max2.
    clic(page, "cmdNouvelle");
    tape(trouve<QLineEdit>(page, "txtTitre"), titre);
    trouve<QComboBox>(page, "cboSigne")->setCurrentIndex(signe);
    const char *noms[] = {"spnMin1", "spnMax1", "spnMin2", "spnMax2"};
    for (int i = 0; i < 4; ++i)
        trouve<QSpinBox>(page, noms[i])->setValue(bornes.at(i));
    trouve<QSpinBox>(page, "spnSecondes")->setValue(secondes);
}

void choisitDansListe(QWidget *page, int ligne)
{
    auto *lst = trouve<QListWidget>(page, "lstOperations");
    QListWidgetItem *item = lst->item(ligne);
    // Clicks the middle of the row inside the viewport, so selection goes through the mouse path.
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, lst->visualItemRect(item).center());
}

QStringList valeurs(const QString &fichier) { return cadre::litValeurs(fichier).valeurs; }
} // namespace

class TstPrestixSurMesurePages : public QObject {
    Q_OBJECT
private slots:
    void codeEnseignant();
    void formeEtApercu();
    void listeDesOperations();
    void tablesDe11Et12();
    void choixDeLEleve();
    void resultatsImprimesEtEffaces();
};

void TstPrestixSurMesurePages::codeEnseignant()
{
    Classe c;
    Prestix1 p;
    QVERIFY(p.chargement());
    p.show();
    QAction *menu = action(&p, "mnuOpSurMes");
    QVERIFY(menu->isEnabled());
    menu->trigger();
    // Opening the menu shows the code box and hides the pupils' button.
    QVERIFY(trouve<QGroupBox>(&p, "fraEcritCode")->isVisible());
    QCOMPARE(trouve<QGroupBox>(&p, "fraEcritCode")->title(), QString("Ecrivez votre code et pressez ENTREE.(Esc=Retour)"));
    QVERIFY(!p.cmdVersTravail()->isVisible());
    // Escape gives the pupils their button back.
    QTest::keyClick(trouve<QLineEdit>(&p, "txtEcritCode"), Qt::Key_Escape);
    QVERIFY(p.cmdVersTravail()->isVisible());
    // Three wrong codes, the menu chosen again: three tries more.
    menu->trigger();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!entreCode(p, "FAUX"));
    // Each wrong code shows one box.
    QCOMPARE(c.inst.boites->vues.size(), 3);
    QCOMPARE(c.inst.boites->vues.last().titre, QString("Code secret non valable"));
    // Choosing the menu again resets the count of tries.
    menu->trigger();
    QWidget *page = entreCode(p, "maitre"); // typed in capitals
    QVERIFY(page);
    QVERIFY(!p.cmdVersTravail()->isVisible());
    clic(page, "cmdRetour");
    QTRY_VERIFY(p.cmdVersTravail()->isVisible());
    // The fourth validation ends the program, even with the right code.
    menu->trigger();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!entreCode(p, "NON"));
    QVERIFY(!entreCode(p, "MAITRE"));
    QCOMPARE(c.inst.boites->vues.last().titre, QString("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
    QCOMPARE(c.inst.boites->vues.last().texte,
             QString("Vous trouverez le code d'accès dans la documentation jointe au logiciel."));
    // The program is asked to end once, and nothing is started in its place.
    QCOMPARE(c.inst.demarreur->fins, 1);
    QVERIFY(c.inst.demarreur->demarres.isEmpty());
}

void TstPrestixSurMesurePages::formeEtApercu()
{
    Classe c;
    OpSurMes page;
    page.show();
    auto *apercu = trouve<QLabel>(&page, "lblApercu");
    // 7 : 2 is never exact, so the preview already shows the refusal.
    remplit(&page, "Divisions", 3, {7, 7, 2, 2}, 8);
    QCOMPARE(apercu->text(), QString("Impossible : Aucune division exacte n'est possible avec ces nombres : changez le "
                                     "nombre à diviser ou le diviseur."));
    // Saving the refused setting shows a box and writes no file.
    clic(&page, "cmdEnregistrer");
    QCOMPARE(c.inst.boites->vues.last().titre, QString("OPERATION IMPOSSIBLE"));
    QVERIFY(!c.inst.existe("operatio.prx"));
    // The preview follows each change: a divisor range that works.
    trouve<QSpinBox>(&page, "spnMax1")->setValue(90);
    trouve<QSpinBox>(&page, "spnMax2")->setValue(9);
    const QStringList lignes = apercu->text().split('\n');
    // 7..90 divided by 2..9 fills the preview with 10 calculations, two per line over 5 lines.
    QCOMPARE(lignes.size(), 5);
    QCOMPARE(apercu->text().count(" : "), 10);
    // A subtraction that cannot stay positive.
    trouve<QComboBox>(&page, "cboSigne")->setCurrentIndex(1);
    // With the first number at most 90 and the second 95..99, every difference would be negative.
    trouve<QSpinBox>(&page, "spnMin2")->setValue(95);
    trouve<QSpinBox>(&page, "spnMax2")->setValue(99);
    QVERIFY(apercu->text().startsWith("Impossible : Une soustraction doit rester positive"));
    // Digit counts instead of ranges; the label of each operand follows the sign.
    trouve<QComboBox>(&page, "cboGenre2")->setCurrentIndex(1);
    trouve<QSpinBox>(&page, "spnChiffres2")->setValue(1);
    QVERIFY(!trouve<QSpinBox>(&page, "spnMin2")->isVisible());
    QVERIFY(apercu->text().count(" - ") == 10);
    QCOMPARE(trouve<QLabel>(&page, "lblNombre1")->text(), QString("Premier nombre :"));
    // For subtraction, the carry box is usable and the exact-division box is not.
    QVERIFY(trouve<QCheckBox>(&page, "chkRetenues")->isEnabled());
    QVERIFY(!trouve<QCheckBox>(&page, "chkExacte")->isEnabled());
    // A title of blanks counts as no title.
    tape(trouve<QLineEdit>(&page, "txtTitre"), "   ");
    clic(&page, "cmdEnregistrer");
    QCOMPARE(c.inst.boites->vues.last().texte, QString("Donnez un titre à l'opération."));
    QVERIFY(!c.inst.existe("operatio.prx"));
}

void TstPrestixSurMesurePages::listeDesOperations()
{
    Classe c;
    OpSurMes page;
    page.show();
    auto *lst = trouve<QListWidget>(&page, "lstOperations");
    remplit(&page, "Additions", 0, {10, 99, 1, 9}, 12);
    clic(&page, "cmdEnregistrer");
    remplit(&page, "Produits", 2, {2, 9, 2, 9}, 7);
    clic(&page, "cmdEnregistrer");
    QCOMPARE(lst->count(), 2);
    // Each row shows the title and then the time in seconds.
    QCOMPARE(lst->item(1)->text(), QString("Produits (7 s)"));
    choisitDansListe(&page, 1);
    clic(&page, "cmdSelectionner");
    QCOMPARE(lst->item(1)->text(), QString("Produits (7 s) (sélectionnée)"));
    // The first two lines are the count (2) and the chosen number, which counts from 1.
    QCOMPARE(valeurs("operatio.prx").mid(0, 2), (QStringList{"2", "2"}));
    // Renamed from the title box.
    choisitDansListe(&page, 0);
    // Picking a row puts its title back in the title box.
    QCOMPARE(trouve<QLineEdit>(&page, "txtTitre")->text(), QString("Additions"));
    tape(trouve<QLineEdit>(&page, "txtTitre"), "Produits");
    clic(&page, "cmdRenommer");
    // A rename to a title that is already used is refused.
    QCOMPARE(c.inst.boites->vues.last().texte, QString("Une autre opération porte déjà le titre « Produits »."));
    tape(trouve<QLineEdit>(&page, "txtTitre"), "Additions de 2 et 1 chiffres");
    clic(&page, "cmdRenommer");
    QCOMPARE(lst->item(0)->text(), QString("Additions de 2 et 1 chiffres (12 s)"));
    QCOMPARE(valeurs("operatio.prx").at(2), QString("Additions de 2 et 1 chiffres"));
    // Deleting asks first, Non being the default button; Non keeps it.
    const QByteArray avant = c.inst.lit("operatio.prx");
    // The queued answer is given to the next box shown.
    c.inst.boites->reponses.enqueue(cadre::Bouton::Non);
    clic(&page, "cmdSupprimer");
    QCOMPARE(c.inst.boites->vues.last().boutons, cadre::Boutons::OuiNonDefautNon);
    QCOMPARE(c.inst.lit("operatio.prx"), avant);
    choisitDansListe(&page, 0);
    c.inst.boites->reponses.enqueue(cadre::Bouton::Oui);
    clic(&page, "cmdSupprimer");
    QCOMPARE(lst->count(), 1);
    FichierOperations f;
    QCOMPARE(litOperations(f).erreur, 0);
    QCOMPARE(f.operations.size(), 1);
    QCOMPARE(f.operations.at(0).operation.nom, QString("Produits"));
    QCOMPARE(f.choisie, 1); // the selection follows its operation
    QCOMPARE(lst->item(0)->text(), QString("Produits (7 s) (sélectionnée)"));
}

void TstPrestixSurMesurePages::tablesDe11Et12()
{
    Classe c;
    // The teacher, from the welcome page.
    auto *accueil = new Prestix1;
    accueil->setAttribute(Qt::WA_DeleteOnClose);
    cadre::coquille::definitPageAccueil(accueil);
    QVERIFY(accueil->chargement());
    accueil->show();
    action(accueil, "mnuOpSurMes")->trigger();
    QWidget *page = entreCode(*accueil, "MAITRE");
    QVERIFY(page);
    remplit(page, kTitre, 2, {1, 10, 11, 12}, 6);
    // Every "a x 11" and "a x 12" contains " x 1", so 10 matches means ten calculations are shown.
    QCOMPARE(trouve<QLabel>(page, "lblApercu")->text().count(" x 1"), 10);
    clic(page, "cmdEnregistrer");
    QCOMPARE(trouve<QListWidget>(page, "lstOperations")->count(), 1);
    choisitDansListe(page, 0);
    clic(page, "cmdSelectionner");
    // Clicking at (5, 5) lands on the button's indicator. This mode is stored as "2" in
    // systeme.prx.
    QTest::mouseClick(trouve<QRadioButton>(page, "optMode_2"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(trouve<QLabel>(page, "lblChoisie")->text(), "Opération sélectionnée pour les élèves : " + kTitre);
    clic(page, "cmdRetour");
    QTRY_VERIFY(!pageVisible("OpSurMes"));
    // Read in the files.
    const QStringList ops = valeurs("operatio.prx");
    QCOMPARE(ops.mid(0, 5), (QStringList{"1", "1", kTitre, "6", "20"}));
    QCOMPARE(ops.mid(ops.size() - 2), (QStringList{"REGLAGES", "x;1;10;0;0;11;12;0;0;1;1"}));
    QCOMPARE(valeurs("systeme.prx"), (QStringList{"13/12/2026", "120", "2"}));

    // The pupil: the go button opens the work page on it directly.
    accueil->cmdVersTravail_Click();
    QTRY_VERIFY(!c.inst.boites->vues.isEmpty());
    QCOMPARE(c.inst.boites->vues.last().texte, "Une opération sur mesure a été sélectionnée.\nIl s'agit de : " + kTitre);
    Travail *travail = nullptr;
    QTRY_VERIFY((travail = qobject_cast<Travail *>(pageVisible("travail"))) != nullptr);
    QCOMPARE(travail->tempsAccorde(), 6);
    // Each of the ten calculations is answered correctly, by typing its own answer with PoinVirg.
    for (int i = 1; i <= 10; ++i) {
        QTRY_COMPARE(travail->numeroCalcul(), i);
        const Calcul calcul = travail->calculEnCours();
        QVERIFY(calcul.texte.contains(QRegularExpression("^([1-9]|10) x 1[12]$")));
        auto *txt = trouve<QLineEdit>(travail, "txtRep");
        tape(txt, PoinVirg(calcul.reponse));
        QTest::keyClick(txt, Qt::Key_Return);
    }
    QWidget *resultats = nullptr;
    QTRY_VERIFY((resultats = pageVisible("Resultats")) != nullptr);
    QVERIFY(trouve<QLabel>(resultats, "lblResult")->text().startsWith("OPERATION SUR MESURE :\n" + kTitre));
    // One line group per series: pupil, title, date, seconds, then the score. Ten correct answers
    // give 40.
    QCOMPARE(valeurs(QString::fromUtf8("résult.prx")), (QStringList{"LEA", kTitre, "13/12/2026", "6", "40"}));
    // The pupil's ready-made progress is untouched.
    QVERIFY(!c.inst.lit("LEA.res").contains("PRESTIX\r\nB"));

    // The teacher reads the score in the protected part.
    resultats->close();
    ResultatsSurMesure table;
    table.show();
    const QStringList lignes = [&] {
        QStringList l;
        auto *lst = trouve<QListWidget>(&table, "lstResultats");
        for (int i = 0; i < lst->count(); ++i)
            l << lst->item(i)->text();
        return l;
    }();
    // Two heading rows come first, then LEA's single row.
    QCOMPARE(lignes.size(), 3);
    QVERIFY2(lignes.at(2).startsWith("LEA ") && lignes.at(2).contains("13/12/2026") && lignes.at(2).contains(kTitre)
                 && lignes.at(2).contains("40/40") && lignes.at(2).endsWith("6 s"),
             qPrintable(lignes.at(2)));
}

void TstPrestixSurMesurePages::choixDeLEleve()
{
    Classe c;
    OperationEnregistree op{{kTitre, 6, {}}, ReglageSurMesure{}};
    tests::HasardFixe hasard(1);
    op.operation.calculs = calculsPossibles(*op.reglage, hasard).calculs;
    QCOMPARE(ecritOperations({{op}, 1}), 0);
    // In this mode the pupil gets the choice page with a button for the custom operation.
    QCOMPARE(ecritModeTravail(ModeTravail::ChoixEleve), 0);
    EtatPrestix &e = etatPrestix();
    QCOMPARE(litOperationChoisie(e.surMesure), 0);
    e.mode = litModeTravail();
    ouvreTravailSuivant();
    ChOp *choix = nullptr;
    QTRY_VERIFY((choix = qobject_cast<ChOp *>(pageVisible("ChOp"))) != nullptr);
    auto *bouton = trouve<QPushButton>(choix, "cmdSurMesure");
    QCOMPARE(bouton->text(), "OPERATION SUR MESURE : " + kTitre + "\n(6 secondes par calcul)");
    QTest::mouseClick(bouton, Qt::LeftButton);
    Travail *travail = nullptr;
    QTRY_VERIFY((travail = qobject_cast<Travail *>(pageVisible("travail"))) != nullptr);
    QVERIFY(e.serieSurMesure);
    QCOMPARE(travail->tempsAccorde(), 6);
    travail->close();
    // The 104 operations only: the grid without the custom choice.
    e.mode = ModeTravail::ToutesPretes;
    ouvreTravailSuivant();
    QTRY_VERIFY((choix = qobject_cast<ChOp *>(pageVisible("ChOp"))) != nullptr);
    QVERIFY(!choix->findChild<QPushButton *>("cmdSurMesure"));
}

void TstPrestixSurMesurePages::resultatsImprimesEtEffaces()
{
    Classe c;
    // Four series: two pupils, each on two operations.
    c.inst.ecritValeurs(QString::fromUtf8("résult.prx"),
                        {"LEA", "Tables", "12/12/2026", "6", "31", "TOM", "Moitiés", "13/12/2026", "9", "40", "LEA",
                         "Moitiés", "13/12/2026", "9", "22", "TOM", "Tables", "12/12/2026", "6", "38"});
    ResultatsSurMesure page;
    page.show();
    auto *lst = trouve<QListWidget>(&page, "lstResultats");
    auto texte = [lst] {
        QStringList l;
        for (int i = 2; i < lst->count(); ++i)
            l << lst->item(i)->text().simplified();
        return l;
    };
    // Grouped by pupil, with the name shown only on a group's first row.
    QCOMPARE(texte(), (QStringList{"LEA 13/12/2026 Moitiés 22/40 9 s", "12/12/2026 Tables 31/40 6 s",
                                   "TOM 13/12/2026 Moitiés 40/40 9 s", "12/12/2026 Tables 38/40 6 s"}));
    QTest::mouseClick(trouve<QRadioButton>(&page, "optParOperation"), Qt::LeftButton, {}, QPoint(5, 5));
    // Grouped by operation, with the title shown only on a group's first row.
    QCOMPARE(texte(), (QStringList{"Moitiés 13/12/2026 LEA 22/40 9 s", "13/12/2026 TOM 40/40 9 s",
                                   "Tables 12/12/2026 TOM 38/40 6 s", "12/12/2026 LEA 31/40 6 s"}));
    // Printed through the shared printing, after the usual question.
    clic(&page, "cmdImprimer");
    QCOMPARE(c.inst.boites->vues.last().titre, QString("IMPRESSION"));
    QCOMPARE(c.inst.imprimante->documents, 1);
    // One printed line for each row of the list, headings included.
    QCOMPARE(c.inst.imprimante->lignes.size(), lst->count());
    QCOMPARE(c.inst.imprimante->lignes.first(), QString("RESULTATS DES OPERATIONS SUR MESURE, PAR OPERATION"));
    // Clearing asks, Non being the default button; Non keeps the results.
    const QByteArray avant = c.inst.lit(QString::fromUtf8("résult.prx"));
    c.inst.boites->reponses.enqueue(cadre::Bouton::Non);
    clic(&page, "cmdEffacer");
    QCOMPARE(c.inst.boites->vues.last().boutons, cadre::Boutons::OuiNonDefautNon);
    QCOMPARE(c.inst.lit(QString::fromUtf8("résult.prx")), avant);
    // 2 heading rows plus the 4 results.
    QCOMPARE(lst->count(), 6);
    c.inst.boites->reponses.enqueue(cadre::Bouton::Oui);
    clic(&page, "cmdEffacer");
    QCOMPARE(c.inst.lit(QString::fromUtf8("résult.prx")), QByteArray());
    // After clearing, the heading row is followed by a single row that says no series is saved.
    QCOMPARE(lst->count(), 2);
    QCOMPARE(lst->item(1)->text(), QString("Aucune série d'opération sur mesure n'est enregistrée sur cet ordinateur."));
}

// The pages need a QApplication, unlike the other test program.
QTEST_MAIN(TstPrestixSurMesurePages)
#include "tst_prestix_surmesure_pages.moc"
