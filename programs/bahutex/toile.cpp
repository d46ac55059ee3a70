/*
 * Keeps a replayable list of drawing steps for a picture box, together with a buffer image of them
 * at the current scale. Each drawing call builds a Trace, paints it into the buffer at once and
 * appends it to the list. metAJour rebuilds the buffer from the whole list when the widget's size
 * or the scale factors change, so paintEvent only copies the buffer. Images caches loaded pictures
 * by name for one page.
 */
#include "toile.h"

#include "dessin.h"
#include "images.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace bahutex {

using cadre::dessin::enDesign;

QFont policeDessin(const QString &famille, double points, bool gras)
{
    QFont f = cadre::fontDesign(famille, points, gras);
    // The pixel size derived from the points replaces the design font's point size.
    f.setPixelSize(cadre::echelle::pointsEnPixels(points));
    return f;
}

Toile::Toile(const QColor &fond, QWidget *parent) : QWidget(parent), m_fond(fond)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Toile::metAJour() const
{
    const cadre::echelle::Facteurs f = cadre::echelle::facteurs();
    // A zero-sized widget still gets a 1x1 buffer, so the image is never null and the painter
    // always has a valid target.
    const QSize taille = size().expandedTo(QSize(1, 1));
    // The buffer is kept only when the size and both scale factors match. Any change redraws every
    // stored trace.
    if (m_image.size() == taille && f.horizontal == m_facteurs.horizontal && f.vertical == m_facteurs.vertical)
        return;
    m_facteurs = f;
    m_image = QImage(taille, QImage::Format_RGB32);
    m_image.fill(m_fond);
    QPainter p(&m_image);
    cadre::dessin::prepare(p, f);
    for (const Trace &t : m_traces)
        trace(p, t);
}

void Toile::ajoute(Trace t)
{
    // Rebuilds a stale buffer first, so m_facteurs is current when the painter is prepared and the
    // new trace lands at the present scale.
    metAJour();
    QPainter p(&m_image);
    cadre::dessin::prepare(p, m_facteurs);
    trace(p, t);
    // Stored only after drawing, so the rebuild inside metAJour above cannot draw it a second
    // time.
    m_traces.append(std::move(t));
    update();
}

void Toile::trace(QPainter &p, const Trace &t) const
{
    const QPointF a = cadre::dessin::enDesign(t.a);
    const QPointF b = cadre::dessin::enDesign(t.b);
    switch (t.genre) {
    case Trace::Genre::Image:
        p.drawImage(QRectF(a, QSizeF(t.image.size())), t.image);
        break;
    case Trace::Genre::Texte: {
        p.setFont(t.police);
        const QFontMetricsF fm(t.police);
        // The opaque cell is as wide as the text's advance and as tall as the font's height, both
        // measured with t.police.
        if (t.opaque)
            p.fillRect(QRectF(a, QSizeF(fm.horizontalAdvance(t.texte), fm.height())), m_fond);
        p.setPen(t.couleur);
        // Corner a is the top-left of the text, so the baseline is placed one ascent lower.
        p.drawText(QPointF(a.x(), a.y() + fm.ascent()), t.texte);
        break;
    }
    case Trace::Genre::Ligne:
        p.setPen(QPen(t.couleur, 1.0));
        p.drawLine(a, b);
        break;
    case Trace::Genre::Rectangle:
        p.fillRect(QRectF(a, b).normalized(), t.couleur);
        break;
    case Trace::Genre::Cercle: {
        // The radius travels in b.x() and is converted like a coordinate.
        const double r = enDesign(t.b.x());
        p.setPen(QPen(t.couleur, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(a, r, r);
        break;
    }
    }
}

void Toile::resizeEvent(QResizeEvent *) { metAJour(); }

void Toile::paintEvent(QPaintEvent *)
{
    metAJour();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void Toile::efface()
{
    m_traces.clear();
    metAJour();
    // The fill is needed because metAJour keeps an unchanged buffer, which still holds the old
    // pixels.
    m_image.fill(m_fond);
    update();
}

void Toile::image(QPoint coin, const QImage &img)
{
    if (img.isNull())
        return;
    Trace t{Trace::Genre::Image, coin, {}, {}, img, {}, {}};
    ajoute(std::move(t));
}

void Toile::texte(QPoint coin, const QString &texte, const QFont &police, const QColor &couleur, bool opaque)
{
    ajoute(Trace{Trace::Genre::Texte, coin, {}, couleur, {}, texte, police, opaque});
}

void Toile::ligne(QPoint a, QPoint b, const QColor &couleur) { ajoute(Trace{Trace::Genre::Ligne, a, b, couleur}); }

void Toile::rectanglePlein(QPoint a, QPoint b, const QColor &couleur)
{
    ajoute(Trace{Trace::Genre::Rectangle, a, b, couleur});
}

void Toile::cercle(QPoint centre, int rayon, const QColor &couleur)
{
    ajoute(Trace{Trace::Genre::Cercle, centre, QPoint(rayon, 0), couleur});
}

const QImage &Toile::contenu() const
{
    metAJour();
    return m_image;
}

QColor Toile::couleurEn(QPoint twips) const
{
    metAJour();
    // Maps the twips point to design units, then to screen pixels with the stored factors.
    // Flooring picks the pixel containing the point, and a point outside the buffer gives an
    // invalid QColor.
    const QPointF ecran = cadre::dessin::versEcran(m_facteurs).map(enDesign(twips));
    const QPoint px(int(std::floor(ecran.x())), int(std::floor(ecran.y())));
    if (!m_image.rect().contains(px))
        return {};
    return m_image.pixelColor(px);
}

QImage Images::charge(const QString &nom)
{
    // A name already loaded, or marked by dejaSignalees, returns its cached image, null for the
    // latter. A missing file is therefore reported only once.
    const auto trouve = m_images.constFind(nom);
    if (trouve != m_images.constEnd())
        return *trouve;
    QStringList manquantes;
    const QImage img = chargeImage(nom, &manquantes).toImage();
    signaleImagesManquantes(manquantes);
    m_images.insert(nom, img);
    return img;
}

void Images::dejaSignalees(const QStringList &noms)
{
    for (const QString &nom : noms)
        m_images.insert(nom, QImage());
}
}
