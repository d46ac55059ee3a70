// Picture boxes drawn at the scale of their page. A drawing is given in
// design pixels (15 twips) of its box, as if the page were 640 x 480; the
// painter maps it onto the box's pixels with the factors of the rescale
// routine, the ones that placed the controls: a drawing then fills the
// same share of its box at every screen size, pictures smoothly scaled
// and text scaled with them.
#pragma once

#include "echelle.h"

#include <QPointF>
#include <QTransform>

class QFont;
class QPainter;
class QRectF;
class QString;

namespace cadre::dessin {

// Design pixels of a box to its pixels at these factors.
QTransform versEcran(const echelle::Facteurs &f);
// Sets a painter to draw in design pixels at these factors: pictures
// smoothly scaled, text and shapes in whole pixels as on the design.
void prepare(QPainter &p, const echelle::Facteurs &f);
// A point of a box in its pixels, in design pixels.
QPointF versDesign(QPointF pixels, const echelle::Facteurs &f);
// Twips to design pixels, without rounding.
inline double enDesign(double twips) { return twips / kTwipsParPixel; }
inline QPointF enDesign(QPoint twips) { return {enDesign(twips.x()), enDesign(twips.y())}; }

// Draws `texte` with its baseline starting at `base`, in the painter's
// pen colour, as the outlines of `police` scaled by `reduction`: a
// smaller size of a font already loaded, without loading that size.
void lettres(QPainter &p, QPointF base, const QFont &police, const QString &texte, double reduction);
// Draws `texte` centred in `boite` in the painter's pen colour, in
// `police` at its own size, or smaller in proportion when its advance
// would be wider than `largeur` (or its line higher than `hauteur`, when
// positive), with lettres(): one font load serves instead of one for
// every size tried. For title pictures drawn finer than the screen and
// for large titles, where the fitting of letters to the pixel grid does
// not show.
void titreAjuste(QPainter &p, const QRectF &boite, const QFont &police, const QString &texte, double largeur,
                 double hauteur = 0);
}
