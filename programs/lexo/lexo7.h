// Step 6/8: pairs of words: synonyms, contraries, same family or
// homophones. An answer is its round button or its caption (a click, or
// the keyboard: Tab to it, Space). "AIDE" shows the four definitions (one
// help per pair), "RETOUR", shown with them, hides them.
#pragma once

#include "pageexercice.h"

class QRadioButton;

namespace lexo {

class Lexo7 : public PageExercice {
    Q_OBJECT
public:
    Lexo7();
    void chargement();
    void optQuestion_Click(int option);
    void cmdAide_Click();
    void cmdRetour_Click();
    int paireCourante() const { return m_paire; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void question();
    QList<QLabel *> m_libelles;
    QPushButton *cmdRetour = nullptr;
    QLabel *lblMots = nullptr;
    QLabel *lblAide = nullptr;
    QList<QRadioButton *> m_options;
    int m_paire = 0;
    bool m_aideComptee = false;
};

// The four definitions shown by "AIDE".
QString definitionsRelations();
}
