// Identification page: a known pupil picks his name and types his secret
// code, a new pupil types his name and invents a code.
#pragma once

#include <QWidget>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lanceur {

class Inscription;

class Depart2 : public QWidget {
    Q_OBJECT
public:
    explicit Depart2(QWidget *parent = nullptr);

    enum class Chargement {
        Pret,    // show the page
        Retour,  // the floppy was not given back: the welcome page opens again
        Fin,     // the active-pupil file is missing: the launcher has ended
    };
    // The load work.
    Chargement charge();

    // Handlers.
    void lstDesEleves_DblClick();
    void cmdRetour_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool lstDesEleves_KeyPress(QKeyEvent *k);
    bool txtEcrisCode2_KeyPress(QKeyEvent *k);
    bool txtNom_KeyPress(QKeyEvent *k);
    bool txtEcrisCode_KeyPress(QKeyEvent *k);
    void valideCode();
    void valideNom();
    void enregistreNouvel();
    // The registration rules with what the page has read.
    Inscription inscription() const;
    void versChoix();
    void retourAccueil();
    void montreCodeConnu(const QString &texte);

protected:
    void showEvent(QShowEvent *e) override;

private:

    QLabel *lblConsigne1 = nullptr;
    QListWidget *lstDesEleves = nullptr;
    QGroupBox *fraCadreNom = nullptr;
    QLineEdit *txtNom = nullptr;
    QLabel *lblBonjourMachin = nullptr;
    QLineEdit *txtEcrisCode2 = nullptr;
    QLineEdit *txtEcrisCode = nullptr;
    QPushButton *cmdRetour = nullptr;
    int m_choisi = -1;      // index of the known pupil chosen
    QString m_nouveauNom;   // name of the pupil registering
    QWidget *m_focusInitial = nullptr;
};
}
