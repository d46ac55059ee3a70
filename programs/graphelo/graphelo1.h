// Welcome page graphelo1 of the dictation program: the shell's welcome
// page with the program's title, its five information pages, the start of
// work (result string, revision check, the imposed revision) and the
// program's parameters for the shell.
#pragma once

#include "coquille.h"
#include "coquilleaccueil.h"

namespace graphelo {

cadre::ParametresProgramme parametresGraphelo();

// Text of information page 1 to 5, lines ended by CR LF.
QString texteInfos(int page);

// The title picture: the long title in black capitals on green over a
// blue-and-yellow chequered strip (78 x 37 design pixels).
QPixmap imageTitre();

// Stores the run's result string; tells the pupil when it cannot, and
// keeps the string to store it at the next occasion. Returns true when
// stored.
bool stockeResultat();

class Graphelo1 : public cadre::PageAccueil {
    Q_OBJECT
public:
    explicit Graphelo1(QWidget *parent = nullptr);

    void mnuInfos_Click() override {}
    void ouvreInfos(int page);

    // The revision check at the start of work; true when it has imposed a
    // revision exercise (the work page is then opened at once).
    bool VerifieRevision();
    // Prepares revision exercise r as if chosen in the "Révisions" list.
    bool ChargeNomExRev(int r);

protected:
    int apresLecture() override;
    bool apresResultat() override;
};
}
