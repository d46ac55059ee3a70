// The pupil list file "listelv.res": a name then its secret code for each
// registered pupil, in order of registration. Read here once; each reader
// decides what to do with what was found wrong in it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace cadre {

// True when `nom` can name a pupil: a name that registration accepts
// (refusNomEleve), so that nom + ".res" never reaches another folder,
// another drive or one of the suite's own files ("listelv", "elvactif").
bool nomEleveSur(const QString &nom);

// "listelv.res" as read, and what was found wrong in it.
struct Inscrits {
    int erreur = 0;                      // 53 missing, other: unreadable (nothing read)
    QStringList noms;                    // each pupil's name, in file order
    QStringList codes;                   // each pupil's code as stored (DOS accents not converted)
    std::optional<QString> nomSansCode;  // a last name left without its code line (a file cut short)
    QList<int> nomsRefuses;              // indexes in `noms` of the names nomEleveSur refuses
    int nombre() const { return int(noms.size()); }
    // The names of the file, the one left without its code last.
    QStringList tousLesNoms() const;
};

// How the file's text is cut: into values (a comma ends one, quotes
// dropped), as the launcher reads it, or into whole lines, as the results
// report reads it. The two agree on every name and code registration writes.
enum class Decoupage { Valeurs, Lignes };

// The pairs of values or lines of the file, already read.
Inscrits decoupeInscrits(const QStringList &valeurs);
// Reads the file of the current folder.
Inscrits litInscrits(Decoupage decoupage = Decoupage::Valeurs);
}
