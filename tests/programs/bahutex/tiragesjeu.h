// Draws that make the random source give a chosen game: each helper
// queues the draw that yields the wanted value.
#pragma once

#include "jeu.h"

#include <QList>
#include <QQueue>

namespace tests {

struct Tirages {
    QQueue<double> &file;

    // A value among `nombre` values starting at `bas`.
    void valeur(int v, int bas, int nombre) { file.enqueue((v - bas + 0.5) / nombre); }
    void cle(int k, const bahutex::Niveau &n) { valeur(k, n.bas, n.haut - n.bas); }
    void tiroir(int d) { valeur(d, 1, 24); }

    // Whole TirNbresCles: keys, contents (12..15), bomb, column clue, row
    // clue, then the start number (levels 1 to 10).
    void partie(const bahutex::Niveau &n, const QList<int> &cles, const QList<int> &contenus, int bombe,
                int indiceColonne, int indiceLigne, int depart)
    {
        for (int k : cles)
            cle(k, n);
        for (int c : contenus)
            valeur(c, 12, 4);
        tiroir(bombe);
        tiroir(indiceColonne);
        tiroir(indiceLigne);
        if (depart > 0)
            cle(depart, n);
    }
    // Small operator set: slot 2 (odd 5..9), slot 7 (5..9), slot 3, slot 8 (2..4).
    void petitJeu(int s2, int s7, int s3, int s8)
    {
        valeur(s2, 5, 5);
        valeur(s7, 5, 5);
        valeur(s3, 2, 3);
        valeur(s8, 2, 3);
    }
};

// Keys 3, 5, 7, ... 49: each one 2 above the one before.
inline QList<int> clesImpaires()
{
    QList<int> c;
    for (int k = 3; k <= 49; k += 2)
        c.append(k);
    return c;
}

inline QList<int> tresors(int code = 12) { return QList<int>(24, code); }
}
