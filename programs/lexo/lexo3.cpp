#include "lexo3.h"

#include "ajustement.h"
#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"
#include "texte.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexo {

Lexo3::Lexo3()
    : PageExercice(2, QStringLiteral("lexo3"), QStringLiteral("LEXO 3 - Retrouver les mots étudiés - 2/8"),
                   QStringLiteral("lblouinon"), QRect(6840, 3720, 2295, 1095))
{
    using namespace cadre::controles;
    m_texte = etiquette(this, QStringLiteral("lblPhrase"), QString(), 0, 0, 9615, 1335);
    cadre::echelle::police(m_texte, QStringLiteral("MS Sans Serif"), 13.5, true);
    cadre::couleurs(m_texte, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    m_choix = liste(this, QStringLiteral("lstChoixMot"), 120, 1560, 3015, 300);
    m_choix->setAccessibleName(QStringLiteral("Liste des mots à choisir"));
    cadre::echelle::police(m_choix, QStringLiteral("MS Sans Serif"), 9.75, true);
    connect(m_choix, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstChoixMot_Click(i->text()); });
    repondAuClavier(m_choix, [this](QListWidgetItem *i) { lstChoixMot_Click(i->text()); });
    // The chosen word, beside the list (the list runs down over the
    // design place of this label).
    m_rep = etiquette(this, QStringLiteral("lblRép"), QString(), 3720, 2880, 2535, 375);
    cadre::echelle::police(m_rep, QStringLiteral("MS Sans Serif"), 9.75, true);
    m_continuer = bouton(this, QStringLiteral("cmdContinuer"), QStringLiteral("Pour continuer, clique ici."), 3720, 1560,
                         2535, 1215);
    connect(m_continuer, &QPushButton::clicked, this, &Lexo3::cmdContinuer_Click);
    m_aide = etiquette(this, QStringLiteral("lblAide"), QString(), 0, 5520, 9615, 975);
    cadre::echelle::police(m_aide, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(m_aide, QColor(), QColor(0x80, 0x00, 0x00));
    ecoutables({"lblPhrase", "lstChoixMot", "lblAide"});
    ordreClavier({m_choix, m_continuer});
}

void Lexo3::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const QStringList mots = motsTries(etatLexo().donnees);
    m_choix->addItems(mots);
    cadre::echelle::place(m_choix, 120, 1560, 3015, int(mots.size()) * 240 + 60);
    cadre::echelle::policeListe(m_choix);
    m_choix->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_phrase = 0;
    question();
}

void Lexo3::question()
{
    const PhraseATrou &p = etatLexo().donnees.phrasesMots.at(m_phrase);
    m_juge = std::make_unique<RetrouverMot>(p);
    m_texte->setText(trouVide(p));
    m_rep->clear();
    m_aide->clear();
    m_ouiNon->clear();
    m_continuer->hide();
    m_choix->setEnabled(true);
    m_choix->clearSelection();
    // The keyboard answers in the list (arrows, Enter).
    m_choix->setFocus();
}

void Lexo3::lstChoixMot_Click(const QString &mot)
{
    if (!m_juge || m_juge->trouve())
        return;
    const Theme &t = etatLexo().donnees;
    const PhraseATrou &p = t.phrasesMots.at(m_phrase);
    const RetrouverMot::Issue issue = m_juge->choisit(mot, compteurs());
    ouinon(issue.verdict);
    score();
    m_rep->setText(mot);
    if (issue.verdict == Verdict::Juste) {
        m_texte->setText(texteATrou(p, p.forme));
        m_aide->clear();
        m_choix->setEnabled(false);
        m_continuer->show();
        m_continuer->setFocus();
        return;
    }
    // The word chosen is explained; after 3 wrong words in a row, the
    // missing one too (without naming it).
    const int i = t.indexMot(mot);
    QString aide = i >= 0 ? mot + QStringLiteral(" : ") + t.mots.at(i).explication : QString();
    if (issue.explicationFournie) {
        aide += QStringLiteral("\nAIDE - Le mot qui manque veut dire : ") + t.mots.at(t.indexMot(p.mot)).explication;
    }
    m_aide->setText(cadre::espacesInsecables(aide));
}

void Lexo3::cmdContinuer_Click()
{
    if (m_phrase + 1 < etatLexo().donnees.phrasesMots.size()) {
        ++m_phrase;
        question();
        return;
    }
    m_continuer->hide();
    termineEtape();
}
}
