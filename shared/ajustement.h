// Fonts of controls filled at run time, on a screen wider than the 4:3
// design: the rescale routine grows fonts with the horizontal factor while
// heights follow the vertical one, so a list's last rows or a label's last
// line would fall outside the control. These bring the font back.
#pragma once

#include <QLabel>

class QFont;
class QListWidget;
class QString;

namespace cadre::echelle {

// A list's font at its design size times the smaller factor: its rows keep
// the design's pitch whatever the screen's shape (the same as the rescale
// routine on a 4:3 screen).
void policeListe(QListWidget *l);
// A label's font from its rescaled size (design x horizontal x 0.9), made
// smaller until its text fits the label.
void ajustePoliceEtiquette(QLabel *l);

// The largest size from `depart` down to `minimum`, in steps of `pas`, at
// which `texte` in this font is at most `largeur` wide (and `hauteur` high
// when it is positive); `minimum` when none is. Sizes in points, or in
// pixels when `pixels`. Text widths grow in proportion to the size, so one
// measure gives the size and one or two more check it, instead of loading
// the font at every size of the way down.
double tailleQuiTient(QFont police, const QString &texte, double depart, double minimum, double pas, int largeur,
                      int hauteur = 0, bool pixels = false);

// A title label whose text, when it would leave the label, is drawn
// smaller in proportion (see dessin::titreAjuste): its font stays the one
// the rescale routine gives it, and no font is loaded at the sizes tried.
// The text keeps `marge` pixels from the label's sides.
class EtiquetteTitre : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void definitMarge(int marge) { m_marge = marge; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_marge = 0;
};
}
