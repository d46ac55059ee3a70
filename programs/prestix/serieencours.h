// The series being played on the work page, without widgets: the
// calculation drawn, its tries, the points of each calculation and the
// score; what the page shows follows from it.
#pragma once

#include "operations.h"
#include "regles.h"

#include <QString>

#include <memory>

namespace prestix {

class SerieEnCours {
public:
    // `temps`: seconds allowed for each calculation; `decimal`: answers are
    // decimal numbers.
    SerieEnCours(std::unique_ptr<Serie> serie, int temps, int niveau, bool decimal);

    enum class Tirage { Nouveau, Finie, Epuisee };
    // Draws the next calculation: Finie after kCalculsParSerie, Epuisee when
    // the catalogue has no new calculation to give.
    Tirage suivant();

    // What an answer gives.
    struct Reponse {
        enum Etat { Illisible, Juste, Redonne, Fausse };
        Etat etat = Illisible;
        int points = 0;  // Juste and Fausse: the points of the calculation
        QString message; // Juste: the explanation when there is one; Fausse:
                         // "LA REPONSE EST : ", the answer and its explanation
    };
    // The typed text judged (AnalyseRep); `aTemps`: given within the time.
    Reponse repond(const QString &texte, bool aTemps);

    const Calcul &calcul() const { return m_calcul; }
    int numero() const { return m_numero; } // calculations drawn so far
    int score() const { return m_score; }
    int temps() const { return m_temps; }
    int niveau() const { return m_niveau; }

private:
    std::unique_ptr<Serie> m_serie;
    Calcul m_calcul;
    int m_temps;
    int m_niveau;
    bool m_decimal;
    int m_numero = 0;
    int m_essai = 1;
    int m_score = 0;
};
}
