// tremplin-resultats: the results report of the launcher's results window
// on the standard output, or the results as a CSV table. A console program
// linked with Qt Core alone, so that it starts at once; a PDF (--pdf) is
// left to tremplin-resultats-pdf beside it, which draws with Qt's fonts, and
// the class pictures (--classe) to tremplin-resultats-classe.

#include "classe.h"
#include "commande.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include <vector>
#ifdef Q_OS_WIN
#include <QProcess>
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Hands the whole command over to `nom` (tremplin-resultats-pdf or
// tremplin-resultats-classe), which then answers in this process's place
// (its output, its exit code).
int passeA(const QString &nom, const QStringList &args)
{
    const QString programme = QDir(cadre::classe::dossierProgrammes()).filePath(nom);
#ifdef Q_OS_WIN
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programme + QStringLiteral(".exe"), args);
    if (p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit)
        return p.exitCode();
#else
    const QByteArray chemin = QFile::encodeName(programme);
    std::vector<QByteArray> octets;
    octets.push_back(chemin);
    for (const QString &a : args)
        octets.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &o : octets)
        argv.push_back(o.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(chemin.constData(), argv.data());
#endif
    outil::erreur(QStringLiteral("Impossible de lancer « %1 », qui dessine les fichiers.").arg(QDir::toNativeSeparators(programme)));
    return outil::ErreurFichier;
}
}

int main(int argc, char **argv)
{
    // Only the tool's own messages reach the terminal.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            outil::erreur(m);
    });
    QCoreApplication app(argc, argv);
#ifdef Q_OS_WIN
    // The report's own CR LF, unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QStringList args = app.arguments();
    args.removeFirst();
    // Only the drawing programs start Qt's graphical part.
    if (outil::demandeClasse(args))
        return passeA(QStringLiteral("tremplin-resultats-classe"), args);
    if (outil::demandePdf(args))
        return passeA(QStringLiteral("tremplin-resultats-pdf"), args);
    return outil::execute(args, [](const QString &, const QString &) {
        // Never reached: --pdf is handed over above.
        return int(outil::ErreurFichier);
    });
}
