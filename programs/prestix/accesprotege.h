// The way into PRESTIX's protected part from the welcome page: the menu
// "Opérations sur mesure" asks for the teacher code of "systeme.gen" (the
// launcher's code box, its three tries and messages), hiding the go button
// meanwhile; the right code opens the custom operations.
#pragma once

#include <QObject>

class QAction;
class QGroupBox;
class QLineEdit;

namespace cadre {
class PageAccueil;
}

namespace prestix {

class AccesProtege : public QObject {
    Q_OBJECT
public:
    AccesProtege(cadre::PageAccueil *page, QAction *menu);

    void mnuOpSurMes_Click();
    void txtEcritCode_Entree();
    void txtEcritCode_Echap();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    cadre::PageAccueil *m_page;
    QGroupBox *fraEcritCode = nullptr;
    QLineEdit *txtEcritCode = nullptr;
    int m_essais = 0; // validations since the menu was last chosen
};
}
