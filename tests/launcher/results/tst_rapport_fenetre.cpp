// The results window: its three ways in, its character-cell layout, the
// report boxes, the print options and the print button.
#include "echelle.h"
#include "fakes.h"
#include "fenetreresultats.h"
#include "rapport.h"
#include "enregistrements.h"
#include "sections.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using resultats::FenetreResultats;

namespace {
// The same section marker as in the report tests.
const QString M = cadre::kMarqueSection;
const QString CRLF = QStringLiteral("\r\n");

template <typename T> T *enfant(QWidget &w, const char *nom)
{
    // qFatal stops the whole run and names the missing control, so a test never goes on to use a
    // null pointer.
    T *c = w.findChild<T *>(QString::fromLatin1(nom));
    if (!c)
        qFatal("control %s missing", nom);
    return c;
}

QStringList titres(const tests::Installation &inst)
{
    // The titles of the message boxes shown so far, in order, so a test can check both which boxes
    // appeared and how many.
    QStringList t;
    for (const auto &v : inst.boites->vues)
        t << v.titre;
    return t;
}

// A class of three pupils; BOB's file holds enough sections for pages.
void classe(tests::Installation &inst)
{
    // Three pupils: the first with two sections, the second with one ZORB section, and the third
    // with an empty file, that is, no work.
    inst.ecritValeurs(QStringLiteral("listelv.res"), {"ANNE", "a1", "BOB", "b2", "CLEO", "c3"});
    inst.ecritValeurs(QStringLiteral("ANNE.res"), {M, "BAHUTEX", "C", M, "ZORB", "E"});
    inst.ecritValeurs(QStringLiteral("BOB.res"), {M, "ZORB", "B"});
    inst.ecrit(QStringLiteral("CLEO.res"), QByteArray());
    // lexo has flag 0 in this catalogue, so the by-exercise list shows only bahutex and zorb.
    inst.ecritValeurs(QStringLiteral("depart.fic"), {"3", "bahutex", "1", "zorb", "1", "lexo", "0"});
}

void clique(QListWidget *l, int ligne)
{
    // The row is made current first, so the handler sees the wanted row even when the click does
    // not change it; the click then goes to the viewport at the item's centre as a real mouse
    // event.
    l->setCurrentRow(ligne);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
}
}

class TstRapportFenetre : public QObject {
    Q_OBJECT
private slots:
    void parEleve();
    void parEleveEchecs();
    void themesDuMaitre();
    void parExercice();
    void celluleALEchelle_data();
    void celluleALEchelle();
    void disquette_data();
    void disquette();
    void disquetteInsereeApresMessage();
    void selection_data();
    void selection();
    void selectionVide();
    void impression();
    void abandonImpression();
};

void TstRapportFenetre::parEleve()
{
    tests::Installation inst;
    classe(inst);
    FenetreResultats w(resultats::ParEleve);
    QCOMPARE(w.windowTitle(), QStringLiteral("Résultats des élèves"));
    w.show();
    // QTRY_VERIFY polls until the list is visible after show().
    QTRY_VERIFY(enfant<QListWidget>(w, "lstListElv2")->isVisible());
    auto *liste = enfant<QListWidget>(w, "lstListElv2");
    auto *boite = enfant<QPlainTextEdit>(w, "txtResult");
    // 20 characters wide and 20 lines high, at the top left.
    QCOMPARE(liste->geometry(), QRect(0, 0, 160, 320));
    QCOMPARE(liste->count(), 3);
    QCOMPARE(liste->item(1)->text(), QStringLiteral("BOB"));
    // The report box stays hidden until a pupil is chosen.
    QVERIFY(!boite->isVisible());

    clique(liste, 0);
    QVERIFY(boite->isVisible());
    // This is the same place as in the 640 x 480 row of celluleALEchelle: 60 columns of 8 pixels
    // and 28 lines of 16, starting after the list's 20 columns.
    QCOMPARE(boite->geometry(), QRect(160, 0, 480, 448));
    const QString attendu = resultats::enteteEleve("ANNE") + resultats::AjouteSection("BAHUTEX", "C")
        + resultats::AjouteSection("ZORB", "E");
    QCOMPARE(w.texteRes(), attendu);
    QCOMPARE(w.texteImp(), attendu);
    // The box shows LF where the report text has CR LF.
    QCOMPARE(boite->toPlainText(), QString(attendu).replace(CRLF, "\n"));
    QVERIFY(boite->isReadOnly());
    QVERIFY(boite->font().fixedPitch());
    // A tab stop in the box is 8 spaces of its fixed-pitch font, in line with the 8-column tabs of
    // the printed text.
    QCOMPARE(boite->tabStopDistance(), 8 * QFontMetricsF(boite->font()).horizontalAdvance(u' '));
    QVERIFY(inst.boites->vues.isEmpty());

    // A pupil who has done nothing: header only, "PAS DE TRAVAIL".
    clique(liste, 2);
    // Choosing the pupil with the empty file raises exactly one box.
    QCOMPARE(titres(inst), QStringList{"PAS DE TRAVAIL"});
    QCOMPARE(inst.boites->vues.first().texte, QStringLiteral("CLEO n'a encore rien fait."));
    QCOMPARE(boite->toPlainText(), resultats::enteteEleve("CLEO").replace(CRLF, "\n"));
    QVERIFY(w.texteImp().isEmpty());
}

// The teacher's LEXO themes that the pupil worked, in their own section,
// titled from "maitre.lxo".
void TstRapportFenetre::themesDuMaitre()
{
    tests::Installation inst;
    classe(inst);
    // The first pupil's file is replaced by a LEXO string of 20 "A" and a teacher section holding
    // "2:B 5:F".
    inst.ecritValeurs(QStringLiteral("ANNE.res"), {M, "LEXO", QString(20, u'A'), M, "LEXO-MAITRE", "2:B 5:F"});
    inst.ecritValeurs(QStringLiteral("maitre.lxo"), {"LEXO-MAITRE", "6", "2", "2", "Mon verger", "5", "Les oiseaux"});
    // titres.lxo must exist, or the LEXO section stops on a missing file, as in the report tests.
    inst.ecritValeurs(QStringLiteral("titres.lxo"), QStringList(40, QStringLiteral("x")));
    FenetreResultats w(resultats::ParEleve);
    w.show();
    auto *liste = enfant<QListWidget>(w, "lstListElv2");
    QTRY_VERIFY(liste->isVisible());
    clique(liste, 0);
    const QString texte = enfant<QPlainTextEdit>(w, "txtResult")->toPlainText();
    // QVERIFY2 prints the whole box text if the check fails.
    QVERIFY2(texte.contains(QStringLiteral("LEXO    -   Thèmes du maître :\n\n\tMon verger            réussi\n"
                                           "\tLes oiseaux           fait jusqu'à l'étape 3/8")),
             qPrintable(texte));
}

void TstRapportFenetre::parEleveEchecs()
{
    tests::Installation inst;
    // No pupil list yet.
    {
        // Form_Activate is called directly, without showing the window, and the scope destroys the
        // window before the next part.
        FenetreResultats w(resultats::ParEleve);
        w.Form_Activate();
        QCOMPARE(titres(inst), QStringList{"PAS DE RESULTATS"});
        QCOMPARE(inst.boites->vues.first().texte, QStringLiteral("Aucun résultat n'est encore enregistré."));
        QCOMPARE(enfant<QListWidget>(w, "lstListElv2")->count(), 0);
    }
    // The messages are cleared so that later title checks count only new boxes.
    inst.boites->vues.clear();
    classe(inst);
    FenetreResultats w(resultats::ParEleve);
    w.show();
    QTRY_COMPARE(enfant<QListWidget>(w, "lstListElv2")->count(), 3);
    auto *liste = enfant<QListWidget>(w, "lstListElv2");
    auto *boite = enfant<QPlainTextEdit>(w, "txtResult");
    clique(liste, 1);
    const QString montre = boite->toPlainText();
    QVERIFY(montre.contains(QStringLiteral("RESULTATS  DE  BOB")));

    // BOB's file disappears: the box keeps what it showed.
    QFile::remove(QStringLiteral("BOB.res"));
    // Clicking the same row again reads the file again, now missing; the notice is raised but the
    // box is left as it was.
    clique(liste, 1);
    QCOMPARE(titres(inst), QStringList{"FICHIER INTROUVABLE"});
    QCOMPARE(inst.boites->vues.first().texte,
             QStringLiteral("Les résultats de cet élève sont introuvables. Supprimez ce nom de la liste."));
    QCOMPARE(boite->toPlainText(), montre);

    // ANNE shown, then BOB still missing: a selection in what the box still
    // shows prints what it shows.
    clique(liste, 0);
    const QString anne = boite->toPlainText();
    clique(liste, 1);
    QCOMPARE(boite->toPlainText(), anne);
    QTextCursor c(boite->document());
    c.setPosition(66);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    boite->setTextCursor(c);
    // txtResult_Click is called by hand, as a click would, so that the window takes the new
    // selection as its print text.
    w.txtResult_Click(boite);
    const QString ligne2 = anne.section(u'\n', 1, 1);
    QVERIFY(ligne2.contains(QStringLiteral("RESULTATS  DE  ANNE")));
    // The print text is that one line without its line break, although the list now points at the
    // pupil whose file is missing.
    QCOMPARE(w.texteImp(), ligne2);

    // A report given up without a message (a section cut short): the box no
    // longer shows the previous pupil, and nothing is left to print.
    inst.ecrit(QStringLiteral("BOB.res"), QByteArray("RESULT\xA3\r\nZORB\r\n"));
    // The messages are cleared to show that the cut section raises none.
    inst.boites->vues.clear();
    clique(liste, 1);
    QVERIFY(inst.boites->vues.isEmpty());
    QVERIFY(boite->toPlainText().isEmpty());
    QVERIFY(w.texteImp().isEmpty());
    QVERIFY(w.texteRes().isEmpty());

    // The same after a section whose data file is missing ("titres.lxo").
    clique(liste, 0);
    // LEXO fails on the missing titres.lxo with a notice, and the ZORB section after it is cut, so
    // the box is still emptied.
    inst.ecrit(QStringLiteral("BOB.res"), QByteArray("RESULT\xA3\r\nLEXO\r\nB\r\nRESULT\xA3\r\nZORB\r\n"));
    clique(liste, 1);
    QCOMPARE(titres(inst), QStringList{"FICHIER INTROUVABLE"});
    QVERIFY(boite->toPlainText().isEmpty());
    QVERIFY(w.texteImp().isEmpty());
}

void TstRapportFenetre::parExercice()
{
    tests::Installation inst;
    classe(inst);
    FenetreResultats w(resultats::ParExercice);
    w.show();
    QTRY_VERIFY(enfant<QListWidget>(w, "lstListEx")->isVisible());
    auto *liste = enfant<QListWidget>(w, "lstListEx");
    auto *boite = enfant<QPlainTextEdit>(w, "txtResultEx");
    // The exercise list sits one column in and is 15 columns by 18 lines of 8 x 16 pixels.
    QCOMPARE(liste->geometry(), QRect(8, 0, 120, 288));
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->item(1)->text(), QStringLiteral("zorb"));
    QVERIFY(!enfant<QListWidget>(w, "lstListElv2")->isVisible());

    clique(liste, 1);
    QVERIFY(boite->isVisible());
    QCOMPARE(boite->geometry(), QRect(160, 0, 480, 448));
    // The window's text is what rapportExercice gives for the same name.
    QCOMPARE(w.texteRes(), resultats::rapportExercice("zorb").texte);
    QVERIFY(w.texteRes().contains(QStringLiteral("RESULTATS DE BOB")));
    QCOMPARE(boite->toPlainText(), QString(w.texteRes()).replace(CRLF, "\n"));

    // A pupil's file missing: message, and no report shown.
    QFile::remove(QStringLiteral("CLEO.res"));
    // Row 0 is bahutex: with CLEO's file gone the notice names her, and no bahutex report is
    // shown.
    clique(liste, 0);
    QCOMPARE(titres(inst), QStringList{"RESULTATS INTROUVABLES"});
    QCOMPARE(inst.boites->vues.first().texte,
             QStringLiteral("Les résultats de CLEO sont absents. Supprimez son nom de la liste."));
    QVERIFY(!boite->toPlainText().contains(QStringLiteral("BAHUTEX ====== BAHUTEX")));
}

void TstRapportFenetre::celluleALEchelle_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QRect>("place");
    // Cells scale along each screen axis on its own: at 1280 x 960 both factors are 2; at 1920 x
    // 1080 the width is 3 times 640 and the height 2.25 times 480, which gives 1440 by 1008.
    QTest::newRow("640 x 480") << QSize(640, 480) << QRect(160, 0, 480, 448);
    QTest::newRow("1280 x 960") << QSize(1280, 960) << QRect(320, 0, 960, 896);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(480, 0, 1440, 1008);
}

// The character cell follows the screen's scale: the report box keeps its
// 60 x 28 cells, its font grows with them, and a full report line still
// fits without a horizontal scroll.
void TstRapportFenetre::celluleALEchelle()
{
    QFETCH(QSize, ecran);
    QFETCH(QRect, place);
    tests::Installation inst;
    classe(inst);
    // The fake screen size is set before any page or window is laid out.
    inst.ecran->taille = ecran;
    QWidget page;
    // A page is resized after the screen size changes and before the window is built.
    cadre::echelle::redimensionne(&page);
    FenetreResultats w(resultats::ParExercice);
    w.show();
    auto *liste = enfant<QListWidget>(w, "lstListEx");
    QTRY_VERIFY(liste->isVisible());
    clique(liste, 1);
    auto *boite = enfant<QPlainTextEdit>(w, "txtResultEx");
    QCOMPARE(boite->geometry(), place);
    const double facteur = ecran.width() / 640.0;
    // The font follows the width factor: 8.25 points times 3 is 24.75 at 1920 wide.
    QCOMPARE(boite->font().pointSizeF(), 8.25 * facteur);
    QCOMPARE(liste->font().pointSizeF(), 8.25 * facteur);
    const QFontMetricsF m(boite->font());
    // 58 "=" must fit inside the viewport yet fill more than 70% of it, so the font is neither too
    // large nor left at its unscaled size.
    QVERIFY(m.horizontalAdvance(QString(58, u'=')) < boite->viewport()->width());
    QVERIFY(m.horizontalAdvance(QString(58, u'=')) > boite->viewport()->width() * 0.7);
}

void TstRapportFenetre::disquette_data()
{
    QTest::addColumn<bool>("inseree");
    QTest::addColumn<QByteArray>("elvactif"); // null: no file
    QTest::addColumn<QStringList>("boites");
    QTest::addColumn<bool>("rapport");

    // Two boxes: OK asks again with the floppy still absent, then Annuler stops.
    const QStringList absente{"DISQUETTE ABSENTE OU NON FORMATEE", "DISQUETTE ABSENTE OU NON FORMATEE"};
    QTest::newRow("disquette absente, OK puis Annuler") << false << QByteArray() << absente << false;
    QTest::newRow("sans fichier de l'élève actif") << true << QByteArray() << QStringList{"PAS DE RESULTATS"} << false;
    // QByteArray("") is not null, so an empty file is written; it gives the same message as no
    // file.
    QTest::newRow("fichier de l'élève actif vide")
        << true << QByteArray("") << QStringList{"PAS DE RESULTATS"} << false;
    QTest::newRow("élève de la disquette") << true << QByteArray("ZOE\r\nzz9\r\n0\r\n") << QStringList() << true;
}

void TstRapportFenetre::disquette()
{
    QFETCH(bool, inseree);
    QFETCH(QByteArray, elvactif);
    QFETCH(QStringList, boites);
    QFETCH(bool, rapport);
    tests::Installation inst;
    // Answers for the floppy prompt; rows that never prompt leave them unused.
    inst.boites->reponses.enqueue(cadre::Bouton::OK);
    inst.boites->reponses.enqueue(cadre::Bouton::Annuler);
    if (inseree) {
        inst.insereDisquette();
        if (!elvactif.isNull())
            inst.ecrit(QStringLiteral("a:elvactif.res"), elvactif);
        // The pupil's file is written on every inserted floppy, so the rows differ only by the
        // active-pupil file.
        inst.ecritValeurs(QStringLiteral("a:ZOE.res"), {M, "BAHUTEX", "F"});
    }
    FenetreResultats w(resultats::Disquette);
    w.Form_Activate();
    QCOMPARE(titres(inst), boites);
    if (!boites.isEmpty() && boites.first() == QLatin1String("PAS DE RESULTATS"))
        QCOMPARE(inst.boites->vues.first().texte, QStringLiteral("Il n'y a aucun résultat sur cette disquette."));
    if (!boites.isEmpty() && boites.first().startsWith(QLatin1String("DISQUETTE"))) {
        QCOMPARE(inst.boites->vues.first().texte, QStringLiteral("Insérez une disquette et cliquez sur OK."));
        QCOMPARE(inst.boites->vues.first().boutons, cadre::Boutons::OKAnnuler);
    }
    auto *boite = enfant<QPlainTextEdit>(w, "txtResult");
    // isVisibleTo is used because the window itself is never shown.
    QCOMPARE(boite->isVisibleTo(&w), rapport);
    QCOMPARE(w.texteRes(),
             rapport ? resultats::enteteEleve("ZOE") + resultats::AjouteSection("BAHUTEX", "F") : QString());
}

void TstRapportFenetre::disquetteInsereeApresMessage()
{
    tests::Installation inst;
    // The teacher inserts the floppy, then clicks OK: the reading is tried again.
    struct BoiteQuiInsere : tests::FausseBoite {
        tests::Installation *inst = nullptr;
        // Before it answers, this box inserts the floppy and writes both files, so the retry that
        // follows its answer finds them.
        cadre::Bouton montre(const QString &texte, const QString &titre, cadre::Boutons boutons) override
        {
            inst->insereDisquette();
            inst->ecritValeurs(QStringLiteral("a:elvactif.res"), {"ZOE", "z", "0"});
            inst->ecritValeurs(QStringLiteral("a:ZOE.res"), {M, "ZORB", "B"});
            return FausseBoite::montre(texte, titre, boutons);
        }
    };
    auto *boites = new BoiteQuiInsere;
    boites->inst = &inst;
    cadre::plateforme::installe(boites);
    // inst.boites is pointed at this box so that titres reads its views.
    inst.boites = boites;

    FenetreResultats w(resultats::Disquette);
    w.Form_Activate();
    // One prompt only: the retry after it finds the floppy.
    QCOMPARE(titres(inst), QStringList{"DISQUETTE ABSENTE OU NON FORMATEE"});
    QCOMPARE(w.texteRes(), resultats::enteteEleve("ZOE") + resultats::AjouteSection("ZORB", "B"));
    QVERIFY(enfant<QPlainTextEdit>(w, "txtResult")->isVisibleTo(&w));
}

// The results window of ANNE on screen, by pupil.
struct FenetreAnne {
    // inst is declared before w, so the fakes exist when the window is built, and since members
    // are destroyed in reverse order they outlive the window.
    tests::Installation inst;
    FenetreResultats w{resultats::ParEleve};
    QPlainTextEdit *boite = nullptr;
    QRadioButton *tout = nullptr;
    QRadioButton *sel = nullptr;
    FenetreAnne()
    {
        classe(inst);
        w.show();
        // A timeout of 5000 ms, since every selection test waits here for the list to fill.
        QTRY_COMPARE_WITH_TIMEOUT(enfant<QListWidget>(w, "lstListElv2")->count(), 3, 5000);
        clique(enfant<QListWidget>(w, "lstListElv2"), 0);
        boite = enfant<QPlainTextEdit>(w, "txtResult");
        tout = enfant<QRadioButton>(w, "optImpTout");
        sel = enfant<QRadioButton>(w, "optImpSel");
    }
    // The viewport point of a text position, used as the target of clicks and drags.
    QPoint point(int position) const
    {
        QTextCursor c(boite->document());
        c.setPosition(position);
        return boite->cursorRect(c).center();
    }
    void clic(int position, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(boite->viewport(), Qt::LeftButton, m, point(position));
    }
    void lance() { QTest::mouseClick(enfant<QPushButton>(w, "cmdImpLancer"), Qt::LeftButton); }
};

void TstRapportFenetre::selection_data()
{
    QTest::addColumn<QString>("facon");
    QTest::addColumn<int>("debut"); // positions in the box
    QTest::addColumn<int>("fin");
    // Line 1 is a rule of 65 "=": line 2 starts at 66.
    QTest::newRow("souris glissée") << "glisse" << 70 << 140;
    QTest::newRow("Maj + flèches") << "fleches" << 66 << 198;
    QTest::newRow("Maj + clic") << "majclic" << 80 << 150;
    // -1 values are filled in from the text: the word's position for the double-click, and the
    // text's end for Ctrl+A.
    QTest::newRow("double-clic sur un mot") << "doubleclic" << -1 << -1;
    QTest::newRow("Ctrl+A, depuis le premier caractère") << "tout" << 0 << -1;
}

void TstRapportFenetre::selection()
{
    QFETCH(QString, facon);
    QFETCH(int, debut);
    QFETCH(int, fin);
    FenetreAnne f;
    // Before any selection the whole report is chosen and the selection option is disabled.
    QVERIFY(f.tout->isChecked());
    QVERIFY(!f.sel->isEnabled());
    const QString rapport = f.w.texteRes();
    const QString montre = f.boite->toPlainText();
    QCOMPARE(montre, QString(rapport).replace(CRLF, "\n"));
    if (facon == "doubleclic") {
        // The first "ANNE" in the box, 4 characters long; the double-click lands 2 characters into
        // it.
        debut = montre.indexOf("ANNE");
        fin = debut + 4;
    }
    if (fin < 0)
        fin = montre.size();

    if (facon == "glisse") {
        QTest::mousePress(f.boite->viewport(), Qt::LeftButton, {}, f.point(debut));
        QTest::mouseMove(f.boite->viewport(), f.point(fin));
        QTest::mouseRelease(f.boite->viewport(), Qt::LeftButton, {}, f.point(fin));
    } else if (facon == "fleches") {
        f.clic(debut);
        // Two lines down, then to the end of the line below.
        QTest::keyClick(f.boite, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(f.boite, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(f.boite, Qt::Key_End, Qt::ShiftModifier);
        fin = montre.indexOf(u'\n', montre.indexOf(u'\n', montre.indexOf(u'\n', debut) + 1) + 1);
    } else if (facon == "majclic") {
        f.clic(debut);
        f.clic(fin, Qt::ShiftModifier);
    } else if (facon == "doubleclic") {
        QTest::mouseDClick(f.boite->viewport(), Qt::LeftButton, {}, f.point(debut + 2));
    } else {
        // The caret is placed first so that the keys go to the box.
        f.clic(30);
        QTest::keyClick(f.boite, Qt::Key_A, Qt::ControlModifier);
    }
    // The box's LF are turned back into CR LF so the selection can be compared with the report.
    const QString attendu = montre.mid(debut, fin - debut).replace("\n", CRLF);
    QVERIFY(!attendu.isEmpty());
    QVERIFY(rapport.contains(attendu));
    QCOMPARE(f.w.texteImp(), attendu);
    QVERIFY(f.sel->isChecked());
    QVERIFY(f.sel->isEnabled());

    // What is printed is exactly the selection, line by line.
    f.lance();
    QCOMPARE(titres(f.inst), QStringList{"IMPRESSION"});
    QCOMPARE(f.inst.imprimante->documents, 1);
    // The text is split on CR LF, dropping the empty last piece when the selection ends with a
    // line break: "a\r\nb\r\n" gives three pieces and 2 breaks, so the first 2 pieces are kept.
    QCOMPARE(f.inst.imprimante->lignes, attendu.split(CRLF).mid(0, attendu.count(CRLF) + (attendu.endsWith(CRLF) ? 0 : 1)));
    // Printed, the selection is let go: nothing is left to print.
    QVERIFY(!f.boite->textCursor().hasSelection());
    QVERIFY(f.w.texteImp().isEmpty());

    // "Tout imprimer" takes the whole report again.
    QTest::mouseClick(f.tout, Qt::LeftButton, {}, QPoint(5, f.tout->height() / 2));
    QVERIFY(f.tout->isChecked());
    QVERIFY(!f.sel->isEnabled());
    QCOMPARE(f.w.texteImp(), rapport);
}

void TstRapportFenetre::selectionVide()
{
    FenetreAnne f;
    const QString rapport = f.w.texteRes();

    // A plain click leaves the caret only: the whole report stays chosen.
    f.clic(70);
    QVERIFY(f.tout->isChecked());
    QVERIFY(!f.sel->isEnabled());
    QCOMPARE(f.w.texteImp(), rapport);

    // A selection undone by a click: nothing is selected, the print button
    // says so and sends nothing.
    QTest::keyClick(f.boite, Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right selects one character, which switches the print choice to the selection.
    QVERIFY(f.sel->isChecked());
    // A plain click then drops the selection; the choice stays on selection, and the print text is
    // empty.
    f.clic(100);
    QVERIFY(f.sel->isChecked());
    QVERIFY(f.w.texteImp().isEmpty());
    f.lance();
    QCOMPARE(titres(f.inst), QStringList{"IMPRESSION"});
    QCOMPARE(f.inst.boites->vues.first().texte, QStringLiteral("Aucun texte n'est sélectionné."));
    QCOMPARE(f.inst.boites->vues.first().boutons, cadre::Boutons::OK);
    QCOMPARE(f.inst.imprimante->documents, 0);
    QVERIFY(f.inst.imprimante->lignes.isEmpty());

    // A new report is printed whole again.
    clique(enfant<QListWidget>(f.w, "lstListElv2"), 1);
    // Building another pupil's report resets the choice to the whole report.
    QVERIFY(f.tout->isChecked());
    QVERIFY(!f.sel->isEnabled());
    QCOMPARE(f.w.texteImp(), f.w.texteRes());
}

void TstRapportFenetre::impression()
{
    tests::Installation inst;
    classe(inst);
    FenetreResultats w(resultats::ParEleve);
    // Driven without showing the window: Form_Activate and lstListElv2_Click are called directly.
    w.Form_Activate();
    auto *liste = enfant<QListWidget>(w, "lstListElv2");
    liste->setCurrentRow(0);
    w.lstListElv2_Click();
    const QString rapport = w.texteRes();
    auto *lancer = enfant<QPushButton>(w, "cmdImpLancer");

    // Cancel on the question keeps the print text.
    inst.boites->reponses.enqueue(cadre::Bouton::Annuler);
    // The queued Annuler answers the plug-in question.
    lancer->click();
    QVERIFY(inst.imprimante->lignes.isEmpty());
    QCOMPARE(w.texteImp(), rapport);

    lancer->click();
    // Joined back with CR LF, the printed lines equal the report, whose last line is the rule with
    // no break after it.
    QCOMPARE(inst.imprimante->lignes.join(CRLF), rapport);
    QCOMPARE(inst.imprimante->documents, 1);
    // A completed print empties the print text.
    QVERIFY(w.texteImp().isEmpty());

    // Printing again prints nothing, not even a blank sheet, until a new
    // report is built, and says so.
    inst.imprimante->lignes.clear();
    inst.boites->vues.clear();
    // No question is asked: the only box is the nothing-to-print message, and documents stays at
    // 1.
    lancer->click();
    QVERIFY(inst.imprimante->lignes.isEmpty());
    QCOMPARE(inst.imprimante->documents, 1);
    QCOMPARE(titres(inst), QStringList{"IMPRESSION"});
    QCOMPARE(inst.boites->vues.first().texte, QStringLiteral("Il n'y a rien à imprimer."));
}

void TstRapportFenetre::abandonImpression()
{
    tests::Installation inst;
    classe(inst);
    int retours = 0;
    // retours counts the calls to the callback registered here.
    resultats::definitRetourAccueil([&retours] { ++retours; });
    // The fake printer fails once; OK answers the plug-in question and Non answers the failure
    // message, which gives the printing up.
    inst.imprimante->echecsRestants = 1;
    inst.boites->reponses.enqueue(cadre::Bouton::OK);
    inst.boites->reponses.enqueue(cadre::Bouton::Non);
    bool vue = false;
    // The window is found as the active modal widget, so this timer has to fire while
    // ouvreResultats is running; if no window is found, vue stays false and the test fails.
    QTimer::singleShot(50, [&vue] {
        auto *w = qobject_cast<FenetreResultats *>(QApplication::activeModalWidget());
        if (!w)
            return;
        // Either check accepts a maximised window.
        vue = w->isMaximized() || w->windowState().testFlag(Qt::WindowMaximized);
        w->Form_Activate(); // at once, if not already done
        w->findChild<QListWidget *>(QStringLiteral("lstListElv2"))->setCurrentRow(0);
        w->lstListElv2_Click();
        w->findChild<QPushButton *>(QStringLiteral("cmdImpLancer"))->click();
    });
    resultats::ouvreResultats(resultats::ParEleve, nullptr);
    // The callback is cleared because it holds a reference to the local retours, which must not be
    // reached once this function has returned.
    resultats::definitRetourAccueil({});
    QVERIFY(vue);
    // One abandoned print leads to exactly one call of the callback.
    QCOMPARE(retours, 1);
    QCOMPARE(titres(inst), (QStringList{"IMPRESSION", "ERREUR D'IMPRIMANTE"}));
}

QTEST_MAIN(TstRapportFenetre)
#include "tst_rapport_fenetre.moc"
