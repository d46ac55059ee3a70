// Decimal numbers of the drill as whole numbers of ten-thousandths, so
// that no calculation meets a binary rounding ("0,3" is 0,1 + 0,2 exactly).
// Operands are drawn with at most three decimal places, but dividing a
// number with one decimal place by 1000 gives four.
#pragma once

#include <QString>

#include <optional>

namespace prestix {

// One unit is 1/10000.
using Decimal = qint64;
constexpr Decimal kUnite = 10000;

// A whole number, or a number given as n units of 10^-decimales.
constexpr Decimal entier(qint64 n) { return n * kUnite; }
Decimal decimal(qint64 n, int decimales);

// The number as the pupil reads it: decimal comma, no useless zero
// ("12,5", "0,0025", "7").
QString PoinVirg(Decimal d);

// Number of decimal places of a number as PoinVirg writes it.
int decimalesDe(Decimal d);

// A pupil's answer read from its comma text.
struct ReponseLue {
    Decimal valeur = 0;
    // Digits beyond the fourth decimal place that are not zeros: the
    // answer cannot be any value of the drill, it is wrong whatever it is.
    bool tropPrecise = false;
};

// Reads an answer typed with a decimal comma (a point is taken as a
// comma): digits, at most one comma, at least one digit; blanks around it
// are dropped. "12,50", "012,5", ",5" and "12," are numbers; "1 2", "abc",
// "," and "" are not.
std::optional<ReponseLue> VirgPoint(const QString &texte);
}
