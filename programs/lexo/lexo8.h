// Step 7/8: words run together in a yellow line; the pupil gives the
// position of a word with the number buttons (or their digit typed). Two
// lines of four questions.
#pragma once

#include "pageexercice.h"

namespace lexo {

class Lexo8 : public PageExercice {
    Q_OBJECT
public:
    static constexpr int kLignes = 2;
    static constexpr int kQuestionsParLigne = 4;
    static constexpr int kBoutonsMax = 8;

    Lexo8();
    void chargement();
    void cmdContinuer_Click();
    void cmdChiffres_Click(int nombre);
    // CréeLigne: a new line and its questions.
    void CreeLigne();
    const QStringList &ligne() const { return m_ligne; }
    // Index in the line of the word asked, -1 between two lines.
    int motDemande() const;

protected:
    // A digit typed on the keyboard answers as its button.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void question();
    void montreMots(bool visibles);
    QLabel *lblConsigne = nullptr;
    QLabel *lblQuestion = nullptr;
    QLabel *lblMotATrouver = nullptr;
    QLabel *lblLIgne = nullptr;
    QLabel *lblJouer = nullptr;
    QPushButton *cmdContinuer = nullptr;
    QList<QLabel *> m_mots;
    QList<QPushButton *> m_chiffres;
    QStringList m_ligne;
    QList<int> m_questions;
    int m_question_n = 0;
    int m_lignesFaites = 0;
};
}
