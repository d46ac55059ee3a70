// Welcome page of the drill: the shell's welcome page with the drill's
// title, its three information pages, the custom-operation menu, and the
// drill's program parameters.
#pragma once

#include "coquille.h"
#include "coquilleaccueil.h"

namespace prestix {

cadre::ParametresProgramme parametresPrestix();

// Texts of the three information pages (lines ended by CR LF).
QString texteInfos104();
QString texteInfosSurMesure();
QString texteInfosResultats();

// The title picture zoomed by the go button.
QPixmap imageTitre();

class Prestix1 : public cadre::PageAccueil {
    Q_OBJECT
public:
    explicit Prestix1(QWidget *parent = nullptr);

    void mnuInf104op_Click();
    void mnuInfOpSM_Click();
    void mnuInfResult_Click();

protected:
    void avantLecture() override;
    int apresLecture() override;
    bool apresResultat() override;

private:
    void montreInfos(const QString &texte);
};
}
