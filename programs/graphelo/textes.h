// Dictation texts as installed in the level files ("graphelo.ce",
// "graphelo.cm1", "graphelo.cm2", "graphelo.six", "graphelo.rev"): reading
// one text by its key, the limits a text must keep, and the choice sets of
// the run (1 to 60 from "data.grp", 61 to 70 defined by the texts).
// Plain code without widgets: the work page, the text compiler and the
// validator all read the files through it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace graphelo {

// Limits of a text and of the choice sets.
constexpr int kLargeurLigne = 80;       // characters of a text line
constexpr int kMaxTermes = 40;
constexpr int kMaxMajuscules = 20;      // capitalised-term numbers
constexpr int kMaxMotsUsage = 20;       // rewrite words
constexpr int kMaxRangees = 20;         // S x L: the "=" line goes on row S x L
constexpr int kMaxChoix = 11;           // choices of a set
constexpr int kEnsemblesCommuns = 60;   // sets 1 to 60 come from "data.grp"
constexpr int kMaxEnsembles = 70;       // sets 61 to 70 are defined by texts
constexpr int kMaxEnsemblesTexte = kMaxEnsembles - kEnsemblesCommuns;
constexpr int kDernierEnsembleTerminaison = 20; // sets 1 to 20: ending gaps (dots)
// Limits that the text tools and the teacher's workshop check before a
// text is installed (the launcher's report and the work page need them).
constexpr int kLongueurTitre = 11;      // the launcher's report pads titles to 11
constexpr int kLongueurEtiquette = 20;  // and category labels to 20
constexpr int kEtiquettes = 51;         // categories with a label, shown in the report
constexpr int kSeuilJamais = 19;        // a counter wraps to 0 after 19: never exceeded
constexpr int kMaxTextes = 45;          // texts of a level (result string characters 1 to 45)
constexpr int kRangeesLibres = 16;      // rows above the work controls of the page
constexpr int kMinLignes = 3;           // lines of a text
constexpr int kMaxLignes = 8;
constexpr int kMaxAide = 200;           // what the aid frame shows in about five lines

// The choice text that means "nothing is missing".
inline const QString kRien = QStringLiteral("rien");

// One gap of a text ("term").
struct Terme {
    int ensemble = 0;    // choice set number, 1 to 70
    int bonChoix = 0;    // number of the right choice in the set, from 1
    int colonne = 0;     // character position in the row, from 1
    int rangee = 0;      // screen row, from 1
    int largeur = 0;     // width of the gap in characters
    QString aide1;
    QString aide2;       // may be empty
    bool majuscule = false; // the chosen answer is shown with a capital

    // Sets 1 to 20 fill dots at the end of a word; the others replace a
    // whole word shown as a bracket number.
    bool estTerminaison() const { return ensemble <= kDernierEnsembleTerminaison; }
};

// A word erased and retyped in the last phase.
struct MotUsage {
    QString mot;
    int colonne = 0;
    int rangee = 0;
    bool majuscule = false; // its first letter is to be capitalised
};

struct Texte {
    QString cle;
    int lignes = 0;       // L
    int entete = 0;       // H: rows of heading (revision texts)
    int interligne = 1;   // S: text line c is on screen row S x (c - 1) + 1
    QStringList lignesTexte;          // converted, padded to 80 characters
    QList<Terme> termes;
    QList<QStringList> ensemblesDefinis; // set 61 + k for k from 0
    QList<int> majuscules;            // capitalised-term numbers, from 1
    QList<MotUsage> mots;

    // Text line shown on a screen row (rounded to the nearest line).
    int ligneDeRangee(int rangee) const;
};

// How the reading of a text ended.
enum class EtatLecture {
    Complet,        // the whole text was read and keeps the limits
    FichierAbsent,  // the level file does not exist
    CleIntrouvable, // no value of the file equals the key
    Tronque,        // the file ends inside the text: what was read is kept
    HorsLimites,    // a count or a number is beyond the limits
    Illisible,      // the file cannot be read (error number in `erreur`)
};

struct LectureTexte {
    EtatLecture etat = EtatLecture::Complet;
    int erreur = 0;   // system error number of a failed read (53, 71, 75...)
    QString message;  // what went wrong, in French, naming the text
    Texte texte;
    bool ok() const { return etat == EtatLecture::Complet; }
};

// Reads the text of key `cle` from a level file named by its system name.
// Never fails hard: a missing file, a missing key, a short file and a text
// beyond the limits each give their state and a message.
LectureTexte litTexte(const QString &fichier, const QString &cle);
// The same, from the values of a level file already read.
LectureTexte litTexteValeurs(const QStringList &valeurs, const QString &cle);

class Ensembles;

// Writes the bracket numbers "[1]", "[2]"... into the text lines, at the
// column of each bracketed term in file order ("[10]" takes four
// characters); the lines keep their length. Only a text with rewrite words
// gets them. Returns how many bracketed terms the text has.
int ecritNumerosCrochets(Texte &t);
// Lines listing the choices of the bracketed terms, in the same order:
// "       [  1 ]      a  -  à  " (without line ends).
QStringList listeCrochets(const Texte &t, const Ensembles &ensembles);

// Everything in a text that goes beyond the limits or does not hold
// together (one sentence each, empty when the text is sound): counts,
// rows, columns, set numbers, capitalised-term numbers; with the choice
// sets of the run (the text's own sets applied), also the right-choice
// numbers.
QStringList defautsTexte(const Texte &t, const Ensembles *ensembles = nullptr);

// The choice sets of the run: 1 to 60 from "data.grp", 61 to 70 left by
// the last text that defined them.
class Ensembles {
public:
    Ensembles();
    // Set n (1 to 70); empty for a number out of range or never defined.
    QStringList choix(int n) const;
    void definit(int n, const QStringList &choix);
    // Sets 61 onwards defined by a text replace those of an earlier text.
    void appliqueTexte(const Texte &t);

private:
    QList<QStringList> m_ensembles; // index 0 unused
};
}
