// Results page of the drawer game: the level played, how the game ended,
// the storing of a newly reached level, and the end-of-work frame.
#pragma once

#include <QWidget>

namespace cadre {
class CadreFinTravail;
}

namespace bahutex {

class ResultatsBahutex : public QWidget {
    Q_OBJECT
public:
    explicit ResultatsBahutex(QWidget *parent = nullptr);

    // Load work: writes the results text and stores a raised level.
    void chargement();

private:
    void sauveNiveau();
};
}
