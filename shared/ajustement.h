// Fonts of controls filled at run time, on a screen wider than the 4:3
// design: the rescale routine grows fonts with the horizontal factor while
// heights follow the vertical one, so a list's last rows or a label's last
// line would fall outside the control. These bring the font back.
#pragma once

class QLabel;
class QListWidget;

namespace cadre::echelle {

// A list's font at its design size times the smaller factor: its rows keep
// the design's pitch whatever the screen's shape (the same as the rescale
// routine on a 4:3 screen).
void policeListe(QListWidget *l);
// A label's font from its rescaled size (design x horizontal x 0.9), made
// smaller until its text fits the label.
void ajustePoliceEtiquette(QLabel *l);
}
