// The title picture that the go button of a welcome page zooms: the
// program's name on coloured bands, drawn finer than its design size so
// that the zoom stays sharp.
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace cadre::dessin {

// A band of colour, in design pixels of the picture.
struct Bande {
    QRect rect;
    QColor couleur;
};

// `taille` design pixels filled with `fond`, the bands painted, then
// `texte` in the bold design font `famille` of `pixels` design pixels and
// colour `couleur`, centred in `boite` and no wider than `largeur`
// (titreAjuste()).
QPixmap imageTitre(QSize taille, const QColor &fond, const QList<Bande> &bandes, const QString &texte,
                   const QColor &couleur, int pixels, const QRectF &boite, double largeur,
                   const QString &famille = QStringLiteral("Arial"));
}
