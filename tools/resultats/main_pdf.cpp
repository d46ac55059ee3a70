// tremplin-resultats-pdf: tremplin-resultats for --pdf, started by it with
// the same arguments. The PDF is drawn with Qt's fonts, so this program
// runs a graphical application (offscreen when there is no display).

#include "commande.h"
#include "echelle.h"
#include "impression.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int ecritPdf(const QString &fichier, const QString &texte)
{
    int pages = 0;
    const bool ok = outil::remplaceFichier(fichier, [&](const QString &provisoire) {
        resultats::ImprimantePdf pdf(provisoire);
        const bool ecrit = resultats::envoieTexte(texte, pdf, [] { return false; });
        pages = pdf.pages();
        return ecrit;
    });
    if (!ok) {
        outil::erreur(QStringLiteral("Impossible d'écrire le PDF « %1 ».").arg(fichier));
        return outil::ErreurFichier;
    }
    outil::erreur(QStringLiteral("Rapport écrit dans « %1 » (%2 page(s)).").arg(fichier).arg(pages));
    return outil::Reussite;
}
}

int main(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            outil::erreur(m);
    });
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // A terminal without a display: the PDF needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    cadre::installeSubstitutionsPolices();
    QStringList args = app.arguments();
    args.removeFirst();
    return outil::execute(args, ecritPdf);
}
