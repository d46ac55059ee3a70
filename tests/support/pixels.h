// Measures of a rendered box for checks of drawings at several screen
// sizes: how much of the box a colour covers, and where.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include <algorithm>

namespace tests {

// Close to a colour, allowing for the blend of smoothly scaled edges.
inline bool proche(const QColor &a, const QColor &b, int ecart = 24)
{
    return qAbs(a.red() - b.red()) <= ecart && qAbs(a.green() - b.green()) <= ecart
        && qAbs(a.blue() - b.blue()) <= ecart;
}

// Pixels of exactly that colour (the focus frame's yellow, say).
inline int compte(const QImage &img, const QColor &c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

// Share of the image's pixels close to the colour.
inline double part(const QImage &img, const QColor &c)
{
    if (img.isNull())
        return 0;
    qint64 n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += proche(img.pixelColor(x, y), c);
    return double(n) / (qint64(img.width()) * img.height());
}

// Rectangle spanned by the pixels close to the colour, in fractions of the
// image's width and height; null when there is none.
inline QRectF etendue(const QImage &img, const QColor &c)
{
    int gauche = img.width(), haut = img.height(), droite = -1, bas = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (proche(img.pixelColor(x, y), c)) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    if (droite < 0)
        return {};
    return QRectF(double(gauche) / img.width(), double(haut) / img.height(), double(droite + 1 - gauche) / img.width(),
                  double(bas + 1 - haut) / img.height());
}

// Two rectangles in fractions whose edges lie within `ecart` of each other
// across, and `ecartVertical` (the same when negative) down.
inline bool memesBords(const QRectF &a, const QRectF &b, double ecart = 0.02, double ecartVertical = -1)
{
    const double v = ecartVertical < 0 ? ecart : ecartVertical;
    return qAbs(a.left() - b.left()) <= ecart && qAbs(a.top() - b.top()) <= v && qAbs(a.right() - b.right()) <= ecart
        && qAbs(a.bottom() - b.bottom()) <= v;
}
}
