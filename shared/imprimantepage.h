// A printer that draws the lines on pages of a paint device (the default
// printer, a PDF file): fixed-pitch font, tab stops every 8 characters, a
// line pitch that lets a full page of the printout fit.
#pragma once

#include "plateforme.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>

namespace cadre {

class ImprimanteSurPages : public Imprimante {
public:
    explicit ImprimanteSurPages(int lignesParPage = 60) : m_lignesParPage(lignesParPage) {}
    ~ImprimanteSurPages() override;
    bool debut(const QString &titre) override;
    bool imprimeLigne(const QString &ligne) override;
    bool nouvellePage() override;
    bool finDocument() override;
    void abandonne() override;
    bool dessinePage(const std::function<void(QPainter &, const QRectF &)> &dessin) override;
    int pages() const { return m_pages; }

protected:
    // The device of a new document, or nullptr when none can be opened.
    virtual std::unique_ptr<QPagedPaintDevice> ouvrePeripherique(const QString &titre) = 0;
    // Called when a started document is given up, before the device goes.
    virtual void documentAbandonne(QPagedPaintDevice &) {}

private:
    int hauteurPage() const;

    int m_lignesParPage;
    std::unique_ptr<QPagedPaintDevice> m_peripherique;
    std::unique_ptr<QPainter> m_painter;
    int m_pas = 0;   // line pitch in device units
    int m_ligne = 0; // lines drawn on the current page
    int m_pages = 0;
};
}
