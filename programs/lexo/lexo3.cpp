/*
 * Runs the step where the pupil puts a studied word back into each sentence that has a gap.
 * chargement lists the theme's words, sorted, and starts at sentence 0. question shows the
 * sentence with its gap empty and makes a RetrouverMot judge for it. lstChoixMot_Click asks that
 * judge about the clicked word, shows the feedback and score, then either fills the gap or
 * explains. cmdContinuer_Click goes to the next sentence or ends the step; m_phrase and m_juge are
 * the state these calls share.
 */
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
    lblPhrase = etiquette(this, QStringLiteral("lblPhrase"), QString(), 0, 0, 9615, 1335);
    cadre::echelle::police(lblPhrase, QStringLiteral("MS Sans Serif"), 13.5, true);
    cadre::couleurs(lblPhrase, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    lstChoixMot = liste(this, QStringLiteral("lstChoixMot"), 120, 1560, 3015, 300);
    lstChoixMot->setAccessibleName(QStringLiteral("Liste des mots à choisir"));
    cadre::echelle::police(lstChoixMot, QStringLiteral("MS Sans Serif"), 9.75, true);
    connect(lstChoixMot, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstChoixMot_Click(i->text()); });
    repondAuClavier(lstChoixMot, [this](QListWidgetItem *i) { lstChoixMot_Click(i->text()); });
    // The chosen word, beside the list (the list runs down over the
    // design place of this label).
    lblRep = etiquette(this, QStringLiteral("lblRép"), QString(), 3720, 2880, 2535, 375);
    cadre::echelle::police(lblRep, QStringLiteral("MS Sans Serif"), 9.75, true);
    cmdContinuer = bouton(this, QStringLiteral("cmdContinuer"), QStringLiteral("Pour continuer, clique ici."), 3720, 1560,
                         2535, 1215);
    connect(cmdContinuer, &QPushButton::clicked, this, &Lexo3::cmdContinuer_Click);
    lblAide = etiquette(this, QStringLiteral("lblAide"), QString(), 0, 5520, 9615, 975);
    cadre::echelle::police(lblAide, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(lblAide, QColor(), QColor(0x80, 0x00, 0x00));
    ecoutables({"lblPhrase", "lstChoixMot", "lblAide"});
    ordreClavier({lstChoixMot, cmdContinuer});
}

void Lexo3::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const QStringList mots = motsTries(etatLexo().donnees);
    lstChoixMot->addItems(mots);
    // The height is 240 twips a word plus 60, so the whole list shows.
    cadre::echelle::place(lstChoixMot, 120, 1560, 3015, int(mots.size()) * 240 + 60);
    cadre::echelle::policeListe(lstChoixMot);
    // NoUpdate gives the arrow keys a starting row without selecting a word.
    lstChoixMot->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_phrase = 0;
    question();
}

void Lexo3::question()
{
    const PhraseATrou &p = etatLexo().donnees.phrasesMots.at(m_phrase);
    // A new judge replaces the previous sentence's judge.
    m_juge = std::make_unique<RetrouverMot>(p);
    lblPhrase->setText(trouVide(p));
    lblRep->clear();
    lblAide->clear();
    m_ouiNon->clear();
    cmdContinuer->hide();
    lstChoixMot->setEnabled(true);
    lstChoixMot->clearSelection();
    // The keyboard answers in the list (arrows, Enter).
    lstChoixMot->setFocus();
}

void Lexo3::lstChoixMot_Click(const QString &mot)
{
    // Clicks are ignored before the first question and once the right word has been found.
    if (!m_juge || m_juge->trouve())
        return;
    const Theme &t = etatLexo().donnees;
    const PhraseATrou &p = t.phrasesMots.at(m_phrase);
    // The issue carries the verdict and whether the missing word's meaning is now due.
    const RetrouverMot::Issue issue = m_juge->choisit(mot, compteurs());
    ouinon(issue.verdict);
    score();
    lblRep->setText(mot);
    // On a right answer, the gap is filled with the expected form and the list is disabled, so no
    // further answers count until cmdContinuer is clicked.
    if (issue.verdict == Verdict::Juste) {
        lblPhrase->setText(texteATrou(p, p.forme));
        lblAide->clear();
        lstChoixMot->setEnabled(false);
        cmdContinuer->show();
        cmdContinuer->setFocus();
        return;
    }
    // The word chosen is explained; after 3 wrong words in a row, the
    // missing one too (without naming it).
    const int i = t.indexMot(mot);
    // A word not found in the theme (index -1) gets no explanation.
    QString aide = i >= 0 ? mot + QStringLiteral(" : ") + t.mots.at(i).explication : QString();
    if (issue.explicationFournie) {
        aide += QStringLiteral("\nAIDE - Le mot qui manque veut dire : ") + t.mots.at(t.indexMot(p.mot)).explication;
    }
    lblAide->setText(cadre::espacesInsecables(aide));
}

void Lexo3::cmdContinuer_Click()
{
    // After the last sentence, the button hides and the step ends.
    if (m_phrase + 1 < etatLexo().donnees.phrasesMots.size()) {
        ++m_phrase;
        question();
        return;
    }
    cmdContinuer->hide();
    termineEtape();
}
}
