// The pupil's floppy asked for again: one box, one loop, for every page that
// reads or writes on drive A.
#pragma once

#include <QString>

#include <functional>

namespace cadre::disquette {

inline const QString kTitre = QStringLiteral("DISQUETTE ABSENTE OU NON FORMATEE");
// What the pupil reads, and what the teacher reads.
inline const QString kInviteEleve = QStringLiteral("Place ta disquette et clique sur OK.");
inline const QString kInviteEnseignant = QStringLiteral("Insérez une disquette et cliquez sur OK.");

// The exercise programs' title, with its full stop.
inline const QString kTitreExercices = QStringLiteral("DISQUETTE ABSENTE OU NON FORMATEE.");

// How the floppy is asked for: the box's text and title, and whether the
// pupil may give up ("OK", "Annuler") or must bring it ("OK" alone).
struct Demande {
    QString invite = kInviteEleve;
    QString titre = kTitre;
    bool annulable = true;
};

// Asks for the floppy: true when the user answers OK (always, when the box
// offers nothing else).
bool redemande(const Demande &demande);
bool redemande(const QString &invite);

// Runs `etape` again as long as it fails because the floppy is not ready
// (error 71) and the user answers OK; returns its last error.
int avecReprise(const Demande &demande, const std::function<int()> &etape);
int avecReprise(const QString &invite, const std::function<int()> &etape);
}
