// What the workshop shows of a theme being written: every problem of it,
// each tied to its field (the title or one of the eight step boxes), and
// the picture of a step's page as the pupil will see it.
#pragma once

#include "themesource.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

namespace lexo::mesure {
class Pages;
}

namespace lanceur::atelier {

struct Problemes {
    QStringList titre;              // beside the title field
    QStringList etapes[kEtapes];    // beside each step's box
    bool lisible = false;           // the program's reader accepts the theme
    lexo::Theme theme;              // the theme read (when lisible)
    int nombre() const;
};

class Verificateur {
public:
    Verificateur();
    ~Verificateur();
    // The checks of the build (lexo_verification), the title of the list
    // and the measure of each text in its control on the pupil's pages.
    Problemes verifie(const SourceTheme &s) const;

private:
    std::unique_ptr<lexo::mesure::Pages> m_pages;
};

// Step `etape` (0..7) of the theme as the pupil's page shows it when it
// opens, at the size of the screen. The program's state is left as it was.
QPixmap apercu(const lexo::Theme &t, const QString &titre, int etape);
}
