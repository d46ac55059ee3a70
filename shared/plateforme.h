// The few services of the machine that the pages use: message boxes,
// starting another program, the clock, random draws, the screen size, the
// printer and the French voice that reads texts aloud. Each sits behind a small interface; the programs install
// the real ones at start, tests install their own fakes. Those that need no
// graphical application (program start, clock, random draws, the machine's
// name) are declared in plateforme_noyau.h, defined in the library noyau;
// the others here, defined in cadre.
#pragma once

#include "plateforme_noyau.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRectF;
class QWidget;

namespace cadre {

// Buttons of a message box, as the pupil reads them.
enum class Bouton { OK, Annuler, Oui, Non };

// Which buttons a box shows.
// OuiNonDefautNon: Oui and Non, Non answering the Enter key (a question
// whose Oui loses data).
enum class Boutons { OK, OKAnnuler, OuiNon, OuiNonDefautNon };

class Boite {
public:
    virtual ~Boite() = default;
    // Shows a modal box and returns the button pressed.
    virtual Bouton montre(const QString &texte, const QString &titre, Boutons boutons) = 0;
    // The system beep.
    virtual void bip() {}
};

class Ecran {
public:
    virtual ~Ecran() = default;
    // Screen size in pixels; the twip size is 15 twips per pixel.
    virtual QSize taillePixels() = 0;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;
    // Each call returns false on a printer failure (error 482).
    virtual bool debut(const QString &titre) = 0;
    virtual bool imprimeLigne(const QString &ligne) = 0;
    virtual bool nouvellePage() = 0;
    virtual bool finDocument() = 0;
    virtual void abandonne() = 0;
    // Draws a picture filling the current page: `dessin` is given the
    // painter and the printable area, turned to landscape. False on a
    // printer failure, and from a printer that draws no pictures.
    virtual bool dessinePage(const std::function<void(QPainter &, const QRectF &)> &dessin)
    {
        (void)dessin;
        return false;
    }
};

// The French voice. Reading never blocks the page: `dit` starts and
// returns at once, and a new text stops the one being read.
class Voix {
public:
    virtual ~Voix() = default;
    // Starts reading `texte` at `motsParMinute`. False when nothing can be
    // said (no French voice, no sound output): the page goes on silently.
    virtual bool dit(const QString &texte, int motsParMinute) = 0;
    virtual void arrete() = 0;
    // True while a text is being read.
    virtual bool enCours() = 0;
};

// Access to the installed services. Each setter takes ownership; passing
// nullptr restores the real service.
namespace plateforme {
Boite &messages();
Ecran &ecran();
Imprimante &imprimante();
Voix &voix();

void installe(Boite *m);
void installe(Ecran *s);
void installe(Imprimante *p);
void installe(Voix *v);
// Restores every real service.
void reinitialise();
}

} // namespace cadre
