// Start-up and welcome page of the launcher, driven through its widgets.
#include "pagesouvertes.h"

#include "accueil.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace tests;
using cadre::Bouton;

// Each slot builds its own Lanceur, starts the launcher with lanceur::demarreLanceur, then reads
// the outcome from the pages left shown, the boxes recorded in inst.boites and the count of
// launcher ends in inst.demarreur->fins.
class TstAccueil : public QObject {
    Q_OBJECT
private slots:
    void modeDuDisque_data();
    void modeDuDisque();
    void menusEnseignantInactifs();
    void fichierManquant_data();
    void fichierManquant();
    void retourVersLeChoix();
    void drapeauPerimeEnModeDisquette();
    void quitter();
    void boutonBonjourDisquette_data();
    void boutonBonjourDisquette();
};

void TstAccueil::modeDuDisque_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QString>("bonjour");
    QTest::addColumn<bool>("menuHD");
    // Only the exact string "c:" gives hard-disk mode; the third row shows the match is
    // case-sensitive, since "C:" falls back to floppy mode.
    QTest::newRow("disque dur") << "c:" << "BONJOUR. Pour travailler, clique ici." << true;
    QTest::newRow("disquette") << "a:" << "BONJOUR. Insère ta disquette et clique ici." << false;
    QTest::newRow("autre valeur: disquette") << "C:" << "BONJOUR. Insère ta disquette et clique ici." << false;
}

void TstAccueil::modeDuDisque()
{
    QFETCH(QString, lecteur);
    QFETCH(QString, bonjour);
    QFETCH(bool, menuHD);
    Lanceur inst(lecteur);
    lanceur::demarreLanceur();
    auto *p = pageVisible<lanceur::Depart1>("depart1");
    QVERIFY(p);
    QCOMPARE(pagesVisibles(), QStringList{"depart1"});
    QCOMPARE(p->windowTitle(), " Accueil");
    QCOMPARE(p->findChild<QPushButton *>("cmdBonjour")->text(), bonjour);
    QCOMPARE(p->findChild<QLabel *>("lblAuteur")->text(),
             QString("LOGICIELS  SORBEL\nCycle 3 - Sixième  -  Français - Math"));
    // The two results menus are exclusive: the hard-disk one shows in hard-disk mode, the floppy
    // one otherwise.
    QCOMPARE(p->menuResHD()->menuAction()->isVisible(), menuHD);
    QCOMPARE(p->menuResD()->menuAction()->isVisible(), !menuHD);
    QCOMPARE(lanceur::etat().CodEns, "MAITRE");
    // PrefixeRes is empty on the hard disk and "a:" in floppy mode.
    QCOMPARE(lanceur::etat().PrefixeRes, menuHD ? QString() : QString("a:"));
    // A complete start-up shows no message box.
    QVERIFY(inst.boites->vues.isEmpty());
}

void TstAccueil::menusEnseignantInactifs()
{
    Lanceur inst;
    lanceur::demarreLanceur();
    auto *p = pageVisible<lanceur::Depart1>("depart1");
    QVERIFY(p);
    for (QMenu *m : {p->menuResHD(), p->menuResD()}) {
        const QList<QAction *> items = m->actions();
        // Before any teacher code is given, the hard-disk menu holds 13 actions and the floppy one
        // 10, and in each only the first is enabled.
        QCOMPARE(items.size(), m == p->menuResHD() ? 13 : 10);
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->isEnabled(), i == 0);
    }
    QVERIFY(p->item("mnuDesInstal"));
    QVERIFY(p->item("mnuLireResD"));
    QVERIFY(p->item("mnuParoleHD") && p->item("mnuParoleD"));
    QVERIFY(p->findChild<QMenu *>("mnuInfos"));
    QVERIFY(p->findChild<QMenu *>("mnuSignificationLog"));
}

void TstAccueil::fichierManquant_data()
{
    QTest::addColumn<QByteArray>("systeme");
    QTest::addColumn<QByteArray>("elvactif");
    QTest::addColumn<QString>("fichierNomme");
    // A valid systeme.gen has five CRLF lines and elvactif.res three; each "court" row drops the
    // last line, which must fail the same way as a missing file.
    const QByteArray sys = "MAITRE\r\n0\r\nc:\r\n0\r\n0\r\n";
    const QByteArray elv = "PAUL\r\nx\r\n0\r\n";
    QTest::newRow("systeme.gen absent") << QByteArray() << elv << "systeme.gen";
    QTest::newRow("systeme.gen court") << QByteArray("MAITRE\r\n0\r\nc:\r\n0\r\n") << elv << "systeme.gen";
    QTest::newRow("elvactif.res absent") << sys << QByteArray() << "elvactif.res";
    QTest::newRow("elvactif.res court") << sys << QByteArray("PAUL\r\nx\r\n") << "elvactif.res";
}

void TstAccueil::fichierManquant()
{
    QFETCH(QByteArray, systeme);
    QFETCH(QByteArray, elvactif);
    QFETCH(QString, fichierNomme);
    Lanceur inst("c:", {});
    // Removed so that the "absent" row really starts without the file; the other rows write it
    // again just below.
    QFile::remove("systeme.gen");
    if (!systeme.isEmpty())
        inst.ecrit("systeme.gen", systeme);
    if (!elvactif.isEmpty())
        inst.ecrit("elvactif.res", elvactif);
    lanceur::demarreLanceur();
    // A broken file gives one box naming it between guillemets, ends the launcher once and leaves
    // no page shown.
    QCOMPARE(inst.boites->vues.size(), 1);
    QVERIFY(inst.boites->vues[0].texte.contains("« " + fichierNomme + " »"));
    QCOMPARE(inst.demarreur->fins, 1);
    QVERIFY(pagesVisibles().isEmpty());
}

void TstAccueil::retourVersLeChoix()
{
    Lanceur inst("c:", {"PAUL", "ancien", "1"});
    lanceur::demarreLanceur();
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
    // A third value of "1" sends the start to depart3, and it is reset to "0" at once, so the next
    // start does not return there again.
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"PAUL", "ancien", "0"}));
    // "Retour au début" reloads the welcome page, which now stays.
    QTest::mouseClick(pageVisible("depart3")->findChild<QPushButton *>("cmdRetour"), Qt::LeftButton);
    QCOMPARE(pagesVisibles(), QStringList{"depart1"});
}

void TstAccueil::drapeauPerimeEnModeDisquette()
{
    // In floppy mode a return flag left in the current folder is not the
    // floppy pupil's: the welcome page shows and the floppy is not touched.
    Lanceur inst("a:", {"PAUL", "x", "1"});
    inst.insereDisquette();
    inst.ecritValeurs("a:elvactif.res", {"LEA", "code", "1"});
    lanceur::demarreLanceur();
    QCOMPARE(pagesVisibles(), QStringList{"depart1"});
    // Only the local flag is cleared; the floppy's own elvactif.res, with its "1", stays byte for
    // byte.
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"PAUL", "x", "0"}));
    QCOMPARE(inst.valeurs("a:elvactif.res"), (QStringList{"LEA", "code", "1"}));
}

void TstAccueil::quitter()
{
    Lanceur inst;
    lanceur::demarreLanceur();
    auto *p = pageVisible<lanceur::Depart1>("depart1");
    QVERIFY(p);
    // The answer is queued before the trigger because the confirmation box takes its reply from
    // the queue while it is open.
    inst.boites->reponses.enqueue(Bouton::Non);
    p->actionQuitter()->trigger();
    QCOMPARE(inst.boites->vues.last().texte, "Souhaitez-vous vraiment quitter les Logiciels SORBEL ?");
    QCOMPARE(inst.boites->vues.last().titre, "CONFIRMEZ");
    // After "Non", fins stays 0 and the welcome page stays shown.
    QCOMPARE(inst.demarreur->fins, 0);
    QCOMPARE(pagesVisibles(), QStringList{"depart1"});
    inst.boites->reponses.enqueue(Bouton::Oui);
    p->actionQuitter()->trigger();
    // After "Oui", the launcher ends exactly once and every page closes.
    QCOMPARE(inst.demarreur->fins, 1);
    QVERIFY(pagesVisibles().isEmpty());
}

void TstAccueil::boutonBonjourDisquette_data()
{
    QTest::addColumn<bool>("disquette");
    QTest::addColumn<QList<Bouton>>("reponses");
    QTest::addColumn<int>("demandes");
    QTest::addColumn<QString>("page");
    // With the drive empty, each OK shows the request again until Annuler stops it: two boxes, and
    // the welcome page remains.
    QTest::newRow("lecteur vide, OK puis Annuler") << false << QList<Bouton>{Bouton::OK, Bouton::Annuler} << 2
                                                  << "depart1";
    // A blank floppy asks nothing: depart2 opens and an empty elvactif.res is created on the
    // floppy.
    QTest::newRow("disquette vierge") << true << QList<Bouton>{} << 0 << "depart2";
}

void TstAccueil::boutonBonjourDisquette()
{
    QFETCH(bool, disquette);
    QFETCH(QList<Bouton>, reponses);
    QFETCH(int, demandes);
    QFETCH(QString, page);
    Lanceur inst("a:");
    if (disquette)
        inst.insereDisquette();
    lanceur::demarreLanceur();
    // The replies are queued after start-up, so they can only be used by the boxes that the click
    // opens.
    for (Bouton b : reponses)
        inst.boites->reponses.enqueue(b);
    QTest::mouseClick(pageVisible("depart1")->findChild<QPushButton *>("cmdBonjour"), Qt::LeftButton);
    QCOMPARE(inst.boites->vues.size(), demandes);
    for (const BoiteVue &v : inst.boites->vues) {
        QCOMPARE(v.texte, "Place ta disquette et clique sur OK.");
        QCOMPARE(v.titre, "DISQUETTE ABSENTE OU NON FORMATEE");
    }
    QCOMPARE(pagesVisibles(), QStringList{page});
    QCOMPARE(inst.existe("a:elvactif.res"), disquette);
    if (disquette)
        QCOMPARE(inst.lit("a:elvactif.res"), QByteArray());
}

QTEST_MAIN(TstAccueil)
#include "tst_accueil.moc"
