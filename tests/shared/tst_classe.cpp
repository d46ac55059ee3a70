// The class folder: where it comes from, its layout on first start, the
// reading of files beside the executables, and program start.
#include "classe_message.h"
#include "fakes.h"
#include "fichierlignes.h"
#include "enregistrements.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace cadre;

namespace {
void ecrit(const QString &chemin, const QByteArray &contenu, bool executable = false)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// An installation of the programs: class files in "classe-modele" or at the
// top, plus a read-only picture.
void installe(const QString &dossier, bool modeleSepare)
{
    const QString modele = modeleSepare ? dossier + "/classe-modele" : dossier;
    for (const QString &nom : classe::fichiersDeClasse())
        ecrit(modele + "/" + nom, "installe " + nom.toLatin1() + "\r\n");
    ecrit(dossier + "/tiroir.bmp", "image");
}
} // namespace

class TstClasse : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_avant = QDir::currentPath();
        plateforme::reinitialise();
    }
    void cleanup()
    {
        QDir::setCurrent(m_avant);
        classe::definitDossierProgrammes({});
        qunsetenv("TREMPLIN_CLASSE");
        plateforme::reinitialise();
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QByteArray>("reglage"); // content of the setting file, "-" for no file
        QTest::addColumn<bool>("installationComplete");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("origine");
        const int env = int(classe::Origine::Environnement), regl = int(classe::Origine::Reglage),
                  inst = int(classe::Origine::Installation), util = int(classe::Origine::Utilisateur);
        QTest::newRow("environnement d'abord") << "/srv/classe-env" << QByteArray("/srv/classe-reglage\n") << true << "/srv/classe-env" << env;
        QTest::newRow("réglage système ensuite") << "" << QByteArray("  /srv/classe-reglage  \nignoré\n") << true << "/srv/classe-reglage" << regl;
        QTest::newRow("environnement relatif ignoré") << "classe" << QByteArray("/srv/classe-reglage\n") << false << "/srv/classe-reglage" << regl;
        QTest::newRow("ancienne installation") << "" << QByteArray("-") << true << "<programmes>" << inst;
        QTest::newRow("réglage vide") << "" << QByteArray("\n") << true << "<programmes>" << inst;
        QTest::newRow("dossier de l'utilisateur") << "" << QByteArray("-") << false << "<utilisateur>" << util;
        QTest::newRow("réglage relatif ignoré") << "" << QByteArray("classe\n") << false << "<utilisateur>" << util;
        QTest::newRow("réglage après ses commentaires") << "" << QByteArray("# Dossier de la classe\n\n  /srv/cm2\n/srv/autre\n") << false << "/srv/cm2" << regl;
        QTest::newRow("réglage tout en commentaires") << "" << QByteArray("# /srv/cm2\n#\n") << false << "<utilisateur>" << util;
    }
    void resolution()
    {
        QFETCH(QString, env);
        QFETCH(QByteArray, reglage);
        QFETCH(bool, installationComplete);
        QFETCH(QString, attendu);
        QFETCH(int, origine);
        QTemporaryDir t;
        classe::Sources s;
        s.environnement = env;
        s.fichierReglage = t.filePath("etc/tremplin/classe");
        if (reglage != "-")
            ecrit(s.fichierReglage, reglage);
        s.dossierProgrammes = t.filePath("opt");
        installe(s.dossierProgrammes, !installationComplete);
        s.dossierUtilisateur = t.filePath("home/.local/share/tremplin/classe");
        attendu.replace("<programmes>", s.dossierProgrammes).replace("<utilisateur>", s.dossierUtilisateur);
        const classe::Choix c = classe::resout(s);
        QCOMPARE(c.dossier, attendu);
        QCOMPARE(int(c.origine), origine);
    }

    // First start lays the folder out from the installed files; a later
    // start, or a folder laid out by hand, keeps every file as it is.
    void miseEnPlace()
    {
        QTemporaryDir t;
        const QString programmes = t.filePath("opt");
        installe(programmes, true);
        const QString modele = classe::dossierModele(programmes);
        QCOMPARE(modele, programmes + "/classe-modele");
        const QString dossier = t.filePath("partage/classe");
        QVERIFY(classe::prepare(dossier, modele));
        for (const QString &nom : classe::fichiersDeClasse())
            QCOMPARE(lit(dossier + "/" + nom), "installe " + nom.toLatin1() + "\r\n");
        QVERIFY(!QFileInfo::exists(dossier + "/tiroir.bmp"));

        ecrit(dossier + "/systeme.gen", "ENSEIGNANT\r\n");
        QVERIFY(QFile::remove(dossier + "/depart.fic"));
        QVERIFY(classe::prepare(dossier, modele));
        QCOMPARE(lit(dossier + "/systeme.gen"), QByteArray("ENSEIGNANT\r\n"));
        QVERIFY(!QFileInfo::exists(dossier + "/depart.fic"));
    }

    // The files of a new class get the mode of the files the programs
    // write (the folder's mask), not the installed copies' read-only,
    // world-readable one: a shared class stays closed to other accounts.
    void miseEnPlaceDroits()
    {
        QTemporaryDir t;
        installe(t.filePath("opt"), true);
        for (const QString &nom : classe::fichiersDeClasse())
            QFile(t.filePath("opt/classe-modele/" + nom)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const mode_t avant = ::umask(007);
        const bool ok = classe::prepare(t.filePath("classe"), t.filePath("opt/classe-modele"));
        ::umask(avant);
        QVERIFY(ok);
        const auto attendu = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
        for (const QString &nom : classe::fichiersDeClasse()) {
            const auto droits = QFile(t.filePath("classe/" + nom)).permissions()
                & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
            QCOMPARE(droits, attendu);
        }
    }

    // A layout cut short (no "systeme.gen" yet) is finished, without
    // replacing what was already written.
    void miseEnPlaceReprise()
    {
        QTemporaryDir t;
        installe(t.filePath("opt"), false);
        const QString dossier = t.filePath("classe");
        ecrit(dossier + "/elvactif.res", "PAUL\r\ncode\r\n0\r\n");
        QVERIFY(classe::prepare(dossier, t.filePath("opt")));
        QCOMPARE(lit(dossier + "/elvactif.res"), QByteArray("PAUL\r\ncode\r\n0\r\n"));
        QCOMPARE(lit(dossier + "/systeme.gen"), QByteArray("installe systeme.gen\r\n"));
    }

    void miseEnPlaceImpossible()
    {
        QTemporaryDir t;
        installe(t.filePath("opt"), true);
        ecrit(t.filePath("fichier"), "x");
        QString message;
        QVERIFY(!classe::prepare(t.filePath("fichier/classe"), t.filePath("opt/classe-modele"), &message));
        QVERIFY(message.contains(t.filePath("fichier/classe")));
    }

    // The start of a program on a new class folder named by the
    // environment: laid out, then made the current folder.
    void entreeNouvelleClasse()
    {
        QTemporaryDir t;
        installe(t.filePath("opt"), true);
        classe::definitDossierProgrammes(t.filePath("opt"));
        qputenv("TREMPLIN_CLASSE", t.filePath("classe").toUtf8());
        QVERIFY(classe::entreDansClasse());
        QCOMPARE(QDir::current().canonicalPath(), QDir(t.filePath("classe")).canonicalPath());
        QCOMPARE(litValeurs(kFichierSysteme).valeurs, QStringList{"installe systeme.gen"});
    }

    // The old layout: the executables' folder holds "systeme.gen"; it is
    // the class folder and nothing in it changes.
    void entreeAncienneInstallation()
    {
        if (QFileInfo::exists("/etc/tremplin/classe"))
            QSKIP("this machine has a system class folder setting");
        QTemporaryDir t;
        installe(t.filePath("installation"), false);
        const QStringList avant = QDir(t.filePath("installation")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        classe::definitDossierProgrammes(t.filePath("installation"));
        QVERIFY(classe::entreDansClasse());
        QCOMPARE(QDir::current().canonicalPath(), QDir(t.filePath("installation")).canonicalPath());
        QCOMPARE(QDir(t.filePath("installation")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), avant);
    }

    void entreeImpossible()
    {
        QTemporaryDir t;
        installe(t.filePath("opt"), true);
        ecrit(t.filePath("fichier"), "x");
        classe::definitDossierProgrammes(t.filePath("opt"));
        qputenv("TREMPLIN_CLASSE", t.filePath("fichier/classe").toUtf8());
        auto *boites = new tests::FausseBoite;
        plateforme::installe(boites);
        QVERIFY(!classe::entreDansClasse());
        QCOMPARE(boites->vues.size(), 1);
        QCOMPARE(boites->vues[0].titre, QStringLiteral("DOSSIER DE LA CLASSE"));
        QCOMPARE(QDir::currentPath(), m_avant);
    }

    // Read-only files are read beside the executables when the class folder
    // does not hold them; writes always go to the class folder.
    void lectureACoteDesProgrammes()
    {
        QTemporaryDir t;
        const QString programmes = t.filePath("opt");
        ecrit(programmes + "/themes.lxo", "A\r\nB\r\n");
        ecrit(programmes + "/double.txt", "programme\r\n");
        ecrit(t.filePath("classe/double.txt"), "classe\r\n");
        ecrit(programmes + "/disquette/eleve.res", "non\r\n");
        QVERIFY(QDir::setCurrent(t.filePath("classe")));
        classe::definitDossierProgrammes(programmes);
        lecteurs::definitDossierA(t.filePath("classe/disquette"));

        QCOMPARE(litValeurs("themes.lxo").valeurs, (QStringList{"A", "B"}));
        QCOMPARE(litValeurs("c:themes.lxo").valeurs, (QStringList{"A", "B"}));
        QVERIFY(existe("themes.lxo"));
        QCOMPARE(litValeurs("double.txt").valeurs, QStringList{"classe"});
        QCOMPARE(classe::cheminLecture("absent.txt"), QDir::current().filePath("absent.txt"));
        int err = -1;
        classe::cheminLecture("a:eleve.res", &err);
        QCOMPARE(err, int(erreur::DisqueNonPret));
        QVERIFY(!litValeurs("a:eleve.res").ok());

        QCOMPARE(ecritTout("themes.lxo", {"C"}), int(erreur::Aucune));
        QCOMPARE(lit(t.filePath("classe/themes.lxo")), QByteArray("C\r\n"));
        QCOMPARE(lit(programmes + "/themes.lxo"), QByteArray("A\r\nB\r\n"));
        lecteurs::definitDossierA({});
    }

    // The system layout of the package: executables in libexec/tremplin,
    // read-only files and the new class's files in share/tremplin. "X.exe"
    // still starts the executable beside the running one.
    void dispositionDuSysteme_data()
    {
        QTest::addColumn<QString>("programmes");
        QTest::addColumn<QString>("donnees");
        QTest::newRow("libexec") << "usr/libexec/tremplin" << "usr/share/tremplin";
        QTest::newRow("lib") << "usr/lib/tremplin" << "usr/share/tremplin";
        QTest::newRow("sans dossier de données") << "usr/libexec/tremplin" << "usr/libexec/tremplin";
        QTest::newRow("autre nom") << "opt/libexec/jeux" << "opt/libexec/jeux";
    }
    void dispositionDuSysteme()
    {
        QFETCH(QString, programmes);
        QFETCH(QString, donnees);
        QTemporaryDir t;
        programmes = t.filePath(programmes);
        donnees = t.filePath(donnees);
        installe(donnees, true);
        ecrit(programmes + "/essai", "#!/bin/sh\necho programmes > lance.txt\n", true);
        ecrit(t.filePath("usr/share/jeux/classe-modele/systeme.gen"), "autre\r\n");
        QCOMPARE(classe::dossierDonnees(programmes), donnees);
        QCOMPARE(classe::dossierModele(programmes), donnees + "/classe-modele");

        const QString dossier = t.filePath("classe");
        QVERIFY(classe::prepare(dossier, classe::dossierModele(programmes)));
        QCOMPARE(lit(dossier + "/systeme.gen"), QByteArray("installe systeme.gen\r\n"));
        QVERIFY(QDir::setCurrent(dossier));
        classe::definitDossierProgrammes(programmes);
        QCOMPARE(classe::cheminLecture("tiroir.bmp"), donnees + "/tiroir.bmp");
        QVERIFY(plateforme::programmes().demarre("essai.exe"));
        QTRY_COMPARE_WITH_TIMEOUT(lit(dossier + "/lance.txt"), QByteArray("programmes\n"), 10000);
    }

    // The machine's name: the environment first, then the system setting
    // (cloned PCs that share a host name), then the host name.
    void nomDuPoste_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QByteArray>("reglage"); // "-" for no file
        QTest::addColumn<QString>("attendu");
        QTest::newRow("environnement d'abord") << "Poste-3" << QByteArray("salle12\n") << "poste-3";
        QTest::newRow("réglage ensuite") << "" << QByteArray("# Nom de ce poste\n Salle B 7 \n") << "salle_b_7";
        QTest::newRow("réglage commenté") << "" << QByteArray("# Nom de ce poste\n#\n") << "vm";
        QTest::newRow("sans réglage") << "" << QByteArray("-") << "vm";
        QTest::newRow("environnement blanc") << "  " << QByteArray("salle12\n") << "salle12";
    }
    void nomDuPoste()
    {
        QFETCH(QString, env);
        QFETCH(QByteArray, reglage);
        QFETCH(QString, attendu);
        QTemporaryDir t;
        const QString fichier = t.filePath("etc/tremplin/poste");
        if (reglage != "-")
            ecrit(fichier, reglage);
        QCOMPARE(plateforme::nomPoste(env, fichier, QStringLiteral("VM")), attendu);
    }

    // "X.exe" starts the executable X beside the running program, in the
    // class folder, even when the class folder holds a file of that name.
    void demarrageACoteDuProgramme()
    {
        QTemporaryDir t;
        const QString programmes = t.filePath("opt");
        const QString dossier = t.filePath("classe");
        ecrit(programmes + "/essai", "#!/bin/sh\necho programmes > lance.txt\n", true);
        ecrit(dossier + "/essai", "#!/bin/sh\necho classe > lance.txt\n", true);
        QVERIFY(QDir::setCurrent(dossier));
        classe::definitDossierProgrammes(programmes);
        QVERIFY(plateforme::programmes().demarre("essai.exe"));
        QTRY_COMPARE_WITH_TIMEOUT(lit(dossier + "/lance.txt"), QByteArray("programmes\n"), 10000);
        QVERIFY(!plateforme::programmes().demarre("absent.exe"));
        QVERIFY(!plateforme::programmes().demarre("../classe/essai.exe"));
    }

    // Two machines reach one shared class folder by different paths (here
    // a symbolic link): the lock of a file is the same for both, so no
    // rewrite of one is lost under the other.
    void verrouParDeuxChemins()
    {
        QTemporaryDir t;
        const QString reel = t.filePath("partage/classe");
        const QString lien = t.filePath("montage");
        QVERIFY(QDir().mkpath(reel));
        QVERIFY(QFile::link(reel, lien));
        ecrit(reel + "/compteur.txt", "0\r\n");
        const int n = 40;
        QList<QProcess *> enfants;
        for (const QString &chemin : {reel, lien}) {
            auto *p = new QProcess(this);
            p->start(QCoreApplication::applicationFilePath(), {"--enfant", chemin, QString::number(n)});
            enfants.append(p);
        }
        for (QProcess *p : enfants) {
            QVERIFY(p->waitForFinished(240000));
            QCOMPARE(p->exitCode(), 0);
            delete p;
        }
        QCOMPARE(lit(reel + "/compteur.txt"), QByteArray::number(2 * n) + "\r\n");
    }

private:
    QString m_avant;
};

// "--enfant FOLDER N": adds 1 to the counter of FOLDER N times, each time
// reading and writing it back under its lock.
int enfant(const QString &dossier, int n)
{
    if (!QDir::setCurrent(dossier))
        return 2;
    for (int i = 0; i < n; ++i) {
        const int err = reecrit("compteur.txt", [](const QStringList &v) {
            return QStringList{QString::number(v.value(0).toInt() + 1)};
        });
        if (err)
            return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--enfant")
        return enfant(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TstClasse essai;
    return QTest::qExec(&essai, argc, argv);
}
#include "tst_classe.moc"
