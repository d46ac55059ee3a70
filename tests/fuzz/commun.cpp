/*
 * Gives every fuzz target one working folder, holding copies of the data files and a "disquette"
 * folder for the floppy drive. prepare sets this up once per process and must run before ecrit,
 * because ecrit resolves names through cadre::lecteurs::chemin. A property that fails stops the
 * whole process through echec.
 */
#include "commun.h"

#include "lecteurs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void prepare()
{
    static QTemporaryDir *dossier = nullptr;
    // Later calls return at once. The folder is never deleted, so it stays current for the whole
    // run.
    if (dossier)
        return;
    static int argc = 1;
    static char nom[] = "fuzz";
    static char *argv[] = {nom, nullptr};
    // An application created earlier, such as a target's QGuiApplication, is kept.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    dossier = new QTemporaryDir;
    QDir::setCurrent(dossier->path());
    // Every data file of the sixteen programs' sections, as installed.
    const QDir donnees(QStringLiteral(TREMPLIN_DONNEES_FUZZ));
    for (const QString &f : donnees.entryList(QDir::Files))
        QFile::copy(donnees.filePath(f), f);
    QDir().mkdir(QStringLiteral("disquette"));
    cadre::lecteurs::definitDossierA(QDir::current().absoluteFilePath(QStringLiteral("disquette")));
}

void ecrit(const QString &nom, const QByteArray &octets)
{
    QFile f(cadre::lecteurs::chemin(nom));
    // Truncating keeps a shorter input from leaving bytes of the previous one behind.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        echec("écriture du fichier d'essai");
}

void echec(const char *quoi)
{
    std::fprintf(stderr, "Propriété non tenue : %s\n", quoi);
    // abort makes the fuzzer record the input as a crash.
    std::abort();
}
}
