#include "fondecran.h"

#include "dessin.h"
#include "echelle.h"
#include "memoire.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace cadre {

FondEcran::FondEcran(bool redimensionner, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FondEcran"));
    setWindowTitle(QStringLiteral("Logiciels Sorbel"));
    couleurs(this, QColor(0x00, 0x00, 0xC0), QColor(0xFF, 0xFF, 0x00));
    setFont(fontDesign(QStringLiteral("Times New Roman"), 72));
    if (redimensionner)
        echelle::redimensionne(this, 1);
}

void FondEcran::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x00, 0x00, 0xC0));
    p.setPen(QColor(0xFF, 0xFF, 0x00));
    // Text is placed by its top edge, as the design gives it.
    QFont f = fontDesign(QStringLiteral("Times New Roman"), 72);
    p.setFont(f);
    p.drawText(0, echelle::enPixels(500) + QFontMetrics(f).ascent(), QStringLiteral("      Tremplin"));
    // The 24-point line: the 72-point letters' outlines at a third of
    // their size, which saves loading the font at a second size while the
    // next page waits.
    dessin::lettres(p, QPointF(0, echelle::enPixels(2500) + QFontMetricsF(f).ascent() / 3), f,
                    QStringLiteral(" Un petit instant..."), 1.0 / 3);
}

QWidget *FondEcran::afficheEtCharge(const std::function<QWidget *()> &charge, bool redimensionner)
{
    auto *ecran = new FondEcran(redimensionner);
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    ecran->showMaximized();
    QPointer<FondEcran> garde(ecran);
    // Not waiting for the window manager: the first page is scaled to the
    // whole available screen (its last few pixel rows, empty on a welcome
    // page, may sit under the screen's edge); pages built once a maximised
    // window is on screen fit its inside exactly (see the screen service).
    if (garde)
        garde->repaint();
    QCoreApplication::processEvents();
    QWidget *page = charge();
    // The page goes over the splash before the splash goes: the screen
    // never shows what is behind them, and the window manager places the
    // page first.
    if (page && !page->isVisible())
        page->showMaximized();
    if (garde)
        garde->close();
    // Once the pages closed on the way are deleted and the new one drawn.
    QTimer::singleShot(500, qApp, &rendMemoireLibre);
    return page;
}
}
