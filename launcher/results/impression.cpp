#include "impression.h"


#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace resultats {

bool essaieImpression(const std::function<bool()> &appel, cadre::PrinterPort &imprimante,
                      const std::function<bool()> &reprendre)
{
    while (!appel()) {
        if (!reprendre()) {
            imprimante.abandonne();
            return false;
        }
    }
    return true;
}


bool envoieTexte(const QString &texte, cadre::PrinterPort &imprimante, const std::function<bool()> &reprendre)
{
    auto &p = imprimante;
    // Nothing to print: no job is opened, so that no blank sheet comes out.
    if (texte.isEmpty())
        return true;
    if (!essaieImpression([&] { return p.debut(QStringLiteral("Résultats des élèves")); }, p, reprendre))
        return false;
    qsizetype debut = 0;
    int lignes = 0;
    for (;;) {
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

FinImpression ImprimeRes(const QString &texteImp)
{
    return imprime([&](cadre::PrinterPort &p, const std::function<bool()> &reprendre) {
        return envoieTexte(texteImp, p, reprendre);
    });
}

FinImpression imprime(const std::function<bool(cadre::PrinterPort &, const std::function<bool()> &)> &envoi)
{
    auto &boites = cadre::plateforme::messages();
    if (boites.montre(QStringLiteral("Avez-vous pensé à brancher votre imprimante?"), QStringLiteral("IMPRESSION"),
                      cadre::Boutons::OKAnnuler)
        != cadre::Bouton::OK)
        return FinImpression::Annulee;
    const auto reprendre = [&boites] {
        return boites.montre(QStringLiteral("Voulez-vous reprendre l'impression?"), QStringLiteral("ERREUR D'IMPRIMANTE"),
                             cadre::Boutons::OuiNon)
            == cadre::Bouton::Oui;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = envoi(cadre::plateforme::imprimante(), reprendre);
    QApplication::restoreOverrideCursor();
    return ok ? FinImpression::Imprimee : FinImpression::Abandonnee;
}

ImprimantePdf::ImprimantePdf(const QString &fichier) : cadre::ImprimanteSurPages(kLignesParPage), m_fichier(fichier) {}

ImprimantePdf::~ImprimantePdf() { abandonne(); }

std::unique_ptr<QPagedPaintDevice> ImprimantePdf::ouvrePeripherique(const QString &titre)
{
    auto writer = std::make_unique<QPdfWriter>(m_fichier);
    writer->setTitle(titre);
    writer->setCreator(QStringLiteral("Tremplin"));
    writer->setResolution(600);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
    return writer;
}

// A document given up leaves no half-written file behind.
void ImprimantePdf::documentAbandonne(QPagedPaintDevice &) { QFile::remove(m_fichier); }
}
