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

// Asks for the floppy ("OK", "Annuler"): true when the user answers OK.
bool redemande(const QString &invite);

// Runs `etape` again as long as it fails because the floppy is not ready
// (error 71) and the user answers OK; returns its last error.
int avecReprise(const QString &invite, const std::function<int()> &etape);
}
