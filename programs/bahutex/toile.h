// A picture box that keeps what is drawn on it: drawings go to an image
// buffer, in twips at 15 twips a pixel (pictures and text keep their
// natural size whatever the scale of the page), and the widget shows it.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QWidget>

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

    // What the box shows, for checks.
    const QImage &contenu() const { return m_image; }
    // Pixel of the buffer under a point given in twips.
    QColor couleurEn(QPoint twips) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void agrandit(QSize taille);
    QColor m_fond;
    QImage m_image;
};

// A design font sized for drawing on a Toile (points at 15 twips a pixel).
QFont policeDessin(const QString &famille, double points, bool gras = false);
int enPixelsDessin(int twips);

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
