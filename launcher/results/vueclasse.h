// The class at a glance, as figures: for every registered pupil and every
// program of his results file, what its cell of the class grid shows; the
// dictation error counters of the class; the class's median speed level of
// each mental-arithmetic operation type. Read with the decoding of the
// report sections (chiffres.h); no widget, no painting.
#pragma once

#include "chiffres.h"
#include "rapport.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace resultats::classe {

// One cell of the class grid.
struct Cellule {
    double progres = -1;  // 0 to 1 for the colour; below 0: no scale (other programs)
    QString chiffre;      // the figure written in the cell
    QString ligne2;       // a second, smaller line (may be empty)
    QString detail;       // a sentence for the teacher (tooltip, legend)
    bool incomplet = false; // the decoding stopped: figures read before it
};

struct EleveClasse {
    QString nom;
    int erreur = 0;          // 53 results file missing, other: unreadable; 0 read
    QDate modifie;           // last change of the results file (invalid: unknown)
    QHash<QString, Cellule> cellules; // by program name line (first section of it)
    QList<int> erreurs;      // GRAPHELO counters of the categories read (empty: none)
    QList<int> revisions;    // GRAPHELO revision exercises due, by number, smallest first
    std::array<QList<int>, kOperations> vitesses; // PRESTIX levels (empty: none)
    bool aPrestix() const { return vitesses[0].size() == kTypesParOperation; }
};

struct VueClasse {
    QList<EleveClasse> eleves;   // in list order
    QStringList programmes;      // columns: the four of the suite, then the others present
    QStringList etiquettes;      // GRAPHELO category labels, converted (may be fewer than 51)
    QStringList titresRevisions; // GRAPHELO revision titles ("Revisions" of "titres.grp"), converted
    QList<int> totaux;           // per category, over the class (51 values)
    QList<int> ordreTotaux;      // category indexes (0 based), largest total first
    std::array<QList<double>, kOperations> medianes; // per type; -1 when nobody has PRESTIX
    QList<Avis> avis;            // messages (missing files), as the report gives them
    int erreur = 0;              // error of the last failure (0: every file read)
};

// The class of "listelv.res" (current folder): every pupil's results file
// read once, each program's first section decoded once.
VueClasse construit();

// The same from pupils already read (tests, benchmark): name, its sections,
// and the date of its file.
struct EleveLu {
    QString nom;
    SectionsEleve sections;
    QDate modifie;
};
VueClasse construit(const QList<EleveLu> &eleves);

// The revision exercises a pupil has to do, as the dictation program
// decides them from the thresholds of "data.grp": "2 Titre ; 5 Titre"
// (the number alone when its title is unknown); empty when none.
QString revisionsAFaire(const VueClasse &v, const EleveClasse &e);

// The cell of one program's figures.
Cellule celluleDe(const QString &programme, const Chiffres &c);

// A pupil whose file has not changed for at least `jours` days on `aujourdhui`.
bool inchange(const EleveClasse &e, const QDate &aujourdhui, int jours);

// The `n` pupils of lowest level on operation `op`, type `type` (0 based),
// lowest first (ties in list order), as "NOM (niveau)".
QStringList plusFaibles(const VueClasse &v, int op, int type, int n);

// Median of a list (the mean of the two middle values for an even count);
// -1 for an empty list.
double mediane(QList<int> valeurs);

// A number with a decimal comma and at most one decimal ("4", "4,5").
QString decimal(double x);
}
