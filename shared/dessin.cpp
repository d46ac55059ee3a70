#include "dessin.h"

#include <QPainter>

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
    return {f.horizontal > 0 ? pixels.x() / f.horizontal : pixels.x(),
            f.vertical > 0 ? pixels.y() / f.vertical : pixels.y()};
}
}
