// The teacher's side of "operatio.prx" and "systeme.prx": every custom
// operation with its settings, which one is selected, and the work mode.
//
// "operatio.prx" keeps the layout that the pupil's side reads (count,
// selected number, then each operation: title, seconds, count of
// calculations and the calculations with their answers); the settings of
// the operations made with the form follow the last operation, after the
// value "REGLAGES", one value per operation ("-" for one written by hand).
#pragma once

#include "fichiersprestix.h"
#include "surmesure.h"

#include <optional>

namespace prestix {

inline const QString kMarqueReglages = QStringLiteral("REGLAGES");
constexpr int kOperationsMaximum = 100;
constexpr int kCalculsMaximum = 10000;

struct OperationEnregistree {
    OperationSurMesure operation;
    std::optional<ReglageSurMesure> reglage; // none: written by hand
};

struct FichierOperations {
    QList<OperationEnregistree> operations;
    int choisie = 0; // 1..N, 0 for none
};

struct LectureOperations {
    int erreur = 0;  // system error number (53: no file, no operation)
    QString avis;    // French: why the file could not be read whole
};

// Reads the whole file; what precedes a fault is kept.
LectureOperations litOperations(FichierOperations &f);
// Writes it in one step under its lock.
int ecritOperations(const FichierOperations &f);

// The work mode of the drill, item 3 of "systeme.prx".
enum class ModeTravail {
    Absent = 0,          // an older file: the selected operation, if any, alone
    ToutesPretes = 1,    // exclusivement les 104 opérations toutes prêtes
    SurMesure = 2,       // exclusivement l'opération sur mesure sélectionnée
    ChoixEleve = 3       // the pupil chooses
};
ModeTravail litModeTravail();
int ecritModeTravail(ModeTravail mode);

// What the pupil is offered: the grid, the custom operation alone, or the
// grid with one more choice for it.
enum class Offre { Grille, SurMesureSeule, GrilleEtSurMesure };
Offre offre(ModeTravail mode, bool operationChoisie);
}
