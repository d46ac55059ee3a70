// Identification page: known pupils, new pupils, refused names and codes,
// both storage modes; driven through the page's widgets.
#include "pagesouvertes.h"

#include "code1252.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace tests;
using cadre::Bouton;

namespace {
// Starts the launcher and clicks the greeting button.
QWidget *ouvreIdentification()
{
    lanceur::demarreLanceur();
    QWidget *accueil = pageVisible("depart1");
    if (!accueil)
        return nullptr;
    QTest::mouseClick(accueil->findChild<QPushButton *>("cmdBonjour"), Qt::LeftButton);
    return pageVisible("depart2");
}

template <typename T>
T *controle(QWidget *page, const char *nom)
{
    return page ? page->findChild<T *>(nom) : nullptr;
}

void tape(QWidget *page, const char *nom, const QString &texte)
{
    auto *t = controle<QLineEdit>(page, nom);
    frappe(t, texte);
    QTest::keyClick(t, Qt::Key_Return);
}
}

class TstIdentification : public QObject {
    Q_OBJECT
private slots:
    void premiereInscription();
    void saisieDuNom_data();
    void saisieDuNom();
    void eleveConnu();
    void nomDejaUtilise();
    void refus_data();
    void refus();
    void nomsDeLaListeRefuses_data();
    void nomsDeLaListeRefuses();
    void listeAbsente();
    void retours_data();
    void retours();
    void disquetteVierge();
    void disquetteDeLeleve();
};

void TstIdentification::premiereInscription()
{
    Lanceur inst("c:", {"TOUTDEBUT", "7", "0"});
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), "Identification ");
    QVERIFY(inst.existe("listelv.res"));
    QCOMPARE(inst.lit("listelv.res"), QByteArray());
    QVERIFY(controle<QGroupBox>(p, "fraCadreNom")->isVisible());
    QVERIFY(!controle<QListWidget>(p, "lstDesEleves")->isVisible());
    QVERIFY(!controle<QLabel>(p, "lblConsigne1")->isVisible());

    tape(p, "txtNom", "paul");
    auto *bonjour = controle<QLabel>(p, "lblBonjourMachin");
    QVERIFY(bonjour->isVisible());
    QVERIFY(bonjour->text().startsWith("\nBonjour PAUL\n Pour protéger ton travail"));
    QVERIFY(!controle<QGroupBox>(p, "fraCadreNom")->isVisible());
    QVERIFY(controle<QLineEdit>(p, "txtEcrisCode")->isVisible());

    tape(p, "txtEcrisCode", "Zébu1");
    QCOMPARE(inst.valeurs("listelv.res"), (QStringList{"PAUL", "Zébu1"}));
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"PAUL", "7", "0"}));
    QVERIFY(inst.existe("PAUL.res"));
    QCOMPARE(inst.lit("PAUL.res"), QByteArray());
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
    QCOMPARE(lanceur::etat().PageSuiv, 2);
}

void TstIdentification::saisieDuNom_data()
{
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("minuscules en capitales") << "jean-luc2" << "JEAN-LUC2";
    QTest::newRow("espaces et accents ignores") << "zo é {x}" << "ZOX";
    QTest::newRow("seize au plus") << "abcdefghijklmnopqr" << "ABCDEFGHIJKLMNOP";
}

void TstIdentification::saisieDuNom()
{
    QFETCH(QString, frappe);
    QFETCH(QString, affiche);
    Lanceur inst;
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    auto *nom = controle<QLineEdit>(p, "txtNom");
    tests::frappe(nom, frappe);
    QCOMPARE(nom->text(), affiche);
}

void TstIdentification::eleveConnu()
{
    Lanceur inst("c:", {"BOB", "item2", "0"});
    // Codes as stored: the second holds DOS accented letters (130 = é).
    inst.ecrit("listelv.res", "ANNE\r\na1\r\nBOB\r\n\x82t\x82\r\nCLEO\r\nc3\r\n");
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    QCOMPARE(controle<QLabel>(p, "lblConsigne1")->text(),
             QString("\n Voici les élèves que je connais.\n Si tu vois ton nom, clique 2 fois dessus.\n"
                     "                         Sinon, écris ton nom ici. --->"));
    // Every line of the instructions shows whole on a 640 x 480 screen.
    auto *consigne = controle<QLabel>(p, "lblConsigne1");
    for (const QString &ligne : consigne->text().split('\n'))
        QVERIFY(QFontMetrics(consigne->font()).horizontalAdvance(ligne) < consigne->contentsRect().width());
    auto *liste = controle<QListWidget>(p, "lstDesEleves");
    QVERIFY(liste->isVisible());
    QCOMPARE(liste->count(), 3);
    QCOMPARE(liste->item(1)->text(), "BOB");

    // Letters typed in the list do nothing; Enter chooses the selection.
    liste->setCurrentRow(1);
    QTest::keyClicks(liste, "a");
    QCOMPARE(liste->currentRow(), 1);
    QTest::keyClick(liste, Qt::Key_Return);
    QVERIFY(!liste->isVisible());
    QCOMPARE(controle<QLabel>(p, "lblBonjourMachin")->text(),
             QString("\nBonjour BOB\nEcris ton code secret et appuie sur ENTREE. (ESC = Retour)"));
    // The greeting is heard, the name as a word.
    QCOMPARE(inst.voix->dits, QStringList{"Bonjour Bob."});
    auto *code = controle<QLineEdit>(p, "txtEcrisCode2");
    QVERIFY(code->isVisible());
    QCOMPARE(code->echoMode(), QLineEdit::Password);

    tape(p, "txtEcrisCode2", "ETE");
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues[0].titre, "Code secret non valable");
    QCOMPARE(inst.boites->vues[0].texte, QString());
    QCOMPARE(code->text(), QString());
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"BOB", "item2", "0"}));
    QCOMPARE(pagesVisibles(), QStringList{"depart2"});

    tape(p, "txtEcrisCode2", "été");
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"BOB", "item2", "0"}));
}

void TstIdentification::nomDejaUtilise()
{
    Lanceur inst("c:", {"ANNE", "x", "0"});
    inst.ecritValeurs("listelv.res", {"ANNE", "a1"});
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    tape(p, "txtNom", "anne");
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues[0].titre, "Ce nom a déjà été utilisé.");
    QCOMPARE(controle<QLineEdit>(p, "txtNom")->text(), QString());
    QCOMPARE(inst.valeurs("listelv.res"), (QStringList{"ANNE", "a1"}));
    QVERIFY(!controle<QLineEdit>(p, "txtEcrisCode")->isVisible());
}

void TstIdentification::refus_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titre");
    QTest::newRow("nom reserve") << "toutdebut" << "" << "NOM REFUSE";
    QTest::newRow("nom d'un fichier du systeme") << "listelv" << "" << "NOM REFUSE";
    QTest::newRow("virgule dans le nom") << "A,B" << "" << "NOM REFUSE";
    QTest::newRow("guillemet dans le nom") << "A\"B" << "" << "NOM REFUSE";
    QTest::newRow("chemin dans le nom") << "../B" << "" << "NOM REFUSE";
    QTest::newRow("barre oblique") << "A/B" << "" << "NOM REFUSE";
    QTest::newRow("virgule dans le code") << "PAUL" << "a,b" << "CODE REFUSE";
    QTest::newRow("guillemet dans le code") << "PAUL" << "a\"b" << "CODE REFUSE";
    QTest::newRow("blanc devant le code") << "PAUL" << " ab" << "CODE REFUSE";
    QTest::newRow("blanc derriere le code") << "PAUL" << "ab " << "CODE REFUSE";
}

void TstIdentification::refus()
{
    QFETCH(QString, nom);
    QFETCH(QString, code);
    QFETCH(QString, titre);
    Lanceur inst("c:", {"ANNE", "x", "0"});
    inst.ecritValeurs("listelv.res", {"ANNE", "a1"});
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    tape(p, "txtNom", nom);
    if (titre == "CODE REFUSE")
        tape(p, "txtEcrisCode", code);
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues[0].titre, titre);
    QVERIFY(!inst.boites->vues[0].texte.isEmpty());
    // Nothing written, and the pupil may type again.
    QCOMPARE(inst.valeurs("listelv.res"), (QStringList{"ANNE", "a1"}));
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"ANNE", "x", "0"}));
    QCOMPARE(QDir().entryList({"*.res"}, QDir::Files).size(), 2);
    QCOMPARE(pagesVisibles(), QStringList{"depart2"});
}

void TstIdentification::nomsDeLaListeRefuses_data()
{
    // A name in "listelv.res" that registration refuses, written there by
    // another hand: set aside, the teacher told, the other pupils offered
    // with their own codes.
    QTest::addColumn<QString>("nom");
    QTest::newRow("chemin vers le dossier parent") << "../dehors/ELEVE";
    QTest::newRow("chemin absolu") << "/tmp/ELEVE";
    QTest::newRow("fichier de la suite") << "elvactif";
    QTest::newRow("signe interdit") << "A*B";
    QTest::newRow("caractere de controle") << "A\x01" "B";
}

void TstIdentification::nomsDeLaListeRefuses()
{
    QFETCH(QString, nom);
    Lanceur inst("c:", {"ANNE", "x", "0"});
    inst.ecritValeurs("listelv.res", {"ANNE", "a1", nom, "h", "CLEO", "c3"});
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues[0].titre, "LISTE DES ELEVES");
    QCOMPARE(inst.boites->vues[0].texte,
             QString("Le fichier « listelv.res » contient un nom qui ne peut pas être celui d'un élève : « %1 ». "
                     "Il n'est pas proposé.\nPréviens ton maître : il l'effacera de la liste (menu « Effacer un "
                     "élève de la liste... »).")
                 .arg(QString(nom).replace('\x01', '?')));
    auto *liste = controle<QListWidget>(p, "lstDesEleves");
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->item(1)->text(), "CLEO");
    liste->setCurrentRow(1);
    QTest::keyClick(liste, Qt::Key_Return);
    tape(p, "txtEcrisCode2", "c3");
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"CLEO", "x", "0"}));
    // The list itself is the teacher's to change.
    QCOMPARE(inst.valeurs("listelv.res"), (QStringList{"ANNE", "a1", nom, "h", "CLEO", "c3"}));
}

void TstIdentification::listeAbsente()
{
    Lanceur inst("c:", {"ANNE", "x", "0"});
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues[0].titre, "PAS DE RESULTATS");
    QCOMPARE(controle<QListWidget>(p, "lstDesEleves")->count(), 0);
    tape(p, "txtNom", "zoe");
    tape(p, "txtEcrisCode", "");
    QCOMPARE(inst.valeurs("listelv.res"), (QStringList{"ZOE", ""}));
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
}

void TstIdentification::retours_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("RETOUR") << "bouton";
    QTest::newRow("Escape dans le nom") << "txtNom";
    QTest::newRow("Escape dans le code") << "txtEcrisCode2";
}

void TstIdentification::retours()
{
    QFETCH(QString, comment);
    Lanceur inst("c:", {"ANNE", "x", "0"});
    inst.ecritValeurs("listelv.res", {"ANNE", "a1"});
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    if (comment == "bouton") {
        QTest::mouseClick(controle<QPushButton>(p, "cmdRetour"), Qt::LeftButton);
    } else {
        if (comment == "txtEcrisCode2") {
            auto *liste = controle<QListWidget>(p, "lstDesEleves");
            liste->setCurrentRow(0);
            QTest::keyClick(liste, Qt::Key_Return);
        }
        QTest::keyClick(controle<QLineEdit>(p, comment.toLatin1().constData()), Qt::Key_Escape);
    }
    QCOMPARE(pagesVisibles(), QStringList{"depart1"});
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"ANNE", "x", "0"}));
}

void TstIdentification::disquetteVierge()
{
    Lanceur inst("a:", {"ANNE", "x", "0"});
    inst.insereDisquette();
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    QVERIFY(controle<QGroupBox>(p, "fraCadreNom")->isVisible());
    QVERIFY(!controle<QListWidget>(p, "lstDesEleves")->isVisible());
    tape(p, "txtNom", "lea");
    tape(p, "txtEcrisCode", "k9");
    QCOMPARE(inst.valeurs("a:elvactif.res"), (QStringList{"LEA", "k9", "0"}));
    QVERIFY(inst.existe("a:LEA.res"));
    QVERIFY(!inst.existe("LEA.res"));
    QVERIFY(!inst.existe("listelv.res"));
    QCOMPARE(inst.valeurs(cadre::fichierElvActif(QString())), (QStringList{"ANNE", "x", "0"}));
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
}

void TstIdentification::disquetteDeLeleve()
{
    Lanceur inst("a:", {"ANNE", "x", "0"});
    inst.insereDisquette();
    inst.ecrit("a:elvactif.res", "LEA\r\nk\x82\r\n1\r\n");
    QWidget *p = ouvreIdentification();
    QVERIFY(p);
    QVERIFY(!controle<QListWidget>(p, "lstDesEleves")->isVisible());
    QVERIFY(!controle<QGroupBox>(p, "fraCadreNom")->isVisible());
    QCOMPARE(controle<QLabel>(p, "lblBonjourMachin")->text(),
             QString("\nBonjour LEA. Tape ton code secret et appuie sur ENTREE. (ESC=Retour)"));
    tape(p, "txtEcrisCode2", "kx");
    QCOMPARE(inst.boites->vues.last().titre, "Code secret non valable");
    tape(p, "txtEcrisCode2", "ké");
    QCOMPARE(pagesVisibles(), QStringList{"depart3"});
    QCOMPARE(inst.valeurs("a:elvactif.res"), (QStringList{"LEA", cadre::depuis1252("k\x82"), "0"}));
}

QTEST_MAIN(TstIdentification)
#include "tst_identification.moc"
