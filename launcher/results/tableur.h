// The results as a table for a spreadsheet (tremplin-resultats --csv): one
// row per pupil and program, with the figures each program keeps, read
// with the decoding of the report sections (chiffres.h).
#pragma once

#include "chiffres.h"
#include "rapport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace resultats::tableur {

// Column separator of French spreadsheets.
inline constexpr QChar kSeparateur = u';';

// The header row: always the same columns, whatever the programs done.
QStringList entete();

// The row of one program of one pupil: a cell per header column, empty
// where the program keeps no such figure.
QStringList ligne(const QString &eleve, const QString &programme, const Chiffres &c);

// One cell as written in the file: quoted when it holds the separator, a
// quote or a line break, its quotes doubled.
QString cellule(const QString &texte);
// A row: its cells joined by the separator, ended by CR LF.
QString texteLigne(const QStringList &cellules);

struct Tableau {
    QList<QStringList> lignes; // rows, header excluded
    QList<Avis> avis;          // messages, as the report gives them
    int erreur = 0;            // error of the last failure (0: whole table)
    QStringList details;       // what failed, one line each, for the error output
};

// Rows of the pupil `nom` from prefix + nom + ".res" (prefix "a:" for the
// floppy), appended to t; `programme`, when given, keeps that program only
// (compared in capitals).
void ajouteEleve(Tableau &t, const QString &prefixe, const QString &nom, const QString &programme = QString());

// Every registered pupil of "listelv.res", in list order. A pupil whose
// file is missing or unreadable is reported and left out; the others follow.
Tableau tableauClasse(const QString &programme = QString());

// Header and rows, CR LF lines.
QString texte(const Tableau &t);
}
