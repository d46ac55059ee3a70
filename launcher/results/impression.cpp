#include "impression.h"

#include "echelle.h"
#include "tabulations.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace resultats {
namespace {

// Runs one printer call until it succeeds or the user gives up.
bool essaie(const std::function<bool()> &appel, cadre::PrinterPort &imprimante, const std::function<bool()> &reprendre)
{
    while (!appel()) {
        if (!reprendre()) {
            imprimante.abandonne();
            return false;
        }
    }
    return true;
}
}

bool envoieTexte(const QString &texte, cadre::PrinterPort &imprimante, const std::function<bool()> &reprendre)
{
    auto &p = imprimante;
    // Nothing to print: no job is opened, so that no blank sheet comes out.
    if (texte.isEmpty())
        return true;
    if (!essaie([&] { return p.debut(QStringLiteral("Résultats des élèves")); }, p, reprendre))
        return false;
    qsizetype debut = 0;
    int lignes = 0;
    for (;;) {
        const qsizetype cr = texte.indexOf(u'\r', debut);
        if (cr < 0)
            break;
        ++lignes;
        const QString ligne = texte.mid(debut, cr - debut);
        if (!essaie([&] { return p.imprimeLigne(ligne); }, p, reprendre))
            return false;
        if (lignes % kLignesParPage == 0 && !essaie([&] { return p.nouvellePage(); }, p, reprendre))
            return false;
        debut = cr + 2; // past CR LF
    }
    if (debut < texte.size()) {
        const QString reste = texte.mid(debut);
        if (!essaie([&] { return p.imprimeLigne(reste); }, p, reprendre))
            return false;
    }
    return essaie([&] { return p.finDocument(); }, p, reprendre);
}

FinImpression ImprimeRes(const QString &texteImp)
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
    const bool ok = envoieTexte(texteImp, cadre::plateforme::imprimante(), reprendre);
    QApplication::restoreOverrideCursor();
    return ok ? FinImpression::Imprimee : FinImpression::Abandonnee;
}

ImprimantePdf::ImprimantePdf(const QString &fichier) : m_fichier(fichier) {}

ImprimantePdf::~ImprimantePdf() { abandonne(); }

bool ImprimantePdf::debut(const QString &titre)
{
    abandonne();
    m_writer = std::make_unique<QPdfWriter>(m_fichier);
    m_writer->setTitle(titre);
    m_writer->setCreator(QStringLiteral("Tremplin"));
    m_writer->setResolution(600);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        m_painter.reset();
        m_writer.reset();
        return false;
    }
    QFont f = cadre::fontDesign(QStringLiteral("Courier New"), 10);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    m_painter->setFont(f);
    const QFontMetrics fm(f, m_writer.get());
    const int hauteur = m_writer->pageLayout().paintRectPixels(m_writer->resolution()).height();
    // A full page of the printout, and a little room for the last line.
    m_pas = qMin(fm.lineSpacing(), hauteur / (kLignesParPage + 2));
    m_ligne = 0;
    m_pages = 1;
    return true;
}

bool ImprimantePdf::imprimeLigne(const QString &ligne)
{
    if (!m_painter)
        return false;
    const int hauteur = m_writer->pageLayout().paintRectPixels(m_writer->resolution()).height();
    if ((m_ligne + 1) * m_pas > hauteur && !nouvellePage())
        return false;
    ++m_ligne;
    const int base = m_ligne * m_pas - m_painter->fontMetrics().descent();
    m_painter->drawText(0, base, cadre::developpeTabulations(ligne));
    return true;
}

bool ImprimantePdf::nouvellePage()
{
    if (!m_writer || !m_writer->newPage())
        return false;
    m_ligne = 0;
    ++m_pages;
    return true;
}

bool ImprimantePdf::finDocument()
{
    if (!m_painter)
        return false;
    const bool ok = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    return ok;
}

void ImprimantePdf::abandonne()
{
    // A document given up leaves no half-written file behind.
    if (m_painter && m_painter->isActive()) {
        m_painter->end();
        QFile::remove(m_fichier);
    }
    m_painter.reset();
    m_writer.reset();
}
}
