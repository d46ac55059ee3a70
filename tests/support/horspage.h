// The controls of a page that end past the page, or past the frame that
// holds them, once the page is fitted to a screen of a given size.
#pragma once

#include "echelle.h"

#include <QStringList>
#include <QWidget>

namespace tests {

// Each control placed on the design grid, mapped to the page (or to the
// surface below its menu bar), must lie inside the screen. Gives one
// "name rect" line per control that sticks out.
inline QStringList controlesHorsPage(const QWidget *page, const QSize &ecran)
{
    QStringList hors;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (w->isWindow() || cadre::echelle::placeDesign(w).isNull())
            continue;
        // Up to the page, or to the surface that fills it below the menus.
        QPoint origine = w->pos();
        const QWidget *p = w->parentWidget();
        while (p != page && !(p->parentWidget() == page && cadre::echelle::placeDesign(p).isNull())) {
            origine += p->pos();
            p = p->parentWidget();
        }
        const QRect g(origine, w->size());
        if (!QRect(QPoint(0, 0), ecran).contains(g))
            hors << QStringLiteral("%1 (%2,%3 %4x%5)")
                        .arg(w->objectName())
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height());
    }
    return hors;
}
}
