// The 104 ready-made operation types and the drawing of calculations.
// Types 1-26 are additions, 27-52 subtractions, 53-78 multiplications,
// 79-104 divisions; each draws its operands as its description says.
#pragma once

#include "decimal.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace cadre {
class Hasard;
}

namespace prestix {

constexpr int kNombreTypes = 104;
constexpr int kTypesParSorte = 26;
constexpr int kSortes = kNombreTypes / kTypesParSorte; // +, -, x, / in this order

// One calculation to do.
struct Calcul {
    QString texte;           // as shown: "35 : 5", "2,5 x 4"
    QChar signe;             // '+', '-', 'x', ':'
    QList<Decimal> operandes;
    Decimal reponse = 0;
};

// Builds a calculation from its operands, in the order shown; its answer
// is computed exactly (a division must fall exactly on ten-thousandths).
Calcul calcul(QChar signe, const QList<Decimal> &operandes);

// Draws of whole numbers from the program's random source.
class Tirage {
public:
    explicit Tirage(cadre::Hasard &source) : m_source(source) {}
    // A whole number from min to max, both included.
    int entre(int min, int max);
    // One of the given values.
    int parmi(const QList<int> &valeurs);
    bool pile() { return entre(0, 1) == 1; }

private:
    cadre::Hasard &m_source;
};

struct TypeOperation {
    int numero = 0;          // 1..104
    QString description;     // shown on the choice page
    std::function<Calcul(Tirage &)> tire;
    // Difficulty class, the digit after "(Niv." in the description.
    int classe() const;
    // Adjustment x of the time allowed: 2 x class - 1.
    int ajustement() const;
    // The answers may have decimal places.
    bool decimal = false;
};

// The whole catalogue, in order (index 0 is type 1).
const QList<TypeOperation> &catalogue();
const TypeOperation &typeOperation(int numero);

// Sort of a type: 0 addition, 1 subtraction, 2 multiplication, 3 division.
inline int sorte(int numero) { return (numero - 1) / kTypesParSorte; }

// The calculations of one series, never the same twice.
class Serie {
public:
    using Generateur = std::function<Calcul(Tirage &)>;
    Serie(Generateur generateur, cadre::Hasard &source);
    // TirOp: the next calculation; false when every attempt gives one
    // already asked (the type has no new calculation to offer).
    bool TirOp(Calcul &c);
    int nombreTires() const { return int(m_deja.size()); }

private:
    Generateur m_generateur;
    Tirage m_tirage;
    QSet<QString> m_deja;
};
}
