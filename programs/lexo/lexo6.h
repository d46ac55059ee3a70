// Step 5/8: rebuild sentences by clicking their groups of words in order.
#pragma once

#include "pageexercice.h"

#include <memory>

class QListWidget;

namespace lexo {

class Lexo6 : public PageExercice {
    Q_OBJECT
public:
    Lexo6();
    void chargement();
    void lstGroupesMots_Click(const QString &groupe);
    int phraseCourante() const { return m_phrase; }

private:
    void question();
    void remplitListe();
    QLabel *lblPhrase = nullptr;
    QListWidget *lstGroupesMots = nullptr;
    int m_phrase = 0;
    bool m_effaceAuProchain = false;
    std::unique_ptr<Reconstitution> m_juge;
};
}
