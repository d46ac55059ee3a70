/*
 * Prints text through the printer interface, passing each printer call through a retry loop that
 * asks the pupil whether to go on. The text is cut into lines, with a page break after every
 * kLignesParPage lines. The print-button wrapper first asks whether the printer is plugged in,
 * then shows a wait cursor while sending.
 */
#include "impressiontexte.h"

#include <QApplication>

namespace cadre::impression {

bool essaieImpression(const std::function<bool()> &appel, Imprimante &imprimante,
                      const std::function<bool()> &reprendre)
{
    // There is no limit of its own: only a false answer from `reprendre` ends a call that keeps
    // failing.
    while (!appel()) {
        if (!reprendre()) {
            imprimante.abandonne();
            return false;
        }
    }
    return true;
}

bool envoieTexte(const QString &texte, Imprimante &imprimante, const std::function<bool()> &reprendre,
                 const QString &titre)
{
    auto &p = imprimante;
    // Nothing to print: no job is opened, so that no blank sheet comes out.
    if (texte.isEmpty())
        return true;
    if (!essaieImpression([&] { return p.debut(titre); }, p, reprendre))
        return false;
    qsizetype debut = 0;
    int lignes = 0;
    for (;;) {
        // Each CR is taken as the start of a CR LF pair, and both characters are skipped. For
        // example, "A\r\nB" prints "A", then "B" as the rest.
        const qsizetype cr = texte.indexOf(u'\r', debut);
        if (cr < 0)
            break;
        ++lignes;
        const QString ligne = texte.mid(debut, cr - debut);
        if (!essaieImpression([&] { return p.imprimeLigne(ligne); }, p, reprendre))
            return false;
        if (lignes % kLignesParPage == 0 && !essaieImpression([&] { return p.nouvellePage(); }, p, reprendre))
            return false;
        debut = cr + 2; // past CR LF
    }
    if (debut < texte.size()) {
        const QString reste = texte.mid(debut);
        if (!essaieImpression([&] { return p.imprimeLigne(reste); }, p, reprendre))
            return false;
    }
    return essaieImpression([&] { return p.finDocument(); }, p, reprendre);
}

FinImpression imprime(const std::function<bool(Imprimante &, const std::function<bool()> &)> &envoi)
{
    auto &boites = plateforme::messages();
    if (boites.montre(QStringLiteral("Avez-vous pensé à brancher votre imprimante?"), QStringLiteral("IMPRESSION"),
                      Boutons::OKAnnuler)
        != Bouton::OK)
        return FinImpression::Annulee;
    const auto reprendre = [&boites] {
        return boites.montre(QStringLiteral("Voulez-vous reprendre l'impression?"), QStringLiteral("ERREUR D'IMPRIMANTE"),
                             Boutons::OuiNon)
            == Bouton::Oui;
    };
    // The cursor is restored whatever `envoi` returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = envoi(plateforme::imprimante(), reprendre);
    QApplication::restoreOverrideCursor();
    return ok ? FinImpression::Imprimee : FinImpression::Abandonnee;
}

FinImpression ImprimeRes(const QString &texteImp, const QString &titre)
{
    return imprime([&](Imprimante &p, const std::function<bool()> &reprendre) {
        return envoieTexte(texteImp, p, reprendre, titre);
    });
}
}
