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
    m_groupes = liste(this, QStringLiteral("lstGroupesMots"), 240, 1680, 3975, 300);
    m_groupes->setAccessibleName(QStringLiteral("Groupes de mots"));
    cadre::echelle::police(m_groupes, QStringLiteral("MS Sans Serif"), 9.75, true);
    connect(m_groupes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { lstGroupesMots_Click(i->text()); });
    repondAuClavier(m_groupes, [this](QListWidgetItem *i) { lstGroupesMots_Click(i->text()); });
    m_texte = etiquette(this, QStringLiteral("lblPhrase"), QString(), 0, 5640, 9615, 975);
    cadre::echelle::police(m_texte, QStringLiteral("MS Sans Serif"), 12, true);
    cadre::couleurs(m_texte, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    ecoutables({"lstGroupesMots", "lblPhrase"});
    ordreClavier({m_groupes});
}

void Lexo6::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    m_phrase = 0;
    question();
}

void Lexo6::question()
{
    m_juge = std::make_unique<Reconstitution>(etatLexo().donnees.phrasesDecoupees.at(m_phrase),
                                              cadre::plateforme::hasard());
    remplitListe();
    // The keyboard answers in the list (arrows, Enter).
    m_groupes->setFocus();
}

void Lexo6::remplitListe()
{
    m_groupes->clear();
    m_groupes->addItems(m_juge->proposes());
    cadre::echelle::place(m_groupes, 240, 1680, 3975, qMax(1, int(m_groupes->count())) * 240 + 60);
    cadre::echelle::policeListe(m_groupes);
    // Enter answers the first group until the arrows move.
    m_groupes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void Lexo6::lstGroupesMots_Click(const QString &groupe)
{
    if (!m_juge || m_juge->complete())
        return;
    // The sentence just finished stays shown until the first click on the
    // groups of the next one.
    if (m_effaceAuProchain) {
        m_texte->clear();
        m_effaceAuProchain = false;
    }
    const Verdict v = m_juge->clique(groupe, compteurs());
    ouinon(v);
    score();
    if (v != Verdict::Juste)
        return;
    m_texte->setText(m_juge->phrase());
    remplitListe();
    if (!m_juge->complete())
        return;
    m_texte->setText(m_juge->phrase() + QStringLiteral(" - PHRASE TERMINEE"));
    if (m_phrase + 1 < etatLexo().donnees.phrasesDecoupees.size()) {
        ++m_phrase;
        m_effaceAuProchain = true;
        question();
        return;
    }
    termineEtape();
}
}
