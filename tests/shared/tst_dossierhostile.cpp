// A class folder that every pupil account may write in: links planted in
// the place of the files the suite writes, names that lead out of the
// folder, files of megabytes. Nothing is written outside the folder, the
// refusal is told in French, and nothing hangs.
#include "fakes.h"
#include "coquille.h"
#include "fichierlignes.h"
#include "enregistrements.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using namespace cadre;

namespace {
using Ecriture = std::function<int()>;

// Every file under `dossier` with its content, links as their target.
QMap<QString, QByteArray> etat(const QString &dossier)
{
    QMap<QString, QByteArray> e;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        QFile f(fi.filePath());
        e.insert(fi.filePath(), fi.isSymLink() ? fi.symLinkTarget().toUtf8()
                                : fi.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                            : QByteArray("<dossier>"));
    }
    return e;
}

QMap<QString, Ecriture> ecritures()
{
    const QString res = QStringLiteral("ELEVE.res");
    return {
        {"CorrSyst", [] { return CorrSyst("systeme.prx", 0, "9"); }},
        {"ecritTout", [] { return ecritTout("systeme.mza", {"LEXO", "3"}); }},
        {"SauveResult", [res] { return SauveResult(QString(), res, "BAHUTEX", "B"); }},
        {"ajouteSection", [res] { return ajouteSection(res, "LEXO", "A"); }},
        {"SauveEA", [] { return SauveEA(QString(), "PAUL", "c", "0"); }},
        {"inscription", [] { return ajoute(kFichierListeElv, {"PAUL", "c"}); }},
        {"dehors", [] { return ecritTout("../dehors/ELEVE.res", {"x"}); }},
        {"dehors c:", [] { return creeVide("c:../dehors/ELEVE.res"); }},
        {"dehors efface", [] { return efface("../dehors/cible"); }},
        {"absolu", [] { return ecritTout(QDir::current().absoluteFilePath("../dehors/ELEVE.res"), {"x"}); }},
        {"copie disquette", [res] { return SauveResult("a:", "a:" + res, "BAHUTEX", "B"); }},
    };
}
} // namespace

class TstDossierHostile : public QObject {
    Q_OBJECT
private slots:
    void rienHorsDuDossier_data();
    void rienHorsDuDossier();
    void fichiersDeMegaoctets_data();
    void fichiersDeMegaoctets();
    void nomLuDansUnFichier_data();
    void nomLuDansUnFichier();
    void tubeAuLieuDUnFichier();
};

void TstDossierHostile::rienHorsDuDossier_data()
{
    // What a pupil account planted in the folder, and the write it meets.
    QTest::addColumn<QString>("lien");   // a link to a file outside, in that place
    QTest::addColumn<QString>("ecriture");
    QTest::addColumn<QString>("message");
    const QString lienSymb = QStringLiteral("lien symbolique");
    const QString hors = QStringLiteral("mène hors du dossier de la classe");
    QTest::newRow("systeme.prx") << "systeme.prx" << "CorrSyst" << lienSymb;
    QTest::newRow("systeme.mza") << "systeme.mza" << "ecritTout" << lienSymb;
    QTest::newRow("fichier de resultats") << "ELEVE.res" << "SauveResult" << lienSymb;
    QTest::newRow("fichier de resultats, section") << "ELEVE.res" << "ajouteSection" << lienSymb;
    QTest::newRow("temporaire") << "temporaire" << "SauveResult" << lienSymb;
    QTest::newRow("temporaire, CorrSyst") << "temporaire" << "CorrSyst" << lienSymb;
    QTest::newRow("elvactif.res du poste") << "postes/poste1/elvactif.res" << "SauveEA" << lienSymb;
    QTest::newRow("dossier postes") << "postes" << "SauveEA" << QString();
    QTest::newRow("listelv.res") << "listelv.res" << "inscription" << lienSymb;
    QTest::newRow("verrou") << "listelv.res.verrou" << "inscription" << QString();
    QTest::newRow("copie cachee") << ".listelv.res.tremplin-AbCd12" << "inscription" << QString();
    QTest::newRow("dossier copies-disquettes") << "copies-disquettes" << "copie disquette" << hors;
    QTest::newRow("nom ../dehors") << "" << "dehors" << hors;
    QTest::newRow("nom c:../dehors") << "" << "dehors c:" << hors;
    QTest::newRow("effacement ../dehors") << "" << "dehors efface" << hors;
    QTest::newRow("chemin absolu") << "" << "absolu" << hors;
}

void TstDossierHostile::rienHorsDuDossier()
{
    QFETCH(QString, lien);
    QFETCH(QString, ecriture);
    QFETCH(QString, message);
    tests::Installation inst;
    plateforme::definitNomPoste("poste1");
    // The installation's folder is the parent: the class folder and a
    // folder outside it, whose every file is watched.
    QVERIFY(QDir().mkpath("classe/postes/poste1") && QDir().mkpath("dehors/postes/poste1"));
    const QString dehors = QDir(inst.chemin()).filePath("dehors");
    for (const QString &f : QStringList{"cible", "postes/poste1/elvactif.res"})
        inst.ecrit("dehors/" + f, "SECRET\r\n");
    QVERIFY(QDir::setCurrent("classe"));
    inst.insereDisquette();
    for (const QString &f : QStringList{"systeme.prx", "systeme.mza", "ELEVE.res", "listelv.res", "a:ELEVE.res"})
        inst.ecritValeurs(f, {kMarqueSection, "BAHUTEX", "A"});
    if (!lien.isEmpty()) {
        const bool dossier = !lien.contains('.');
        QVERIFY(dossier ? QDir(lien).removeRecursively() : (!QFile::exists(lien) || QFile::remove(lien)));
        QVERIFY(QFile::link(dossier ? dehors : dehors + "/cible", lien));
    }
    const QMap<QString, QByteArray> avant = etat(dehors);

    QElapsedTimer t;
    t.start();
    const int err = ecritures().value(ecriture)();
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(etat(dehors), avant);
    if (!message.isEmpty()) {
        QCOMPARE(err, erreur::AccesRefuse);
        QVERIFY2(texteErreurEcriture(err).contains(message), qPrintable(texteErreurEcriture(err)));
    }
    // A link in the place of a lock or of a copy is no lock: it goes and
    // the write is made in the folder.
    if (lien.endsWith(".verrou") || lien.contains("tremplin-")) {
        QCOMPARE(err, 0);
        QVERIFY(!QFileInfo(lien).isSymLink());
    }
    plateforme::definitNomPoste(QString());
}

void TstDossierHostile::fichiersDeMegaoctets_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("erreur");
    QTest::newRow("une ligne de 10 Mo") << QByteArray(10 * 1024 * 1024, 'A') << int(erreur::FichierTropGrand);
    QTest::newRow("une ligne de 1 Mo") << "1\r\n" + QByteArray(1024 * 1024, '7') + "\r\n" << int(erreur::FichierTropGrand);
    QTest::newRow("guillemet jamais ferme") << "\"" + QByteArray(200 * 1024, 'x') << int(erreur::FichierTropGrand);
    QTest::newRow("beaucoup de lignes courtes") << QByteArray(100000, '\n') << 0;
}

void TstDossierHostile::fichiersDeMegaoctets()
{
    // Every settings file: refused at once, with its reason in French; the
    // appends and rewrites do not make it grow.
    QFETCH(QByteArray, contenu);
    QFETCH(int, erreur);
    tests::Installation inst;
    for (const QString &f : QStringList{"operatio.prx", "systeme.prx", "systeme.mza", "systeme.gen", "ELEVE.res"})
        inst.ecrit(f, contenu);
    QElapsedTimer t;
    t.start();
    for (const QString &f : QStringList{"operatio.prx", "systeme.prx", "systeme.mza", "systeme.gen", "ELEVE.res"}) {
        QCOMPARE(litValeurs(f).erreur, erreur);
        LecteurValeurs r(f);
        QCOMPARE(r.erreur(), erreur);
        QCOMPARE(litLignes(f).erreur, erreur);
        if (erreur) {
            QVERIFY(texteErreurEcriture(erreur).contains("trop long"));
            QCOMPARE(CorrSyst(f, 0, "x"), erreur);
            QCOMPARE(ajoute(f, {"x"}), erreur);
            QCOMPARE(inst.lit(f), contenu);
        }
    }
    QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
}

void TstDossierHostile::nomLuDansUnFichier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("dehors");
    QTest::newRow("../dehors/ELEVE") << "../dehors/ELEVE" << true;
    QTest::newRow("chemin absolu") << "/tmp/ELEVE" << true;
    QTest::newRow("sous-dossier") << "postes/ELEVE" << false;
}

void TstDossierHostile::nomLuDansUnFichier()
{
    // A pupil name read back from the active-pupil file is checked as a
    // typed one before it becomes a file name: the exercise program knows
    // no pupil (and says so at its go button), and its results file, were
    // it asked for, is refused.
    QFETCH(QString, nom);
    QFETCH(bool, dehors);
    QVERIFY(!refusNomEleve(nom).isEmpty());
    tests::Installation inst;
    plateforme::definitNomPoste("poste1");
    QVERIFY(QDir().mkpath("classe/postes/poste1") && QDir().mkpath("dehors"));
    QVERIFY(QDir::setCurrent("classe"));
    inst.ecritValeurs("postes/poste1/elvactif.res", {nom, "c", "0"});
    const QMap<QString, QByteArray> avant = etat(QDir(inst.chemin()).filePath("dehors"));
    QCOMPARE(coquille::litEleveActif(), 0);
    QCOMPARE(coquille::etat().nomEleve, QString());
    coquille::etat().nomEleve = nom;
    if (dehors)
        QCOMPARE(coquille::chercheOuCreeResultat(), int(erreur::AccesRefuse));
    QCOMPARE(etat(QDir(inst.chemin()).filePath("dehors")), avant);
    QVERIFY(!QFileInfo::exists("/tmp/ELEVE.res"));
    coquille::etat() = {};
    plateforme::definitNomPoste(QString());
}

void TstDossierHostile::tubeAuLieuDUnFichier()
{
    // A named pipe where a settings file is read, or a file is replaced:
    // no read waits for a writer that never comes.
    tests::Installation inst;
    for (const char *f : {"operatio.prx", "ELEVE.res"})
        QCOMPARE(::mkfifo(f, 0666), 0);
    QElapsedTimer t;
    t.start();
    QCOMPARE(litValeurs("operatio.prx").erreur, int(erreur::AccesRefuse));
    QCOMPARE(ecritTout("ELEVE.res", {kMarqueSection, "BAHUTEX", "A"}), 0);
    QCOMPARE(litValeurs("ELEVE.res").valeurs, (QStringList{kMarqueSection, "BAHUTEX", "A"}));
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
}

QTEST_GUILESS_MAIN(TstDossierHostile)
#include "tst_dossierhostile.moc"
