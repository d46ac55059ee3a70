// Step 8/8: the grid game. The words are shown with their definitions,
// then their letters are erased except the first and the last; the pupil
// finds some of them on the capital-letter buttons. The theme then ends:
// ratios, "RESULTATS" messages, letter "B" or "C", end-of-work frame.
#pragma once

#include "pageexercice.h"

namespace cadre {
class CadreFinTravail;
}

namespace lexo {

class Lexo9 : public PageExercice {
    Q_OBJECT
public:
    static constexpr int kQuestions = 6;

    Lexo9();
    void chargement();
    void cmdVoirMots_Click();
    void cmdEffLettres_Click();
    void cmdLettres_Click(QChar lettre);
    // TraceGrille: writes the words (letters hidden or not).
    void TraceGrille(bool effacees);
    // Cell asked now, or (-1, -1).
    QPoint caseDemandee() const;
    const Grille &grille() const { return m_grille; }

protected:
    // A letter typed on the keyboard answers as its button.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void question();
    void finTheme();
    QLabel *cellule(QPoint p) const;
    QLabel *lblConsigne = nullptr;
    QLabel *lblClique = nullptr;
    QPushButton *cmdVoirMots = nullptr;
    QPushButton *cmdEffLettres = nullptr;
    QList<QPushButton *> m_lettres;
    QList<QLabel *> m_cellules;
    QList<QLabel *> m_definitions;
    cadre::CadreFinTravail *m_fin = nullptr;
    Grille m_grille;
    QList<QPoint> m_questions;
    QList<QPoint> m_trouvees;
    int m_question = 0;
};
}
