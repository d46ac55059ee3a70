// Step 1/8: presentation of the theme's words. For each word a question
// on its meaning (guessed from the context), then the sentence presenting
// it and its explanation. Violet words explain themselves on a click.
#pragma once

#include "pageexercice.h"

class QListWidget;

namespace lexo {

class Lexo2 : public PageExercice {
    Q_OBJECT
public:
    Lexo2();
    void chargement();

    void cmdSuite1_Click();
    void lstQcm1_Click(int ligne);
    void cmdRetour_Click();
    // Explication: shows the explanation of a studied word.
    void Explication(int mot);
    int motCourant() const { return m_mot; }

private:
    void question();
    QLabel *txtExplic_0 = nullptr;
    QLabel *lblQuestion = nullptr;
    QLabel *lblPresentePh = nullptr;
    QListWidget *lstQcm1 = nullptr;
    QPushButton *cmdSuite1 = nullptr;
    QPushButton *cmdRetour = nullptr;
    QList<QLabel *> m_motsEtudies;
    int m_mot = -1;
};

// Rich text of a word as a violet link named by its index.
QString lienViolet(const QString &texte, int mot);
// A sentence with the first occurrence of the word as a violet link.
QString phraseAvecLien(const QString &phrase, const QString &mot, int index);
}
