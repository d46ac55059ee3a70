// tremplin-resultats-classe: tremplin-resultats for --classe, started by it
// with the same arguments. Draws the class pictures (class grid, dictation
// error map, speed map) with Qt Gui on the offscreen platform: no widget,
// no screen needed.

#include "commande.h"
#include "dessinsclasse.h"
#include "plateforme_noyau.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace {

using namespace resultats::classe;

bool ecritSvg(const QString &fichier, const VueClasse &v, const Options &o)
{
    const double hauteur = hauteurSuite(v, kLargeurPage);
    QSvgGenerator svg;
    svg.setFileName(fichier);
    svg.setTitle(QStringLiteral("Vue de la classe"));
    svg.setSize(QSize(int(kLargeurPage), int(std::ceil(hauteur))));
    svg.setViewBox(QRectF(0, 0, kLargeurPage, hauteur));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    dessineSuite(p, v, o, kLargeurPage);
    return p.end();
}

int ecritClasse(const QString &fichier, int jours)
{
    const VueClasse v = construit();
    for (const resultats::Avis &a : v.avis)
        outil::erreur(a.titre + QStringLiteral(" : ") + a.texte);
    const Options o{cadre::plateforme::horloge().aujourdhui(), jours};
    const QString ext = QFileInfo(fichier).suffix().toLower();
    const bool ok = outil::remplaceFichier(fichier, [&](const QString &provisoire) {
        if (ext == QLatin1String("pdf"))
            return ecritPdf(provisoire, v, o);
        if (ext == QLatin1String("svg"))
            return ecritSvg(provisoire, v, o);
        return image(v, o).save(provisoire, "PNG");
    });
    if (!ok) {
        outil::erreur(QStringLiteral("Impossible d'écrire « %1 ».").arg(fichier));
        return outil::ErreurFichier;
    }
    outil::erreur(QStringLiteral("Vue de la classe écrite dans « %1 » (%2 élève(s), %3 page(s)).")
                      .arg(fichier)
                      .arg(v.eleves.size())
                      .arg(pages(v).size()));
    // Whatever could be read is drawn; a missing file is said, as for --csv.
    return v.erreur ? outil::DonneesAbsentes : outil::Reussite;
}
}

int main(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            outil::erreur(m);
    });
    // The pictures need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    outil::definitEcrivainClasse(ecritClasse);
    return outil::execute(args, [](const QString &, const QString &) {
        outil::erreur(QStringLiteral("Le PDF du rapport est écrit par tremplin-resultats-pdf."));
        return int(outil::ErreurFichier);
    });
}
