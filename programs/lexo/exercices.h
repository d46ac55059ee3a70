// Judging of the answers of each step and the builders of the two letter
// games, without widgets. Every answer given is one move played; a wrong
// one is also an error; "Tu ne sais pas.", a letter asked for, the "AIDE"
// definitions and an explanation given after 3 errors are helps.
#pragma once

#include "progression.h"
#include "theme.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace cadre {
class Hasard;
}

namespace lexo {

enum class Verdict { Juste, Faux, NeSaitPas };

inline const QString kNeSaitPas = QStringLiteral(" - Tu ne sais pas.");

// Counts an answer in the score line.
void compte(Compteurs &c, Verdict v);

// Presentation: choice `choisi` of the word's question; the index just
// after the last choice is " - Tu ne sais pas.".
Verdict jugeSens(const MotEtudie &m, int choisi);
// The choices of the question as the list shows them.
QStringList choixAffiches(const MotEtudie &m);

// Exercises 2 and 4: the word chosen for an expected one; an empty choice
// is " - Tu ne sais pas.".
Verdict jugeMot(const QString &attendu, const QString &choisi);

// The studied words in alphabetical order (the word lists of the pages).
QStringList motsTries(const Theme &t);

// A sentence with its gap shown as dots, or filled in.
QString texteATrou(const PhraseATrou &p, const QString &dansLeTrou);
QString trouVide(const PhraseATrou &p);

// Exercise 2: one sentence; three wrong choices in a row bring the
// explanation of the expected word.
class RetrouverMot {
public:
    explicit RetrouverMot(const PhraseATrou &p) : m_phrase(p) {}
    struct Issue {
        Verdict verdict = Verdict::Faux;
        bool explicationFournie = false; // 3rd error in a row: explain the expected word
    };
    Issue choisit(const QString &mot, Compteurs &c);
    bool trouve() const { return m_trouve; }

private:
    PhraseATrou m_phrase;
    int m_erreursDeSuite = 0;
    bool m_trouve = false;
};

// Exercise 3: the word written letter by letter. The first letter is
// given; spaces, hyphens and apostrophes are written with the letter before
// them; a wrong letter is refused and never written.
class EcrireMot {
public:
    explicit EcrireMot(const QString &forme);
    enum class Touche { Acceptee, Refusee };
    Touche tape(QChar c, Compteurs &c2);
    // Writes the next letter for the pupil (a help).
    void donneLettre(Compteurs &c);
    QString saisie() const { return m_forme.left(m_ecrit); }
    bool complet() const { return m_ecrit >= m_forme.size(); }
    int erreurs() const { return m_erreurs; }
    // True once, at the 3rd error on this word: an explanation is given
    // (counted as a help).
    bool explicationDue(Compteurs &c);

private:
    void avance();
    QString m_forme;
    int m_ecrit = 0;
    int m_erreurs = 0;
    bool m_expliquee = false;
};

// Exercise 5: the groups of a sentence clicked in order.
class Reconstitution {
public:
    // The groups are offered shuffled, never in the right order when
    // there are two or more different ones.
    Reconstitution(const QStringList &groupes, cadre::Hasard &hasard);
    Verdict clique(const QString &groupe, Compteurs &c);
    QStringList proposes() const { return m_restants; }
    QString phrase() const { return m_faits.join(QLatin1Char(' ')); }
    bool complete() const { return m_faits.size() == m_groupes.size(); }

private:
    QStringList m_groupes;
    QStringList m_faits;
    QStringList m_restants;
};

// Exercise 6: option 0 synonyms, 1 contraries, 2 same family, 3 homophones.
Verdict jugeRelation(const Paire &p, int option);

// Exercise 7: the run-together line. Words drawn from `mots` in random
// order while the line keeps at most `lettresMax` letters and `motsMax`
// words; a word that would make the line too long is skipped.
QStringList creeLigne(const QStringList &mots, cadre::Hasard &hasard, int lettresMax = 48, int motsMax = 8);
// `n` distinct positions (from 0) of the line to ask for, in random order.
QList<int> questionsLigne(int motsDansLigne, int n, cadre::Hasard &hasard);
// Position answered (from 1) for the word at `index`.
inline Verdict jugePosition(int index, int reponse) { return reponse == index + 1 ? Verdict::Juste : Verdict::Faux; }

// Exercise 8: the grid, one word a row, in capitals with their accents
// ("MARÉE"). Every letter but the first and the last of a word is erased;
// a letter is found with its plain capital ("E" for "É").
struct Grille {
    QStringList lignes;       // the words in capitals, one per row
    QStringList definitions;
    QList<QPoint> effacees;   // (column, row) of every erased letter
    QChar lettre(QPoint p) const { return lignes.at(p.y()).at(p.x()); }
};
Grille traceGrille(const QList<MotGrille> &mots);
// `n` distinct erased cells to find, in random order (all when fewer).
QList<QPoint> tireCases(const Grille &g, int n, cadre::Hasard &hasard);
inline Verdict jugeLettre(const Grille &g, QPoint p, QChar lettre)
{
    return majusculesSansAccents(QString(g.lettre(p))) == majusculesSansAccents(QString(lettre)) ? Verdict::Juste
                                                                                                 : Verdict::Faux;
}

// A draw in [0, n).
int tirage(cadre::Hasard &hasard, int n);
// The list in random order.
QStringList melange(QStringList l, cadre::Hasard &hasard);
}
