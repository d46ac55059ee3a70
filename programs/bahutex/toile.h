// A picture box that keeps what is drawn on it. Drawings are given in
// twips on the box's design (a picture at its natural size, one pixel per
// 15 twips) and land at the scale of the page, pictures smoothly scaled
// and text scaled with them, so that a drawing fills the same share of its
// box at every screen size. The box shows an image buffer of its own size;
// it keeps the list of what was drawn since it was last cleared, and draws
// it again when its size or the page's scale changes.
#pragma once

#include "echelle.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

class QPainter;

namespace bahutex {

class Toile : public QWidget {
    Q_OBJECT
public:
    Toile(const QColor &fond, QWidget *parent = nullptr);

    QColor fond() const { return m_fond; }
    // Clears everything to the background colour.
    void efface();
    // Draws a picture at its natural size, top-left corner at (x, y).
    void image(QPoint coin, const QImage &img);
    // Writes a text whose top-left corner is at (x, y). Opaque: the text's
    // cell is first filled with the background colour.
    void texte(QPoint coin, const QString &t, const QFont &police, const QColor &couleur, bool opaque = false);
    void ligne(QPoint a, QPoint b, const QColor &couleur);
    // Filled rectangle between two corners.
    void rectanglePlein(QPoint a, QPoint b, const QColor &couleur);
    void cercle(QPoint centre, int rayon, const QColor &couleur);

    // What the box shows, in its pixels at the current scale.
    const QImage &contenu() const;
    // Pixel of the box under a point given in twips of its design.
    QColor couleurEn(QPoint twips) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    struct Trace {
        enum class Genre { Image, Texte, Ligne, Rectangle, Cercle };
        Genre genre;
        QPoint a, b; // twips; b: second corner or end, (rayon, 0) for a circle
        QColor couleur;
        QImage image{};
        QString texte{};
        QFont police{};
        bool opaque = false;
    };
    void ajoute(Trace t);
    void trace(QPainter &p, const Trace &t) const;
    // Makes the buffer again when the box's size or the scale has changed.
    void metAJour() const;

    QColor m_fond;
    QList<Trace> m_traces;
    mutable QImage m_image;
    mutable cadre::echelle::Facteurs m_facteurs;
};

// A design font sized for drawing on a Toile, in design pixels (20 twips
// a point, 15 twips a pixel); the box scales it with the page.
QFont policeDessin(const QString &famille, double points, bool gras = false);

// Pictures of the installation folder, loaded once each for a page. A
// missing or unreadable picture is reported once, by a message naming the
// file, and gives a null image.
class Images {
public:
    QImage charge(const QString &nom);
    // Pictures already reported missing by someone else.
    void dejaSignalees(const QStringList &noms);

private:
    QHash<QString, QImage> m_images;
};
}
