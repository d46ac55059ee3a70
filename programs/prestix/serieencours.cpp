/*
 * Runs one series. suivant draws each calculation from the owned Serie and resets the try count.
 * repond judges a typed answer and adds the calculation's points to the score. Calls alternate:
 * suivant, then repond until it gives Juste or Fausse.
 */
#include "serieencours.h"

#include "decimal.h"

namespace prestix {

SerieEnCours::SerieEnCours(std::unique_ptr<Serie> serie, int temps, int niveau, bool decimal)
    : m_serie(std::move(serie)), m_temps(temps), m_niveau(niveau), m_decimal(decimal)
{
}

SerieEnCours::Tirage SerieEnCours::suivant()
{
    if (m_numero >= kCalculsParSerie)
        return Tirage::Finie;
    if (!m_serie->TirOp(m_calcul))
        return Tirage::Epuisee;
    ++m_numero;
    m_essai = 1;
    return Tirage::Nouveau;
}

SerieEnCours::Reponse SerieEnCours::repond(const QString &texte, bool aTemps)
{
    Reponse r;
    const Verdict v = AnalyseRep(m_calcul, texte, m_decimal, m_essai >= kEssais);
    // Unreadable text uses no try.
    if (v.etat == Verdict::Illisible)
        return r;
    if (v.etat == Verdict::Juste) {
        r.etat = Reponse::Juste;
        r.points = points(m_essai, aTemps);
        r.message = v.explication;
    } else if (m_essai < kEssais) {
        // A first wrong answer adds nothing; the next one is judged as the last chance.
        ++m_essai;
        r.etat = Reponse::Redonne;
        return r;
    } else {
        r.etat = Reponse::Fausse;
        r.message = QStringLiteral("LA REPONSE EST : ") + PoinVirg(m_calcul.reponse);
        if (!v.explication.isEmpty())
            r.message += QLatin1Char('\n') + v.explication;
    }
    m_score += r.points;
    return r;
}
}
