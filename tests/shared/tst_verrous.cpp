// Line files shared by the machines of a classroom: lock files left by a
// crash, many writers at once on one folder, writers killed mid-save.
#include "fakes.h"
#include "fichierlignes.h"
#include "fichierlignes_dossier.h"
#include "fichierlignes_verrou.h"
#include "enregistrements.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace cadre;

#include "verrous_enfants.h"

class TstVerrous : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        QDir::setCurrent(m_ancien);
        verrou::definitAttenteMax(0);
        verrou::definitDelaiPerime(0);
    }
    void verrouPerime_data();
    void verrouPerime();
    void verrouOccupe_data();
    void verrouOccupe();
    void restesDUneSauvegardeTuee_data();
    void restesDUneSauvegardeTuee();
    void plusieursProcessus();
    void processusTues();
    void deuxMontages();
    void tenantTueSurUnMontage();

private:
    // The two mounts of one server folder made by scripts/banc-reseau.sh,
    // and the server folder itself; empty without the rig.
    QString m_a = qEnvironmentVariable("TREMPLIN_BANC_A");
    QString m_b = qEnvironmentVariable("TREMPLIN_BANC_B");
    QString m_serveur = qEnvironmentVariable("TREMPLIN_BANC_SERVEUR");
    QString m_ancien = QDir::currentPath();
};

void TstVerrous::verrouPerime_data()
{
    // A lock file left behind: what it is, and which file it blocks.
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("vide") << "vide" << "PAUL.res";
    QTest::newRow("vide sur temporaire") << "vide" << "temporaire";
    QTest::newRow("autre machine ancienne") << "autre" << "PAUL.res";
    QTest::newRow("processus mort") << "mort" << "PAUL.res";
    QTest::newRow("processus mort sur temporaire") << "mort" << "temporaire";
    QTest::newRow("dossier vide") << "dossier" << "PAUL.res";
    QTest::newRow("lien") << "lien" << "PAUL.res";
}

void TstVerrous::verrouPerime()
{
    // The next writer goes through within a second.
    // A lock is judged by how long the waiter sees it unchanged, never by
    // its file time: an old time alone (a clock ahead, a second-grained
    // network file system) does not make it stale.
    QFETCH(QString, sorte);
    QFETCH(QString, fichier);
    tests::Installation inst;
    verrou::definitDelaiPerime(400);
    inst.ecritValeurs("PAUL.res", {kMarqueSection, "BAHUTEX", "A"});
    const QString verrou = fichier + ".verrou";
    int auMoins = 0;
    if (sorte == "vide") {
        inst.ecrit(verrou, QByteArray());
        auMoins = verrou::kAgeVideMs;
    } else if (sorte == "autre") {
        inst.ecrit(verrou, "4242\nbahutex\nautre-poste\n");
        vieillit(verrou, 3600 * 1000);
        auMoins = 400;
    } else if (sorte == "lien") {
        QVERIFY(QFile::link("ailleurs", verrou));
    } else if (sorte == "mort") {
        QProcess p;
        p.setWorkingDirectory(inst.chemin());
        p.start(QCoreApplication::applicationFilePath(), {"--meurt", fichier});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFileInfo(verrou).size() > 0);
    } else {
        QVERIFY(QDir().mkdir(verrou));
    }
    QElapsedTimer t;
    t.start();
    QCOMPARE(SauveResult(QString(), "PAUL.res", "BAHUTEX", "B"), 0);
    QVERIFY2(t.elapsed() >= auMoins && t.elapsed() < auMoins + 1000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(litValeurs("PAUL.res").valeurs, (QStringList{kMarqueSection, "BAHUTEX", "B"}));
    QVERIFY(!QFileInfo(verrou).exists() && !QFileInfo(verrou).isSymLink());
    // Nothing is left beside the files but the files themselves.
    const QStringList reste = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(reste, (QStringList{"PAUL.res", "temporaire"}));
}

void TstVerrous::verrouOccupe_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("autre machine au travail") << "autre";
    QTest::newRow("dossier plein") << "dossier";
}

void TstVerrous::verrouOccupe()
{
    // A lock that is really held elsewhere, or that cannot be removed: the
    // write is refused after the wait, the file kept, and the refusal
    // told in French.
    QFETCH(QString, sorte);
    tests::Installation inst;
    verrou::definitAttenteMax(300);
    inst.ecritValeurs("PAUL.res", {kMarqueSection, "BAHUTEX", "A"});
    if (sorte == "autre") {
        inst.ecrit("PAUL.res.verrou", "4242\nbahutex\nautre-poste\n");
    } else {
        QVERIFY(QDir().mkpath("PAUL.res.verrou/dedans"));
    }
    QCOMPARE(SauveResult(QString(), "PAUL.res", "BAHUTEX", "B"), erreur::PermissionRefusee);
    QCOMPARE(litValeurs("PAUL.res").valeurs, (QStringList{kMarqueSection, "BAHUTEX", "A"}));
    QCOMPARE(texteErreurEcriture(erreur::PermissionRefusee),
             QString("Le fichier « PAUL.res » est occupé par un autre ordinateur."));
    QCOMPARE(ajoute("PAUL.res", {"x"}), erreur::PermissionRefusee);
}

void TstVerrous::restesDUneSauvegardeTuee_data()
{
    // A file beside the one written many times: only the hidden copies of
    // the suite's own form go; any name a person may give a file stays.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("voisin");
    QTest::addColumn<bool>("retire");
    QTest::newRow("sauvegarde .backup") << "ELEVE.res" << "ELEVE.res.backup" << false;
    QTest::newRow("sauvegarde .copie1") << "ELEVE.res" << "ELEVE.res.copie1" << false;
    QTest::newRow("sauvegarde de systeme.mza") << "systeme.mza" << "systeme.mza.backup" << false;
    QTest::newRow("six lettres apres le nom") << "ELEVE.res" << "ELEVE.res.AbCdEf" << false;
    QTest::newRow("cachee sans la marque") << "ELEVE.res" << ".ELEVE.res.AbCdEf" << false;
    QTest::newRow("copie d'un autre fichier") << "ELEVE.res" << ".LEA.res.tremplin-AbCd12" << false;
    QTest::newRow("sept signes") << "ELEVE.res" << ".ELEVE.res.tremplin-AbCd123" << false;
    QTest::newRow("copie d'une sauvegarde tuee") << "ELEVE.res" << ".ELEVE.res.tremplin-AbCd12" << true;
    QTest::newRow("copie de temporaire") << "ELEVE.res" << ".temporaire.tremplin-XyZ789" << true;
    QTest::newRow("nom a crochets") << "A[1].res" << ".A[1].res.tremplin-QwErTy" << true;
    QTest::newRow("copie de systeme.mza") << "systeme.mza" << ".systeme.mza.tremplin-0a1B2c" << true;
}

void TstVerrous::restesDUneSauvegardeTuee()
{
    QFETCH(QString, fichier);
    QFETCH(QString, voisin);
    QFETCH(bool, retire);
    tests::Installation inst;
    inst.ecritValeurs(fichier, {kMarqueSection, "BAHUTEX", "A"});
    inst.ecrit(voisin, "RESULT\r\nsauvegarde\r\n");
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(SauveResult(QString(), fichier, "BAHUTEX", QString::number(i)), 0);
        QCOMPARE(ajoute(fichier, {"x"}), 0);
        QCOMPARE(CorrSyst(fichier, 3, "y"), 0);
        QCOMPARE(ecritTout(fichier, {kMarqueSection, "BAHUTEX", "B"}), 0);
    }
    QCOMPARE(inst.existe(voisin), !retire);
    if (!retire)
        QCOMPARE(inst.lit(voisin), QByteArray("RESULT\r\nsauvegarde\r\n"));
    QCOMPARE(litValeurs(fichier).valeurs, (QStringList{kMarqueSection, "BAHUTEX", "B"}));
}

// The two load cases run apart, as a slow test of their own (see CMakeLists.txt).
static bool sansCharge()
{
    return qEnvironmentVariableIsSet("TREMPLIN_SANS_CHARGE");
}

void TstVerrous::plusieursProcessus()
{
    if (sansCharge())
        QSKIP("Essai de charge : shared_tst_verrous_charge.");
    // 8 machines each register 200 pupils and rewrite their own section
    // 100 times, in one folder, while 2 others keep reading: nothing is
    // refused, nothing lost, no read sees half a write.
    tests::Installation inst;
    course(this, QStringList(8, inst.chemin()), QStringList(2, inst.chemin()), inst.chemin());
}

void TstVerrous::processusTues()
{
    // A writer killed at any moment leaves each file old or new, never cut,
    // and the next writer goes through within a second.
    if (sansCharge())
        QSKIP("Essai de charge : shared_tst_verrous_charge.");
    const int executions = 60;
    tests::Installation inst;
    inst.ecritValeurs(kClasse, {kMarqueSection, programme(0), "debut"});
    int bloquesPlusDe100ms = 0;
    QElapsedTimer total;
    total.start();
    for (int run = 0; run < executions; ++run) {
        QProcess p;
        p.setWorkingDirectory(inst.chemin());
        p.start(QCoreApplication::applicationFilePath(), {"--sans-fin"});
        QVERIFY(p.waitForStarted());
        QVERIFY(p.waitForReadyRead(20000));
        // A moment among the writes.
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());

        const QStringList c = litValeurs(kClasse).valeurs;
        QCOMPARE(c.size(), 3);
        QCOMPARE(c.mid(0, 2), (QStringList{kMarqueSection, programme(0)}));
        QVERIFY2(c[2] == "debut" || c[2] == "apres" || QRegularExpression("^v\\d+$").match(c[2]).hasMatch(), qPrintable(c[2]));
        const QByteArray liste = inst.lit(kFichierListeElv);
        const QStringList l = decoupeValeurs(liste);
        // An append cut by the kill would leave a line or a pair unfinished.
        QVERIFY(liste.isEmpty() || liste.endsWith("\r\n"));
        QCOMPARE(l.size() % 2, 0);

        QElapsedTimer t;
        t.start();
        QCOMPARE(SauveResult(QString(), kClasse, programme(0), "apres"), 0);
        QCOMPARE(ajoute(kFichierListeElv, {"X", "codeX"}), 0);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        bloquesPlusDe100ms += t.elapsed() > 100;
        QCOMPARE(litValeurs(kClasse).valeurs.value(2), QString("apres"));
        // No copy of a killed save is left beside the files just written.
        const QStringList restes = QDir().entryList({".classe.res.tremplin-*", ".temporaire.tremplin-*"},
                                                    QDir::Files | QDir::Hidden);
        QVERIFY2(restes.isEmpty(), qPrintable(restes.join(' ')));
    }
    qInfo("%d exécutions tuées : %.1f s, écrivain suivant au-delà de 100 ms : %d fois", executions,
          total.elapsed() / 1000.0, bloquesPlusDe100ms);
}

void TstVerrous::deuxMontages()
{
    // Two machines, each its own network mount of the folder: 4 writers and
    // 2 readers through each.
    if (m_a.isEmpty() || m_b.isEmpty() || m_serveur.isEmpty())
        QSKIP("Sans les deux montages réseau du banc (scripts/banc-reseau.sh).");
    course(this, {m_a, m_b, m_a, m_b, m_a, m_b, m_a, m_b}, {m_a, m_b, m_a, m_b}, m_serveur);
}

void TstVerrous::tenantTueSurUnMontage()
{
    // A machine holds a lock through mount A: alive, it keeps it past the
    // stale delay; killed, a writer through mount B goes through once the
    // lock has stayed unchanged for that delay.
    if (m_a.isEmpty() || m_b.isEmpty())
        QSKIP("Sans les deux montages réseau du banc (scripts/banc-reseau.sh).");
    QVERIFY(QDir::setCurrent(m_a));
    QCOMPARE(ecritTout(kClasse, {kMarqueSection, programme(0), "debut"}), 0);
    QProcess p;
    p.setWorkingDirectory(m_a);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TREMPLIN_POSTE", "poste-a");
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {"--tient", kClasse});
    QVERIFY(p.waitForReadyRead(20000));
    QVERIFY(QDir::setCurrent(m_b));
    verrou::definitAttenteMax(verrou::kStaleAutreMs + 3000);
    QElapsedTimer t;
    t.start();
    QCOMPARE(SauveResult(QString(), kClasse, programme(0), "pendant"), erreur::PermissionRefusee);
    const double vivant = t.elapsed() / 1000.0;
    ::kill(pid_t(p.processId()), SIGKILL);
    QVERIFY(p.waitForFinished());
    verrou::definitAttenteMax(0);
    t.restart();
    QCOMPARE(SauveResult(QString(), kClasse, programme(0), "apres"), 0);
    QVERIFY2(t.elapsed() < verrou::kStaleAutreMs + 3000, qPrintable(QString::number(t.elapsed())));
    qInfo("tenant vivant : refusé après %.1f s ; tenant tué : écrivain de l'autre montage passé en %.1f s", vivant,
          t.elapsed() / 1000.0);
    QCOMPARE(litValeurs(kClasse).valeurs.value(2), QString("apres"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == "--ecrivain")
        return ecrivain(a[2].toInt(), a[3].toInt());
    if (a.size() == 3 && a[1] == "--lecteur")
        return lecteur(a[2].toInt());
    if (a.size() == 2 && a[1] == "--sans-fin")
        return sansFin();
    if (a.size() == 3 && a[1] == "--tient")
        return tientLeVerrou(a[2]);
    if (a.size() == 3 && a[1] == "--meurt")
        return meurtAvecLeVerrou(a[2]);
    TstVerrous t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_verrous.moc"
