/*
 * Checks a theme's texts against the controls that display them. textesAffiches lists each text a
 * page may show, with its page, control name and a tag. Pages builds one instance of each page at
 * design scale, so controle can find any control by its name. textesCoupes keeps, once each, the
 * texts that tient says do not fit, and message turns one of them into a French line naming the
 * step and the start of the text.
 */
#include "mesuretheme.h"

#include "echelle.h"
#include "exercices.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lexo4.h"
#include "lexo5.h"
#include "lexo6.h"
#include "lexo7.h"
#include "lexo8.h"
#include "lexo9.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QStyle>

namespace lexo::mesure {
namespace {

const QString kJeu2 = QStringLiteral("jeu2");

// Lists every text of each studied word across the pages that show it: its presentation, its
// multiple-choice lines, and the places where it appears in later steps.
void presentation(const Theme &t, QList<Texte> &r)
{
    for (const MotEtudie &m : t.mots) {
        r << Texte{"lexo2", "txtMotEtudié_0", m.mot, ""} << Texte{"lexo2", "lblQuestion", m.question, ""}
          << Texte{"lexo2", "lblPrésentePh", m.phrase, ""}
          << Texte{"lexo2", "txtExplic_0", m.mot + QStringLiteral(" : ") + m.explication, ""};
        for (const QString &c : choixAffiches(m))
            r << Texte{"lexo2", "lstQcm1", c, ""};
        r << Texte{"lexo3", "lstChoixMot", m.mot, ""} << Texte{"lexo3", "lblRép", m.mot, ""}
          << Texte{"lexo5", "lstMotsDroite", m.mot, ""} << Texte{"lexo8", "lblMotATrouver", m.mot, ""}
          << Texte{"lexo5", "lblAide", QStringLiteral("Le mot à trouver veut dire : ") + m.explication, ""};
    }
}

void phrasesMots(const Theme &t, QList<Texte> &r)
{
    for (const PhraseATrou &p : t.phrasesMots) {
        r << Texte{"lexo3", "lblPhrase", trouVide(p), kJeu2} << Texte{"lexo3", "lblPhrase", texteATrou(p, p.forme), kJeu2};
        const int i = t.indexMot(p.mot);
        // A phrase whose word is not among the studied words gets no help texts.
        if (i < 0)
            continue;
        // A wrong word is explained; at the 3rd error in a row, the missing one too.
        for (const MotEtudie &m : t.mots) {
            // Each other studied word gets a help text: its own explanation followed by the
            // missing word's.
            if (m.mot != p.mot)
                r << Texte{"lexo3", "lblAide",
                           m.mot + QStringLiteral(" : ") + m.explication
                               + QStringLiteral("\nAIDE - Le mot qui manque veut dire : ") + t.mots.at(i).explication,
                           kJeu2};
        }
    }
}
} // namespace

QList<Texte> textesAffiches(const Theme &t, const QString &titre)
{
    // The title comes first, then the steps in page order.
    QList<Texte> r{{"lexo2", "lblTitreTh", titre, ""}};
    presentation(t, r);
    phrasesMots(t, r);
    for (const PhraseATrou &p : t.motsAEcrire)
        r << Texte{"lexo4", "lblPhrase", texteATrou(p, p.forme), "jeu3"};
    for (const Association &a : t.associations)
        r << Texte{"lexo5", "lblMot", a.idee, "jeu4"} << Texte{"lexo5", "lstMotsGauche", a.idee + QStringLiteral("  =  ") + a.mot, "jeu4"};
    for (const QStringList &groupes : t.phrasesDecoupees) {
        for (const QString &g : groupes)
            r << Texte{"lexo6", "lstGroupesMots", g, "jeu5"};
        // The finished sentence is measured as the groups joined by single spaces, plus the end
        // marker.
        r << Texte{"lexo6", "lblPhrase", groupes.join(QLatin1Char(' ')) + QStringLiteral(" - PHRASE TERMINEE"), "jeu5"};
    }
    for (const Paire &p : t.paires)
        r << Texte{"lexo7", "lblMots", p.mot1 + QStringLiteral("  -  ") + p.mot2, "jeu6"};
    // The words of the line are numbered below it, 8 at most.
    for (const QString &m : t.motsLigne)
        r << Texte{"lexo8", "TxtMots_0", QStringLiteral("8 - ") + m, "jeu7"};
    // Only the first word label and the first definition label are measured; the constructors make
    // every TxtMots label 1155 wide and every lblDéf label 4620, so one stands for all, and "8 - "
    // is the widest numbering.
    for (const MotGrille &g : t.grille)
        r << Texte{"lexo9", "lblDéf_0", g.definition, "jeu8"};
    return r;
}

bool tient(QWidget *w, const QString &texte)
{
    // Widths use the control's own font at the design scale that Pages set.
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const QRect r = l->contentsRect();
        if (!l->wordWrap())
            return fm.horizontalAdvance(texte) <= r.width();
        // Wrapped text is laid out within the label's width in a very tall box, and must then fit
        // in both width and height.
        const QRect b = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, texte);
        return b.width() <= r.width() && b.height() <= r.height();
    }
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        // A violet word: on one line inside its focus frame, at the
        // smallest size the page writes it.
        QFont f = b->font();
        f.setPointSizeF(f.pointSizeF() * Lexo2::kReductionMot);
        return QFontMetrics(f).horizontalAdvance(texte) + 2 * Lexo2::kMargeMot <= b->width();
    }
    if (auto *l = qobject_cast<QListWidget *>(w)) {
        // Room is kept for the frame on both sides, a vertical scroll bar, and 6 more pixels.
        const int marges = 2 * l->frameWidth() + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l) + 6;
        return fm.horizontalAdvance(texte) + marges <= l->width();
    }
    // Any other kind of control counts as too small.
    return false;
}

Pages::Pages()
{
    // Built at the design size whatever the scale of the page asking.
    const cadre::echelle::Facteurs avant = cadre::echelle::facteurs();
    // The pages are built with default factors, and the caller's factors are restored right after.
    cadre::echelle::facteurs() = cadre::echelle::Facteurs();
    m_pages = {{"lexo2", new Lexo2}, {"lexo3", new Lexo3}, {"lexo4", new Lexo4}, {"lexo5", new Lexo5},
               {"lexo6", new Lexo6}, {"lexo7", new Lexo7}, {"lexo8", new Lexo8}, {"lexo9", new Lexo9}};
    cadre::echelle::facteurs() = avant;
}

// Pages owns its eight pages and deletes them here.
Pages::~Pages() { qDeleteAll(m_pages); }

QWidget *Pages::controle(const QString &page, const QString &nom) const
{
    QWidget *p = m_pages.value(page);
    // Returns null for an unknown page or name, and textesCoupes then skips that text.
    return p ? p->findChild<QWidget *>(nom) : nullptr;
}

QList<Texte> Pages::textesCoupes(const Theme &t, const QString &titre) const
{
    QList<Texte> r;
    QSet<QString> vus;
    for (const Texte &x : textesAffiches(t, titre)) {
        QWidget *w = controle(x.page, x.controle);
        // The same text in the same control is reported only once, as with help texts repeated for
        // every phrase.
        const QString cle = x.page + x.controle + x.texte;
        if (w && !vus.contains(cle) && !tient(w, x.texte)) {
            vus.insert(cle);
            r << x;
        }
    }
    return r;
}

QString Pages::message(const Texte &t)
{
    const QString debut = t.texte.section(QLatin1Char('\n'), 0, 0);
    // The step number comes from the page name: "lexo5" gives 5 - 1 = 4, as in 4/8. Only the first
    // line is quoted, and past 50 characters it is cut to 47 plus "...".
    return QStringLiteral("texte trop long pour sa place sur la page %1/8 : « %2 »")
        .arg(t.page.mid(4).toInt() - 1)
        .arg(debut.size() > 50 ? debut.left(47) + QStringLiteral("...") : debut);
}
}
