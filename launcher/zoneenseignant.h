// The teacher zone of the welcome page: the teacher code and the lock of
// the protected zone, the pupil tools, the storage switch and the way to
// the uninstall page. Built by the welcome page over its own controls; it
// finds the teacher menu items by their names.
#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lanceur {

class Depart1;

// The items that the protected zone guards.
QStringList itemsEnseignantHD();
QStringList itemsEnseignantD();

// Switches the results storage: 0 hard disk ("c:"), 1 the pupils' floppies
// ("a:"). Writes item 3 of "systeme.gen", then the launcher state. Returns
// the error of the write (the state is left as it was on failure).
int basculeStockage(int modeDisq);

class ZoneEnseignant : public QObject {
    Q_OBJECT
public:
    explicit ZoneEnseignant(Depart1 *page);

    // Handlers, named after the menus and controls.
    void mnuResHD_Click();
    void mnuResD_Click();
    void mnuEcriCod_Click();
    void txtEcritCode_Entree();
    void txtEcritCode_Echap();
    void mnuVerrouHD_Click();
    void mnuVerrouD_Click();
    void mnuChangeCodEnseign_Click();
    void mnuParole_Click();
    void mnuAffichage_Click();
    void mnuAtelier_Click();
    void txtNewCode_Entree();
    void txtNewCode_Echap();
    void cmdNewCodeOk_Click();
    void mnuLireCodSHD_Click();
    void lstLireCodSHD_Click();
    void mnuEffElvHD_Click();
    void lstListElv_DblClick(int index);
    void cmdAnnulSupp_Click();
    void cmdSuppElv_Click();
    void mnuRazHD_Click();
    void mnuLireCodSElv_Click();
    void mnuRazD_Click();
    void mnuBasculeD_Click();
    void mnuBasculeHD_Click();
    void mnuDesInstal_Click();
    // The teacher's vocabulary themes (the workshop's page).

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The controls are built on the teacher's first use of the zone.
    void construitSiBesoin();
    void construitControles();
    void connecteMenus();
    void activeItems(const QStringList &noms, bool actif);
    void montreBonjour(bool visible);
    void basculeVers(int modeDisq, const QString &message);

    Depart1 *m_page;
    QGroupBox *fraEcritCode = nullptr;
    QLineEdit *txtEcritCode = nullptr;
    QGroupBox *FraNewCode = nullptr;
    QLineEdit *txtNewCode = nullptr;
    QPushButton *cmdNewCodeOk = nullptr;
    QLabel *lblEnTete = nullptr;
    QListWidget *lstLireCodSHD = nullptr;
    // The codes list's viewport, compared, never dereferenced, in eventFilter.
    QObject *m_vueLireCodSHD = nullptr;
    QListWidget *lstListElv = nullptr;
    QGroupBox *fraEffElv = nullptr;
    QPushButton *cmdSuppElv = nullptr;
    QPushButton *cmdAnnulSupp = nullptr;
    // Names of the deletion list as it was built, the last one empty.
    QStringList NomsSupp;
};
}
