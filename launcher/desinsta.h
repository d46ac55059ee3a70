// The uninstall page: after two questions and the uninstall code, deletes
// the ordinary files of the installation folder (the current folder).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lanceur {

// The uninstall code: the teacher code written twice in a row.
QString codeDesinstallation(const QString &codEns);

// Names of the ordinary files of a folder, in name order: regular files and
// symbolic links that do not lead to a folder. Folders, hidden files and
// special files (pipes, sockets, devices) are left out.
QStringList fichiersDuDossier(const QString &dossier);

// Deletes one file; a symbolic link is removed as a link, its target is
// never touched. Returns 0, 53 (no such file) or 75 (refused).
int effaceFichier(const QString &chemin);

class Desinsta : public QWidget {
    Q_OBJECT
public:
    // `accueil` is the welcome page, closed with this page when the
    // uninstall has run.
    explicit Desinsta(QWidget *accueil);

    // How a file is deleted; tests replace it to make a file resist.
    std::function<int(const QString &chemin)> effaceur = effaceFichier;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cmdDesInstal_Click();
    void cmdAnnuleDesInstal_Click();
    void txtCodeDesInstal_Entree();
    void cmdRetour_Click();
    // Steps after the last question; false when the folder cannot be used.
    bool effaceInstallation(const QString &dossier);
    void erreur();

    QWidget *m_accueil;
    QPushButton *cmdDesInstal;
    QGroupBox *fraDesInstal;
    QLineEdit *txtCodeDesInstal;
    QPushButton *cmdAnnuleDesInstal;
    QListWidget *lstFichiers;
    QPushButton *cmdRetour;
};

// Shows the uninstall page over the welcome page; it deletes itself when
// it is closed.
Desinsta *ouvreDesinsta(QWidget *accueil);
}
