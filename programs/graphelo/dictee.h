// The text of a dictation as it is heard: the lines completed with the
// right choices, in sentences.
#pragma once

#include "textes.h"

#include <QStringList>

namespace graphelo {

// The lines of the text with every gap filled by its right choice (with
// its capital where the text asks for one; nothing for "rien"), trimmed.
QStringList lignesCompletes(const Texte &t, const Ensembles &ensembles);
// The completed text cut into sentences: a sentence ends at ".", "!", "?"
// or "…" (and a closing quote) followed by a new sentence.
QStringList phrasesDuTexte(const Texte &t, const Ensembles &ensembles);
}

namespace graphelo {

// What the "Écouter" button reads, press after press: each sentence in
// turn, then the whole text, then the first sentence again.
class LectureDictee {
public:
    void definit(const QStringList &phrases)
    {
        m_phrases = phrases;
        m_suivante = 0;
    }
    QString suivante();

private:
    QStringList m_phrases;
    int m_suivante = 0; // m_phrases.size(): the whole text
};
}
