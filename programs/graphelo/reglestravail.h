// Rules of the work page without widgets: what the choice list and the
// boxes show, how wide a box is, which rewrite box covers which term box,
// the capital of a first letter, and the letter-by-letter check of a
// rewritten word.
#pragma once

#include "textes.h"

#include <QList>
#include <QString>

namespace graphelo {

// The first letter made a capital (Windows-1252 code minus 32, for a to z
// and the accented small letters).
QString majusculeInitiale(const QString &mot);

// Entry of the choice list for a choice.
QString entreeQcm(const QString &choix);
// Text shown in a term box once answered ("rien" shows nothing).
QString texteReponse(const QString &choix, bool majuscule);
// Width of a term box in characters: the gap, or the right choice when it
// is longer (not for "rien").
int largeurTerme(const Terme &t, const QStringList &choix);

// The judging of a choice made in the list of a term (phase 2): right, the
// text of its box; wrong, the help to show ("AIDE 1" first, then "AIDE 2"
// when the term has one; the page counts the error in the term's set).
struct JugementChoix {
    bool juste = false;
    QString reponse;     // right: the text of the term box
    int aide = 0;        // wrong: the help shown, 1 or 2; 0 none
    QString texteAide;   // "AIDE 1", a line break, the help (non-breaking spaces set)
};
// `index`: the row chosen in the list (from 0; -1 none); `choix`: the
// choices of the term's set; `niveauAide`: 0 before the first wrong choice
// of this term, 1 after.
JugementChoix jugeChoix(const Terme &t, const QStringList &choix, int index, int niveauAide);

// A rewrite box in characters, widened over the term boxes it covers.
struct Couverture {
    int colonne = 0;
    int largeur = 0;          // characters
    QList<int> termes;        // indexes (from 0) of the term boxes hidden under it
};
// One entry per rewrite word: a term box on the same row whose left edge
// lies inside the word is hidden, and the box is widened to its end.
QList<Couverture> couvertures(const Texte &t, const Ensembles &ensembles);

// The letter check of one rewrite word.
class SaisieMot {
public:
    enum class Verdict { Acceptee, Refusee, Ignoree };

    explicit SaisieMot(const QString &mot = QString()) : m_mot(mot) {}
    const QString &mot() const { return m_mot; }
    int lettres() const { return m_n; }

    // A key producing a character: accepted when it is the next letter,
    // ignored when the word is already complete, refused otherwise.
    Verdict touche(QChar c);
    // Backspace: one letter less, never below 0.
    void retourArriere();
    // The letter aid: the next letter, or a null character when the word
    // is complete.
    QChar aide();
    // Enter: the box's text is the word.
    bool juste(const QString &texteBoite) const { return texteBoite == m_mot; }

private:
    QString m_mot;
    int m_n = 0;
};
}
