// How the content checks read a text: its words in reading order, each gap
// with the word that every choice of its set gives, and what the
// dictionary says of a determiner, a noun or an adjective.
#pragma once

#include "morphologie.h"
#include "source.h"

#include <QSet>

namespace textes::lecture {

// One word of a text, in reading order; a gap is one word with its choices.
struct Element {
    QString mot;          // as in the completed text
    int terme = -1;       // index of its gap in the text, -1 when none
    QString radical;      // ending gap: the letters written before the dots
    bool coupure = false; // punctuation between it and the word before
};

QList<Element> elements(const Texte &t);
QStringList choixDe(const Ensembles &ensembles, const Texte &t, int n);
// The word that a choice gives in this gap (lower case).
QString candidat(const Element &e, const Terme &terme, const QString &choix);
// Gender and number of a determiner; false when the word is none.
bool accordDeterminant(const Morphologie &m, const QString &mot, QString &genre, QString &nombre);
// Does one reading of the word, as a noun (or adjective), agree?
bool accorde(const Morphologie &m, const QString &mot, bool nom, const QString &genre, const QString &nombre,
             const QSet<QString> &lemmes);
// Lemmas of the word read as a noun (or as an adjective or a participle).
QSet<QString> lemmes(const Morphologie &m, const QString &mot, bool nom);
}
