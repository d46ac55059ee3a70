// Printing a text on the installed printer (plateforme.h): its lines cut at
// each carriage return, a new page after every 60th line. Used by the
// launcher's results window and by PRESTIX's custom-operation results.
#pragma once

#include "plateforme.h"

#include <QString>

#include <functional>

namespace cadre::impression {

constexpr int kLignesParPage = 60;

// Sends the text to a printer. After a failed call, `reprendre` decides:
// true tries the same call again, false gives up (the document is
// abandoned and false returned). The rest after the last carriage return
// is printed as a last line; an empty text opens no document.
bool envoieTexte(const QString &texte, Imprimante &imprimante, const std::function<bool()> &reprendre,
                 const QString &titre = QStringLiteral("Résultats des élèves"));

enum class FinImpression { Imprimee, Annulee, Abandonnee };

// Runs one printer call until it succeeds or `reprendre` gives up (the
// document is then abandoned and false returned).
bool essaieImpression(const std::function<bool()> &appel, Imprimante &imprimante,
                      const std::function<bool()> &reprendre);

// The print buttons' frame: asks whether the printer is plugged in, then
// runs `envoi` on the installed printer with the question that offers to
// go on after a printer failure.
FinImpression imprime(const std::function<bool(Imprimante &, const std::function<bool()> &reprendre)> &envoi);

// The print button: asks whether the printer is plugged in, prints on the
// installed printer, and offers to go on after a printer failure.
FinImpression ImprimeRes(const QString &texteImp, const QString &titre = QStringLiteral("Résultats des élèves"));
}
