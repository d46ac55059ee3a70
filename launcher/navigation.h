// The launcher's page flow: the splash page, the welcome page loaded
// afresh, the identification page, the choice page, and the end of the
// launcher. Each page that is left is closed; the next one is built anew.
#pragma once

#include <QString>

class QWidget;

namespace lanceur {

class Depart1;
class Depart2;
class Depart3;

// Start of the launcher: the splash page with PageSuiv 0.
void demarreLanceur();

// Shows the splash page, which builds the page of etat().PageSuiv
// (0 welcome page, 2 choice page) while it is on screen.
void ouvreParEcranAttente();

// Opens the welcome page afresh (its load may lead straight to the choice
// page, or end the launcher).
void ouvreAccueil();

// Closes the welcome page and opens the identification page.
void ouvreIdentification();

// The pages of the launcher that are open now (null when not).
Depart1 *pageAccueil();
Depart2 *pageIdentification();
Depart3 *pageChoix();

// Closes every page of the launcher.
void fermePages();

// Tells the teacher which installation file is missing, closes the pages
// and ends the launcher.
void termineSurFichierManquant(const QString &fichier);

// Closes the pages and ends the launcher.
void termineLanceur();
}
