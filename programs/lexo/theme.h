// Theme data of the reading and vocabulary program: the reader of a theme
// file ("<name>.lxo") and of the titles file "titres.lxo". Plain code, no
// widgets: the program, the build tool that compiles the readable sources
// and the tests all read themes through it. The file layout is described in
// data/lexo/README.md.
#pragma once

#include "fichierabime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lexo {

// Limits that the pages rely on; a file outside them is refused with a
// precise message.
namespace limites {
constexpr int kMotsMax = 12;          // studied words (4 columns of 3 on the presentation page)
constexpr int kLongueurMotMax = 20;   // characters of a studied word
constexpr int kChoixMin = 2;          // choices of a meaning question, the right one included
constexpr int kChoixMax = 4;
constexpr int kGroupesMin = 2;        // groups of a sentence to rebuild
constexpr int kGroupesMax = 10;
constexpr int kLigneMotsMin = 4;      // words offered to the run-together line
constexpr int kLigneLongueurMin = 2;  // letters of a word of the line
constexpr int kLigneLongueurMax = 12;  // 4 words always fit a line of 48 letters
constexpr int kGrilleMotsMin = 3;     // words of the grid
constexpr int kGrilleMotsMax = 7;
constexpr int kGrilleLongueurMin = 3; // letters of a grid word
constexpr int kGrilleLongueurMax = 12;
constexpr int kDefinitionMax = 60;    // characters of a grid definition
constexpr int kTitreMax = 19;         // characters of a title of "titres.lxo"
constexpr int kNombreThemes = 20;
}

// One studied word of the presentation (step 1).
struct MotEtudie {
    QString mot;          // the word as it is learnt ("marée")
    QString explication;  // what it means, in a sentence or two
    QString phrase;       // a sentence presenting the word in context
    QString question;     // the meaning question asked before the explanation
    QStringList choix;    // the choices, in the order shown
    int bonChoix = -1;    // index of the right choice in `choix`
};

// A sentence with one gap (exercises 2 and 3).
struct PhraseATrou {
    QString avant;        // text before the gap
    QString forme;        // the text that fills the gap ("marées")
    QString mot;          // the studied word it stands for ("marée")
    QString apres;        // text after the gap
};

// Exercise 4: an idea and the studied word it makes one think of.
struct Association {
    QString idee;
    QString mot;
};

// Exercise 6: kinds of pairs, in the order of the page's option buttons.
enum class Relation { Synonymes = 0, Contraires = 1, Famille = 2, Homophones = 3 };

struct Paire {
    QString mot1;
    QString mot2;
    Relation relation = Relation::Synonymes;
};

// Exercise 8: a grid word and its short definition.
struct MotGrille {
    QString mot;
    QString definition;
};

struct Theme {
    QString titre;
    QList<MotEtudie> mots;               // presentation
    QList<PhraseATrou> phrasesMots;      // "jeu2": find the word of the gap
    QList<PhraseATrou> motsAEcrire;      // "jeu3": write the word of the gap
    QList<Association> associations;     // "jeu4"
    QList<QStringList> phrasesDecoupees; // "jeu5": each sentence as its groups of words
    QList<Paire> paires;                 // "jeu6"
    QStringList motsLigne;               // "jeu7": words for the run-together line
    QList<MotGrille> grille;             // "jeu8"

    // Index of a studied word in `mots`, or -1.
    int indexMot(const QString &mot) const;
};

// Result of a reading: the theme, or the first fault found.
struct LectureTheme {
    bool ok = false;
    int ligne = 0;        // line of the fault (from 1), 0 when it is not on a line
    QString erreur;       // French message naming the fault
    int erreurSysteme = 0; // error number of the file reading (53 missing file...)
    Theme theme;
};

// Reads a theme from its lines (comments and blank lines included).
LectureTheme analyseTheme(const QStringList &lignes);
// Reads an installed theme file by its system name ("mer.lxo").
LectureTheme litTheme(const QString &nomFichier);

// The whole message of a failed reading, for a message box or a build log.
QString messageErreur(const QString &nomFichier, const LectureTheme &l);

// One line of the theme list.
struct TitreTheme {
    QString titre;        // converted to the Windows code page (ascii_ansi)
    QString fichier;      // name of the theme data file ("mer.lxo"), empty when the entry gives none
};

struct LectureTitres {
    int erreur = 0;       // error number of the reading (53 missing file...)
    cadre::DefautFichier defaut; // what the reading found wrong: missing, empty, cut
    QList<TitreTheme> themes;
};

inline const QString kFichierTitres = QStringLiteral("titres.lxo");

// Reads "titres.lxo": two values per theme, the title in the DOS code page
// and the base name of the data file. A file cut before its 20th theme
// gives the themes before the cut and says how many it gives. A base name that is not made of
// lower-case ASCII letters, digits, "_" or "-" (at most 8) gives no file.
LectureTitres litTitres(const QString &nomFichier = kFichierTitres);

// Name of a theme data file from the base name of "titres.lxo", or empty
// when the base name could name something else than a file of the folder.
QString nomFichierTheme(const QString &base);

// Letters of a word in capitals without accents (for the grid's letter
// buttons): "forêt" gives "FORET". Characters that are not letters stay.
QString majusculesSansAccents(const QString &mot);
}
