// The teacher's tools on the pupils: codes list, deletion of pupils, reset
// of all results (hard disk), and the code and reset of one pupil's floppy.
// Plain file work; the welcome page's teacher zone shows the results.
#pragma once

#include "listeeleves.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lanceur {

// True when `nom` can name a pupil's results file (nom + ".res") in the
// folder (shared/inscrits.h).
using cadre::nomEleveSur;

// The pupils of the list whose names registration accepts (not in
// liste.nomsRefuses),
// in list order with their codes: only they are offered to the pupils and
// made file names. The other names, as read, go to `refuses`.
resultats::ListeEleves elevesAcceptes(const resultats::ListeEleves &liste, QStringList &refuses);
// The teacher's message about the names set aside (quoted as a message
// box quotes a value read from a file).
QString texteNomsRefuses(const QStringList &refuses);

// Entries of the codes list: name, " --> ", code with its DOS accents
// converted.
QStringList entreesCodes(const resultats::ListeEleves &liste);

// Saves the deletions of the deletion list: pupil i of "listelv.res" leaves
// the file, and his results file is deleted, when marques[i] is true and
// the file still names him nomsSupp[i] at that place. The other pupils keep
// their order. Returns 0, the error number of the rewrite, or that of the
// first results file that could not be deleted (a missing one is passed over).
int enregistreSuppressions(const QStringList &nomsSupp, const QList<bool> &marques);

// Deletes the results file of every pupil of "listelv.res", then empties
// the list. Returns 53 when there is no list file (nothing is deleted),
// otherwise 0 or the first failure (a missing results file is passed over).
int effaceTousLesResultats();

// What the floppy's active-pupil file says of its owner.
struct ProprietaireDisquette {
    int erreur = 0; // 71 not ready, 53 no file, other: unreadable
    QString nom;
    QString code;   // accents converted
};
// Reads "a:elvactif.res": all three items (the third a whole number) when
// `complet`, only the name otherwise.
ProprietaireDisquette litProprietaireDisquette(bool complet);
}
