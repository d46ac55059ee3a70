// Rules of a theme's progress, without widgets: status letters and their
// labels, the result string of 20 letters, the message after each step,
// resumption of a started theme, the score line and the end-of-theme
// result.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace lexo {

// Moves played, errors and helps of the score line. They are set back to 0
// when a theme is chosen and run through every step done in that sitting.
struct Compteurs {
    int coups = 0;  // NCoupJ
    int fautes = 0; // NFaute
    int aides = 0;  // NAide
};

// Result string of a pupil without a "LEXO" section: 20 times "A".
QString resultatInitial();
// The label of a status letter in the theme list (11 or 12 characters);
// a letter outside A..J reads as "A".
QString libelleStatut(QChar lettre);
// Letter of theme `index` (from 0); a position past the end reads as "A".
QChar lettreTheme(const QString &resultat, int index);
// The result string with the letter of theme `index` replaced; a shorter
// string is first completed with "A" up to 20 letters.
QString avecLettre(const QString &resultat, int index, QChar lettre);

// Message shown when step `etape` (1 = presentation ... 7) is finished.
struct FinEtape {
    QString titre;
    QString texte;
    QChar lettre; // letter of the table for that step
};
FinEtape finEtape(int etape);

// Letter stored when step `etape` is finished, the theme's letter being
// `actuelle`: the step's letter, but a started theme (D..J) never goes
// back to a lower letter when the pupil does an earlier step again.
QChar lettreApresEtape(QChar actuelle, int etape);

// Exercise to propose after the presentation of a started theme (2..8),
// or 0 when the theme is not started (A, B, C).
int exerciceDeReprise(QChar lettre);
inline const QString kTitreReprise = QStringLiteral("THEME DEJA COMMENCE");
QString questionReprise(int exercice);

// Page code (2..9: lexo2..lexo9) of step 1..8; exercise N is step N.
inline int pageDeEtape(int etape) { return etape + 1; }

// "SCORE - Coups Joués : ..." with the narrow separators or the wide ones.
QString ligneScore(const Compteurs &c, bool separateursLarges);

// End of the theme: the letter ("B" or "C") and the messages shown, each
// under the title "RESULTATS".
struct Bilan {
    QChar lettre;
    QStringList messages;
};
inline const QString kTitreResultats = QStringLiteral("RESULTATS");
Bilan bilanTheme(const Compteurs &c);
}
