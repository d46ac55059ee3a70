// Pages are designed on a 9600 x 7200 twip grid (15 twips = 1 design
// pixel) and fitted to the screen by the rescale routine. Every control
// keeps its design place and font as properties, so a rescale always
// starts from the design and never compounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace cadre {

constexpr int kTwipsParPixel = 15;
constexpr double kLargeurGrille = 9600.0;
constexpr double kHauteurGrille = 7200.0;

namespace echelle {

struct Facteurs {
    double horizontal = 1.0;
    double vertical = 1.0;
};

// The scale factors left by the last rescale (module state of the run).
Facteurs &facteurs();

// Twips to pixels, with a scale factor.
int enPixels(double twips, double facteur = 1.0);
// The same without rounding, for drawing.
double enPixelsExacts(double twips, double facteur = 1.0);
double enTwips(int pixels);

// Character cell of the pages measured in characters: 120 x 240 twips.
constexpr int kTwipsParCaractere = 120;
constexpr int kTwipsParLigne = 240;
int caracteresEnPixels(double n);
int lignesEnPixels(double n);

// Pixel size of a font of this many points at the design scale (20 twips
// a point).
int pointsEnPixels(double points);

// Places a control at a design position and size in twips (relative to its
// parent, as on the design grid), at the current scale.
void place(QWidget *w, int gauche, int haut, int largeur, int hauteur);
// Design rectangle in twips of a control placed with place().
QRect placeDesign(const QWidget *w);
// Sets a control's design font (point size before rescale).
void police(QWidget *w, const QString &famille, double points, bool gras = false);
// Design font size of a control.
double pointsDesign(const QWidget *w);

// The rescale routine. polices: 0 keeps font sizes, any other value scales
// them (text boxes, list boxes, buttons by the horizontal factor, labels by
// the horizontal factor times 0.9).
void redimensionne(QWidget *page, int polices = 1);
// The same for one control and those it holds, built after its page was
// rescaled: placed and sized at the current factors.
void redimensionneControle(QWidget *w, int polices = 1);
}

// The installed font that stands for a family of the design.
QString familleInstallee(const QString &famille);
QFont fontDesign(const QString &famille, double points, bool gras = false);
// Declares the font substitutions once at start.
void installeSubstitutionsPolices();

// Colours of the 16-colour palette.
QColor couleurPalette(int numero);
// Sets a widget's background and text colours.
void couleurs(QWidget *w, const QColor &fond, const QColor &texte);
// The same for colours that a page's text names ("le cadre jaune"): the
// high contrast of the reading-friendly display keeps them, while
// couleurs() lets it make the background white.
void couleursQuiParlent(QWidget *w, const QColor &fond, const QColor &texte);
}
