// Page switch of the reading program: every page change goes through the
// splash page. Codes: 0 the welcome page lexo1, 2..9 the pages lexo2..lexo9.
#pragma once

class QWidget;

namespace lexo {

// Builds the page of a code and runs its load work; nullptr for an unknown
// code or when no theme is chosen.
QWidget *fabriquePage(int code);

// Gives the shell the program's parameters and its pages; called once.
void installeNavigation();
}
