// The readable source of the dictation texts (data/graphelo/*.txt): the
// common file "ensembles.txt" (version, choice sets, category labels,
// default aids, revisions and thresholds) and one file per level, where a
// sentence is written once with its gaps, choices and rewrite words marked
// inline. The format is described in data/graphelo/README.md.
#pragma once

#include "textes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace textes {

// The limits are those of the dictation program's readers.
using graphelo::kDernierEnsembleTerminaison;
using graphelo::kEnsemblesCommuns;
using graphelo::kEtiquettes;
using graphelo::kLargeurLigne;
using graphelo::kLongueurEtiquette;
using graphelo::kLongueurTitre;
using graphelo::kMaxChoix;
using graphelo::kMaxMajuscules;
using graphelo::kMaxMotsUsage;
using graphelo::kMaxRangees;
using graphelo::kMaxTermes;
using graphelo::kMaxTextes;
using graphelo::kSeuilJamais;
constexpr int kCategories = graphelo::kMaxEnsembles; // error categories = choice sets

// A source error: file, line, what is wrong (in French, for the author).
struct Erreur {
    QString fichier;
    int ligne = 0;
    QString message;
    QString texte() const;
};

// A choice set and the error category of the same number.
struct Ensemble {
    int numero = 0;
    QString nom;         // short name used in the texts, e.g. "pn"
    QString etiquette;   // category label (categories 1 to 51)
    QStringList choix;   // "rien": nothing is missing
    QString aide1;       // default aids of a gap of this set
    QString aide2;
    QString revision;    // title of the revision text that trains it
    int seuil = kSeuilJamais;
    bool seuilDonne = false;
    int ligne = 0;
};

struct Ensembles {
    QString version;              // version date shown on the welcome page
    QList<Ensemble> liste;        // index n - 1 for set n, 1 to 70
    const Ensemble &numero(int n) const { return liste.at(n - 1); }
    // Set by short name among 1 to 60; nullptr when unknown.
    const Ensemble *parNom(const QString &nom) const;
};

// One gap, resolved.
struct Terme {
    int ensemble = 0;
    int bonChoix = 0;     // from 1
    int colonne = 0;      // from 1
    int rangee = 0;       // screen row, from 1
    int largeur = 0;      // characters of the gap
    int points = 0;       // dots shown in it, blanks after them
    QString aide1;
    QString aide2;
    bool majuscule = false;
    QString reponse;      // the right choice as shown ("" for "rien")
    int ligneTexte = 0;   // line of the text, from 0
    int position = 0;     // where the answer starts in that line's phrase
    int ligneSource = 0;  // line of the source file
};

struct Mot {
    QString mot;
    int colonne = 0;
    int rangee = 0;
};

struct Texte {
    QString titre;           // also the key of the text in its level file
    int ligneSource = 0;
    int interligne = 2;      // S
    int lignesEntete = 0;    // heading lines (revision texts)
    QStringList lignes;      // as shown, dots in the gaps
    QStringList completes;   // right choices in the gaps, padded to the gap width
    QStringList phrases;     // right choices in the gaps, without padding
    QList<Terme> termes;
    QList<QStringList> ensemblesDefinis; // sets 61, 62, ...
    QList<Mot> mots;
    // Heading rows as the level file counts them.
    int rangeesEntete() const { return lignesEntete ? interligne * (lignesEntete - 1) + 1 : 0; }
};

// Reads "ensembles.txt". Errors are appended to `erreurs`.
Ensembles litEnsembles(const QString &contenu, const QString &fichier, QList<Erreur> &erreurs);
// Reads a level source file; `revisions` for the revision texts (no
// rewrite word needed).
QList<Texte> litNiveau(const QString &contenu, const QString &fichier, const Ensembles &ensembles,
                       bool revisions, QList<Erreur> &erreurs);

// Checks that link the files together: every set used has a label, a
// revision text and a threshold; revision titles exist.
void verifieLiens(const Ensembles &ensembles, const QList<QList<Texte>> &niveaux,
                  const QList<Texte> &revisions, QList<Erreur> &erreurs);
}
