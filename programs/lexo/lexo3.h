// Step 2/8: find the studied words in sentences. A wrong word is explained;
// after 3 wrong words in a row the meaning of the missing word is given.
#pragma once

#include "pageexercice.h"

#include <memory>

class QListWidget;

namespace lexo {

class Lexo3 : public PageExercice {
    Q_OBJECT
public:
    Lexo3();
    void chargement();
    void lstChoixMot_Click(const QString &mot);
    void cmdContinuer_Click();
    int phraseCourante() const { return m_phrase; }

private:
    void question();
    QLabel *lblPhrase = nullptr;
    QLabel *lblRep = nullptr;
    QLabel *lblAide = nullptr;
    QListWidget *lstChoixMot = nullptr;
    QPushButton *cmdContinuer = nullptr;
    int m_phrase = 0;
    std::unique_ptr<RetrouverMot> m_juge;
};
}
