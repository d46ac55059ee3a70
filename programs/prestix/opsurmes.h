// The protected part of PRESTIX, opened by "Opérations sur mesure" after
// the teacher code: the custom operations (list, form with a live preview
// of ten calculations, save, rename, delete, select), the work mode, and
// the way to their results.
#pragma once

#include "fichiersurmesure.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace prestix {

class OpSurMes : public QWidget {
    Q_OBJECT
public:
    explicit OpSurMes(QWidget *parent = nullptr);

    void lstOperations_Click();
    void cmdNouvelle_Click();
    void cmdEnregistrer_Click();
    void cmdRenommer_Click();
    void cmdSupprimer_Click();
    void cmdSelectionner_Click();
    void optMode_Click(int mode);
    void cmdResultats_Click();
    // Draws the preview again from the form (each change of the form).
    void apercuForme();

private:
    struct LigneOperande {
        QLabel *nom;
        QComboBox *genre;
        QSpinBox *min, *max, *chiffres, *decimales;
        QLabel *a, *unite;
    };
    void construitForme();
    LigneOperande ligneOperande(QWidget *parent, int numero, int haut);
    void construitListe();
    ReglageSurMesure reglageForme() const;
    void montreReglage(const OperationEnregistree &op);
    void remplitListe(int selection);
    void montreGenres();
    bool sauve();
    int indexChoisi() const;

    FichierOperations m_fichier;
    QListWidget *lstOperations = nullptr;
    QLabel *lblChoisie = nullptr;
    QLineEdit *txtTitre = nullptr;
    QComboBox *cboSigne = nullptr;
    LigneOperande m_ligne[2] = {};
    QCheckBox *chkRetenues = nullptr;
    QCheckBox *chkExacte = nullptr;
    QSpinBox *spnSecondes = nullptr;
    QLabel *lblApercu = nullptr;
    QRadioButton *optMode[3] = {};
};
}
