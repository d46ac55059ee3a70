// Choice page ChOp: the grid of the 104 operation types with the pupil's
// speed levels; the description of the type under the mouse; "Opération
// OK" starts the work on the chosen type.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace prestix {

class Grille;

class ChOp : public QWidget {
    Q_OBJECT
public:
    explicit ChOp(QWidget *parent = nullptr);

    // picGrille_MouseDown / picGrille_Click: select a type.
    void picGrille_Click(int numero);
    void cmdChoixOk_Click();
    void cmdAnnuler_Click();
    // The selected custom operation, offered beside the grid when the
    // pupil chooses.
    void cmdSurMesure_Click();
    // PrecisionOp: shows the description of a type (0: the selected one).
    void PrecisionOp(int numero);

private:
    Grille *picGrille = nullptr;
    QLabel *lblPrecision = nullptr;
    QLabel *lblVitesse = nullptr;
    QPushButton *cmdChoixOk = nullptr;
};
}
