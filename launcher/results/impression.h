// Printing of the results report: the print text cut into lines at each
// carriage return, a new page after every 60th line, the rest after the
// last carriage return printed as a last line.
#pragma once

#include "imprimantepage.h"
#include "platform.h"

#include <QString>

#include <functional>
#include <memory>

namespace resultats {

constexpr int kLignesParPage = 60;

// Sends the text to a printer. After a failed call, `reprendre` decides:
// true tries the same call again, false gives up (the document is
// abandoned and false returned).
bool envoieTexte(const QString &texte, cadre::PrinterPort &imprimante, const std::function<bool()> &reprendre);

enum class FinImpression { Imprimee, Annulee, Abandonnee };

// Runs one printer call until it succeeds or `reprendre` gives up (the
// document is then abandoned and false returned).
bool essaieImpression(const std::function<bool()> &appel, cadre::PrinterPort &imprimante,
                      const std::function<bool()> &reprendre);

// The print buttons' frame: asks whether the printer is plugged in, then
// runs `envoi` on the installed printer with the question that offers to
// go on after a printer failure.
FinImpression imprime(const std::function<bool(cadre::PrinterPort &, const std::function<bool()> &reprendre)> &envoi);

// The print button: asks whether the printer is plugged in, prints on the
// installed printer, and offers to go on after a printer failure.
FinImpression ImprimeRes(const QString &texteImp);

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
