// The work page driven as a pupil would: a short text through its three
// phases (wrong picks with and without aid 2, "rien", a capital, wrong
// letters, the letter aid), the result string stored, a revision text, and
// the texts that cannot be worked.
#include "graphelo3.h"
#include "installationgraphelo.h"
#include "resultat.h"
#include "reglestravail.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace graphelo;

namespace {
// These helpers find widgets by their object names on the page, so renaming a widget on the page
// means renaming it here as well.
QLabel *etiquette(QWidget *p, const QString &nom) { return p->findChild<QLabel *>(nom); }
QLineEdit *boite(QWidget *p, const QString &nom) { return p->findChild<QLineEdit *>(nom); }
QListWidget *qcm(QWidget *p) { return p->findChild<QListWidget *>("lstQcm"); }
// The score label is compared as a whole string, so the exact spacing of "ERREURS :  n     AIDES :
// m" is part of what each test checks.
QString score(QWidget *p) { return etiquette(p, "lblScore")->text(); }

// Picks an entry of the choice list and presses Enter (-1: none).
void choisit(QWidget *p, int ligne)
{
    // With -1 the current row is left as it is, so Enter judges whatever the list already holds;
    // at the start of a term nothing is picked, and this counts as an error.
    QListWidget *l = qcm(p);
    if (ligne >= 0)
        l->setCurrentRow(ligne);
    // Enter is sent to the list itself, so the page must judge the pick from a key press on the
    // list widget.
    QTest::keyClick(l, Qt::Key_Return);
}

// Result string stored in LEA's file.
QString resultatStocke(tests::Installation &inst)
{
    // The result string is the third line (index 2) of LEA.res, trimmed of a trailing carriage
    // return or spaces; a file with fewer than three lines gives an empty string, so the
    // comparison fails instead of indexing past the end.
    const QList<QByteArray> lignes = inst.lit("LEA.res").split('\n');
    return lignes.size() >= 3 ? QString::fromLatin1(lignes.at(2).trimmed()) : QString();
}

// Each character goes as a separate key event, built from its Latin-1 code, so the page sees the
// word letter by letter, just as a pupil types it.
void tape(QLineEdit *b, const QString &lettres)
{
    for (QChar c : lettres)
        QTest::keyClick(b, c.toLatin1());
}
} // namespace

// QTEST_MAIN runs each private slot as a test case; a slot ending in _data supplies the rows for
// the slot of the same name.
class TstTravail : public QObject {
    Q_OBJECT
private slots:
    void troisPhases();
    void doubleClicEtToucheTapee();
    void revision();
    void texteImpossible_data();
    void texteImpossible();
    void boitesSurLeursMots_data();
    void boitesSurLeursMots();
    void entreeRepeteePendantOui();
    void reglesDeSaisie();
    void jugementDUnChoix_data();
    void jugementDUnChoix();
};

// Index is the picked row (-1 for none), and niveauAide is the aid level already reached on this
// term. Trace of "premiere faute": level 0 and a wrong pick give aid 1 with the text of aide1.
// Trace of "seconde faute": level 1 gives aid 2. When aide2 is empty, that second fault gives aid
// 0 and no text.
void TstTravail::jugementDUnChoix_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("niveauAide");
    QTest::addColumn<QString>("aide2");
    QTest::addColumn<bool>("juste");
    QTest::addColumn<int>("aide");
    QTest::addColumn<QString>("texte");
    // The right choice is the second of the set ("ont", with a capital).
    QTest::newRow("juste") << 1 << 1 << "" << true << 0 << "Ont";
    QTest::newRow("premiere faute") << 0 << 0 << "Regarde le verbe." << false << 1 << "AIDE 1\nC'est le verbe avoir\u00A0!";
    QTest::newRow("seconde faute") << 2 << 1 << "Regarde le verbe." << false << 2 << "AIDE 2\nRegarde le verbe.";
    QTest::newRow("seconde faute sans aide 2") << 2 << 1 << "" << false << 0 << "";
    QTest::newRow("rien de choisi") << -1 << 0 << "" << false << 1 << "AIDE 1\nC'est le verbe avoir\u00A0!";
}

// Here bonChoix 2 selects list index 1, so bonChoix counts from 1. Because majuscule is set, the
// right answer "ont" comes back as "Ont".
void TstTravail::jugementDUnChoix()
{
    QFETCH(int, index);
    QFETCH(int, niveauAide);
    QFETCH(QString, aide2);
    Terme t;
    t.bonChoix = 2;
    t.majuscule = true;
    t.aide1 = QStringLiteral("C'est le verbe avoir !");
    t.aide2 = aide2;
    const JugementChoix j = jugeChoix(t, {QStringLiteral("on"), QStringLiteral("ont"), QStringLiteral("on n'")}, index,
                                      niveauAide);
    QTEST(j.juste, "juste");
    QTEST(j.aide, "aide");
    // A single column checks either the answer (right pick) or the aid text (wrong pick).
    QTEST(j.juste ? j.reponse : j.texteAide, "texte");
}

void TstTravail::troisPhases()
{
    // Each test builds a fresh installation with the "Les chats" text chosen; chargement must
    // succeed before the page is shown.
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();

    // Reading: dots, bracket numbers, instructions, the bracketed choices.
    QCOMPARE(page.windowTitle(), QStringLiteral("GRAPHELOTES - 3 - Travail de l'élève"));
    const QString ligne1 = etiquette(&page, "lblAff_0")->text();
    QCOMPARE(ligne1.size(), 80);
    // The 18 characters of "Les chat.. jouent " come first, so the first bracket number starts at
    // column 18; the missing ending shows as dots.
    QCOMPARE(ligne1.mid(18, 4), QString("[1] "));
    QVERIFY(ligne1.startsWith("Les chat.. jouent "));
    QCOMPARE(etiquette(&page, "lblAff_2")->text().left(7), QString("[2] le "));
    QCOMPARE(etiquette(&page, "lblAff_4")->text(), QString(80, '='));
    QVERIFY(!etiquette(&page, "lblAff_1")->isVisible());
    QVERIFY(etiquette(&page, "lblConsigne1")->isVisible());
    QVERIFY(etiquette(&page, "lblConsigne1")->text().contains("Tu vas essayer de lire ce texte."));
    QCOMPARE(etiquette(&page, "lblPrésenteQcm")->text(),
             QStringLiteral("       [  1 ]      dans  -  dent  \n       [  2 ]      et  -  est  "));
    auto *versTravail = page.findChild<QPushButton *>("cmdVersTravail");
    QVERIFY(versTravail->isVisible());

    // Choices.
    QTest::mouseClick(versTravail, Qt::LeftButton);
    QVERIFY(!versTravail->isVisible());
    QCOMPARE(score(&page), QString("ERREURS :  0     AIDES :  0"));
    // Each gap box shows "¤" until its term is answered.
    QCOMPARE(boite(&page, "txtTerm_1")->text(), QStringLiteral("¤"));
    QStringList entrees;
    for (int i = 0; i < qcm(&page)->count(); ++i)
        entrees << qcm(&page)->item(i)->text();
    // Entries are indented by two spaces, and "rien" always comes first in this set.
    QCOMPARE(entrees, QStringList({"  Il ne manque rien.", "  s", "  x"}));
    QVERIFY(etiquette(&page, "lblConsigne2")->text().startsWith(QStringLiteral("Que manque-t-il à la place du ¤ bleu ?")));

    // Term 1, no aid 2: Enter without a pick, then a wrong pick.
    QLabel *aide = etiquette(&page, "lblConsigne1");
    // An Enter with no pick shows aid 1 and counts one error. The following wrong pick hides the
    // aid again, because this term has no aid 2, and counts a second error.
    choisit(&page, -1);
    QVERIFY(aide->isVisible());
    QCOMPARE(aide->text(), QString("AIDE 1\nIl y a plusieurs chats\u00A0: ajoute un s."));
    QCOMPARE(score(&page), QString("ERREURS :  1     AIDES :  0"));
    choisit(&page, 2);
    QVERIFY(!aide->isVisible());
    QCOMPARE(score(&page), QString("ERREURS :  2     AIDES :  0"));
    choisit(&page, 1);
    QCOMPARE(boite(&page, "txtTerm_1")->text(), QString("s"));
    QVERIFY(!aide->isVisible());

    // Term 2, with aid 2.
    QCOMPARE(boite(&page, "txtTerm_2")->text(), QStringLiteral("¤"));
    // Row 1 is wrong twice, giving aid 1 and then aid 2; row 0 is "dans". Aids reached through
    // wrong picks leave AIDES at 0.
    choisit(&page, 1);
    QVERIFY(aide->text().startsWith("AIDE 1"));
    choisit(&page, 1);
    QCOMPARE(aide->text(), QStringLiteral("AIDE 2\n«\u00A0Dans\u00A0» dit où l'on est."));
    QVERIFY(aide->isVisible());
    choisit(&page, 0);
    QCOMPARE(boite(&page, "txtTerm_2")->text(), QString("dans"));

    // Term 3: nothing is missing; the box is empty and keeps the gap width.
    choisit(&page, 0);
    // Picking "rien" leaves the box empty.
    QCOMPARE(boite(&page, "txtTerm_3")->text(), QString());
    // avanceColonne is the pixel advance of one column; the empty box still spans the two-column
    // gap, within one pixel.
    QVERIFY(qAbs(boite(&page, "txtTerm_3")->width() - 2 * page.avanceColonne()) <= 1.0);

    // Term 4: a capital.
    choisit(&page, 0);
    QCOMPARE(boite(&page, "txtTerm_4")->text(), QString("Et"));
    // The four errors are two from term 1 and two from term 2; terms 3 and 4 were right at the
    // first pick.
    QCOMPARE(score(&page), QString("ERREURS :  4     AIDES :  0"));
    QVERIFY(!qcm(&page)->isVisible());
    auto *pause = page.findChild<QGroupBox *>("fraVersUsage");
    QVERIFY(pause->isVisible());

    // The pause: the text is marked done and its errors are stored.
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersUsage"), Qt::LeftButton);
    // Set n is stored at index 44 + n, so set 1 lands at 45 and set 61 at 105. The same string
    // must also be in the shell state checked just below.
    QString attendu = QString(115, 'A');
    attendu[0] = 'B';        // done at level 1
    attendu[45 + 1 - 1] = 'C';  // set 1: two wrong picks
    attendu[45 + 61 - 1] = 'C'; // set 61: two wrong picks
    QCOMPARE(resultatStocke(g.inst), attendu);
    QCOMPARE(cadre::coquille::etat().resultat, attendu);

    // Rewriting, word 1 "chats" over the stem and the chosen ending.
    QLineEdit *mot1 = boite(&page, "txtUsage_0");
    QVERIFY(mot1->isVisible());
    QVERIFY(!boite(&page, "txtTerm_1")->isVisible());
    QVERIFY(boite(&page, "txtTerm_2")->isVisible());
    // The rewrite box for "chats" replaces term 1's box, while term 2's box stays visible on the
    // same line.
    QVERIFY(qAbs(mot1->width() - 6.3 * page.avanceColonne()) <= 1.0);
    QLabel *gabarit = etiquette(&page, "lblgabarit");
    QVERIFY(gabarit->isVisible());
    // The template shows one star per letter of the current word: five for "chats", and later two
    // for "Et".
    QCOMPARE(gabarit->text(), QString("*****"));
    QVERIFY(etiquette(&page, "lblConsigne1")->text().contains("Ecris le mot qui manque dans le cadre jaune"));

    // "d" is not the next letter of "chats", so it is refused and not shown; it adds one error and
    // one beep, counted by the test's boxes.
    tape(mot1, "d");
    QCOMPARE(mot1->text(), QString());
    QCOMPARE(score(&page), QString("ERREURS :  5     AIDES :  0"));
    QCOMPARE(g.inst.boites->bips, 1);
    // Backspace removes the last letter, but Left followed by Delete leaves the text at "ch".
    tape(mot1, "cha");
    QTest::keyClick(mot1, Qt::Key_Backspace);
    QTest::keyClick(mot1, Qt::Key_Left);
    QTest::keyClick(mot1, Qt::Key_Delete);
    QCOMPARE(mot1->text(), QString("ch"));
    QTest::keyClick(mot1, Qt::Key_Return); // incomplete: NON, no error
    QCOMPARE(score(&page), QString("ERREURS :  5     AIDES :  0"));
    // The second beep comes from Enter on the incomplete word.
    QCOMPARE(g.inst.boites->bips, 2);
    // The letter aid appends the next expected letter, here "a", and counts one aid.
    QTest::mouseClick(page.findChild<QPushButton *>("cmdUneLettre"), Qt::LeftButton);
    QCOMPARE(mot1->text(), QString("cha"));
    QCOMPARE(score(&page), QString("ERREURS :  5     AIDES :  1"));
    tape(mot1, "tss"); // the last "s" is one letter too many: ignored
    QCOMPARE(mot1->text(), QString("chats"));
    // Once the word is complete, the letter aid adds nothing and counts nothing.
    QTest::mouseClick(page.findChild<QPushButton *>("cmdUneLettre"), Qt::LeftButton);
    QCOMPARE(score(&page), QString("ERREURS :  5     AIDES :  1"));
    QTest::keyClick(mot1, Qt::Key_Return);

    // Word 2 "Et": the capital flag asks for a capital.
    QLineEdit *mot2 = boite(&page, "txtUsage_1");
    // After Enter, either the next box has the focus or no widget has it at all.
    QVERIFY(mot2->hasFocus() || !QApplication::focusWidget());
    QVERIFY(!boite(&page, "txtTerm_4")->isVisible());
    // A lowercase "e" is refused because the word needs a capital, so errors go from 5 to 6.
    tape(mot2, "e");
    QCOMPARE(mot2->text(), QString());
    QCOMPARE(score(&page), QString("ERREURS :  6     AIDES :  1"));
    tape(mot2, "Et");
    QTest::keyClick(mot2, Qt::Key_Return);

    // Word 3 "dort": the letter aid gives its last letter.
    QLineEdit *mot3 = boite(&page, "txtUsage_2");
    // After "dor", the letter aid supplies "t", and AIDES goes from 1 to 2.
    tape(mot3, "dor");
    QTest::mouseClick(page.findChild<QPushButton *>("cmdUneLettre"), Qt::LeftButton);
    QCOMPARE(mot3->text(), QString("dort"));
    QCOMPARE(score(&page), QString("ERREURS :  6     AIDES :  2"));
    QTest::keyClick(mot3, Qt::Key_Return);

    QVERIFY(!page.isVisible());
    // The results page opens later in the event loop, so QTRY_COMPARE keeps polling until it
    // appears or the timeout runs out.
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageResultats});
    // The stored totals match the last score shown: 6 errors and 2 aids.
    QCOMPARE(etatGraphelo().erreurs, 6);
    QCOMPARE(etatGraphelo().aides, 2);
    // Wrong letters are not recorded in the result string.
    QCOMPARE(resultatStocke(g.inst), attendu);
}

void TstTravail::doubleClicEtToucheTapee()
{
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersTravail"), Qt::LeftButton);
    QListWidget *l = qcm(&page);
    // A typed letter neither moves the selection nor counts.
    QTest::keyClick(l, 's');
    QCOMPARE(l->selectedItems().size(), 0);
    QCOMPARE(score(&page), QString("ERREURS :  0     AIDES :  0"));
    // A click followed by a double-click on row 1 picks "s" directly, with no Enter and no error.
    const QRect r = l->visualItemRect(l->item(1));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(boite(&page, "txtTerm_1")->text(), QString("s"));
    QCOMPARE(score(&page), QString("ERREURS :  0     AIDES :  0"));
}

void TstTravail::revision()
{
    tests::InstallationGraphelo g;
    // Before the revision, set 22 at index 66 holds 'E'.
    QString r = QString(115, 'A');
    r[45 + 22 - 1] = 'E';
    cadre::coquille::etat().resultat = r;
    // This revision text has one term and no rewrite words, so finishing the picks ends the work.
    g.choisit(4, 1, "Rev-et", "Et ou est");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    // No instructions, heading colours, no bracket number without rewrite words.
    QVERIFY(!etiquette(&page, "lblConsigne1")->isVisible());
    QVERIFY(!etiquette(&page, "lblPrésenteQcm")->isVisible());
    QCOMPARE(etiquette(&page, "lblAff_0")->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0xFF));
    QCOMPARE(etiquette(&page, "lblAff_1")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(etiquette(&page, "lblAff_2")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(etiquette(&page, "lblAff_3")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
    QVERIFY(etiquette(&page, "lblAff_2")->text().startsWith("Pierre      Paul"));
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersTravail"), Qt::LeftButton);
    // Two wrong picks (aid 1, then aid 2) and then the right row 0 give the 2 errors that turn
    // index 66 into 'C'.
    choisit(&page, 1);
    choisit(&page, 1);
    QCOMPARE(etiquette(&page, "lblConsigne1")->text(), QString("AIDE 2\nEssaie\u00A0: était."));
    choisit(&page, 0);
    // The results follow at once; category 22 (revision 1) now counts the
    // 2 errors of the revision instead of the 4 it had.
    QVERIFY(!page.isVisible());
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageResultats});
    r[45 + 22 - 1] = 'C';
    QCOMPARE(resultatStocke(g.inst), r);
}

void TstTravail::texteImpossible_data()
{
    // Contenu holds the lines written to the text file; an empty list writes nothing, so the file
    // is absent. The last two rows differ only in one field of the term line, and each expects its
    // own message.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("contenu");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("motDuMessage");
    QTest::newRow("fichier absent") << "graphelo.cm1" << QStringList() << "TEXTE ABSENT" << "graphelo.cm1";
    QTest::newRow("clé absente") << "graphelo.ce" << QStringList({"Autre", "1,1", "x", "0", "0", "0", "0"})
                                << "TEXTE ABSENT" << "ne se trouve pas";
    QTest::newRow("ensemble 71") << "graphelo.ce"
                                << QStringList({"Les chats", "1,1", "x..", "1", "71,1,2,1,2", "a", "", "0", "0", "0"})
                                << "TEXTE NON VALABLE" << "ensemble 71";
    QTest::newRow("bon choix absent") << "graphelo.ce"
                                     << QStringList({"Les chats", "1,1", "x..", "1", "1,4,2,1,2", "a", "", "0", "0", "0"})
                                     << "TEXTE NON VALABLE" << "n'a que 3 choix";
}

void TstTravail::texteImpossible()
{
    QFETCH(QString, fichier);
    QFETCH(QStringList, contenu);
    QFETCH(QString, titre);
    QFETCH(QString, motDuMessage);
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    // The text file is overridden after choisit, so that chargement reads the file of the row.
    etatGraphelo().fichierTexte = fichier;
    if (!contenu.isEmpty())
        g.inst.ecritValeurs(fichier, contenu);
    Graphelo3 page;
    // A failed load sets abandon and shows exactly one message box, whose title and text are taken
    // from the test's boxes.
    QVERIFY(!page.chargement());
    QVERIFY(etatGraphelo().abandon);
    QCOMPARE(g.inst.boites->vues.size(), 1);
    QCOMPARE(g.inst.boites->vues.at(0).titre, titre);
    QVERIFY2(g.inst.boites->vues.at(0).texte.contains(motDuMessage), qPrintable(g.inst.boites->vues.at(0).texte));
}

void TstTravail::boitesSurLeursMots_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("2560x1080") << QSize(2560, 1080);
}

void TstTravail::boitesSurLeursMots()
{
    // A box lies exactly over the characters of its columns, as the line
    // label draws them, and a line of 80 characters fits the screen.
    QFETCH(QSize, ecran);
    tests::InstallationGraphelo g;
    // The screen size is set before choisit and the page are built, so the layout is computed for
    // it.
    g.inst.ecran->taille = ecran;
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    // The list of bracketed choices holds in its label.
    QLabel *liste = etiquette(&page, "lblPrésenteQcm");
    // A tall bounding rectangle of the label's width measures the height the two lines need; that
    // height must fit the label.
    QVERIFY(QFontMetrics(liste->font()).boundingRect(QRect(0, 0, liste->width(), 10000), 0, liste->text()).height()
            <= liste->height());
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersTravail"), Qt::LeftButton);
    QLabel *ligne = etiquette(&page, "lblAff_0");
    const QFontMetricsF m(ligne->font());
    // Eighty capital M characters must fit the width of the line label.
    QVERIFY(m.horizontalAdvance(QString(80, 'M')) <= ligne->width());
    QLineEdit *terme = boite(&page, "txtTerm_2");
    // Term 2's box must start at the width of the first 18 characters of the first line, within
    // one pixel, and sit on that line's row.
    const double gauche = m.horizontalAdvance(tests::kLigne1.left(18));
    QVERIFY2(qAbs(terme->x() - gauche) <= 1.0, qPrintable(QString("%1 / %2").arg(terme->x()).arg(gauche)));
    QCOMPARE(terme->y(), ligne->y());
    QVERIFY(qAbs(terme->width() - m.horizontalAdvance("dans")) <= 1.0);
    QCOMPARE(boite(&page, "txtTerm_4")->y(), etiquette(&page, "lblAff_2")->y());
    // Every choice of the list shows, none below its bottom edge.
    QListWidget *choix = qcm(&page);
    QVERIFY(choix->count() > 1);
    // All rows fit when the row count times the height of one row is no more than the viewport
    // height.
    QVERIFY2(choix->count() * choix->sizeHintForRow(0) <= choix->viewport()->height(),
             qPrintable(QString("%1 x %2 > %3").arg(choix->count()).arg(choix->sizeHintForRow(0)).arg(choix->viewport()->height())));
}

void TstTravail::entreeRepeteePendantOui()
{
    // Enter pressed again while a right word shows "OUI" does not skip the
    // next word.
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersTravail"), Qt::LeftButton);
    // Rows 1, 0, 0, 0 are the right picks for the four terms, so no error is counted before the
    // rewrite phase.
    for (int ligne : {1, 0, 0, 0})
        choisit(&page, ligne);
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersUsage"), Qt::LeftButton);
    QLineEdit *mot1 = boite(&page, "txtUsage_0");
    tape(mot1, "chats");
    // The posted Enter is queued and is delivered only when the event loop next runs, which is
    // while the "OUI" for "chats", accepted by the direct Enter, is showing.
    QCoreApplication::postEvent(mot1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    QTest::keyClick(mot1, Qt::Key_Return);
    // Two stars mean "Et" is the current word; a skipped word would show the four stars of "dort".
    QCOMPARE(etiquette(&page, "lblgabarit")->text(), QString("**"));
    QLineEdit *mot2 = boite(&page, "txtUsage_1");
    tape(mot2, "Et");
    QCOMPARE(mot2->text(), QString("Et"));
    QCOMPARE(etatGraphelo().erreurs, 0);
}

void TstTravail::reglesDeSaisie()
{
    // The first letter is capitalised, accented letters included, and text starting with a digit
    // is left unchanged.
    QCOMPARE(majusculeInitiale(QStringLiteral("école")), QStringLiteral("École"));
    QCOMPARE(majusculeInitiale("et"), QString("Et"));
    QCOMPARE(majusculeInitiale("12"), QString("12"));
    SaisieMot s("ou");
    // Case matters: 'O' is refused for "ou".
    QCOMPARE(s.touche('O'), SaisieMot::Verdict::Refusee);
    QCOMPARE(s.touche('o'), SaisieMot::Verdict::Acceptee);
    // The second Backspace has no letter left to remove, and the count stays at 0.
    s.retourArriere();
    s.retourArriere();
    QCOMPARE(s.lettres(), 0);
    QCOMPARE(s.aide(), QChar('o'));
    // 'u' is accepted right after aide(), so the aid letter counts as typed. The next 'u' is one
    // letter too many and is ignored, and aide() then has no letter left to give.
    QCOMPARE(s.touche('u'), SaisieMot::Verdict::Acceptee);
    QCOMPARE(s.touche('u'), SaisieMot::Verdict::Ignoree);
    QVERIFY(s.aide().isNull());
    // juste compares case-sensitively, so "Ou" is not the word "ou".
    QVERIFY(s.juste("ou"));
    QVERIFY(!s.juste("Ou"));
}

// QTEST_MAIN creates the application and runs every private slot in the order they are declared.
QTEST_MAIN(TstTravail)
#include "tst_travail.moc"
