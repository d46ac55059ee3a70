// The pupil list file "listelv.res" as the launcher reads it (name then
// secret code for each registered pupil, in order of registration): the
// shared reader of shared/inscrits.h, and the message of a missing file.
#pragma once

#include "inscrits.h"

namespace resultats {

// NomsElv, CodsElv (codes as stored, DOS accents not converted) and what was
// found wrong; a name without its code line (a file cut short) is not taken.
using ListeEleves = cadre::Inscrits;

// Reads the pupils of the list file.
ListeEleves ChargeListElv();

// Shows "Aucun résultat n'est encore enregistré." titled "PAS DE RESULTATS"
// when the list file is missing; returns the list read.
ListeEleves ChargeListElvAvecMessage();
}
