// Start-up shared by the exercise programs: the application, Qt's French
// texts, the fonts, the class folder, then the program's navigation and
// its welcome page.
#pragma once

#include "classe_message.h"
#include "coquille.h"
#include "echelle.h"
#include "focusvisible.h"
#include "traductions.h"

#include <QApplication>

namespace cadre {
inline int demarreProgramme(int argc, char *argv[], void (*installeNavigation)(), int pageAccueil)
{
    QApplication app(argc, argv);
    chargeTraductionsQt();
    // The program ends when the pupil leaves it (quit menu or end-of-work
    // frame), not when pages are swapped.
    QApplication::setQuitOnLastWindowClosed(false);
    installeSubstitutionsPolices();
    installeFocusVisible();
    // Work in the class folder (laid out on first start).
    if (!classe::entreDansClasse())
        return 1;
    // Controls without a font of their own use the usual dialog font.
    QApplication::setFont(fontDesign(QStringLiteral("MS Sans Serif"), 8.25));
    installeNavigation();
    coquille::ouvrePage(pageAccueil);
    return app.exec();
}
}
