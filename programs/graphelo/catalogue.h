// The dictation catalogue files: "data.grp" (category labels, revision
// keys and numbers, the 60 common choice sets, the revision thresholds),
// "titres.grp" (the titles of each level) and the table of the five levels.
// Plain code without widgets, shared by the pages and the text tools.
#pragma once

#include "textes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace graphelo {

constexpr int kCategories = 70;        // error categories = choice sets
constexpr int kMaxTextesNiveau = kMaxTextes; // result string characters 1 to 45
constexpr int kNiveauRevisions = 4;    // level index of the revision texts
constexpr int kNiveauxScolaires = kNiveauRevisions; // CE, CM1, CM2, Sixième, before the revisions

inline const QString kFichierDonnees = QStringLiteral("data.grp");
inline const QString kFichierTitres = QStringLiteral("titres.grp");
inline const QString kFichierSystemeGrp = QStringLiteral("systeme.grp");

// One entry of the level list.
struct Niveau {
    QString entree;     // text of the level list
    QString section;    // section of "titres.grp"
    QString fichier;    // level text file
    int bit;            // done bit in the result string, 0 for revisions
};
// Levels 0 to 4 ("      Niveau  1" ... "      Révisions").
const QList<Niveau> &niveaux();

// Contents of "data.grp".
struct Donnees {
    QStringList etiquettes;        // labels of categories 1 to N, as read (DOS code page)
    QStringList clesRevision;      // keys of revision exercises 1 to R, converted
    QList<int> revisionDeCategorie; // for categories 1 to 70: the revision exercise number
    QList<QStringList> ensembles;  // choice sets 1 to 60, converted
    QList<int> seuils;             // revision thresholds of categories 1 to 70

    // Revision number and threshold of category c (1 to 70); 0 when unread.
    int revision(int c) const;
    int seuil(int c) const;
    // Label of category c, converted; empty beyond the labels read.
    QString etiquette(int c) const;
};

struct LectureDonnees {
    int erreur = 0;      // system error number (53 file missing, 62 file too short...)
    QString message;     // what went wrong, in French; empty when all was read
    Donnees donnees;     // what was read before the failure
    bool ok() const { return message.isEmpty(); }
};

// Reads "data.grp" whole, in its order; a failure keeps what was read.
LectureDonnees litDonnees(const QString &fichier = kFichierDonnees);
// Puts the 60 common choice sets of the data file into the run's sets.
void chargeEnsembles(const Donnees &d, Ensembles &e);

struct LectureTitres {
    int erreur = 0;
    QString message;
    QStringList titres;  // converted
    bool ok() const { return message.isEmpty(); }
};

// Titles of a section of "titres.grp" ("CoursE", "CoursM1", "CoursM2",
// "Sixieme", "Revisions"). A missing section or a short file gives a
// message and the titles read so far.
LectureTitres litTitres(const QString &section, const QString &fichier = kFichierTitres);
}
