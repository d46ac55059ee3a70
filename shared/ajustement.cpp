/*
 * Helpers that set fonts so texts fit their controls. tailleQuiTient finds the largest size on a
 * grid of steps that fits a width and height, estimating it from one measure and then checking it.
 * policeListe and ajustePoliceEtiquette set list and label fonts from the design size and the
 * factors of facteurs(). EtiquetteTitre draws its text through dessin::titreAjuste.
 */
#include "ajustement.h"

#include "dessin.h"
#include "echelle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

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

// The font is taken by value, so the caller's font is never changed.
bool tient(QFont f, double taille, bool pixels, const QString &texte, int largeur, int hauteur)
{
    fixeTaille(f, taille, pixels);
    const QFontMetrics m(f);
    return m.horizontalAdvance(texte) <= largeur && (hauteur <= 0 || m.height() <= hauteur);
}
} // namespace

double tailleQuiTient(QFont police, const QString &texte, double depart, double minimum, double pas, int largeur,
                      int hauteur, bool pixels)
{
    // Returns the starting size when it is at or below the minimum, the step is not positive, or
    // the text already fits.
    if (depart <= minimum || pas <= 0 || tient(police, depart, pixels, texte, largeur, hauteur))
        return depart;
    fixeTaille(police, depart, pixels);
    const QFontMetrics m(police);
    // The ratio of the space to the measured width; a text measuring zero wide gives 1.
    double rapport = m.horizontalAdvance(texte) > 0 ? double(largeur) / m.horizontalAdvance(texte) : 1.0;
    if (hauteur > 0 && m.height() > 0)
        rapport = qMin(rapport, double(hauteur) / m.height());
    // Steps down the grid from `depart`: the estimate, then checked.
    const int dernier = int(std::floor((depart - minimum) / pas + 1e-9));
    // Example: a ratio of 0.8 from 12 gives (12 − 9.6) / 0.5 = 4.8, so k = 5, size 9.5; the loops
    // then go down while it fails and back up while one step less still fits.
    int k = qMax(1, int(std::ceil((depart - depart * rapport) / pas - 1e-9)));
    while (k <= dernier && !tient(police, depart - k * pas, pixels, texte, largeur, hauteur))
        ++k;
    if (k > dernier)
        return minimum;
    while (k > 1 && tient(police, depart - (k - 1) * pas, pixels, texte, largeur, hauteur))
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
    // The label starts from design size × horizontal factor × 0.9 and loses 0.5 point per try,
    // never below 5, within 2 pixels of its contents.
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
    // The margin applies to the sides only; the full height is kept.
    const QRectF place = QRectF(contentsRect()).adjusted(m_marge, 0, -m_marge, 0);
    dessin::titreAjuste(p, place, font(), text(), place.width(), place.height());
}
}
