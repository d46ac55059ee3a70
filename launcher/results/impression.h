// Printing of the results report (through shared/impressiontexte.h), and
// its PDF for tremplin-resultats-pdf.
#pragma once

#include "imprimantepage.h"
#include "impressiontexte.h"
#include "plateforme.h"

#include <QString>

#include <functional>
#include <memory>

namespace resultats {

// The printing of the text, shared with the exercise programs.
using cadre::impression::envoieTexte;
using cadre::impression::FinImpression;
using cadre::impression::essaieImpression;
using cadre::impression::imprime;
using cadre::impression::ImprimeRes;
using cadre::impression::kLignesParPage;

// A printer that writes a PDF file: fixed-pitch font, tab stops every 8
// characters, pages of the printout's size (60 lines fit a page).
class ImprimantePdf : public cadre::ImprimanteSurPages {
public:
    explicit ImprimantePdf(const QString &fichier);
    ~ImprimantePdf() override;

protected:
    std::unique_ptr<QPagedPaintDevice> ouvrePeripherique(const QString &titre) override;
    void documentAbandonne(QPagedPaintDevice &) override;

private:
    QString m_fichier;
};
}
