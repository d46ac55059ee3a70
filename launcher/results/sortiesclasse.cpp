// The pictures of the class on an image, on any painter one page under
// the other, and in an A4 landscape PDF.
#include "dessinsclasse.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace resultats::classe {
namespace {

constexpr double kEcartPages = 12; // logical units between stacked pages

// The scale is set before the translation, so each page is first moved down in page units by its
// index times a page height plus kEcartPages, then shrunk so that kLargeurPage fills largeur.
// save() and restore() keep one page's transform from carrying over to the next.
void dessinePages(QPainter &p, const VueClasse &v, const Options &o, double largeur)
{
    const QList<Page> l = pages(v);
    const double echelle = largeur / kLargeurPage;
    for (int i = 0; i < l.size(); ++i) {
        p.save();
        p.scale(echelle, echelle);
        p.translate(0, i * (kHauteurPage + kEcartPages));
        dessinePage(p, v, l.at(i), o, i + 1, int(l.size()));
        p.restore();
    }
}
}

void placePage(QPainter &p, const QRectF &cible)
{
    // Taking the smaller ratio keeps the page's proportions and fits it whole, and the leftover
    // space is split evenly on both sides to centre it. For example, a 100 by 50 page in a 300 by
    // 100 target gives e = 2 and a 50-unit margin left and right.
    const double e = std::min(cible.width() / kLargeurPage, cible.height() / kHauteurPage);
    p.translate(cible.left() + (cible.width() - kLargeurPage * e) / 2, cible.top() + (cible.height() - kHauteurPage * e) / 2);
    p.scale(e, e);
}

double hauteurSuite(const VueClasse &v, double largeur)
{
    const auto n = pages(v).size();
    // The height counts n pages and n - 1 gaps in page units, then scales them to the requested
    // width.
    return (n * kHauteurPage + (n - 1) * kEcartPages) * largeur / kLargeurPage;
}

void dessineSuite(QPainter &p, const VueClasse &v, const Options &o, double largeur) { dessinePages(p, v, o, largeur); }

QImage image(const VueClasse &v, const Options &o, int largeur)
{
    // The height is rounded up so the bottom row of the last page is not cut off.
    QImage img(largeur, int(std::ceil(hauteurSuite(v, largeur))), QImage::Format_RGB32);
    // This grey fill shows through the gaps between the stacked pages.
    img.fill(QColor(0x90, 0x90, 0x90));
    QPainter p(&img);
    dessinePages(p, v, o, largeur);
    return img;
}

bool ecritPdf(const QString &fichier, const VueClasse &v, const Options &o)
{
    bool ok = true;
    {
        // The writer lives in this inner block so the PDF is finished and closed before a failed
        // file is removed below.
        QPdfWriter w(fichier);
        w.setTitle(QStringLiteral("Vue de la classe"));
        w.setCreator(QStringLiteral("Tremplin"));
        w.setResolution(300);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter));
        QPainter p;
        // If painting cannot start, the function returns false at once and removes nothing.
        if (!p.begin(&w))
            return false;
        const QList<Page> l = pages(v);
        const QRectF zone(QPointF(0, 0), QSizeF(w.width(), w.height()));
        for (int i = 0; i < l.size(); ++i) {
            // A failed new page is recorded, but drawing continues on the remaining pages.
            if (i > 0 && !w.newPage())
                ok = false;
            p.save();
            placePage(p, zone);
            dessinePage(p, v, l.at(i), o, i + 1, int(l.size()));
            p.restore();
        }
        ok = p.end() && ok;
    }
    if (!ok)
        QFile::remove(fichier);
    return ok;
}
}
