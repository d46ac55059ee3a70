// Welcome page of the launcher: title, greeting button, the menu bar with
// the teacher menus. The teacher zone and the information pages hook
// into the menus and into the page's client area (zone()).
#pragma once

#include "echelle.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace lanceur {

class Depart1 : public QMainWindow {
    Q_OBJECT
public:
    // What the load found out.
    enum class Chargement {
        Afficher,   // show the welcome page
        VersChoix,  // the pupil came back for another exercise: open the choice page
        Echec,      // an installation file is missing or short: the launcher ends
    };

    explicit Depart1(QWidget *parent = nullptr);
    ~Depart1() override;

    // The load work: rescale, settings, storage mode, active-pupil file.
    Chargement charge();
    // After Echec: the installation file that is missing or short.
    QString fichierManquant() const { return m_fichierManquant; }

    // Shows the storage mode: greeting caption and which teacher menu.
    void presenteMode(int modeDisq);

    // The area that holds the page's controls (below the menu bar), on the
    // design grid.
    QWidget *zone() const { return m_zone; }
    QMenu *menuInfos() const { return mnuInfos; }
    QMenu *menuResHD() const { return mnuResHD; }
    QMenu *menuResD() const { return mnuResD; }
    QMenu *menuSignificationLog() const { return mnuSignificationLog; }
    QAction *actionQuitter() const { return mnuQuitter; }
    // A menu item by its name ("mnuEcriCodHD", "mnuBasculeD", ...).
    QAction *item(const QString &nom) const;
    // The scale of the page's controls: the factors of its rescale.
    const cadre::echelle::Facteurs &facteursPage() const { return m_facteurs; }

    // Handlers.
    void cmdBonjour_Click();
    void mnuQuitter_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void construitMenus();
    QAction *ajouteItem(QMenu *menu, const char *nom, const QString &texte, bool actif);

    QWidget *m_zone = nullptr;
    QFrame *shpRectTitre = nullptr;
    QLabel *lblTitre = nullptr;
    QPushButton *cmdBonjour = nullptr;
    QLabel *lblAuteur = nullptr;
    QMenu *mnuInfos = nullptr;
    QMenu *mnuResHD = nullptr;
    QMenu *mnuResD = nullptr;
    QMenu *mnuSignificationLog = nullptr;
    QAction *mnuQuitter = nullptr;
    QString m_fichierManquant;
    cadre::echelle::Facteurs m_facteurs;
    // Filters events of the page's controls: it goes before them.
    QObject *m_zoneEnseignant = nullptr;
};

// Reads "systeme.gen" and the active-pupil file of the current folder into
// the launcher state. Returns the name of a missing or short file, or an
// empty text when both were read.
QString litInstallation();
}
