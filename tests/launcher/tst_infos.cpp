// The information pages: their texts line by line, the form, and the
// menu items that open it.
#include "accueil.h"
#include "fakes.h"
#include "infos.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace lanceur;

// Each private slot is a Qt Test function. A slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row and reads the columns with QFETCH.
class TstInfos : public QObject {
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void pageEnregistrementFinit();
    void formEtMenus_data();
    void formEtMenus();
    void lettresDAccesDistinctes();
};

// A program page: title, empty line, then each description line after an
// empty line.
static QStringList programme(const QString &titre, const QStringList &lignes)
{
    // For example, programme("ZORB", {"a", "b"}) gives {"ZORB", "", "a", "", "b"}. Joined with
    // "\r\n", that is the title, a blank line, a line, a blank line, a line.
    QStringList r{titre};
    for (const QString &l : lignes)
        r << QString() << l;
    return r;
}

// There is one row per page number. finDeLigne says whether the expected text ends with one more
// "\r\n", and only page 1's row sets it. Page 2 has no row here; pageEnregistrementFinit checks it
// because only its end is fixed.
void TstInfos::pages_data()
{
    QTest::addColumn<int>("no");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("finDeLigne");
    // Page 1 is written out in full, with its blank separator lines. It is the only page expected
    // to end with a line break.
    QTest::newRow("1") << 1
                       << QStringList{" ORGANISATION DES LOGICIELS :",
                                      "",
                                      "    La première page :",
                                      "             - vous accueille,",
                                      "             - vous informe,",
                                      "             - vous permet de voir les résultats de vos élèves,",
                                      "",
                                      "    La deuxième page permet à l'élève de s'identifier et de fournir son code personnel d'accès.",
                                      "",
                                      "    La troisième page demande à l'élève de choisir son exercice.",
                                      "",
                                      "    Quand on quitte un exercice, on revient à la première page."}
                       << true;
    QTest::newRow("3") << 3
                       << programme("BAHUTEX", {"    Jeu de calcul mental. 10 niveaux de difficulté.",
                                                "    But du jeu : ouvrir tous les tiroirs de l'bahutex."})
                       << false;
    QTest::newRow("4") << 4
                       << programme("GRAPHELOTES",
                                    {"    Exercices d'orthographe grammaticale faisant travailler sur l'accord des mots et les homophones.",
                                     "    Un exercice de révision est automatiquement proposé à l'élève quand ce dernier a trop fait d'erreurs.",
                                     "    200 textes, Niveaux CE, CM1, CM2, Sixième, Révisions"})
                       << false;
    QTest::newRow("5") << 5
                       << programme("PRESTIX", {"    104 opérations toutes prêtes.",
                                                "    10 niveaux de difficulté par opération.",
                                                "    Possibilité de créer ses propres opérations."})
                       << false;
    // Two lines in this row end with a space ("d'orthographe. " and "thème "), so the comparison
    // fails if the page text is trimmed.
    QTest::newRow("6 espaces finaux gardes")
        << 6
        << programme("LEXO", {"   Logiciel polyvalent de lecture, de vocabulaire, d'orthographe. ", "   20 thèmes",
                              "   7 exercices par thème "})
        << false;
    QTest::newRow("7") << 7
                       << programme("MYSTRA",
                                    {"    40 textes de difficulté croissante à décrypter. Initie timidement au décryptage."})
                       << false;
    QTest::newRow("8") << 8
                       << programme("ENIGLO...",
                                    {"    Jeu de lecture et de décodage.",
                                     "    Initie à l'utilisation de données : cartes, tableaux, schémas, lexique."})
                       << false;
    QTest::newRow("9") << 9
                       << programme("ZORB", {"    Jeu de calcul mental.", "    But : associer une opération à son résultat.",
                                             "    4 niveaux de difficulté."})
                       << false;
    QTest::newRow("10") << 10
                        << programme("TIVU", {"    Mots en questions. Jeu de lecture.",
                                              "    10 thèmes. Une vingtaine de questions par thème. Des heures de jeu."})
                        << false;
    QTest::newRow("11") << 11
                        << programme("CHIFRALO", {"    Numération et conversions.",
                                                  "    Travail sur les entiers et sur les décimaux."})
                        << false;
    QTest::newRow("12") << 12
                        << programme("TESSEL", {"     Reconstitution des 4 opérations.",
                                                "     7 niveaux de difficulté par opération."})
                        << false;
    QTest::newRow("13") << 13
                        << programme("FABRO",
                                     {"    Logiciel permettant de créer des QCM d'orthographe, de vocabulaire, etc...",
                                      "    Fourni avec une vingtaine d'exercices tout prêts.",
                                      "    Possibilité d'imprimer des fiches de travail avec les QCM créés."})
                        << false;
    // Written out by hand, this is the same as programme("VORTILLE", {"    Jeu de calcul
    // mental."}): a title, a blank line and one description line.
    QTest::newRow("14 une seule ligne") << 14 << QStringList{"VORTILLE", "", "    Jeu de calcul mental."} << false;
    QTest::newRow("15") << 15
                        << programme("KIPO", {"     8 exercices de lecture avec 700 phrases fournies.",
                                              "     Logiciel ouvert permettant d'entrer ses propres phrases."})
                        << false;
    QTest::newRow("16") << 16
                        << programme("ENOZ", {"    80 problèmes gradués.", "    Possibilité d'imprimer les énoncés."})
                        << false;
    // The two adjacent literals are joined by the compiler into a single description line, so
    // there is no break between "définitions, " and "devinettes".
    QTest::newRow("17") << 17
                        << programme("INDA", {"    Reconstitution de textes à partir d'indices variés : définitions, "
                                              "devinettes, lexique, dessins...",
                                              "    50 textes."})
                        << false;
    QTest::newRow("18") << 18
                        << programme("MOZA", {"    Reconstitution de textes à partir du contexte. 40 textes."})
                        << false;
    // An empty list joined gives "" and finDeLigne adds nothing, so numbers outside 1..18 must
    // give an empty text.
    QTest::newRow("0 hors limites") << 0 << QStringList{} << false;
    QTest::newRow("19 hors limites") << 19 << QStringList{} << false;
}

void TstInfos::pages()
{
    QFETCH(int, no);
    QFETCH(QStringList, lignes);
    QFETCH(bool, finDeLigne);
    // For example, row "14" expects "VORTILLE\r\n\r\n    Jeu de calcul mental." with no ending
    // break, since finDeLigne is false.
    const QString attendu = lignes.join("\r\n") + (finDeLigne ? "\r\n" : "");
    QCOMPARE(texteInfo(no), attendu);
}

// Page 2's own lead-in is free; its floppy item is fixed and ends the page.
void TstInfos::pageEnregistrementFinit()
{
    // These are the page's last four lines. Each one except the last keeps a trailing space before
    // its break.
    const QStringList fin{
        "        - soit sur la disquette individuelle de chaque enfant. Cette dernière option est particulièrement ",
        "          recommandée quand les ordinateurs ne sont pas reliés en réseau. Ainsi l'élève pourra s'installer ",
        "          devant n'importe quel ordinateur, sans être obligé d'attendre que se libère celui où sont ",
        "          enregistrés ses résultats, puisque ceux-ci seront stockés sur sa disquette personnelle."};
    // If the page ended with "\r\n", the split would leave an empty last element and the
    // comparison below would fail. So this also checks that page 2 has no final break.
    const QStringList lignes = texteInfo(2).split("\r\n");
    // Requiring at least fin.size() + 2 lines keeps the index used below, size - 6, at zero or
    // more. With exactly 6 lines it is index 0.
    QVERIFY(lignes.size() > fin.size() + 1);
    // mid(size - 4) takes exactly the last four lines. Back two further from there is the
    // hard-disk item, with one line between it and the floppy item.
    QCOMPARE(lignes.mid(lignes.size() - fin.size()), fin);
    // The hard-disk item comes right before the floppy item.
    QVERIFY(lignes.at(lignes.size() - fin.size() - 2).contains("disque dur"));
}

// Each row pairs a menu action's objectName with the page number it must open. The rows cover
// pages 1 and 2 and four program pages, including the first (3) and the last (18).
void TstInfos::formEtMenus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("no");
    QTest::newRow("organisation") << "mnuFonctions" << 1;
    QTest::newRow("enregistrement") << "mnuMonoMulti" << 2;
    QTest::newRow("bahutex") << "mnuBahutex" << 3;
    QTest::newRow("lexo") << "mnuLexo" << 6;
    QTest::newRow("vortille") << "mnuVortille" << 14;
    QTest::newRow("moza") << "mnuMoza" << 18;
}

void TstInfos::formEtMenus()
{
    QFETCH(QString, item);
    QFETCH(int, no);
    tests::Installation inst;
    Depart1 page;
    QAction *a = page.findChild<QAction *>(item);
    QVERIFY(a);
    // Triggering the action must create the Infos form somewhere under the page, because findChild
    // searches only the page's descendants.
    a->trigger();
    auto *f = page.findChild<Infos *>();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QString("Informations"));
    // Any modality other than NonModal passes, whether window-modal or application-modal.
    QVERIFY(f->windowModality() != Qt::NonModal);
    // NoInfo() is read after the trigger and must hold the number of the page the action asked
    // for.
    QCOMPARE(NoInfo(), no);
    auto *txt = f->findChild<QPlainTextEdit *>("txtInfos");
    QVERIFY(txt->isReadOnly());
    // The text widget holds "\n" line ends, so the expected "\r\n" text is converted before
    // comparing.
    QCOMPARE(txt->toPlainText(), texteInfo(no).replace("\r\n", "\n"));
    // A QPointer becomes null when its object is destroyed. QTRY_VERIFY then keeps processing
    // events until that happens or its timeout runs out, so the form must be destroyed after the
    // return button hides it.
    QPointer<Infos> garde(f);
    f->findChild<QPushButton *>("cmdRetour")->click();
    QVERIFY(!f->isVisible());
    QTRY_VERIFY(garde.isNull());
}

// QSet drops duplicates, so 16 items giving 16 letters proves that no two items share an access
// letter. For example, "&ZORB" has '&' at index 0, which gives 'Z'.
void TstInfos::lettresDAccesDistinctes()
{
    tests::Installation inst;
    Depart1 page;
    const QList<QAction *> items = page.findChild<QMenu *>("mnuSignificationLog")->actions();
    QCOMPARE(items.size(), 16);
    QSet<QChar> lettres;
    for (QAction *a : items) {
        // indexOf returns -1 when there is no '&'. The check stops the test before at(i + 1) would
        // quietly read the first character instead.
        const int i = a->text().indexOf('&');
        QVERIFY(i >= 0);
        lettres.insert(a->text().at(i + 1));
        // With '&' removed, each item's text must already be all upper case.
        QCOMPARE(a->text().remove('&'), a->text().remove('&').toUpper());
    }
    QCOMPARE(lettres.size(), 16);
    // These pin two letters exactly. mnuChifra's text, CHIFRALO, differs from its object name.
    QCOMPARE(page.findChild<QAction *>("mnuZorb")->text(), QString("&ZORB"));
    QCOMPARE(page.findChild<QAction *>("mnuChifra")->text(), QString("&CHIFRALO"));
}

// QTEST_MAIN builds main(), which creates the application and runs every slot. The .moc include
// supplies the meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(TstInfos)
#include "tst_infos.moc"
