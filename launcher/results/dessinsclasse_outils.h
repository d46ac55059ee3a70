// What the pictures of the class share inside this folder: fonts, titles,
// cells and ramps, and the drawing of each map.
#pragma once

#include "dessinsclasse.h"

#include <QFont>
#include <QString>

namespace resultats::classe {

inline constexpr double kMarge = 20;

// A sans-serif font of `pixels` logical units.
QFont police(double pixels, bool gras = false, bool italique = false);
// The text cut with "…" to fit `largeur` in the painter's font.
QString elide(QPainter &p, const QString &texte, double largeur);
// Title and subtitle at the top of a page.
void titre(QPainter &p, const QString &texte, const QString &sousTitre);
// Whether white writing reads better than black on `c`.
bool fonce(const QColor &c);
// A cell: its fill, its figure (and a smaller second figure beside it when
// it fits), a dashed border for incomplete results; `encre` forces the ink.
void dessineCase(QPainter &p, const QRectF &r, const QColor &fond, const QString &chiffre, const QString &ligne2,
                 bool pointille, const QColor &encre = QColor());
// A legend ramp with its two end words.
void dessineRampe(QPainter &p, const QRectF &r, QColor (*couleur)(double), const QString &bas, const QString &haut);

// Pupil rows of an error-map page.
int lignesErreurs();
void dessineErreurs(QPainter &p, const VueClasse &v, const Page &page);
void dessineTotaux(QPainter &p, const VueClasse &v);
void dessineVitesses(QPainter &p, const VueClasse &v);
}
