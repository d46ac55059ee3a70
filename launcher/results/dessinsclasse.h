// The pictures of the class at a glance, drawn with QPainter on pages of
// A4 landscape proportions (kPage logical units): the class grid, the
// dictation error map, the class's error totals, the mental-arithmetic
// speed map. Readable in black and white (a figure in each cell, shades
// whose lightness follows the value), colours safe for colour-blind readers.
// No widget: drawn on a screen page, a printer page, a PDF, an image.
#pragma once

#include "vueclasse.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace resultats::classe {

// A page in logical units (A4 landscape ratio).
inline constexpr double kLargeurPage = 1280;
inline constexpr double kHauteurPage = 905;

enum class Sorte { Grille, Erreurs, Totaux, Vitesses };

struct Page {
    Sorte sorte = Sorte::Grille;
    int premier = 0; // first pupil of the page (grid, error map)
    int nombre = 0;  // pupils on it
};

struct Options {
    QDate aujourdhui;     // for the files left unchanged
    int jours = 7;        // days without a change that mark a pupil (0: never)
};

// Pupil rows that a page of the grid / of the error map holds.
int lignesParPage(Sorte s);

// Every page, in order: the grid, the error map, the totals, the speeds.
QList<Page> pages(const VueClasse &v);
// The pages of one picture.
QList<Page> pages(const VueClasse &v, Sorte s);

// Draws a page in logical units (0, 0, kLargeurPage, kHauteurPage); the
// painter's transform places it. `numero` / `total` number the footer
// (no footer when total is 0).
void dessinePage(QPainter &p, const VueClasse &v, const Page &page, const Options &o, int numero = 0, int total = 0);

// Where things stand on a page, in logical units.
QRectF rectCellule(const VueClasse &v, const Page &page, int eleve, int colonne);
QRectF rectErreur(const Page &page, int eleve, int categorie);
QRectF rectTotalErreur(const Page &page, int categorie);
QRectF rectVitesse(int op, int type);
// The cell under a point: false when there is none.
bool trouveCellule(const VueClasse &v, const Page &page, QPointF pt, int &eleve, int &colonne);
bool trouveVitesse(QPointF pt, int &op, int &type);
// The pupil row of the error map under a point: false when there is none.
bool trouveEleveErreurs(const Page &page, QPointF pt, int &eleve);

// Colour ramps, light to dark as the value grows 0 to 1: progress
// (viridis, from yellow to dark blue) and errors (white to deep orange).
QColor couleurProgres(double t);
QColor couleurErreurs(double t);

// Maps the logical page onto `cible` (ratio kept, centred).
void placePage(QPainter &p, const QRectF &cible);

// Every page one under the other on an image `largeur` pixels wide, with
// a grey gap between pages.
QImage image(const VueClasse &v, const Options &o, int largeur = int(kLargeurPage));
// The same pages on any painter (an SVG), from (0, 0) at that width.
void dessineSuite(QPainter &p, const VueClasse &v, const Options &o, double largeur);
// Height of that drawing for a width.
double hauteurSuite(const VueClasse &v, double largeur);

// A4 landscape PDF, one picture page per sheet. False when it cannot be written.
bool ecritPdf(const QString &fichier, const VueClasse &v, const Options &o);
}
