#include "toile.h"

#include "echelle.h"
#include "images.h"

#include <QPainter>

namespace bahutex {

int enPixelsDessin(int twips) { return cadre::echelle::enPixels(twips); }

QFont policeDessin(const QString &famille, double points, bool gras)
{
    QFont f = cadre::fontDesign(famille, points, gras);
    // 20 twips a point, 15 twips a pixel.
    f.setPixelSize(cadre::echelle::pointsEnPixels(points));
    return f;
}

Toile::Toile(const QColor &fond, QWidget *parent) : QWidget(parent), m_fond(fond)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    agrandit(QSize(1, 1));
}

void Toile::agrandit(QSize taille)
{
    const QSize voulue = taille.expandedTo(m_image.size());
    if (voulue == m_image.size())
        return;
    QImage neuve(voulue, QImage::Format_RGB32);
    neuve.fill(m_fond);
    if (!m_image.isNull()) {
        QPainter p(&neuve);
        p.drawImage(0, 0, m_image);
    }
    m_image = neuve;
}

void Toile::resizeEvent(QResizeEvent *) { agrandit(size()); }

void Toile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void Toile::efface()
{
    agrandit(size());
    m_image.fill(m_fond);
    update();
}

void Toile::image(QPoint coin, const QImage &img)
{
    if (img.isNull())
        return;
    agrandit(size());
    QPainter p(&m_image);
    p.drawImage(enPixelsDessin(coin.x()), enPixelsDessin(coin.y()), img);
    update();
}

void Toile::texte(QPoint coin, const QString &t, const QFont &police, const QColor &couleur, bool opaque)
{
    agrandit(size());
    QPainter p(&m_image);
    p.setFont(police);
    const QFontMetrics fm(police);
    const int x = enPixelsDessin(coin.x());
    const int y = enPixelsDessin(coin.y());
    if (opaque)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), m_fond);
    p.setPen(couleur);
    p.drawText(x, y + fm.ascent(), t);
    update();
}

void Toile::ligne(QPoint a, QPoint b, const QColor &couleur)
{
    agrandit(size());
    QPainter p(&m_image);
    p.setPen(couleur);
    p.drawLine(enPixelsDessin(a.x()), enPixelsDessin(a.y()), enPixelsDessin(b.x()), enPixelsDessin(b.y()));
    update();
}

void Toile::rectanglePlein(QPoint a, QPoint b, const QColor &couleur)
{
    agrandit(size());
    QPainter p(&m_image);
    const QRect r = QRect(QPoint(enPixelsDessin(a.x()), enPixelsDessin(a.y())),
                          QPoint(enPixelsDessin(b.x()), enPixelsDessin(b.y())))
                        .normalized();
    p.fillRect(r, couleur);
    update();
}

void Toile::cercle(QPoint centre, int rayon, const QColor &couleur)
{
    agrandit(size());
    QPainter p(&m_image);
    p.setPen(couleur);
    const double r = cadre::echelle::enPixelsExacts(rayon);
    p.drawEllipse(QPointF(cadre::echelle::enPixelsExacts(centre.x()), cadre::echelle::enPixelsExacts(centre.y())), r,
                  r);
    update();
}

QColor Toile::couleurEn(QPoint twips) const
{
    // A box drawn while hidden has its buffer sized by the drawing itself.
    const QPoint px(enPixelsDessin(twips.x()), enPixelsDessin(twips.y()));
    if (!m_image.rect().contains(px))
        return {};
    return m_image.pixelColor(px);
}

QImage Images::charge(const QString &nom)
{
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
