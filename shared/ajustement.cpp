#include "ajustement.h"

#include "echelle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

namespace cadre::echelle {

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
}
