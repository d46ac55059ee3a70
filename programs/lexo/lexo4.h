// Step 3/8: write the studied words letter by letter. A wrong letter is
// refused and never written; "Pour avoir une lettre" writes the next one;
// after 3 errors on a word its explanation is given.
#pragma once

#include "pageexercice.h"

#include <memory>

class QLineEdit;

namespace lexo {

class Lexo4 : public PageExercice {
    Q_OBJECT
public:
    Lexo4();
    void chargement();
    // txtEntréeRep_KeyPress: one key typed in the box.
    void txtEntreeRep_KeyPress(QChar touche);
    void txtEntreeRep_Entree();
    void cmdAide_Click();
    int phraseCourante() const { return m_phrase; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void question();
    void affiche();
    QLabel *lblPhrase = nullptr;
    QLineEdit *txtEntreeRep = nullptr;
    QPushButton *cmdAide = nullptr;
    int m_phrase = 0;
    std::unique_ptr<EcrireMot> m_juge;
};
}
