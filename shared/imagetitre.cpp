/*
 * Paints the title picture on a pixmap four times its design size, scaling the bands, font size,
 * text box and width by the same factor.
 */
#include "imagetitre.h"

#include "dessin.h"
#include "echelle.h"

#include <QPainter>

namespace cadre::dessin {

QPixmap imageTitre(QSize taille, const QColor &fond, const QList<Bande> &bandes, const QString &texte,
                   const QColor &couleur, int pixels, const QRectF &boite, double largeur, const QString &famille)
{
    // Four times finer than the design pixels.
    constexpr int f = 4;
    QPixmap image(taille * f);
    image.fill(fond);
    QPainter p(&image);
    for (const Bande &b : bandes)
        p.fillRect(QRect(b.rect.topLeft() * f, b.rect.size() * f), b.couleur);
    p.setPen(couleur);
    QFont police = fontDesign(famille, 10, true);
    police.setPixelSize(pixels * f);
    titreAjuste(p, QRectF(boite.topLeft() * f, boite.size() * f), police, texte, largeur * f);
    p.end();
    // With ratio 4, a 200×80 design picture held as 800×320 pixels still lays out as 200×80.
    image.setDevicePixelRatio(f);
    return image;
}
}
