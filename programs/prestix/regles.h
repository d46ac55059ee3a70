// Plain rules of the drill: time allowed, points of a calculation, the
// pupil's result string, judging an answer, the results text.
#pragma once

#include "decimal.h"
#include "operations.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace prestix {

constexpr int kNiveauMax = 10;
// A series is 10 calculations worth 4 points each: 40 points.
constexpr int kCalculsParSerie = 10;
constexpr int kScoreMax = 40;
// Answers given for one calculation before the right one is shown.
constexpr int kEssais = 2;

// Level at which a type is played: a type not started (0) plays at 1.
int niveauJoue(int niveau);
// Seconds allowed for one calculation: x + 21 - 2 x level, within 3..20.
int tempsAccorde(int ajustement, int niveau);
// Speed level shown for a custom operation of t seconds.
int niveauSurMesure(int secondes);

// Points of a calculation answered right at answer number `essai` (1 or
// 2): 4 at the first answer, 2 at the second, one less when the time was
// over; 0 when the right answer had to be shown (essai 0).
int points(int essai, bool aTemps);

// The largest total of points kept: nine digits, which every reader of the
// result string reads back as it is. A series adds at most 40.
constexpr qint64 kTotalMax = 999999999;

// The pupil's progress: the speed level of each type and his total.
struct Progres {
    QList<int> niveaux = QList<int>(kNombreTypes, 0);
    qint64 total = 0;
    // What the reading found instead of a total it could keep, said to the
    // pupil; empty when the total was read as it is.
    QString avisTotal;
};
// Reads the result string: 104 letters ("A" = 0) then the total. Letters
// outside "A".."K" give the nearest level. A total beyond kTotalMax reads
// kTotalMax; a missing or unreadable one reads 0; both say what was found
// in avisTotal.
Progres litProgres(const QString &resultat);
// Title of the boxes about the total.
inline const QString kTitreTotal = QStringLiteral("TON TOTAL");

// The total after a series of `points`, never beyond kTotalMax.
qint64 ajouteAuTotal(qint64 total, int points);
// Said when a series reaches kTotalMax: its points are not all counted.
QString texteTotalPlafonne();
// The result string: the 104 letters, then the total as signed number text.
QString chaineResultat(const Progres &p);
// Result string of a pupil who has never played.
QString resultatInitial();

// What the end of a series says and changes.
struct Appreciation {
    QStringList phrases;
    int nouveauNiveau = 0;   // level of the type after the series
};
// score out of 40; niveau: level of the type before the series (0..10);
// surMesure: a custom operation (its level never changes).
Appreciation apprecie(int score, int niveau, bool surMesure);

// "Tu as battu le record. Excellent !" or the record still standing.
QString phraseRecord(qint64 total, qint64 recordAvant);

// Judging one answer.
struct Verdict {
    enum Etat { Illisible, Juste, Faux };
    Etat etat = Illisible;
    // For a decimal type: why a right answer written otherwise is
    // accepted, or why a last wrong answer is refused.
    QString explication;
};
// AnalyseRep: the typed text against the calculation's answer. A decimal
// answer is accepted when its value is exactly the answer ("12,50" and
// "012,5" for 12,5); any difference refuses it. derniereChance: a wrong
// answer now shows the right one, with its explanation.
Verdict AnalyseRep(const Calcul &c, const QString &texte, bool typeDecimal, bool derniereChance);

// The explanation of a decimal verdict.
QString explicationDecimale(Decimal exacte, const QString &donnee, Decimal valeurDonnee, bool acceptee);

// Status texts of the work page.
QString texteScore(int niveau, int score);
QString texteTotal(qint64 total, qint64 record);

// Lines of the results page.
QString texteResultats(const QString &operation, bool surMesure, int niveau, int score, qint64 total,
                       const Appreciation &a, const QString &phraseRecord);
}
