// The drill's own files: "systeme.prx" (version text, record),
// "operatio.prx" (custom operations, the selected one) and "résult.prx"
// (results of custom operations, on the hard disk only).
#pragma once

#include "fichierabime.h"
#include "operations.h"
#include "resultatssurmesure.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace prestix {

inline const QString kFichierSysteme = QStringLiteral("systeme.prx");
inline const QString kFichierOperations = QStringLiteral("operatio.prx");
inline const QString kFichierGrille = QStringLiteral("grille.pxg");

// Record held in "systeme.prx" (item 2); a file without it holds 0.
int litRecord(qint64 &record);

// SauveSysCme: rewrites "systeme.prx" under its lock, read, change and
// write in one step, so that two machines finishing together keep the
// higher total. recordAvant gets the record found in the file; the record
// becomes the total when the total is higher.
int SauveSysCme(qint64 total, qint64 &recordAvant);

struct OperationSurMesure {
    QString nom;
    int secondes = 20;          // fixed time for one calculation
    QList<Calcul> calculs;
};

// The custom operation selected in "operatio.prx", if any. A missing file
// means none is selected. A file that cannot give the selected operation
// (empty, cut, a value that is not a number, a selection beyond the
// operations it holds) selects none and says what was found in `defaut`.
int litOperationChoisie(std::optional<OperationSurMesure> &choisie, cadre::DefautFichier *defaut = nullptr);

// Appends one series of a custom operation to "résult.prx".
int ajouteResultatSurMesure(const QString &eleve, const QString &operation, const QDate &date, int secondes,
                            int score);
}
