// The preview of a teacher text as the pupil's work page shows it before
// the choices: the page's colours, the fixed-pitch lines on their screen
// rows with the dots and the bracket numbers, the list of the bracketed
// words' choices, and what the pupil will retype.
#pragma once

#include "maitre.h"

#include <QWidget>

namespace lanceur::atelier {

class ApercuTexte : public QWidget {
    Q_OBJECT
public:
    ApercuTexte(const textes::ControleMaitre &c, const textes::Ensembles &ensembles, QWidget *parent);
};
}
