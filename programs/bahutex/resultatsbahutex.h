// Results page of the drawer game: the level played, how the game ended,
// the storing of a newly reached level, and the end-of-work frame.
#pragma once

#include <QWidget>

namespace cadre {
class CadreFinTravail;
}

namespace bahutex {

class Resultats : public QWidget {
    Q_OBJECT
public:
    explicit Resultats(QWidget *parent = nullptr);

    // Load work: writes the results text and stores a raised level.
    void chargement();

private:
    void sauveNiveau();
};
}
