/*
 * Prints lines and pictures on the pages of a device opened by a derived class. debut opens the
 * device and a painter and sets the line pitch. imprimeLigne places each line below the last and
 * breaks pages, and dessinePage fills a page with a drawing. finDocument or abandonne releases
 * both.
 */
#include "imprimantepage.h"

#include "echelle.h"
#include "tabulations.h"

#include <QFontMetrics>

namespace cadre {

ImprimanteSurPages::~ImprimanteSurPages()
{
    // Only a derived class can give up its document; here the device just goes.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

int ImprimanteSurPages::hauteurPage() const
{
    return m_peripherique->pageLayout().paintRectPixels(m_peripherique->logicalDpiY()).height();
}

bool ImprimanteSurPages::debut(const QString &titre)
{
    // Any document still open is given up first, so a second debut never leaves a painter on the
    // old device.
    abandonne();
    m_peripherique = ouvrePeripherique(titre);
    if (!m_peripherique)
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_peripherique.get())) {
        m_painter.reset();
        m_peripherique.reset();
        return false;
    }
    QFont f = fontDesign(QStringLiteral("Courier New"), 10);
    f.setFixedPitch(true);
    m_painter->setFont(f);
    const QFontMetrics fm(f, m_peripherique.get());
    // A full page of the printout, and a little room for the last line.
    m_pas = qMax(1, qMin(fm.lineSpacing(), hauteurPage() / (m_lignesParPage + 2)));
    m_ligne = 0;
    m_pages = 1;
    return true;
}

bool ImprimanteSurPages::imprimeLigne(const QString &ligne)
{
    if (!m_painter)
        return false;
    // A new page starts when the next line's bottom would pass the printable height, whatever the
    // line count.
    if ((m_ligne + 1) * m_pas > hauteurPage() && !nouvellePage())
        return false;
    ++m_ligne;
    const int base = m_ligne * m_pas - m_painter->fontMetrics().descent();
    m_painter->drawText(0, base, developpeTabulations(ligne));
    return true;
}

bool ImprimanteSurPages::dessinePage(const std::function<void(QPainter &, const QRectF &)> &dessin)
{
    if (!m_painter)
        return false;
    const QRect page = m_peripherique->pageLayout().paintRectPixels(m_peripherique->logicalDpiY());
    QRectF zone(0, 0, page.width(), page.height());
    m_painter->save();
    if (zone.height() > zone.width()) {
        // A portrait sheet: the picture is drawn across it, turned.
        m_painter->translate(zone.width(), 0);
        m_painter->rotate(90);
        zone = QRectF(0, 0, zone.height(), zone.width());
    }
    dessin(*m_painter, zone);
    m_painter->restore();
    // The page is full: a line after it starts the next one.
    m_ligne = m_lignesParPage + 2;
    return true;
}

bool ImprimanteSurPages::nouvellePage()
{
    if (!m_peripherique || !m_peripherique->newPage())
        return false;
    m_ligne = 0;
    ++m_pages;
    return true;
}

bool ImprimanteSurPages::finDocument()
{
    if (!m_painter)
        return false;
    const bool ok = m_painter->end();
    m_painter.reset();
    m_peripherique.reset();
    return ok;
}

void ImprimanteSurPages::abandonne()
{
    if (m_painter && m_painter->isActive()) {
        m_painter->end();
        documentAbandonne(*m_peripherique);
    }
    m_painter.reset();
    m_peripherique.reset();
}
}
