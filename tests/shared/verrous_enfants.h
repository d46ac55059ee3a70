// The child processes of tst_verrous (writers, readers, writers killed or
// holding a lock) and the race of many writers and readers on one folder,
// reached by one path or by several mounts of it.
#pragma once

#include "fichierlignes.h"
#include "fichierlignes_dossier.h"
#include "fichierlignes_verrou.h"
#include "enregistrements.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace cadre;

namespace {

const QString kClasse = QStringLiteral("classe.res");

QString programme(int id) { return QStringLiteral("P%1").arg(id); }

// Sets a file's modification time `ms` milliseconds back.
void vieillit(const QString &chemin, int ms)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addMSecs(-ms), QFileDevice::FileModificationTime));
}

// --- Work of the child processes -----------------------------------------

// 2 appends of a pupil to the list for each rewrite of its own section of
// the shared results file, `n` rewrites in all.
int ecrivain(int id, int n)
{
    // A refusal says which write failed and why, for the rig's log.
    const auto refus = [id](const char *quoi, int k, int err) {
        std::fprintf(stderr, "écrivain %d : %s %d : erreur %d (%s)\n", id, quoi, k, err,
                     qPrintable(texteErreurEcriture(err)));
        return quoi[0] == 'i' ? 2 : 3;
    };
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 2; ++j) {
            const QString nom = QStringLiteral("E%1-%2").arg(id).arg(2 * k + j);
            if (const int err = ajoute(kFichierListeElv, {nom, QStringLiteral("code") + nom}))
                return refus("inscription", 2 * k + j, err);
        }
        if (const int err = SauveResult(QString(), kClasse, programme(id), QStringLiteral("v%1").arg(k)))
            return refus("réécriture", k, err);
    }
    return 0;
}

// Reads both files until the file "fin" appears; any read that is not a
// whole file (a pair cut, a line cut, a section missing) fails.
int lecteur(int ecrivains)
{
    int lectures = 0;
    const auto echec = [&lectures](int code, const QByteArray &detail) {
        std::fprintf(stderr, "lecteur : lecture %d : échec %d (%s)\n", lectures, code, detail.constData());
        return code;
    };
    while (!QFile::exists(QStringLiteral("fin"))) {
        // Read as every reader of the suite reads.
        QByteArray brut;
        const int err = litContenu(kFichierListeElv, brut);
        if (err)
            return echec(9, "erreur " + QByteArray::number(err));
        if (!brut.isEmpty() && !brut.endsWith("\r\n"))
            return echec(4, "fin " + brut.right(20).toPercentEncoding());
        const QStringList l = decoupeValeurs(brut);
        if (l.size() % 2 != 0)
            return echec(5, QByteArray::number(l.size()) + " valeurs");
        for (int i = 0; i < l.size(); i += 2)
            if (l[i + 1] != QStringLiteral("code") + l[i])
                return echec(6, (l[i] + " " + l[i + 1]).toUtf8());
        const Lecture c = litValeurs(kClasse);
        if (!c.ok() || c.valeurs.size() != 3 * ecrivains)
            return echec(7, "erreur " + QByteArray::number(c.erreur) + ", " + QByteArray::number(c.valeurs.size()) + " valeurs");
        ++lectures;
    }
    return lectures > 0 ? 0 : 8;
}

// Rewrites and appends without end, until killed.
int sansFin()
{
    std::fputs("pret\n", stdout);
    std::fflush(stdout);
    for (int k = 0;; ++k) {
        SauveResult(QString(), kClasse, programme(0), QStringLiteral("v%1").arg(k));
        ajoute(kFichierListeElv, {QStringLiteral("E%1").arg(k), QStringLiteral("codeE%1").arg(k)});
        CorrSyst(kClasse, 2, QStringLiteral("v%1").arg(k));
    }
}

// Takes the lock of `fichier` (a name of the current folder) and dies
// holding it.
int meurtAvecLeVerrou(const QString &fichier)
{
    const dossier::Cible c = dossier::ouvre(fichier);
    auto *v = new verrou::Verrou(c.dossier, c.nom);
    if (!v->ok())
        return 2;
    std::_Exit(0);
}

QProcess *lance(QObject *parent, const QString &dossier, const QStringList &args)
{
    auto *p = new QProcess(parent);
    p->setWorkingDirectory(dossier);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}
// Takes the lock of `fichier` and holds it, alive, until killed.
int tientLeVerrou(const QString &fichier)
{
    const dossier::Cible c = dossier::ouvre(fichier);
    verrou::Verrou v(c.dossier, c.nom);
    if (!v.ok())
        return 2;
    std::fputs("pret\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// One writer in each folder of `ecrivains` (each registers 200 pupils and
// rewrites its own section 100 times), one reader in each folder of
// `lecteurs`; all name one folder, which the checks read through the path
// `verification`. Checks that nothing was refused, lost or read
// half-written, and that the folder holds nothing else than the files.
void course(QObject *parent, const QStringList &ecrivains, const QStringList &lecteurs, const QString &verification)
{
    const int n = int(ecrivains.size());
    const int reecritures = 100;
    const QDir premier(verification);
    QStringList sections;
    for (int id = 0; id < n; ++id)
        sections << kMarqueSection << programme(id) << "debut";
    QVERIFY(QDir::setCurrent(premier.path()));
    QCOMPARE(ecritTout(kClasse, sections), 0);
    QCOMPARE(creeVide(kFichierListeElv), 0);
    QFile::remove("fin");

    QElapsedTimer t;
    t.start();
    QList<QProcess *> lus, enfants;
    for (const QString &d : lecteurs)
        lus << lance(parent, d, {"--lecteur", QString::number(n)});
    for (int id = 0; id < n; ++id)
        enfants << lance(parent, ecrivains[id], {"--ecrivain", QString::number(id), QString::number(reecritures)});
    int refus = 0;
    for (QProcess *p : enfants) {
        QVERIFY(p->waitForFinished(600000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        refus += p->exitCode() != 0;
    }
    QCOMPARE(ecritTout("fin", {}), 0);
    int demiLectures = 0;
    for (QProcess *p : lus) {
        QVERIFY(p->waitForFinished(120000));
        demiLectures += p->exitCode() != 0;
    }
    qInfo("%d processus x %d inscriptions et %d réécritures, %d lecteurs : %.1f s", n, 2 * reecritures,
          reecritures, int(lecteurs.size()), t.elapsed() / 1000.0);
    qDeleteAll(enfants + lus);
    QCOMPARE(refus, 0);

    // Every registration, once, each process's in its order.
    const QStringList l = litValeurs(kFichierListeElv).valeurs;
    QCOMPARE(l.size(), 2 * n * 2 * reecritures);
    QList<int> suivant(n, 0);
    for (int i = 0; i < l.size(); i += 2) {
        const QStringList parts = l[i].mid(1).split('-');
        const int id = parts.value(0).toInt();
        QCOMPARE(parts.value(1).toInt(), suivant[id]++);
        QCOMPARE(l[i + 1], "code" + l[i]);
    }
    // Each section holds its last rewrite.
    QStringList attendu;
    for (int id = 0; id < n; ++id)
        attendu << kMarqueSection << programme(id) << QStringLiteral("v%1").arg(reecritures - 1);
    QCOMPARE(litValeurs(kClasse).valeurs, attendu);
    QCOMPARE(demiLectures, 0);
    const QStringList fichiers{kClasse, "fin", kFichierListeElv, "temporaire"};
    const auto restesDuDossier = [&premier, &fichiers] {
        QStringList r = premier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &f : fichiers)
            r.removeOne(f);
        return r;
    };
    // A FUSE client (sshfs) hides a file replaced or removed while open
    // there (".fuse_hidden...") and removes it when the file is closed, a
    // moment after the process closed it: a second is left for that.
    QStringList restes = restesDuDossier();
    for (int i = 0; i < 20 && !restes.isEmpty(); ++i) {
        QThread::msleep(100);
        restes = restesDuDossier();
    }
    if (qEnvironmentVariableIsSet("TREMPLIN_BANC_FUSE"))
        qInfo("fichiers cachés du client sshfs : %d", int(restes.filter(QRegularExpression("^\\.fuse_hidden")).size()));
    QVERIFY2(restes.isEmpty(), qPrintable(QString("%1 restes : %2").arg(restes.size()).arg(restes.mid(0, 12).join(' '))));
}
} // namespace

