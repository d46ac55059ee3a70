// The teacher's changes to the list of custom operations, without widgets:
// each returns the French reason of a refusal, or an empty text, and
// leaves the list as it was when it refuses.
#pragma once

#include "fichiersurmesure.h"

namespace prestix {

// Index of the operation of that title (compared without case), or -1.
int indexDuTitre(const FichierOperations &f, const QString &titre);

// Makes an operation from the form's values: its calculations drawn from
// the setting. The reason of a refusal in `refus`.
OperationEnregistree nouvelleOperation(const QString &titre, int secondes, const ReglageSurMesure &r,
                                       cadre::Hasard &source, QString &refus);

// Adds it, or replaces the operation of the same title; gives its index.
int enregistre(FichierOperations &f, const OperationEnregistree &op);
QString renomme(FichierOperations &f, int index, const QString &titre);
// Removes it; the selection follows the operation it named (none when it
// was this one).
void supprime(FichierOperations &f, int index);
// Selects it for the pupils (index -1: none).
void selectionne(FichierOperations &f, int index);

// The operation as the list shows it: title, time, "(sélectionnée)".
QString libelle(const FichierOperations &f, int index);
// Up to ten of its calculations as the pupil sees them, with their answers.
QStringList apercu(const QList<Calcul> &calculs);
}
