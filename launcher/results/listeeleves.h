// Reader of the pupil list file "listelv.res": name then secret code for
// each registered pupil, in order of registration.
#pragma once

#include <QString>
#include <QStringList>

namespace resultats {

struct ListeEleves {
    int erreur = 0;       // 53 when the file does not exist
    QStringList noms;     // NomsElv
    QStringList codes;    // CodsElv, as stored (DOS accents not converted)
    int nombre() const { return int(noms.size()); }
};

// Reads the pupils of the list file. A name without its code line (a file
// cut short) is not taken.
ListeEleves ChargeListElv();

// Shows "Aucun résultat n'est encore enregistré." titled "PAS DE RESULTATS"
// when the list file is missing; returns the list read.
ListeEleves ChargeListElvAvecMessage();
}
