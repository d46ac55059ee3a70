// A command button whose caption wraps onto several lines when it is
// wider than the button, as the classroom pages' long captions need.
#pragma once

#include <QPushButton>

namespace lanceur {

class BoutonMultiligne : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// Builds one, placed on the design grid in twips.
BoutonMultiligne *boutonMultiligne(QWidget *parent, const QString &nom, const QString &texte, int gauche,
                                   int haut, int largeur, int hauteur);
}
