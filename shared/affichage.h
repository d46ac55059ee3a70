// The reading-friendly display of a pupil, set by the teacher: a reading
// font, wider letter spacing, a high-contrast palette. It is kept in the
// class folder, in "affichage.gen", and applied to the text areas of every
// page (labels, buttons, text boxes, lists) once the pupil is known: the
// rescale routine applies it to each page it fits, and a text that no
// longer fits its control is drawn smaller until it does.
//
// "affichage.gen", a line file, one value per line, in groups of four:
//   pupil name / reading font / letter spacing / high contrast
// each choice "1" (on) or "0" (off). A pupil absent from the file, or a
// group that does not read as one, has the ordinary display.
#pragma once

#include <QColor>
#include <QMap>
#include <QString>

class QPalette;
class QWidget;

namespace cadre::affichage {

inline const QString kFichierAffichage = QStringLiteral("affichage.gen");

struct Reglage {
    bool police = false;     // the reading font
    bool espacement = false; // wider letter spacing
    bool contraste = false;  // black text on white
    bool actif() const { return police || espacement || contraste; }
    bool operator==(const Reglage &) const = default;
};

// Every pupil of the file with a choice on.
QMap<QString, Reglage> litTous();
// The display of one pupil (the ordinary one when absent).
Reglage litPour(const QString &nom);
// Sets the display of these pupils in the file, the others kept, under the
// file's lock for the whole read-change-write (pupils with every choice off
// are left out); returns the error number (0).
int enregistre(const QMap<QString, Reglage> &changes);

// The display of the pupil now working (module state of the run).
const Reglage &courant();
// Sets the display now in force and applies it to every page on screen.
void definitCourant(const Reglage &r);
// The display of this pupil, read from the class folder and set.
void chargePourEleve(const QString &nom);

// Applies the display in force to a page and its controls (called by the
// rescale routine after it fits the page); with the ordinary display, puts
// back what an earlier call changed.
void applique(QWidget *page);

// Applies the display in force to a box shown over the pages (a message
// box): the reading font and the spacing on its font, whose size is kept;
// with the high contrast, black on white over the whole box, its buttons
// included. The box lays its texts out itself: none is fitted.
void appliqueBoite(QWidget *boite);

// The reading font: DejaVu Sans, a plain wide sans with open, distinct
// letter shapes (l, I and 1 apart), installed with the suite. Debian's
// OpenDyslexic was tried: it sets the accents of é, è, ù beside their
// letter, which a spelling program cannot show.
QString familleLecture();
// Letter spacing of the wider display, in percent of the font's own.
constexpr double kEspacement = 112.0;
// The colours of the high-contrast palette.
inline const QColor kFondContraste = QColor(0xFF, 0xFF, 0xFF);
inline const QColor kTexteContraste = QColor(0x00, 0x00, 0x00);

// With the high contrast on, a palette that a page gives a text area is
// kept readable: a white background and a dark text (a light text colour
// becomes black, a dark one such as a red or green of the page is kept).
// A widget whose colours a text names (couleursQuiParlent()) is left as
// it is.
void corrigeCouleurs(const QWidget *w, QPalette &p);
inline constexpr char kCouleursQuiParlent[] = "couleursQuiParlent";
}
