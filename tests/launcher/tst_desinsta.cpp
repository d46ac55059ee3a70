// The uninstall page, run in a temporary installation folder.
#include "accueil.h"
#include "classe.h"
#include "desinsta.h"
#include "etat.h"
#include "fakes.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace lanceur;
using cadre::Bouton;

namespace {
// Files a full uninstall must remove, and that rienDEfface requires to be present.
// dossierQuiNEstPasUneInstallation deletes "systeme.gen" to make the folder stop counting as an
// installation.
const QStringList kFichiers = {"systeme.gen", "elvactif.res", "listelv.res", "ANA.res", "tremplin", "temporaire"};

// An installation folder with its files, a subfolder, a hidden file, and
// links to a file and a folder outside it; the uninstall page open over the
// welcome page.
struct Montage {
    // Its folder is the current folder: the relative paths used with QDir, QFile and QFileInfo
    // below name the same files that inst writes and checks.
    tests::Installation inst;
    // A folder outside the installation. It holds garde.txt and is the target of both links;
    // verifieGardes requires it to survive.
    QTemporaryDir dehors;
    // A QPointer goes null if the page's actions destroy the welcome page. The destructor's delete
    // then acts on null and does nothing.
    QPointer<Depart1> accueil;
    Desinsta *page;

    Montage()
    {
        // Fresh shared state, then the teacher code "MAITRE". The uninstall code derived from it
        // is "MAITREMAITRE", as codeDesinstallation("AB") gives "ABAB".
        reinitialiseEtat();
        etat().CodEns = "MAITRE";
        for (const QString &f : kFichiers)
            inst.ecrit(f, "x\r\n");
        QDir().mkdir("disquette");
        // A file in a subfolder, which verifieGardes requires to be kept.
        inst.ecrit("disquette/ANA.res", "r\r\n");
        inst.ecrit(".cache", "h");
        QDir().mkpath("postes/salle-1");
        // An active-pupil file under postes; desinstallation expects the whole postes folder to be
        // gone.
        inst.ecrit("postes/salle-1/elvactif.res", "ANA\r\n1\r\n");
        QFile(dehors.filePath("garde.txt")).open(QIODevice::WriteOnly);
        // "lien" points to a file and "lienDossier" to a folder, both in dehors. The uninstall
        // must remove "lien" itself while keeping its target and "lienDossier".
        QFile::link(dehors.filePath("garde.txt"), "lien");
        QFile::link(dehors.path(), "lienDossier");
        // The programs live in the folder itself, as in ./installation.
        cadre::classe::definitDossierProgrammes(QDir::currentPath());
        accueil = new Depart1;
        accueil->show();
        // Opens the uninstall page over the shown welcome page. Every test works on this page.
        page = ouvreDesinsta(accueil);
    }
    ~Montage()
    {
        delete accueil.data();
        // Clears the programs folder so the next test does not inherit it.
        cadre::classe::definitDossierProgrammes(QString());
    }

    template<typename T = QWidget>
    T *w(const char *nom) const { return page->findChild<T *>(QString::fromLatin1(nom)); }
    // Opens the code frame, answering Yes to the first question.
    void lance()
    {
        w<QPushButton>("cmdDesInstal")->click();
    }
    void valide(const QString &code)
    {
        // The check runs on Return, not on the text change.
        w<QLineEdit>("txtCodeDesInstal")->setText(code);
        QTest::keyClick(w<QLineEdit>("txtCodeDesInstal"), Qt::Key_Return);
    }
    QStringList titres() const
    {
        QStringList t;
        for (const auto &v : inst.boites->vues)
            t << v.titre;
        return t;
    }
    // True only if every file of kFichiers, the link "lien" and the machine's active-pupil file
    // are all still there.
    bool rienDEfface() const
    {
        for (const QString &f : kFichiers)
            if (!inst.existe(f))
                return false;
        return QFileInfo("lien").isSymLink() && inst.existe("postes/salle-1/elvactif.res");
    }
    // What must survive even a complete uninstall.
    void verifieGardes() const
    {
        QVERIFY(inst.existe("disquette/ANA.res"));
        QVERIFY(inst.existe(".cache"));
        QVERIFY(QFileInfo(dehors.filePath("garde.txt")).isFile());
        QVERIFY(QFileInfo("lienDossier").isSymLink());
    }
};
} // namespace

class TstDesinsta : public QObject {
    Q_OBJECT
private slots:
    void premiereQuestion();
    void mauvaisCode();
    void codeTailleEtNonALaDerniereQuestion();
    void desinstallation();
    void fichierQuiResiste();
    void codeSuitLeCodeEnseignant();
    void dossierQuiNEstPasUneInstallation();
    void installationParPaquet();
    void retour();
};

void TstDesinsta::premiereQuestion()
{
    Montage m;
    QCOMPARE(m.page->windowTitle(), QString("Désinstallation"));
    QCOMPARE(m.w<QPushButton>("cmdDesInstal")->text(), QString("Pour lancer la désinstallation, cliquez ici."));
    QCOMPARE(m.w<QGroupBox>("fraDesInstal")->title(),
             QString("Tapez le code spécial de désinstallation (fourni avec la documentation du logiciel)"));
    // The code box starts holding a single space; codeSuitLeCodeEnseignant relies on it.
    QCOMPARE(m.w<QLineEdit>("txtCodeDesInstal")->text(), QString(" "));
    // A queued Non refuses the first question, so the code frame stays hidden. The second lance,
    // with no answer queued, shows it.
    m.inst.boites->reponses << Bouton::Non;
    m.lance();
    QCOMPARE(m.inst.boites->vues.size(), 1);
    QCOMPARE(m.inst.boites->vues.at(0).titre, QString("DESINSTALLATION DES LOGICIELS SORBEL"));
    QCOMPARE(m.inst.boites->vues.at(0).texte,
             QString("Cela signifie que tous les logiciels Sorbel vont être effacés du disque dur. "
                     "Souhaitez-vous vraiment effacer ces logiciels ?"));
    QVERIFY(!m.w("fraDesInstal")->isVisible());
    m.lance();
    QVERIFY(m.w("fraDesInstal")->isVisible());
    // Its caption shows whole on a 640 x 480 screen.
    auto *fra = m.w<QGroupBox>("fraDesInstal");
    QVERIFY(fra->fontMetrics().horizontalAdvance(fra->title()) < fra->width());
    // Cancelling hides the frame again.
    m.w<QPushButton>("cmdAnnuleDesInstal")->click();
    QVERIFY(!m.w("fraDesInstal")->isVisible());
}

void TstDesinsta::mauvaisCode()
{
    Montage m;
    m.lance();
    // The surrounding spaces are trimmed in the box, but lowercase does not match "MAITREMAITRE".
    // The teacher code alone, "MAITRE", is refused as well.
    m.valide(" maitremaitre ");
    QCOMPARE(m.titres().last(), QString("MAUVAIS CODE"));
    QCOMPARE(m.inst.boites->vues.last().texte, QString());
    QCOMPARE(m.w<QLineEdit>("txtCodeDesInstal")->text(), QString("maitremaitre"));
    m.valide("MAITRE");
    QCOMPARE(m.titres(), (QStringList{"DESINSTALLATION DES LOGICIELS SORBEL", "MAUVAIS CODE", "MAUVAIS CODE"}));
    QVERIFY(m.w("fraDesInstal")->isVisible());
    QVERIFY(m.rienDEfface());
}

void TstDesinsta::codeTailleEtNonALaDerniereQuestion()
{
    Montage m;
    m.lance();
    // Answers No to the last question only. The code is accepted after trimming, the question
    // defaults to No, and nothing is erased.
    m.inst.boites->reponses << Bouton::Non;
    m.valide("   MAITREMAITRE  ");
    QCOMPARE(m.w<QLineEdit>("txtCodeDesInstal")->text(), QString("MAITREMAITRE"));
    QCOMPARE(m.titres().last(), QString("LE LOGICIEL VA S'ARRETER"));
    QCOMPARE(m.inst.boites->vues.last().texte,
             QString("Il est encore temps de renoncer à effacer les fichiers du répertoire ")
                 + QDir::toNativeSeparators(QDir::currentPath()) + ". Voulez-vous vraiment les effacer ?");
    QCOMPARE(m.inst.boites->vues.last().boutons, cadre::Boutons::OuiNonDefautNon);
    QVERIFY(m.rienDEfface());
    m.verifieGardes();
    QVERIFY(m.w("fraDesInstal")->isVisible());
    QCOMPARE(m.inst.demarreur->fins, 0);
    // Enter may be pressed again.
    QTest::keyClick(m.w<QLineEdit>("txtCodeDesInstal"), Qt::Key_Return);
    QCOMPARE(m.inst.demarreur->fins, 1);
}

void TstDesinsta::desinstallation()
{
    Montage m;
    const QString dossier = QDir::currentPath();
    m.lance();
    m.valide("MAITREMAITRE");
    // The order of the boxes: first question, last question, erasing notice, the untitled warning
    // about leftovers, and the closing thanks.
    QCOMPARE(m.titres(), (QStringList{"DESINSTALLATION DES LOGICIELS SORBEL", "LE LOGICIEL VA S'ARRETER",
                                      "LOGICIELS EN COURS D'EFFACEMENT", "", "Tremplin"}));
    const auto &v = m.inst.boites->vues;
    QCOMPARE(v.at(2).texte, QString("Les dés sont jetés..."));
    QCOMPARE(v.at(3).texte, QString("Certains fichiers ainsi que l'icône ont pu échapper à l'effacement."
                                    "S'ils vous gênent, effacez-les <à la main>."));
    QCOMPARE(v.at(4).texte, QString("Merci d'avoir étudié les logiciels SORBEL."));
    // The current folder is unchanged after the wipe.
    QCOMPARE(QDir::currentPath(), dossier);
    for (const QString &f : kFichiers)
        QVERIFY2(!m.inst.existe(f), qPrintable(f));
    // The link is gone, its target stays.
    QVERIFY(!QFileInfo("lien").isSymLink());
    m.verifieGardes();
    // The machines' active pupils go with their folder.
    QVERIFY(!QFileInfo::exists("postes"));
    QCOMPARE(m.inst.demarreur->fins, 1);
    // The welcome page is either destroyed, which nulls the QPointer, or hidden.
    QVERIFY(!m.accueil || !m.accueil->isVisible());
}

void TstDesinsta::fichierQuiResiste()
{
    Montage m;
    // Captures the real eraser by value, so the wrapper can still call it for every other path.
    const auto reel = m.page->effaceur;
    m.page->effaceur = [reel](const QString &chemin) {
        // A nonzero result for "tremplin" adds the FICHIER NON EFFACE box between the erasing
        // notice and the untitled box. Erasing goes on for the other files.
        return QFileInfo(chemin).fileName() == "tremplin" ? 75 : reel(chemin);
    };
    m.lance();
    m.valide("MAITREMAITRE");
    QCOMPARE(m.titres(), (QStringList{"DESINSTALLATION DES LOGICIELS SORBEL", "LE LOGICIEL VA S'ARRETER",
                                      "LOGICIELS EN COURS D'EFFACEMENT", "FICHIER NON EFFACE", "", "Tremplin"}));
    QCOMPARE(m.inst.boites->vues.at(3).texte, QString("Impossible d'effacer tremplin"));
    QVERIFY(m.inst.existe("tremplin"));
    QVERIFY(!m.inst.existe("systeme.gen"));
    QVERIFY(!m.inst.existe("temporaire"));
    QCOMPARE(m.inst.demarreur->fins, 1);
}

void TstDesinsta::codeSuitLeCodeEnseignant()
{
    QCOMPARE(codeDesinstallation("AB"), QString("ABAB"));
    Montage m;
    // An empty teacher code makes the expected uninstall code empty. The initial single space,
    // once trimmed, then matches.
    etat().CodEns = "";
    m.lance();
    // Answers No to the last question, so reaching it erases nothing.
    m.inst.boites->reponses << Bouton::Non;
    // The box still holds its initial space.
    QTest::keyClick(m.w<QLineEdit>("txtCodeDesInstal"), Qt::Key_Return);
    QCOMPARE(m.titres().last(), QString("LE LOGICIEL VA S'ARRETER"));
    QVERIFY(m.rienDEfface());
}

// Only a folder holding the suite's settings is ever wiped.
void TstDesinsta::dossierQuiNEstPasUneInstallation()
{
    Montage m;
    // Without the settings file, the code leads to ERREUR. The frame closes, tremplin stays, and
    // the page stays open without ending.
    QFile::remove("systeme.gen");
    m.lance();
    m.valide("MAITREMAITRE");
    QCOMPARE(m.titres().last(), QString("ERREUR"));
    QCOMPARE(m.inst.boites->vues.last().texte, QString("Une erreur s'est produite. Cliquez sur OK reprendre la main."));
    QVERIFY(!m.w("fraDesInstal")->isVisible());
    QVERIFY(m.inst.existe("tremplin"));
    QVERIFY(m.page->isVisible());
    QCOMPARE(m.inst.demarreur->fins, 0);
}

// Programs installed by a package: the page says how to remove them and
// never wipes the class folder.
void TstDesinsta::installationParPaquet()
{
    Montage m;
    QTemporaryDir programmes;
    // Points the programs to a folder other than the class folder. The first click then only shows
    // the removal instructions naming that path, and the code frame never opens.
    cadre::classe::definitDossierProgrammes(programmes.path());
    m.lance();
    QCOMPARE(m.titres(), QStringList{"DESINSTALLATION DES LOGICIELS SORBEL"});
    const QString texte = m.inst.boites->vues.last().texte;
    QVERIFY(texte.contains(QString("« apt remove tremplin »")));
    QVERIFY(texte.contains(programmes.path()));
    QVERIFY(!m.w("fraDesInstal")->isVisible());
    QVERIFY(m.rienDEfface());
    QCOMPARE(m.inst.demarreur->fins, 0);
}

void TstDesinsta::retour()
{
    Montage m;
    QPointer<Desinsta> p(m.page);
    m.w<QPushButton>("cmdRetour")->click();
    // Polls until the page is destroyed, since the click alone may not destroy it at once.
    QTRY_VERIFY(p.isNull());
    QVERIFY(m.accueil->isVisible());
    QVERIFY(m.rienDEfface());
}

QTEST_MAIN(TstDesinsta)
#include "tst_desinsta.moc"
