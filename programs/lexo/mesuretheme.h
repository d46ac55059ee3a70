// Whether the texts of a theme fit the controls that show them on the eight
// step pages: the pages are built at the design size (no rescale) and each
// text is measured with the font and the size of its control, written as
// the page writes it. A text that does not fit is cut on the pupil's
// screen. Used by the check of the shipped themes and by the workshop.
#pragma once

#include "theme.h"

#include <QList>
#include <QMap>
#include <QString>

class QWidget;

namespace lexo::mesure {

// A text as a page shows it: the page ("lexo2" ... "lexo9"), the control's
// name, the text, and the section of the source it comes from ("" for the
// presentation, "jeu2" ... "jeu8").
struct Texte {
    QString page;
    QString controle;
    QString texte;
    QString section;
};

// Every text of a theme with the control that shows it.
QList<Texte> textesAffiches(const Theme &t, const QString &titre);

// True when `texte` fits `w`: a label (wrapped when the label wraps), or one
// line of a list beside its vertical scroll bar.
bool tient(QWidget *w, const QString &texte);

// The eight step pages, built once, never shown.
class Pages {
public:
    Pages();
    ~Pages();
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;
    QWidget *controle(const QString &page, const QString &nom) const;
    // The texts of a theme that do not fit, each once.
    QList<Texte> textesCoupes(const Theme &t, const QString &titre) const;
    // A French message for a text that does not fit.
    static QString message(const Texte &t);

private:
    QMap<QString, QWidget *> m_pages;
};
}
