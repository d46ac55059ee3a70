// Draws the picture of the drill's operation grid, "grille.pxg" (a BMP
// picture of 641 x 89 pixels: 9615 x 1335 twips). Usage:
// images-prestix [output folder]
#include "grille.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QString chemin = dossier.filePath(QStringLiteral("grille.pxg"));
    if (!prestix::dessineGrille().save(chemin, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        return 1;
    }
    std::printf("%s\n", qPrintable(chemin));
    return 0;
}
