// Page switch of the dictation program: every page change goes through the
// splash page, which builds the next page while " Un petit instant..." shows.
#pragma once

namespace graphelo {

// Codes of the next page.
enum CodePage {
    PageAccueil = 0,   // welcome page graphelo1
    PageChoix = 1,     // level and text choice graphelo2
    PageTravail = 2,   // work page Graphelo3
    PageResultats = 3, // results page graphelo4
};

void ouvrePage(int code);

// Gives the shell the program's parameters and its pages; called once at start.
void installeNavigation();
}
