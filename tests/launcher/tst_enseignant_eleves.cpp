// The teacher's pupil tools on the welcome page: codes list, deletion list,
// reset of all results, and the code and reset of one pupil's floppy.
#include "accueil.h"
#include "etat.h"
#include "fakes.h"
#include "gestioneleves.h"
#include "zoneenseignant.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace lanceur;
using cadre::Bouton;
using cadre::Boutons;

namespace {
// Entries that a list shows whole.
int rangsVisibles(const char *nom, QWidget *page)
{
    auto *l = page->findChild<QListWidget *>(QString::fromLatin1(nom));
    return l->viewport()->height() / l->sizeHintForRow(0);
}

// An unlocked teacher zone on a loaded welcome page.
struct Zone {
    tests::Installation inst;
    Depart1 *page = nullptr;

    explicit Zone(const QString &lecteur = "c:")
    {
        reinitialiseEtat();
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", lecteur, "0", "0"});
        inst.ecritValeurs("elvactif.res", {"BOB", "b", "0"});
        page = new Depart1;
        page->charge();
        page->show();
        for (const QString &nom : itemsEnseignantHD() + itemsEnseignantD())
            page->item(nom)->setEnabled(true);
    }
    ~Zone() { delete page; }
    template<typename T = QWidget>
    T *w(const char *nom) const { return page->findChild<T *>(QString::fromLatin1(nom)); }
    void declenche(const char *nom) { page->item(QString::fromLatin1(nom))->trigger(); }
    QStringList entrees(const char *liste) const
    {
        QStringList r;
        auto *l = w<QListWidget>(liste);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    void ecritEleves(const QStringList &noms)
    {
        QStringList v;
        for (const QString &n : noms) {
            v << n << "c" + n.toLower();
            inst.ecritValeurs(n + ".res", {"RESULT£", "BAHUTEX", "A"});
        }
        inst.ecritValeurs("listelv.res", v);
    }
    void doubleClic(int i)
    {
        auto *l = w<QListWidget>("lstListElv");
        emit l->itemDoubleClicked(l->item(i));
    }
    tests::BoiteVue derniere() const { return inst.boites->vues.last(); }
};
} // namespace

class TstEnseignantEleves : public QObject {
    Q_OBJECT
private slots:
    void listeDesCodes();
    void listeDesCodesVideOuAbsente();
    void suppressionMarqueAnnuleEnregistre();
    void suppressionListeVide();
    void suppressionListeLongueA800x600();
    void suppressionNEffaceQueLesEleves();
    void remiseAZero_data();
    void remiseAZero();
    void remiseAZeroSansListe();
    void effacementRefuseSignale();
    void codeDisquette_data();
    void codeDisquette();
    void razDisquette_data();
    void razDisquette();
};

void TstEnseignantEleves::listeDesCodes()
{
    Zone z;
    QStringList v;
    for (int i = 1; i <= 25; ++i)
        v << QString("ELEVE%1").arg(i) << QString("c%1").arg(i);
    z.inst.ecritValeurs("listelv.res", v);
    // A code written with a DOS accent (130 is "é" there).
    z.inst.ecrit("listelv.res", z.inst.lit("listelv.res") + "ZO\r\nf\x82" "e\r\n");
    z.declenche("mnuLireCodSHD");
    auto *liste = z.w<QListWidget>("lstLireCodSHD");
    auto *tete = z.w<QLabel>("lblEnTete");
    QVERIFY(liste->isVisible());
    QVERIFY(tete->isVisible());
    QCOMPARE(tete->text(), QString("NOM       et codes"));
    const QStringList e = z.entrees("lstLireCodSHD");
    QCOMPARE(e.size(), 26);
    QCOMPARE(e.first(), QString("ELEVE1 --> c1"));
    QCOMPARE(e.at(24), QString("ELEVE25 --> c25"));
    QCOMPARE(e.last(), QString("ZO --> fée"));
    // 35 characters across (a character cell is 8 pixels wide), 20 entries
    // down at least, the rest by scrolling.
    QCOMPARE(liste->width(), 35 * 8);
    QCOMPARE(tete->width(), 35 * 8);
    QVERIFY(liste->height() >= 20 * 16);
    QVERIFY(rangsVisibles("lstLireCodSHD", z.page) >= 20);
    QVERIFY(rangsVisibles("lstLireCodSHD", z.page) < 26);
    // A click in the list hides it with its heading.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!liste->isVisible());
    QVERIFY(!tete->isVisible());
    // Opening the hard-disk menu hides the lists too.
    z.declenche("mnuLireCodSHD");
    QVERIFY(liste->isVisible());
    emit z.page->menuResHD()->aboutToShow();
    QVERIFY(!liste->isVisible());
    QVERIFY(!tete->isVisible());
}

void TstEnseignantEleves::listeDesCodesVideOuAbsente()
{
    Zone z;
    z.declenche("mnuLireCodSHD");
    QCOMPARE(z.derniere().titre, QString("PAS D'ELEVE"));
    QCOMPARE(z.derniere().texte, QString("Aucun élève ne s'est encore inscrit."));
    QVERIFY(!z.w("lblEnTete")->isVisible());
    z.ecritEleves({});
    z.declenche("mnuLireCodSHD");
    QVERIFY(z.w("lblEnTete")->isVisible());
    QCOMPARE(z.w<QLabel>("lblEnTete")->text(), QString(" La liste des élèves est vide."));
    QVERIFY(!z.w("lstLireCodSHD")->isVisible());
    z.ecritEleves({"ANA", "LEO"});
    z.declenche("mnuLireCodSHD");
    QVERIFY(rangsVisibles("lstLireCodSHD", z.page) >= 2);
    QCOMPARE(z.w<QListWidget>("lstLireCodSHD")->verticalScrollBar()->maximum(), 0);
}

void TstEnseignantEleves::suppressionMarqueAnnuleEnregistre()
{
    Zone z;
    z.ecritEleves({"ANA", "BOB", "CLEO", "DAN"});
    z.inst.ecrit("notes.txt", "garde\r\n");
    z.inst.ecritValeurs("AUTRE.res", {"RESULT£"});
    z.declenche("mnuEffElvHD");
    QCOMPARE(z.w<QLabel>("lblEnTete")->text(), QString("Cliquez 2 fois sur le nom à supprimer."));
    QVERIFY(z.w("lstListElv")->isVisible());
    QVERIFY(z.w("fraEffElv")->isVisible());
    QCOMPARE(z.w("lstListElv")->x(), 0);
    QCOMPARE(z.w("lstListElv")->width(), 23 * 8);
    QVERIFY(rangsVisibles("lstListElv", z.page) >= 4);
    QCOMPARE(z.w<QPushButton>("cmdSuppElv")->text(), QString("Enregistrer les   suppressions"));
    QCOMPARE(z.w<QPushButton>("cmdAnnulSupp")->text(), QString(" Annuler les suppressions"));

    z.doubleClic(1);
    z.doubleClic(2);
    z.doubleClic(2);
    QCOMPARE(z.entrees("lstListElv"), (QStringList{"ANA", "", "", "DAN"}));
    z.w<QPushButton>("cmdAnnulSupp")->click();
    QCOMPARE(z.entrees("lstListElv"), (QStringList{"ANA", "BOB", "CLEO", "DAN"}));
    QVERIFY(z.inst.existe("BOB.res"));

    z.doubleClic(2);
    z.w<QPushButton>("cmdSuppElv")->click();
    QCOMPARE(z.inst.lit("listelv.res"), QByteArray("ANA\r\ncana\r\nBOB\r\ncbob\r\nDAN\r\ncdan\r\n"));
    QVERIFY(!z.inst.existe("CLEO.res"));
    for (const char *f : {"ANA.res", "BOB.res", "DAN.res", "AUTRE.res", "notes.txt", "elvactif.res"})
        QVERIFY2(z.inst.existe(f), f);
    QVERIFY(!z.w("lstListElv")->isVisible());
    QVERIFY(!z.w("lblEnTete")->isVisible());
    QVERIFY(!z.w("fraEffElv")->isVisible());
    QVERIFY(z.inst.boites->vues.isEmpty());
}

void TstEnseignantEleves::suppressionListeVide()
{
    Zone z;
    // Emptied while the list of an earlier opening was on show.
    z.ecritEleves({"ANA"});
    z.declenche("mnuEffElvHD");
    z.ecritEleves({});
    z.declenche("mnuEffElvHD");
    QCOMPARE(z.w<QLabel>("lblEnTete")->text(), QString("La liste des élèves est vide."));
    QVERIFY(z.w("lblEnTete")->isVisible());
    QVERIFY(!z.w("lstListElv")->isVisible());
    QVERIFY(!z.w("fraEffElv")->isVisible());
}

// On a larger screen the list grows with the page's vertical factor but
// stops at the buttons' frame, which stays usable.
void TstEnseignantEleves::suppressionListeLongueA800x600()
{
    Zone z;
    z.inst.ecran->taille = QSize(800, 600);
    z.page->charge();
    QStringList noms;
    for (int i = 1; i <= 25; ++i)
        noms << QString("ELEVE%1").arg(i);
    z.ecritEleves(noms);
    z.declenche("mnuEffElvHD");
    auto *liste = z.w<QListWidget>("lstListElv");
    QVERIFY(rangsVisibles("lstListElv", z.page) >= 20);
    QVERIFY(liste->geometry().bottom() < z.w("fraEffElv")->geometry().top());
}

// The list file may have changed, or hold names that are not pupils'
// names: no other file is ever deleted.
void TstEnseignantEleves::suppressionNEffaceQueLesEleves()
{
    tests::Installation inst;
    QDir().mkdir("sous");
    inst.ecrit("sous/X.res", "x");
    inst.ecrit("listelv.res", "ANA\r\na\r\nsous/X\r\nb\r\nlistelv\r\nc\r\nDAN\r\nd\r\n");
    for (const char *f : {"ANA.res", "DAN.res"})
        inst.ecrit(f, "r");
    // Marks for every entry; DAN's place now holds another name.
    QCOMPARE(enregistreSuppressions({"ANA", "sous/X", "listelv", "ZOE", ""}, {true, true, true, true}), 0);
    QCOMPARE(inst.lit("listelv.res"), QByteArray("DAN\r\nd\r\n"));
    QVERIFY(!inst.existe("ANA.res"));
    QVERIFY(inst.existe("sous/X.res"));
    QVERIFY(inst.existe("listelv.res"));
    QVERIFY(inst.existe("DAN.res"));
}

void TstEnseignantEleves::remiseAZero_data()
{
    QTest::addColumn<QList<Bouton>>("reponses");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<bool>("efface");
    const QString q1 = "Remise à zéro de tous les résultats ";
    const QString q2 = "ATTENTION - ATTENTION - ATTENTION - ATTENTION";
    QTest::newRow("non") << QList<Bouton>{Bouton::Non} << QStringList{q1} << false;
    QTest::newRow("oui puis non") << QList<Bouton>{Bouton::Oui, Bouton::Non} << QStringList{q1, q2} << false;
    QTest::newRow("oui oui") << QList<Bouton>{Bouton::Oui, Bouton::Oui} << QStringList{q1, q2, "Et voilà..."} << true;
}

void TstEnseignantEleves::remiseAZero()
{
    QFETCH(QList<Bouton>, reponses);
    QFETCH(QStringList, titres);
    QFETCH(bool, efface);
    Zone z;
    z.ecritEleves({"ANA", "BOB"});
    z.inst.ecritValeurs("COPAIN.res", {"RESULT£"});
    z.inst.ecritValeurs("disquette.res", {"x"});
    const QByteArray liste = z.inst.lit("listelv.res");
    z.inst.boites->reponses.append(reponses);
    z.declenche("mnuRazHD");
    QStringList vus;
    for (const auto &v : z.inst.boites->vues)
        vus << v.titre;
    QCOMPARE(vus, titres);
    QCOMPARE(z.inst.boites->vues.first().texte, QString("Confirmez-vous cet effacement général?"));
    if (titres.size() > 1)
        QCOMPARE(z.inst.boites->vues.at(1).texte, QString("Etes-vous bien sûr de tout vouloir effacer?"));
    QCOMPARE(z.inst.existe("ANA.res"), !efface);
    QCOMPARE(z.inst.existe("BOB.res"), !efface);
    QCOMPARE(z.inst.lit("listelv.res"), efface ? QByteArray() : liste);
    QVERIFY(z.inst.existe("listelv.res"));
    if (efface)
        QCOMPARE(z.derniere().texte, QString("Tout est effacé."));
    for (const char *f : {"COPAIN.res", "disquette.res", "elvactif.res", "systeme.gen"})
        QVERIFY2(z.inst.existe(f), f);
}

void TstEnseignantEleves::remiseAZeroSansListe()
{
    Zone z;
    z.inst.ecritValeurs("ANA.res", {"RESULT£"});
    z.declenche("mnuRazHD");
    QCOMPARE(z.inst.boites->vues.size(), 1);
    QCOMPARE(z.derniere().titre, QString("PAS D'ELEVE"));
    QVERIFY(z.inst.existe("ANA.res"));
    QVERIFY(!z.inst.existe("listelv.res"));
}

// A results file that cannot be deleted (here a folder in its place): the
// teacher is told, and no success is shown.
void TstEnseignantEleves::effacementRefuseSignale()
{
    {
        Zone z;
        z.ecritEleves({"ANA", "BOB"});
        QFile::remove("BOB.res");
        QDir().mkdir("BOB.res");
        z.declenche("mnuEffElvHD");
        z.doubleClic(1);
        z.w<QPushButton>("cmdSuppElv")->click();
        QCOMPARE(z.derniere().titre, QString("SUPPRESSION INCOMPLETE"));
        QCOMPARE(z.derniere().texte, QString("Les suppressions n'ont pas pu être toutes enregistrées."));
        QVERIFY(z.w("lstListElv")->isVisible());
        QCOMPARE(z.inst.lit("listelv.res"), QByteArray("ANA\r\ncana\r\n"));
        QVERIFY(z.inst.existe("ANA.res"));
    }
    Zone z;
    z.ecritEleves({"ANA", "BOB"});
    QFile::remove("BOB.res");
    QDir().mkdir("BOB.res");
    z.inst.boites->reponses << Bouton::Oui << Bouton::Oui;
    z.declenche("mnuRazHD");
    QCOMPARE(z.inst.boites->vues.size(), 3);
    QCOMPARE(z.derniere().titre, QString("Remise à zéro de tous les résultats "));
    QCOMPARE(z.derniere().texte, QString("Certains résultats n'ont pas pu être effacés."));
    QVERIFY(!z.inst.existe("ANA.res"));
    QCOMPARE(z.inst.lit("listelv.res"), QByteArray());
}

void TstEnseignantEleves::codeDisquette_data()
{
    QTest::addColumn<bool>("disquette");
    QTest::addColumn<QByteArray>("elvactif");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QString>("texte");
    const QString absente = "DISQUETTE ABSENTE OU NON FORMATEE";
    QTest::newRow("pas de disquette") << false << QByteArray() << QStringList{absente, absente}
                                      << "Insérez une disquette et cliquez sur OK.";
    QTest::newRow("disquette sans fichier") << true << QByteArray() << QStringList{"PAS DE RESULTATS"}
                                            << "Il n'y a aucun résultat sur cette disquette.";
    QTest::newRow("fichier vide") << true << QByteArray("") << QStringList{} << "";
    QTest::newRow("code accentue") << true << QByteArray("PAUL\r\nr\x88ve\r\n0\r\n")
                                   << QStringList{"Code secret de PAUL"} << "rêve";
}

void TstEnseignantEleves::codeDisquette()
{
    QFETCH(bool, disquette);
    QFETCH(QByteArray, elvactif);
    QFETCH(QStringList, titres);
    QFETCH(QString, texte);
    Zone z("a:");
    if (disquette)
        z.inst.insereDisquette();
    if (!elvactif.isNull())
        z.inst.ecrit("a:elvactif.res", elvactif);
    // Without a floppy: OK tries again, Cancel stops.
    z.inst.boites->reponses << Bouton::OK << Bouton::Annuler;
    z.declenche("mnuLireCodSElv");
    QStringList vus;
    for (const auto &v : z.inst.boites->vues)
        vus << v.titre;
    QCOMPARE(vus, titres);
    if (!titres.isEmpty())
        QCOMPARE(z.derniere().texte, texte);
}

void TstEnseignantEleves::razDisquette_data()
{
    QTest::addColumn<bool>("disquette");
    QTest::addColumn<bool>("resultats");
    QTest::addColumn<Bouton>("reponse");
    QTest::addColumn<QString>("dernierTexte");
    QTest::addColumn<bool>("elvactifReste");
    QTest::newRow("pas de disquette") << false << false << Bouton::Annuler
                                      << "Placez une disquette et cliquez sur OK." << false;
    QTest::newRow("non") << true << true << Bouton::Non << "Voulez-vous vraiment effacer les résultats de PAUL?"
                         << true;
    QTest::newRow("sans fichier de resultats")
        << true << false << Bouton::Oui << "Il n'y avait aucun fichier de résultats sur cette disquette." << true;
    QTest::newRow("oui") << true << true << Bouton::Oui << "Les résultats de PAUL sont effacés." << false;
}

void TstEnseignantEleves::razDisquette()
{
    QFETCH(bool, disquette);
    QFETCH(bool, resultats);
    QFETCH(Bouton, reponse);
    QFETCH(QString, dernierTexte);
    QFETCH(bool, elvactifReste);
    Zone z("a:");
    z.inst.ecritValeurs("PAUL.res", {"RESULT£", "BAHUTEX", "copie du disque dur"});
    if (disquette) {
        z.inst.insereDisquette();
        z.inst.ecritValeurs("a:elvactif.res", {"PAUL", "p", "0"});
        z.inst.ecritValeurs("a:AMI.res", {"RESULT£"});
        if (resultats)
            z.inst.ecritValeurs("a:PAUL.res", {"RESULT£", "BAHUTEX", "A"});
    }
    z.inst.boites->reponses << reponse;
    z.declenche("mnuRazD");
    QCOMPARE(z.derniere().texte, dernierTexte);
    if (reponse == Bouton::Oui && resultats) {
        QCOMPARE(z.derniere().titre, QString("EFFACEMENT TERMINE."));
        QVERIFY(!z.inst.existe("a:PAUL.res"));
    }
    if (disquette) {
        QCOMPARE(z.inst.existe("a:elvactif.res"), elvactifReste);
        QCOMPARE(z.inst.existe("a:PAUL.res"), resultats && reponse != Bouton::Oui);
        QVERIFY(z.inst.existe("a:AMI.res"));
    }
    QVERIFY(z.inst.existe("PAUL.res"));
}

QTEST_MAIN(TstEnseignantEleves)
#include "tst_enseignant_eleves.moc"
