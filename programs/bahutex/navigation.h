// Page switch of the drawer game: every page change goes through the
// splash page, which builds the next page while " Un petit instant..." shows.
#pragma once

namespace bahutex {

// Codes of the next page.
enum CodePage {
    PageAccueil = 0,      // welcome page
    PagePresentation = 1, // cabinet, level choice
    PageJeu = 2,          // play page
    PageResultats = 8     // results page
};

// Opens the page of the given code through the splash page.
void ouvrePage(int code);

// Gives the shell the game's parameters and its pages; called once at start.
void installeNavigation();
}
