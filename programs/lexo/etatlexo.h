// State of the reading program shared by its pages for the whole run: the
// theme being worked on and the score line's counters.
#pragma once

#include "progression.h"
#include "theme.h"

namespace lexo {

// Codes of the pages opened through the splash page: 0 the welcome page
// (lexo1), 2..9 the pages lexo2..lexo9.
enum CodePage { PageAccueil = 0 };

struct EtatLexo {
    int theme = -1;        // index (from 0) of the chosen theme
    QString titre;         // its title as listed
    Theme donnees;         // its data, read when it was chosen
    QChar lettreAuChoix = QLatin1Char('A'); // its letter when it was chosen
    Compteurs compteurs;   // set back to 0 when a theme is chosen
    int numeroMaitre = 0;  // number of the teacher's theme chosen, 0 for a shipped theme
    QString progresMaitre; // the pupil's progress in the teacher's themes (themesmaitre.h)
};

EtatLexo &etatLexo();

// Letter of the chosen theme in the run's result string.
QChar lettreCourante();
// Stores `lettre` for the chosen theme in the pupil results file. A failure
// is reported to the pupil (floppy missing: retry offered); the letter
// stays in the run's result string and goes to the file with the next
// store that succeeds. Returns the final error number.
int enregistreLettre(QChar lettre);

// Reads the pupil's progress in the teacher's themes into etatLexo(); a
// missing section reads as none.
void litProgresMaitre();

// Name of the settings file that remembers the theme last chosen.
inline const QString kFichierMza = QStringLiteral("systeme.mza");
// The number (from 1) of the theme last chosen on this machine, 0 if none.
int dernierThemeChoisi();
// Rewrites it through the scratch file; a refusal of the class folder (a
// link in its place, a file too long) is told to the pupil in French.
int retientTheme(int numero);
}
