/*
 * Runs the sentence-rebuilding step. Each cut sentence of the theme gets its own Reconstitution
 * judge: the judge's proposed groups fill the list, and the sentence it has rebuilt so far fills
 * the blue label. chargement starts at sentence 0. Every answer, by mouse or keyboard, goes
 * through lstGroupesMots_Click, which lets the judge rule, shows the verdict and the score, then
 * refills the list after a right group. A complete sentence starts the next one, and after the
 * last one termineEtape ends the step.
 */
#include "lexo6.h"

#include "ajustement.h"
#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"
#include "plateforme.h"

#include <QLabel>
#include <QListWidget>

namespace lexo {

Lexo6::Lexo6()
    : PageExercice(5, QStringLiteral("lexo6"), QStringLiteral("LEXO 6 - Reconstitution de phrases - 5/8"),
                   QStringLiteral("lblOuiNon"), QRect(6720, 3840, 2655, 1095))
{
    using namespace cadre::controles;
    auto *consigne = etiquette(
        this, QStringLiteral("lblConsigne"),
        QStringLiteral("Reconstitue la phrase ci-dessous en cliquant sur les groupes de mots qui conviennent."), 240,
        240, 9015, 1095);
    cadre::echelle::police(consigne, QStringLiteral("MS Sans Serif"), 12, true);
    lstGroupesMots = liste(this, QStringLiteral("lstGroupesMots"), 240, 1680, 3975, 300);
    lstGroupesMots->setAccessibleName(QStringLiteral("Groupes de mots"));
    cadre::echelle::police(lstGroupesMots, QStringLiteral("MS Sans Serif"), 9.75, true);
    // Mouse clicks and the keyboard answer given through repondAuClavier both end in
    // lstGroupesMots_Click with the item's text.
    connect(lstGroupesMots, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { lstGroupesMots_Click(i->text()); });
    repondAuClavier(lstGroupesMots, [this](QListWidgetItem *i) { lstGroupesMots_Click(i->text()); });
    lblPhrase = etiquette(this, QStringLiteral("lblPhrase"), QString(), 0, 5640, 9615, 975);
    cadre::echelle::police(lblPhrase, QStringLiteral("MS Sans Serif"), 12, true);
    cadre::couleurs(lblPhrase, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    ecoutables({"lstGroupesMots", "lblPhrase"});
    ordreClavier({lstGroupesMots});
}

void Lexo6::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    m_phrase = 0;
    question();
}

void Lexo6::question()
{
    // A new judge is built for each sentence from the theme's cut sentence at m_phrase and the
    // shared random source; at() needs m_phrase to be within phrasesDecoupees.
    m_juge = std::make_unique<Reconstitution>(etatLexo().donnees.phrasesDecoupees.at(m_phrase),
                                              cadre::plateforme::hasard());
    remplitListe();
    // The keyboard answers in the list (arrows, Enter).
    lstGroupesMots->setFocus();
}

void Lexo6::remplitListe()
{
    lstGroupesMots->clear();
    lstGroupesMots->addItems(m_juge->proposes());
    // The list grows with its items: 240 twips a row plus 60, so 3 groups give 780, and an empty
    // list keeps one row's height, 300, the design size.
    cadre::echelle::place(lstGroupesMots, 240, 1680, 3975, qMax(1, int(lstGroupesMots->count())) * 240 + 60);
    cadre::echelle::policeListe(lstGroupesMots);
    // Enter answers the first group until the arrows move.
    lstGroupesMots->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void Lexo6::lstGroupesMots_Click(const QString &groupe)
{
    // Clicks before the first question, or on a sentence already complete, are ignored.
    if (!m_juge || m_juge->complete())
        return;
    // The sentence just finished stays shown until the first click on the
    // groups of the next one.
    if (m_effaceAuProchain) {
        lblPhrase->clear();
        m_effaceAuProchain = false;
    }
    const Verdict v = m_juge->clique(groupe, compteurs());
    ouinon(v);
    score();
    // Only a right group changes the sentence and the list; a wrong one leaves both as they were.
    if (v != Verdict::Juste)
        return;
    lblPhrase->setText(m_juge->phrase());
    remplitListe();
    if (!m_juge->complete())
        return;
    lblPhrase->setText(m_juge->phrase() + QStringLiteral(" - PHRASE TERMINEE"));
    // When another sentence follows, the finished one stays shown and m_effaceAuProchain clears it
    // at the next click; after the last sentence it stays on screen.
    if (m_phrase + 1 < etatLexo().donnees.phrasesDecoupees.size()) {
        ++m_phrase;
        m_effaceAuProchain = true;
        question();
        return;
    }
    termineEtape();
}
}
