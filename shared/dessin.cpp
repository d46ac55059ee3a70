/*
 * Maps a box's design pixels onto its screen pixels with the page's scale factors. Text is drawn
 * as scaled glyph outlines, so one loaded font serves every reduced size. titreAjuste picks the
 * reduction that fits its width and height limits, centres the line, and leaves the drawing to
 * lettres.
 */
#include "dessin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace cadre::dessin {

QTransform versEcran(const echelle::Facteurs &f) { return QTransform::fromScale(f.horizontal, f.vertical); }

void prepare(QPainter &p, const echelle::Facteurs &f)
{
    p.setTransform(versEcran(f));
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QPointF versDesign(QPointF pixels, const echelle::Facteurs &f)
{
    // A zero factor would divide by zero, so that coordinate is returned unchanged.
    return {f.horizontal > 0 ? pixels.x() / f.horizontal : pixels.x(),
            f.vertical > 0 ? pixels.y() / f.vertical : pixels.y()};
}

void lettres(QPainter &p, QPointF base, const QFont &police, const QString &texte, double reduction)
{
    QPainterPath chemin;
    chemin.addText(0, 0, police, texte);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(base);
    p.scale(reduction, reduction);
    p.fillPath(chemin, p.pen().color());
    p.restore();
}

void titreAjuste(QPainter &p, const QRectF &boite, const QFont &police, const QString &texte, double largeur,
                 double hauteur)
{
    const QFontMetricsF m(police);
    const double avance = m.horizontalAdvance(texte);
    const double ligne = m.ascent() + m.descent();
    // Width first, then height may shrink it further: an advance of 200 in a width of 100 gives
    // 0.5; a line of 30 is then 15 high, so a hauteur of 12 brings it to 0.4.
    double reduction = avance > largeur && avance > 0 ? largeur / avance : 1.0;
    if (hauteur > 0 && ligne * reduction > hauteur)
        reduction = hauteur / ligne;
    // Placed as a centred line of text: its advance across, its ascent and
    // descent down, the baseline between them.
    lettres(p,
            QPointF(boite.left() + (boite.width() - avance * reduction) / 2,
                    boite.top() + (boite.height() - ligne * reduction) / 2 + m.ascent() * reduction),
            police, texte, reduction);
}
}
