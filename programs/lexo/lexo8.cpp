/*
 * Runs the word-line step in two phases: chargement shows only the instructions and the continue
 * button, then cmdContinuer_Click builds a line of run-together words and its questions through
 * CreeLigne. Each question names a word, and a digit button or a typed digit sends the word's
 * 1-based position to cmdChiffres_Click, which rules with jugePosition. After the last right
 * answer of a line, the words are shown apart. The continue button then comes back for the next
 * line, and after kLignes lines the step ends. motDemande, taken from m_questions and
 * m_question_n, is the state each handler checks.
 */
#include "lexo8.h"

#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"
#include "plateforme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lexo {

Lexo8::Lexo8()
    : PageExercice(7, QStringLiteral("lexo8"), QStringLiteral("LEXO 8 - Jeu : mots en ligne - 7/8"),
                   QStringLiteral("lblOuiNon"), QRect(0, 120, 3135, 1095))
{
    using namespace cadre::controles;
    lblConsigne = etiquette(this, QStringLiteral("lblConsigne"),
                            QStringLiteral(" Je vais te présenter des mots écrits bout à bout, sans séparation. Exemple :\n"
                                           "pharemoteuramortisseurglaceessencevolant\n"
                                           " Tu devras dire, par exemple, que glace est le 4ème mot."),
                            0, 0, 9615, 1660);
    cadre::echelle::police(lblConsigne, QStringLiteral("MS Sans Serif"), 12, true);
    lblQuestion = etiquette(this, QStringLiteral("lblQuestion"),
                            QStringLiteral("Dans la ligne jaune, quelle est la position du mot"), 3240, 240, 3480, 855);
    cadre::echelle::police(lblQuestion, QStringLiteral("MS Sans Serif"), 9.75, true);
    lblMotATrouver = etiquette(this, QStringLiteral("lblMotATrouver"), QString(), 6840, 440, 2775, 375);
    cadre::echelle::police(lblMotATrouver, QStringLiteral("MS Sans Serif"), 12, true);
    cadre::couleurs(lblMotATrouver, QColor(), QColor(0xFF, 0x00, 0x00));
    lblLIgne = etiquette(this, QStringLiteral("lblLIgne"), QString(), 0, 2040, 9615, 855);
    lblLIgne->setAlignment(Qt::AlignCenter);
    lblLIgne->setWordWrap(false);
    cadre::echelle::police(lblLIgne, QStringLiteral("Courier New"), 13.5, true);
    cadre::couleurs(lblLIgne, QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0x00));
    for (int i = 0; i < kBoutonsMax; ++i) {
        // Eight word labels 1185 twips apart: the last starts at 120 + 7 × 1185 = 8415 and ends at
        // 9570, inside the 9615-wide page.
        auto *mot = etiquette(this, QStringLiteral("TxtMots_%1").arg(i), QString(), 120 + i * 1185, 3120, 1155, 375);
        mot->setAlignment(Qt::AlignCenter);
        cadre::echelle::police(mot, QStringLiteral("MS Sans Serif"), 8.25, true);
        cadre::couleurs(mot, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
        m_mots << mot;
        // Each button shows its 1-based number, and the lambda passes i + 1, so button 0 answers
        // position 1.
        auto *b = bouton(this, QStringLiteral("cmdChiffres_%1").arg(i), QString::number(i + 1), 240 + i * 855, 5520, 735, 615);
        cadre::echelle::police(b, QStringLiteral("MS Sans Serif"), 13.5, true);
        connect(b, &QPushButton::clicked, this, [this, i]() { cmdChiffres_Click(i + 1); });
        m_chiffres << b;
    }
    lblJouer = etiquette(this, QStringLiteral("lblJouer"), QStringLiteral("Pour jouer, clique sur le nombre qui te paraît juste."),
                         240, 5040, 9135, 375);
    cadre::echelle::police(lblJouer, QStringLiteral("MS Sans Serif"), 9.75, true);
    cmdContinuer = bouton(this, QStringLiteral("cmdContinuer"), QStringLiteral("Pour continuer, clique ici."), 3480, 1680,
                          2415, 735);
    connect(cmdContinuer, &QPushButton::clicked, this, &Lexo8::cmdContinuer_Click);
    ecoutables({"lblQuestion", "lblMotATrouver", "lblLIgne"});
    // Tab order puts the continue button first, then the digit buttons.
    QList<QWidget *> ordre = {cmdContinuer};
    for (QPushButton *b : std::as_const(m_chiffres))
        ordre << b;
    ordreClavier(ordre);
}

void Lexo8::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    // Instructions first; the button starts the game.
    for (QWidget *w : {static_cast<QWidget *>(lblQuestion), static_cast<QWidget *>(lblMotATrouver),
                       static_cast<QWidget *>(lblLIgne), static_cast<QWidget *>(lblJouer)})
        w->hide();
    // montreMots(false) empties and hides every word label.
    montreMots(false);
    for (QPushButton *b : m_chiffres)
        b->hide();
    cmdContinuer->setFocus();
}

int Lexo8::motDemande() const
{
    // Returns -1 once every question of the line is answered, until CreeLigne resets the counter.
    return m_question_n < m_questions.size() ? m_questions.at(m_question_n) : -1;
}

void Lexo8::montreMots(bool visibles)
{
    for (int i = 0; i < m_mots.size(); ++i) {
        // Labels past the line's length stay hidden; in a six-word line labels 0 to 5 are used,
        // the first reading "1 - " and its word.
        const bool v = visibles && i < m_ligne.size();
        m_mots.at(i)->setText(v ? QStringLiteral("%1 - %2").arg(i + 1).arg(m_ligne.at(i)) : QString());
        m_mots.at(i)->setVisible(v);
    }
}

void Lexo8::cmdContinuer_Click()
{
    lblConsigne->hide();
    cmdContinuer->hide();
    // Below the line from now on.
    cadre::echelle::place(cmdContinuer, 3480, 3720, 2415, 735);
    CreeLigne();
}

void Lexo8::CreeLigne()
{
    auto &hasard = cadre::plateforme::hasard();
    // The theme's words, the shared random source and kBoutonsMax are passed; the buttons shown
    // below follow the length of the line returned.
    m_ligne = creeLigne(etatLexo().donnees.motsLigne, hasard, 48, kBoutonsMax);
    // The result is read as word indexes into m_ligne, asked in list order.
    m_questions = questionsLigne(int(m_ligne.size()), kQuestionsParLigne, hasard);
    m_question_n = 0;
    // The words are joined with no separator, as in the instructions' example.
    lblLIgne->setText(m_ligne.join(QString()));
    lblLIgne->show();
    lblQuestion->show();
    lblMotATrouver->show();
    lblJouer->show();
    montreMots(false);
    for (int i = 0; i < m_chiffres.size(); ++i)
        m_chiffres.at(i)->setVisible(i < m_ligne.size());
    m_ouiNon->clear();
    question();
    m_chiffres.at(0)->setFocus();
}

void Lexo8::question()
{
    // Precondition: a question remains, so motDemande() is an index into m_ligne.
    lblMotATrouver->setText(m_ligne.at(motDemande()) + QStringLiteral(" ?"));
    // Buttons disabled at the end of the previous line are enabled again.
    for (QPushButton *b : m_chiffres)
        b->setEnabled(true);
}

void Lexo8::keyPressEvent(QKeyEvent *e)
{
    const QString t = e->text();
    // Only a single typed character from 1 to 9 is taken, '3' giving index 2; a digit is consumed
    // even when its button is hidden, disabled or past the eighth, as 9 is.
    if (t.size() == 1 && t.at(0) >= QLatin1Char('1') && t.at(0) <= QLatin1Char('9')) {
        const int i = t.at(0).unicode() - '1';
        if (i < m_chiffres.size() && m_chiffres.at(i)->isVisible() && m_chiffres.at(i)->isEnabled())
            m_chiffres.at(i)->click();
        return;
    }
    PageExercice::keyPressEvent(e);
}

void Lexo8::cmdChiffres_Click(int nombre)
{
    const int demande = motDemande();
    // Clicks between two lines, when no word is asked, are ignored.
    if (demande < 0)
        return;
    const Verdict v = jugePosition(demande, nombre);
    repond(v);
    if (v != Verdict::Juste)
        return;
    // A right answer moves to the next question of the same line.
    if (++m_question_n < m_questions.size()) {
        question();
        return;
    }
    // Line done: its words are shown apart with their positions.
    ++m_lignesFaites;
    lblMotATrouver->clear();
    for (QPushButton *b : m_chiffres)
        b->setEnabled(false);
    montreMots(true);
    // After the first line the continue button offers the next one; after the kLignes-th line the
    // step ends.
    if (m_lignesFaites < kLignes) {
        cmdContinuer->show();
        cmdContinuer->setFocus();
        return;
    }
    termineEtape();
}
}
