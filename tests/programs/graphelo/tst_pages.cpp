// Welcome, choice and results pages of the dictation program: start-up,
// the new pupil's section, the information pages, the imposed revision,
// the text list with its done marks, the summary and detailed view, the
// end-of-work buttons, and a store that fails.
#include "enregistrements.h"
#include "graphelo1.h"
#include "graphelo2.h"
#include "graphelo4.h"
#include "installationgraphelo.h"
#include "code1252.h"
#include "resultat.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace graphelo;

namespace {
// Returns the third line of the pupil's file, trimmed of the carriage return its CRLF lines leave
// behind, or an empty string if the file has fewer than three lines. The installation writes
// "RESULT£", then the section name, then the result string, so that third line is the string.
QString resultatStocke(tests::Installation &inst, const QString &fichier = "LEA.res")
{
    const QList<QByteArray> lignes = inst.lit(fichier).split('\n');
    return lignes.size() >= 3 ? QString::fromLatin1(lignes.at(2).trimmed()) : QString();
}

// Gathers the text of every row in list order, so a whole list can be compared with one
// QStringList.
QStringList entrees(QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Scrolls the row into view first, because visualItemRect is in viewport coordinates and a click
// on a row out of sight would land outside the viewport. In a list of 45 texts, that would be any
// row below the first screenful.
void clique(QListWidget *l, int ligne)
{
    l->scrollToItem(l->item(ligne));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
}
} // namespace

// Each slot builds its own tests::InstallationGraphelo, which resets the shell and dictation state
// and records page codes instead of building pages. No slot depends on another's order.
class TstPages : public QObject {
    Q_OBJECT
private slots:
    void accueilNouvelEleve();
    void pagesInformations_data();
    void pagesInformations();
    void revisionImposee();
    void revisionAuSeuil();
    void donneesAbsentes();
    void choix();
    void choixRevisions();
    void quaranteCinqTextes_data();
    void quaranteCinqTextes();
    void resultats();
    void finDeTravail_data();
    void finDeTravail();
    void enregistrementRate();
};

// A pupil whose LEA.res is empty: loading reads the date from systeme.grp and the 51 labels from
// data.grp and rewrites elvactif.res. The first press appends the GRAPHELO section.
void TstPages::accueilNouvelEleve()
{
    tests::InstallationGraphelo g;
    Graphelo1 page;
    QVERIFY(page.chargement());
    QCOMPARE(page.windowTitle(), QString("GRAPHELOTES - 1 - Accueil"));
    QCOMPARE(page.findChild<QLabel *>("lblVersion")->text(), QString("GRAPHELO - Version du 13/12/2026"));
    QCOMPARE(page.findChild<QLabel *>("LBLTitre")->text(), QString(" Graphelotes"));
    QCOMPARE(page.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    QCOMPARE(g.inst.lit(cadre::fichierElvActif(QString())), QByteArray("LEA\r\nsecret\r\n0\r\n"));
    QCOMPARE(etatGraphelo().donnees.etiquettes.size(), 51);
    page.show();
    page.cmdVersTravail_Click();
    // The pound sign is one Latin-1 byte and every line ends in CRLF. The 115 'A' form the new
    // pupil's result string.
    QCOMPARE(g.inst.lit("LEA.res"), "RESULT\xA3\r\nGRAPHELO\r\n" + QByteArray(115, 'A') + "\r\n");
    QCOMPARE(g.inst.boites->vues.size(), 0);
    // The page switch reaches the recording factory through the event loop, so QTRY waits for it
    // instead of reading the list at once.
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageChoix});
    // The seven steps of the title zoom end on the title area.
    const QImage &dessin = page.dessin();
    QVERIFY(!dessin.isNull());
    // A pixel at mid-width and a quarter of the height must be drawn, not transparent, once the
    // zoom has ended.
    QVERIFY(dessin.pixelColor(dessin.width() / 2, dessin.height() / 4).alpha() > 0);
    // A second press finds the section and appends nothing.
    page.cmdVersTravail_Click();
    QCOMPARE(g.inst.lit("LEA.res").count("GRAPHELO"), 1);
}

// Each row names a menu action and the first and last characters of the information text it
// selects. The texts keep their CRLF line ends and their spacing exactly.
void TstPages::pagesInformations_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("fin");
    QTest::newRow("1") << "mnuTravail" << "\r\n DEROULEMENT DU TRAVAIL :\r\n\r\n"
                       << "effacement dans le texte.";
    QTest::newRow("2") << "mnuAides" << "\r\n AIDES :\r\n\r\n" << "demander de l'aide.\r\n\r\n";
    QTest::newRow("3") << QStringLiteral("mnuRésultats") << "\r\n RESULTATS :\r\n\r\n" << "         - la détruire.\r\n";
    QTest::newRow("4") << QStringLiteral("mnuRévision") << "\r\n EXERCICES DE REVISION :\r\n\r\n"
                       << QStringLiteral("exercice de révision  \r\n\r\n      lui sera imposé dès qu'il s'identifiera.\r\n");
    QTest::newRow("5") << "mnuNiveaux" << "\r\n NIVEAUX :\r\n\r\n"
                       << "choisir directement un exercice de révision.\r\n\r\n";
}

// The action opens a top-level window named "Infos". Its text is rebuilt by texteInfos from the
// page number the action stored in the dictation state, then compared at both ends.
void TstPages::pagesInformations()
{
    QFETCH(QString, menu);
    QFETCH(QString, debut);
    QFETCH(QString, fin);
    tests::InstallationGraphelo g;
    Graphelo1 page;
    QVERIFY(page.chargement());
    QAction *action = page.findChild<QAction *>(menu);
    QVERIFY(action);
    action->trigger();
    QWidget *infos = nullptr;
    // If more than one visible window carries that name, the last one found is kept.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "Infos" && w->isVisible())
            infos = w;
    QVERIFY(infos);
    QCOMPARE(infos->windowTitle(), QString("GRAPHELOTES - Informations"));
    const QString texte = texteInfos(etatGraphelo().pageInfos);
    QVERIFY(texte.startsWith(debut));
    QVERIFY2(texte.endsWith(fin), qPrintable(texte.right(60)));
    // Only a short head of the start is looked for in the editor. For row 2, "\r\n AIDES
    // :\r\n\r\n" trims to "AIDES :" and its first six characters are "AIDES ".
    QVERIFY(infos->findChild<QPlainTextEdit *>("txtInfos")->toPlainText().contains(debut.trimmed().left(6)));
    QTest::mouseClick(infos->findChild<QPushButton *>("cmdRetour"), Qt::LeftButton);
    QVERIFY(!infos->isVisible());
}

// data.grp of the installation maps category 22 to revision 1 ("Rev-et") and gives it threshold 3.
// Counters start at index 45 of the string, so category 22 sits at 45 + 22 - 1 = 66.
void TstPages::revisionImposee()
{
    tests::InstallationGraphelo g;
    QString r = resultatInitial();
    // 'E' is 'A' + 4, one above the threshold, so a revision is imposed.
    r[45 + 22 - 1] = 'E'; // 4 errors, threshold 3
    g.inst.ecritValeurs("LEA.res", {QStringLiteral("RESULT\u00A3"), "GRAPHELO", r});
    Graphelo1 page;
    QVERIFY(page.chargement());
    page.cmdVersTravail_Click();
    QCOMPARE(g.inst.boites->vues.size(), 1);
    QCOMPARE(g.inst.boites->vues.at(0).titre, QString("EXERCICE DE REVISION"));
    QVERIFY(g.inst.boites->vues.at(0).texte.startsWith(
        QStringLiteral("Les précédentes fois, tu as eu des difficultés avec Et ou est")));
    // Straight to the work page, on revision exercise 1.
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageTravail});
    const EtatGraphelo &e = etatGraphelo();
    // Level index 4 is the fifth section of titres.grp, "Revisions", and its first title is "Et ou
    // est".
    QCOMPARE(e.niveau, 4);
    QCOMPARE(e.numeroTexte, 1);
    QCOMPARE(e.cleTexte, QString("Rev-et"));
    QCOMPARE(e.fichierTexte, QString("graphelo.rev"));
    QCOMPARE(e.titre, QString("Et ou est"));
    // Imposed once in a run: the next press leads to the choice.
    page.cmdVersTravail_Click();
    QCOMPARE(g.inst.boites->vues.size(), 1);
    QTRY_COMPARE(g.pagesOuvertes, QList<int>({PageTravail, PageChoix}));
}

// 'D' is 'A' + 3, equal to the threshold of 3. No box is shown and the pupil goes to the choice
// page, so only a count above the threshold imposes a revision.
void TstPages::revisionAuSeuil()
{
    tests::InstallationGraphelo g;
    QString r = resultatInitial();
    r[45 + 22 - 1] = 'D'; // 3 errors, threshold 3
    g.inst.ecritValeurs("LEA.res", {QStringLiteral("RESULT\u00A3"), "GRAPHELO", r});
    Graphelo1 page;
    QVERIFY(page.chargement());
    page.cmdVersTravail_Click();
    QCOMPARE(g.inst.boites->vues.size(), 0);
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageChoix});
}

// Without data.grp, loading still succeeds and the button keeps its text. The absence is reported
// only on the press, in a box that names the file.
void TstPages::donneesAbsentes()
{
    tests::InstallationGraphelo g;
    QFile::remove("data.grp");
    Graphelo1 page;
    QVERIFY(page.chargement());
    QCOMPARE(page.cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    page.cmdVersTravail_Click();
    QCOMPARE(g.inst.boites->vues.size(), 1);
    QCOMPARE(g.inst.boites->vues.at(0).titre, QString("DONNEES ABSENTES"));
    QVERIFY(g.inst.boites->vues.at(0).texte.contains("data.grp"));
    // Any queued page switch is let through before the check, so an empty list means none was
    // asked for.
    QCoreApplication::processEvents();
    QCOMPARE(g.pagesOuvertes, QList<int>());
}

// Three levels with texts and one with none. The third title of level 1 is written with a
// code-page character and is expected back converted in the list.
void TstPages::choix()
{
    tests::InstallationGraphelo g;
    // A title in the DOS code page, converted when read.
    const QString eteDos = QString("L'%1t%1").arg(cadre::depuisCode1252(130));
    g.inst.ecritValeurs("titres.grp", {"CoursE", "3", "Les chats", "Le bal", eteDos, "CoursM1", "1", "Le lac",
                                       "CoursM2", "3", "La mer", "Le vent", "La pluie", "Sixieme", "0", "Revisions", "2",
                                       "Et ou est", "Le pluriel"});
    QString r = resultatInitial();
    // Each text has one letter, and the level bits are added to 'A'. 'F' is 'A' + 5, that is bits
    // 1 and 4, levels 1 and 3. Clearing level 3's bit 4 leaves 'A' + 1, which is 'B'.
    r[2] = 'F'; // text 3 done at levels 1 and 3
    cadre::coquille::etat().resultat = r;
    g.choisit(0, 1, "x", "x");
    Graphelo2 page;
    page.chargement();
    page.show();
    QCOMPARE(page.windowTitle(), QString("GRAPHELOTES - 2 - Choix du texte"));
    auto *niveaux = page.findChild<QListWidget *>("lstNiveau");
    // Six entries: four numbered levels, the revisions and the teacher's texts, each indented by
    // six spaces.
    QCOMPARE(entrees(niveaux), QStringList({"      Niveau  1", "      Niveau  2", "      Niveau  3", "      Niveau  4",
                                            QStringLiteral("      Révisions"), QStringLiteral("      Textes du maître")}));
    auto *textes = page.findChild<QListWidget *>("lstChoixtexte");
    QVERIFY(!page.findChild<QGroupBox *>("fraChoixTexte")->isVisible());
    clique(niveaux, 0);
    QVERIFY(page.findChild<QGroupBox *>("fraChoixTexte")->isVisible());
    // A done text takes the "FAIT---->" prefix in place of "à faire : ".
    QCOMPARE(entrees(textes), QStringList({QStringLiteral("à faire : Les chats"), QStringLiteral("à faire : Le bal"),
                                           QStringLiteral("FAIT---->L'été")}));
    clique(niveaux, 1);
    QCOMPARE(entrees(textes), QStringList({QStringLiteral("à faire : Le lac")}));

    // A text done at level 3, chosen again: the mark is cleared and stored
    // at once, the entry keeps its prefix; a second click clears nothing more.
    clique(niveaux, 2);
    QCOMPARE(entrees(textes), QStringList({QStringLiteral("à faire : La mer"), QStringLiteral("à faire : Le vent"),
                                           QStringLiteral("FAIT---->La pluie")}));
    // Level index 3 ("Sixieme") has no titles, so its list is empty.
    clique(niveaux, 3);
    QCOMPARE(entrees(textes), QStringList());
    clique(niveaux, 2);
    // Choosing text 3 of level 3 clears that level's mark in the stored file at once, from 'F' to
    // 'B'.
    clique(textes, 2);
    QCOMPARE(resultatStocke(g.inst).at(2), QLatin1Char('B'));
    QCOMPARE(textes->item(2)->text(), QStringLiteral("FAIT---->La pluie"));
    clique(textes, 2);
    QCOMPARE(resultatStocke(g.inst).at(2), QLatin1Char('B'));
    QVERIFY(page.findChild<QGroupBox *>("fraSélection")->isVisible());
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lblSélection"))->text(), QStringLiteral("La pluie"));
    const EtatGraphelo &e = etatGraphelo();
    // Level index 2 is the third level, and its texts are read from graphelo.cm2.
    QCOMPARE(e.niveau, 2);
    QCOMPARE(e.numeroTexte, 3);
    QCOMPARE(e.cleTexte, QStringLiteral("La pluie"));
    QCOMPARE(e.fichierTexte, QString("graphelo.cm2"));

    // Yes hides the choice page and records the work page.
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("cmdOuiSélection")), Qt::LeftButton);
    QVERIFY(!page.isVisible());
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageTravail});
}

// Revision titles are listed without a done or to-do prefix. The key of the chosen row comes from
// the revision keys of data.grp, so row 1 gives "Rev-pluriel". No hides the page and opens
// nothing.
void TstPages::choixRevisions()
{
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "x", "x");
    Graphelo2 page;
    page.chargement();
    page.show();
    auto *textes = page.findChild<QListWidget *>("lstChoixtexte");
    clique(page.findChild<QListWidget *>("lstNiveau"), 4);
    QCOMPARE(entrees(textes), QStringList({"Et ou est", "Le pluriel"}));
    clique(textes, 1);
    QCOMPARE(etatGraphelo().cleTexte, QString("Rev-pluriel"));
    QCOMPARE(etatGraphelo().fichierTexte, QString("graphelo.rev"));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("cmdNonSélection")), Qt::LeftButton);
    QVERIFY(!page.isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(g.pagesOuvertes, QList<int>());
}

void TstPages::quaranteCinqTextes_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("2560x1080") << QSize(2560, 1080);
}

// titres.grp announces 46 titles but the list holds 45. The checked rows 0, 14, 15 and 44 are the
// ends of the first column, the start of the second and the last row, with three columns of 15.
void TstPages::quaranteCinqTextes()
{
    // A full level shows its 45 texts in three columns, none out of sight.
    QFETCH(QSize, ecran);
    tests::InstallationGraphelo g;
    g.inst.ecran->taille = ecran;
    QStringList titres = {"CoursE", "46"};
    for (int t = 1; t <= 46; ++t)
        titres << QStringLiteral("Le texte %1").arg(t);
    g.inst.ecritValeurs("titres.grp", titres);
    g.choisit(0, 1, "x", "x");
    Graphelo2 page;
    page.chargement();
    page.show();
    clique(page.findChild<QListWidget *>("lstNiveau"), 0);
    auto *textes = page.findChild<QListWidget *>("lstChoixtexte");
    QTRY_COMPARE(textes->count(), 45);
    const QRect vue = textes->viewport()->rect();
    for (int i : {0, 14, 15, 44}) {
        const QRect r = textes->visualItemRect(textes->item(i));
        QVERIFY2(vue.contains(r), qPrintable(QString("%1: %2,%3 %4x%5").arg(i).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }
}

// Counters: category 1 reads 'C' (2) and category 22 reads 'B' (1), with 3 errors and no aid in
// this run. The summary sentence is chosen from those two run counts.
void TstPages::resultats()
{
    tests::InstallationGraphelo g;
    QString r = resultatInitial();
    r[45 + 1 - 1] = 'C';
    r[45 + 22 - 1] = 'B';
    cadre::coquille::etat().resultat = r;
    g.choisit(0, 1, "Les chats", "Les chats");
    etatGraphelo().erreurs = 3;
    etatGraphelo().aides = 0;
    Graphelo4 page;
    page.chargement();
    page.show();
    QCOMPARE(page.windowTitle(), QStringLiteral("GRAPHELOTES - 4 - Résultats"));
    auto *resume = page.findChild<QLabel *>(QStringLiteral("lblRésult"));
    QCOMPARE(resume->text(), QStringLiteral("\nRESULTATS\nC'est bien, tu n'as fait que 3 erreurs. Je suis sûr que tu peux "
                                            "faire encore mieux.\n\nTu n'as eu besoin d'aucune aide. Bravo!"));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("cmdRésultDétail")), Qt::LeftButton);
    QVERIFY(!resume->isVisible());
    QVERIFY(!page.findChild<QGroupBox *>("fraFinTrav")->isVisible());
    QVERIFY(page.findChild<QPushButton *>("cmdRetour")->isVisible());
    const auto &detail = page.detail();
    // The first 51 entries are the labels and the next 51 are their counters, in the same category
    // order.
    QCOMPARE(detail.size(), 51 + 51);
    // Label of category 22: row 5, column 20; its counter at column 33.
    QCOMPARE(detail.at(21).texte, QString("et / est"));
    QCOMPARE(detail.at(21).ligne, 5);
    QCOMPARE(detail.at(21).colonne, 20);
    const auto &compteur22 = detail.at(51 + 21);
    QCOMPARE(compteur22.texte, QString(" 1"));
    QCOMPARE(compteur22.colonne, 33);
    QCOMPARE(compteur22.couleur, QColor(0xFF, 0x00, 0x00));
    // Category 1's counter shows its 'C' as " 2", right-aligned on two characters.
    QCOMPARE(detail.at(51).texte, QString(" 2"));
    QCOMPARE(detail.at(51 + 1).couleur, QColor(0xFF, 0xFF, 0x00));
    // The 51st label ends the layout at row 12, column 40.
    QCOMPARE(detail.at(50).ligne, 12);
    QCOMPARE(detail.at(50).colonne, 40);
    // The counts are now the pupil's totals.
    QCOMPARE(etatGraphelo().erreursCategorie.at(1), 2);
    QTest::mouseClick(page.findChild<QPushButton *>("cmdRetour"), Qt::LeftButton);
    QVERIFY(resume->isVisible());
    // Retour brings the summary back and empties the detail list.
    QVERIFY(page.detail().isEmpty());
}

// Each row gives the end-of-work button, the programs it must start, the expected elvactif.res and
// the pages it must record.
void TstPages::finDeTravail_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QStringList>("demarres");
    QTest::addColumn<QByteArray>("elvactif");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("un autre texte") << "cmdAutrTxt" << QStringList() << QByteArray("LEA\r\nsecret\r\n0\r\n")
                                    << QList<int>{PageAccueil};
    // Only this button sets the third line of elvactif.res to 1. Stopping also starts tremplin.exe
    // but leaves 0.
    QTest::newRow("un autre exercice") << "cmdAutrEx" << QStringList{"tremplin.exe"}
                                       << QByteArray("LEA\r\nsecret\r\n1\r\n") << QList<int>();
    QTest::newRow("arrêter") << "cmdStop" << QStringList{"tremplin.exe"} << QByteArray("LEA\r\nsecret\r\n0\r\n")
                             << QList<int>();
}

void TstPages::finDeTravail()
{
    QFETCH(QString, bouton);
    QFETCH(QStringList, demarres);
    QFETCH(QByteArray, elvactif);
    QFETCH(QList<int>, pages);
    tests::InstallationGraphelo g;
    // The welcome page is on the heap with WA_DeleteOnClose and is registered as the shell's home
    // page, because a button may close it. The QPointer then reads null rather than dangling.
    auto *accueil = new Graphelo1;
    accueil->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(accueil->chargement());
    cadre::coquille::definitPageAccueil(accueil);
    accueil->show();
    QPointer<QWidget> garde(accueil);
    Graphelo4 page;
    page.chargement();
    page.show();
    auto *fin = page.findChild<QGroupBox *>("fraFinTrav");
    QCOMPARE(fin->findChild<QPushButton *>("cmdAutrEx")->text(), QString("Un  exercice autre que GRAPHELO"));
    QCOMPARE(fin->findChild<QPushButton *>("cmdAutrTxt")->text(), QString("Un autre texte"));
    QTest::mouseClick(fin->findChild<QPushButton *>(bouton), Qt::LeftButton);
    QVERIFY(!page.isVisible());
    // Passes whether the welcome page was deleted or only hidden.
    QTRY_VERIFY(!garde || !garde->isVisible());
    QCOMPARE(g.inst.demarreur->demarres, demarres);
    QCOMPARE(g.inst.lit(cadre::fichierElvActif(QString())), elvactif);
    QTRY_COMPARE(g.pagesOuvertes, pages);
}

void TstPages::enregistrementRate()
{
    // Floppy mode: the floppy taken out before the pause of a text. The
    // pupil is told, the string is kept, and stored at the next press of
    // the go button once the floppy is back.
    tests::InstallationGraphelo g("a:");
    Graphelo1 page;
    QVERIFY(page.chargement());
    page.cmdVersTravail_Click();
    // After the first press in floppy mode, the section is on the floppy's copy of the pupil's
    // file.
    QCOMPARE(resultatStocke(g.inst, "a:LEA.res"), resultatInitial());
    g.inst.retireDisquette();
    // The queued Annuler answers the box raised when the store fails, so the test does not block
    // on it.
    g.inst.boites->reponses.enqueue(cadre::Bouton::Annuler);
    QString r = cadre::coquille::etat().resultat;
    // The run's string is changed with marqueFait, so that it differs from the stored one.
    marqueFait(r, 1, 1);
    cadre::coquille::etat().resultat = r;
    QVERIFY(!stockeResultat());
    QCOMPARE(g.inst.boites->vues.size(), 1);
    QCOMPARE(g.inst.boites->vues.at(0).titre, QString("ENREGISTREMENT IMPOSSIBLE"));
    QVERIFY(g.inst.boites->vues.at(0).texte.contains("la prochaine fois"));
    QVERIFY(etatGraphelo().resultatNonSauve);

    g.inst.insereDisquette();
    // The reinserted floppy again holds the initial string. The next check can then only pass if
    // the press stored the kept string r.
    g.inst.ecritValeurs("a:LEA.res", {QStringLiteral("RESULT\u00A3"), "GRAPHELO", resultatInitial()});
    page.cmdVersTravail_Click();
    QCOMPARE(resultatStocke(g.inst, "a:LEA.res"), r);
    QCOMPARE(cadre::coquille::etat().resultat, r);
    // Once stored, the flag is cleared, so later presses do not store the string again.
    QVERIFY(!etatGraphelo().resultatNonSauve);
}

QTEST_MAIN(TstPages)
#include "tst_pages.moc"
