// Welcome page of the drawer game: the shell's welcome page with the
// game's title, and the game's program parameters.
#pragma once

#include "coquille.h"
#include "coquilleaccueil.h"

namespace bahutex {

// The drawer game's values for the shell.
cadre::ParametresProgramme parametresBahutex();

class Bahu1 : public cadre::PageAccueil {
    Q_OBJECT
public:
    explicit Bahu1(QWidget *parent = nullptr);

protected:
    void avantLecture() override;
    bool apresResultat() override;
};
}
