// Custom operations made by the teacher: the settings of one operation
// (sign, each operand's range or digit count and decimal places, carries,
// exact division), the French reason why a setting cannot be played, and
// the calculations drawn from it. Widget-free.
#pragma once

#include "operations.h"
#include "regles.h"

#include <QString>

namespace cadre {
class Hasard;
}

namespace prestix {

constexpr int kNombreMaximum = 99999; // largest operand (whole part)
constexpr int kChiffresMaximum = 5;
constexpr int kDecimalesMaximum = 3;
constexpr int kSecondesMaximum = 99;
// Calculations kept with an operation in "operatio.prx".
constexpr int kCalculsGardes = 200;
constexpr int kTitreMaximum = 60;

struct Operande {
    int min = 1;        // whole-number bounds, used when chiffres is 0
    int max = 10;
    int chiffres = 0;   // 1..5: every number of that many digits (whole part)
    int decimales = 0;  // 0..3 decimal places, the last one never 0

    int plusPetit() const;
    int plusGrand() const;
    bool operator==(const Operande &) const = default;
};

struct ReglageSurMesure {
    QChar signe = QLatin1Char('x'); // '+', '-', 'x', ':'
    Operande a, b;                  // shown in this order: "a signe b"
    bool retenues = true;           // + and -: carries (borrows) allowed
    bool divisionExacte = true;     // ':' the quotient has no more decimal places than a

    bool operator==(const ReglageSurMesure &) const = default;
};

// Why the setting cannot give calculations, in French; empty when it can
// (the draw itself may still find too few: see calculsPossibles).
QString refusReglage(const ReglageSurMesure &r);

// Whether the operands a and b (as decimals) make a calculation that the
// setting allows.
bool convient(const ReglageSurMesure &r, Decimal a, Decimal b);

struct Tirages {
    QList<Calcul> calculs; // different calculations, at most the maximum asked
    QString refus;         // why they cannot make a series (empty: they can)
};

// Every calculation of the setting when there are few, else as many
// different ones as `maximum` drawn at random. Refused when the setting is,
// or when fewer than a series' worth exist.
Tirages calculsPossibles(const ReglageSurMesure &r, cadre::Hasard &source, int maximum = kCalculsGardes);

// The setting as one value of "operatio.prx" and back ("x;1;10;0;0;11;12;0;0;1;1").
QString texteReglage(const ReglageSurMesure &r);
bool litReglage(const QString &texte, ReglageSurMesure &r);

// The title and time of an operation, checked: the reason in French, or empty.
QString refusTitre(const QString &titre);
QString refusSecondes(int secondes);
}
