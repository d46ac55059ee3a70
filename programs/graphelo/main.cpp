// The dictation program: texts to read, endings and homophones to choose,
// erased words to retype.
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
    QApplication::setFont(cadre::fontDesign(QStringLiteral("MS Sans Serif"), 8.25));
    graphelo::installeNavigation();
    graphelo::ouvrePage(graphelo::PageAccueil);
    return app.exec();
}
