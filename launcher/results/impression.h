// Printing of the results report: the print text cut into lines at each
// carriage return, a new page after every 60th line, the rest after the
// last carriage return printed as a last line.
#pragma once

#include "platform.h"

#include <QString>

#include <functional>
#include <memory>

class QPdfWriter;
class QPainter;

namespace resultats {

constexpr int kLignesParPage = 60;

// Sends the text to a printer. After a failed call, `reprendre` decides:
// true tries the same call again, false gives up (the document is
// abandoned and false returned).
bool envoieTexte(const QString &texte, cadre::PrinterPort &imprimante, const std::function<bool()> &reprendre);

enum class FinImpression { Imprimee, Annulee, Abandonnee };

// The print button: asks whether the printer is plugged in, prints on the
// installed printer, and offers to go on after a printer failure.
FinImpression ImprimeRes(const QString &texteImp);

// A printer that writes a PDF file: fixed-pitch font, tab stops every 8
// characters, pages of the printout's size (60 lines fit a page).
class ImprimantePdf : public cadre::PrinterPort {
public:
    explicit ImprimantePdf(const QString &fichier);
    ~ImprimantePdf() override;
    bool debut(const QString &titre) override;
    bool imprimeLigne(const QString &ligne) override;
    bool nouvellePage() override;
    bool finDocument() override;
    void abandonne() override;
    int pages() const { return m_pages; }

private:
    QString m_fichier;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    int m_pas = 0;   // line pitch in device units
    int m_ligne = 0; // lines drawn on the current page
    int m_pages = 0;
};
}
