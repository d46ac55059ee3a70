// Page switch of the drill: every page change goes through the splash
// page, which builds the next page while " Un petit instant..." shows.
#pragma once

namespace prestix {

enum CodePage {
    PageAccueil = 0,   // welcome page prestix1
    PageChoix = 1,     // operation grid ChOp
    PageTravail = 2,   // work page travail
    PageResultats = 8  // results page
};

void ouvrePage(int code);
// The page that follows the welcome page, as the work mode has it: the
// grid (with one more choice when the pupil chooses), or the work page on
// the selected custom operation.
void ouvreTravailSuivant();

// Gives the shell the drill's parameters and its pages; called once at start.
void installeNavigation();
}
