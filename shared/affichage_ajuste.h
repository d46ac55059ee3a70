// Inside the reading-friendly display (affichage.h): the fitting of texts
// that no longer hold in their control, and the contrast of one control.
#pragma once

class QFont;
class QWidget;

namespace cadre::affichage {

// True when the control shows a text (a label without picture, a button
// with a caption, any other text area).
bool montreUnTexte(const QWidget *w);
// Puts the high-contrast palette on a control, or back what it had.
void appliqueContraste(QWidget *w, bool contraste);
// While `suivre`, each time the control is painted with a text or a size
// it was not yet fitted for, its font is made smaller until the text holds
// (from the size the page gave it); the contrast follows a text that
// appears. A list is fitted to its widest row.
void suitLeTexte(QWidget *w, bool suivre);
// True when the control's text, in this font, holds in the control.
bool texteTient(const QWidget *w, const QFont &f);
}
