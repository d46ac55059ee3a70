/*
 * Writes the results printout to a PDF file instead of a printer. The shared paged printer asks
 * for a device, which opens the file as A4 portrait at 600 dpi with 15 mm margins. An abandoned
 * document deletes the file.
 */
#include "impression.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace resultats {

ImprimantePdf::ImprimantePdf(const QString &fichier) : cadre::ImprimanteSurPages(kLignesParPage), m_fichier(fichier) {}

ImprimantePdf::~ImprimantePdf() { abandonne(); }

std::unique_ptr<QPagedPaintDevice> ImprimantePdf::ouvrePeripherique(const QString &titre)
{
    auto writer = std::make_unique<QPdfWriter>(m_fichier);
    writer->setTitle(titre);
    writer->setCreator(QStringLiteral("Tremplin"));
    // The resolution only sets the device's dot count; the margins stay in millimetres through the
    // page layout below.
    writer->setResolution(600);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
    return writer;
}

// A document given up leaves no half-written file behind.
void ImprimantePdf::documentAbandonne(QPagedPaintDevice &) { QFile::remove(m_fichier); }
}
