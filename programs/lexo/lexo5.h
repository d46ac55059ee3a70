// Step 4/8: association of ideas. For each idea the pupil picks the
// studied word it makes him think of in the blue list; " - Tu ne sais
// pas." gives the explanation of the word to find.
#pragma once

#include "pageexercice.h"

class QListWidget;

namespace lexo {

class Lexo5 : public PageExercice {
    Q_OBJECT
public:
    Lexo5();
    void chargement();
    void lstMotsDroite_Click(const QString &choix);
    int ideeCourante() const { return m_idee; }

private:
    void question();
    QLabel *lblQuestion = nullptr;
    QLabel *lblMot = nullptr;
    QLabel *lblAide = nullptr;
    QListWidget *lstMotsGauche = nullptr;
    QListWidget *lstMotsDroite = nullptr;
    int m_idee = 0;
};
}
