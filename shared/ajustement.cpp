#include "ajustement.h"

#include "dessin.h"
#include "echelle.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRawFont>
#include <QScreen>

#include <cmath>

namespace cadre::echelle {
namespace {
void fixeTaille(QFont &f, double taille, bool pixels)
{
    if (pixels)
        f.setPixelSize(qRound(taille));
    else
        f.setPointSizeF(taille);
}

bool tient(QFont f, double taille, bool pixels, const QString &texte, int largeur, int hauteur)
{
    fixeTaille(f, taille, pixels);
    const QFontMetrics m(f);
    return m.horizontalAdvance(texte) <= largeur && (hauteur <= 0 || m.height() <= hauteur);
}

// Widths and heights of a text at other sizes, from the font loaded at one
// size: a copy of a loaded font at another size needs no font lookup, the
// costly part of loading a font. Its advances leave out what the text
// layout adds (kerning by the shaper), so the difference measured at the
// loaded size is carried over in proportion.
class Estimation {
public:
    Estimation(const QFont &police, const QString &texte, double taille, int avance, int hauteur, bool pixels)
        : m_brute(QRawFont::fromFont(police)), m_glyphes(m_brute.glyphIndexesForString(texte)), m_pixels(pixels)
    {
        if (!m_brute.isValid())
            return;
        const QPair<double, double> ici{largeurBrute(m_brute), hauteurBrute(m_brute)};
        m_mesures.insert(qRound(m_brute.pixelSize()), ici);
        m_ecartLargeur = (avance - ici.first) / taille;
        m_ecartHauteur = (hauteur - ici.second) / taille;
    }
    double largeur(double taille) const { return mesure(taille).first + m_ecartLargeur * taille; }
    double hauteur(double taille) const { return mesure(taille).second + m_ecartHauteur * taille; }

private:
    // Width and height at a size, measured once for each pixel size (whole
    // pixels, from points at the screen's resolution, as the text layout
    // loads fonts).
    QPair<double, double> mesure(double taille) const
    {
        if (!m_brute.isValid())
            return {};
        double px = taille;
        if (!m_pixels) {
            const double dpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi) ? 96.0
                               : QGuiApplication::primaryScreen()
                                   ? double(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()))
                                   : 100.0;
            px = std::floor(taille * dpi / 72.0 * 100.0 + 0.5) / 100.0;
        }
        const int pixels = qRound(px);
        auto deja = m_mesures.constFind(pixels);
        if (deja != m_mesures.cend())
            return *deja;
        QRawFont f = m_brute;
        f.setPixelSize(pixels);
        return *m_mesures.insert(pixels, {largeurBrute(f), hauteurBrute(f)});
    }
    double largeurBrute(const QRawFont &f) const
    {
        double l = 0;
        for (const QPointF &a : f.advancesForGlyphIndexes(m_glyphes, QRawFont::KernedAdvances))
            l += a.x();
        return l;
    }
    static double hauteurBrute(const QRawFont &f) { return qRound(f.ascent() + f.descent()); }

    QRawFont m_brute;
    QList<quint32> m_glyphes;
    bool m_pixels;
    mutable QHash<int, QPair<double, double>> m_mesures;
    double m_ecartLargeur = 0;
    double m_ecartHauteur = 0;
};
} // namespace

double tailleQuiTient(QFont police, const QString &texte, double depart, double minimum, double pas, int largeur,
                      int hauteur, bool pixels)
{
    if (depart <= minimum || pas <= 0)
        return depart;
    fixeTaille(police, depart, pixels);
    const QFontMetrics m(police);
    const int avance = m.horizontalAdvance(texte);
    if (avance <= largeur && (hauteur <= 0 || m.height() <= hauteur))
        return depart;
    const Estimation estimation(police, texte, depart, avance, m.height(), pixels);
    auto tientSelonEstimation = [&](double taille) {
        return estimation.largeur(taille) <= largeur && (hauteur <= 0 || estimation.hauteur(taille) <= hauteur);
    };
    // Steps down the grid from `depart`: the first one that the estimate
    // says fits, checked with the font itself at that size (the one the
    // control then draws with).
    const int dernier = int(std::floor((depart - minimum) / pas + 1e-9));
    double rapport = avance > 0 ? double(largeur) / avance : 1.0;
    if (hauteur > 0 && m.height() > 0)
        rapport = qMin(rapport, double(hauteur) / m.height());
    int k = qBound(1, int(std::ceil((depart - depart * rapport) / pas - 1e-9)), qMax(1, dernier));
    while (k <= dernier && !tientSelonEstimation(depart - k * pas))
        ++k;
    while (k > 1 && tientSelonEstimation(depart - (k - 1) * pas))
        --k;
    while (k <= dernier && !tient(police, depart - k * pas, pixels, texte, largeur, hauteur))
        ++k;
    if (k > dernier)
        return minimum;
    // The step above, measured only when the estimate leaves it in doubt.
    const int marge = 2 + int(texte.size()) / 8;
    while (k > 1 && estimation.largeur(depart - (k - 1) * pas) <= largeur + marge
           && (hauteur <= 0 || estimation.hauteur(depart - (k - 1) * pas) <= hauteur + 1)
           && tient(police, depart - (k - 1) * pas, pixels, texte, largeur, hauteur))
        --k;
    return depart - k * pas;
}

void policeListe(QListWidget *l)
{
    const Facteurs &f = facteurs();
    QFont police = l->font();
    police.setPointSizeF(pointsDesign(l) * qMin(f.horizontal, f.vertical));
    l->setFont(police);
}

void ajustePoliceEtiquette(QLabel *l)
{
    QFont f = l->font();
    f.setPointSizeF(pointsDesign(l) * facteurs().horizontal * 0.9);
    const QRect place = l->contentsRect().adjusted(2, 2, -2, -2);
    const int drapeaux = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    while (f.pointSizeF() > 5.0) {
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, place.width(), 100000), drapeaux, l->text());
        if (r.height() <= place.height() && r.width() <= place.width())
            break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    l->setFont(f);
}

void EtiquetteTitre::paintEvent(QPaintEvent *e)
{
    // The frame as a label draws it, then the text.
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRectF place = QRectF(contentsRect()).adjusted(m_marge, 0, -m_marge, 0);
    dessin::titreAjuste(p, place, font(), text(), place.width(), place.height());
}
}
