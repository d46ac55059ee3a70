// The drawer game: a mental-arithmetic game on a cabinet of 24 drawers.
#include "classe.h"
#include "echelle.h"
#include "navigation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when the pupil leaves it (quit menu or end-of-work
    // frame), not when pages are swapped.
    QApplication::setQuitOnLastWindowClosed(false);
    cadre::installeSubstitutionsPolices();
    // Work in the class folder (laid out on first start).
    if (!cadre::classe::entreDansClasse())
        return 1;
    // Controls without a font of their own use the usual dialog font.
    QApplication::setFont(cadre::fontDesign(QStringLiteral("MS Sans Serif"), 8.25));
    bahutex::installeNavigation();
    bahutex::ouvrePage(bahutex::PageAccueil);
    return app.exec();
}
