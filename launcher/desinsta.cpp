/*
 * Runs the uninstall page. A first click checks that the programs sit in the class folder itself
 * and asks for confirmation before showing the code box. Enter in that box compares the typed code
 * with codeDesinstallation of the teacher code, asks once more, then wipes the current folder's
 * ordinary files through the replaceable effaceur, and does the same for the machine folders under
 * the postes folder. effaceInstallation refuses a folder it cannot enter or read, or one without
 * the suite's settings file. After a wipe, this page and the welcome page close and the launcher
 * ends. The page is modal for the whole application and frees itself when closed.
 */
#include "desinsta.h"

#include "controles.h"
#include "echelle.h"
#include "etat.h"
#include "boutonmultiligne.h"
#include "classe.h"
#include "navigation.h"
#include "plateforme.h"
#include "enregistrements.h"
#include "touches.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <system_error>

namespace lanceur {
namespace {
using cadre::Bouton;
using cadre::Boutons;

// Title of the boxes for which the launcher gives none of its own.
const QString kTitreLanceur = QStringLiteral("Tremplin");

// Every message box of the page goes through the platform's shared message box; the button it
// returns decides whether each uninstall step goes on.
cadre::Boite &boites() { return cadre::plateforme::messages(); }

// Turns a Qt path into the local 8-bit file-system encoding before handing it to std::filesystem,
// so a name with accents reaches the same file that Qt lists.
std::filesystem::path cheminNatif(const QString &chemin)
{
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
}
} // namespace

// For a teacher code "XY", the uninstall code is "XYXY".
QString codeDesinstallation(const QString &codEns) { return codEns + codEns; }

QStringList fichiersDuDossier(const QString &dossier)
{
    QStringList noms;
    // QDir::System widens the listing to special entries; the loop below then keeps only regular
    // files and links.
    const QFileInfoList entrees =
        QDir(dossier).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &fi : entrees) {
        // A link counts whenever it does not lead to a folder, a dangling one included; anything
        // else counts only if it is a regular file, which leaves out pipes, sockets and devices.
        const bool ordinaire = fi.isSymLink() ? !fi.isDir() : fi.isFile();
        // Names starting with a dot are skipped, so hidden files are never deleted.
        if (ordinaire && !fi.fileName().startsWith(QLatin1Char('.')))
            noms.append(fi.fileName());
    }
    return noms;
}

int effaceFichier(const QString &chemin)
{
    std::error_code ec;
    const auto p = cheminNatif(chemin);
    // symlink_status looks at the entry itself, so a link is judged as a link and a dangling link
    // still exists here.
    const auto etat = std::filesystem::symlink_status(p, ec);
    // Any failure to read the entry is reported as a missing file, 53.
    if (ec || !std::filesystem::exists(etat))
        return 53;
    // remove() unlinks a symbolic link itself and never follows it.
    if (std::filesystem::is_directory(etat) || !std::filesystem::remove(p, ec) || ec)
        return 75;
    // 0 only when remove reported that it removed the entry, with no error.
    return 0;
}

// Builds the controls at their design positions; the code box and the file list start hidden and
// appear only at their step.
Desinsta::Desinsta(QWidget *accueil)
    : QWidget(accueil, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_accueil(accueil)
{
    setObjectName(QStringLiteral("Desinsta"));
    setWindowTitle(QStringLiteral("Désinstallation"));
    // Closing frees the page, so the pointer returned by ouvreDesinsta must not be used once the
    // page is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal: the welcome page cannot be used while this page is open.
    setWindowModality(Qt::ApplicationModal);
    using namespace cadre::controles;

    cmdDesInstal = boutonMultiligne(this, QStringLiteral("cmdDesInstal"),
                                    QStringLiteral("Pour lancer la désinstallation, cliquez ici."), 240, 1200, 2295, 1575);
    cadre::echelle::police(cmdDesInstal, QStringLiteral("MS Sans Serif"), 9.75, true);
    connect(cmdDesInstal, &QPushButton::clicked, this, &Desinsta::cmdDesInstal_Click);

    fraDesInstal = cadre::controles::cadre(this, QStringLiteral("fraDesInstal"),
                         QStringLiteral("Tapez le code spécial de désinstallation (fourni avec la documentation du logiciel)"),
                         2760, 1080, 6735, 1695);
    cadre::echelle::police(fraDesInstal, QStringLiteral("MS Sans Serif"), 8.25);
    fraDesInstal->hide();
    txtCodeDesInstal = zoneTexte(fraDesInstal, QStringLiteral("txtCodeDesInstal"), 1200, 360, 4455, 495);
    txtCodeDesInstal->setAccessibleName(QStringLiteral("Code de désinstallation"));
    // The code is the teacher code twice: it is not shown on screen.
    txtCodeDesInstal->setEchoMode(QLineEdit::Password);
    // The box starts with one blank, which txtCodeDesInstal_Entree trims away before comparing.
    txtCodeDesInstal->setText(QStringLiteral(" "));
    // The filter catches Enter in the code box; see eventFilter.
    txtCodeDesInstal->installEventFilter(this);
    cmdAnnuleDesInstal = bouton(fraDesInstal, QStringLiteral("cmdAnnuleDesInstal"), QStringLiteral("ANNULER"), 2760,
                                1080, 1695, 495);
    connect(cmdAnnuleDesInstal, &QPushButton::clicked, this, &Desinsta::cmdAnnuleDesInstal_Click);

    lstFichiers = liste(this, QStringLiteral("lstFichiers"), 480, 2880, 3015, 1035);
    lstFichiers->setAccessibleName(QStringLiteral("Fichiers de l'installation"));
    lstFichiers->hide();

    cmdRetour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("RETOUR"), 0, 5760, 1575, 735);
    connect(cmdRetour, &QPushButton::clicked, this, &Desinsta::cmdRetour_Click);
}

bool Desinsta::eventFilter(QObject *o, QEvent *e)
{
    // Only Enter in the code box is handled here; every other key and object goes to the base
    // filter, so typing works as usual.
    if (o == txtCodeDesInstal && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if (cadre::estEntree(touche)) {
            txtCodeDesInstal_Entree();
            // Returning true consumes Enter, so the line edit does not see it as well.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// True when the programs live in the class folder itself (a folder laid
// out as one piece); a system package keeps them elsewhere.
bool installationEnUnDossier()
{
    const QString programmes = QFileInfo(cadre::classe::dossierProgrammes()).canonicalFilePath();
    // Both paths are made canonical so links and relative parts compare equal; canonicalFilePath
    // is empty for a missing programs folder, which counts as not one folder.
    return !programmes.isEmpty() && programmes == QFileInfo(QDir::currentPath()).canonicalFilePath();
}

void Desinsta::cmdDesInstal_Click()
{
    // Installed by a package, the programs are the system's to remove, and
    // wiping the class folder would only erase the pupils' work.
    if (!installationEnUnDossier()) {
        boites().montre(QStringLiteral("Les logiciels Sorbel ont été installés sur cet ordinateur par un paquet,")
                            + QStringLiteral(" dans le dossier ")
                            + QDir::toNativeSeparators(cadre::classe::dossierProgrammes())
                            + QStringLiteral(". Pour les désinstaller, l'administrateur de l'ordinateur tape la")
                            + QStringLiteral(" commande « apt remove tremplin ». Les fichiers de la classe (dossier ")
                            + QDir::toNativeSeparators(QDir::currentPath())
                            + QStringLiteral(") ne sont pas effacés."),
                        QStringLiteral("DESINSTALLATION DES LOGICIELS SORBEL"), Boutons::OK);
        return;
    }
    const Bouton b = boites().montre(
        QStringLiteral("Cela signifie que tous les logiciels Sorbel vont être effacés du")
            + QStringLiteral(" disque dur. Souhaitez-vous vraiment effacer ces logiciels ?"),
        QStringLiteral("DESINSTALLATION DES LOGICIELS SORBEL"), Boutons::OuiNonDefautNon);
    // The default answer is No; anything but Yes stops here with the code box still hidden.
    if (b != Bouton::Oui)
        return;
    fraDesInstal->show();
    txtCodeDesInstal->setFocus();
}

void Desinsta::cmdAnnuleDesInstal_Click() { fraDesInstal->hide(); }

void Desinsta::txtCodeDesInstal_Entree()
{
    // The trimmed text is written back, so the box holds exactly what was compared.
    const QString code = txtCodeDesInstal->text().trimmed();
    txtCodeDesInstal->setText(code);
    if (code != codeDesinstallation(etat().CodEns)) {
        boites().montre(QString(), QStringLiteral("MAUVAIS CODE"), Boutons::OK);
        return;
    }
    // The folder wiped is the current one, the same folder installationEnUnDossier compared with
    // the programs folder.
    const QString dossier = QDir::currentPath();
    const Bouton b = boites().montre(QStringLiteral("Il est encore temps de renoncer à effacer les fichiers du répertoire ")
                                         + QDir::toNativeSeparators(dossier)
                                         + QStringLiteral(". Voulez-vous vraiment les effacer ?"),
                                     QStringLiteral("LE LOGICIEL VA S'ARRETER"), Boutons::OuiNonDefautNon);
    if (b != Bouton::Oui)
        return;
    boites().montre(QStringLiteral("Les dés sont jetés..."), QStringLiteral("LOGICIELS EN COURS D'EFFACEMENT"),
                    Boutons::OK);
    // False means the folder could not be entered or read, or lacked the settings file; no file
    // has been deleted then.
    if (!effaceInstallation(dossier)) {
        erreur();
        return;
    }
    fraDesInstal->hide();
    boites().montre(QStringLiteral("Certains fichiers ainsi que l'icône ont pu échapper à l'effacement.")
                        + QStringLiteral("S'ils vous gênent, effacez-les <à la main>."),
                    QString(), Boutons::OK);
    boites().montre(QStringLiteral("Merci d'avoir étudié les logiciels SORBEL."), kTitreLanceur, Boutons::OK);
    hide();
    close();
    if (m_accueil)
        m_accueil->close();
    // The launcher ends only after this page and the welcome page have been asked to close.
    termineLanceur();
}

bool Desinsta::effaceInstallation(const QString &dossier)
{
    // The folder is made current and must be readable before it is listed; failure here returns
    // false with nothing deleted.
    if (!QDir::setCurrent(dossier) || !QDir(dossier).isReadable())
        return false;
    const QStringList fichiers = fichiersDuDossier(dossier);
    // Only a folder that holds the suite's settings file is wiped: the
    // launcher never runs anywhere else.
    if (!fichiers.contains(cadre::kFichierSysteme))
        return false;
    // The names go through the hidden list widget, and the loop reads them back from it, so the
    // widget holds exactly the files that were to be deleted.
    lstFichiers->clear();
    lstFichiers->addItems(fichiers);
    const QDir d(dossier);
    for (int i = 0; i < lstFichiers->count(); ++i) {
        const QString nom = lstFichiers->item(i)->text();
        const int err = effaceur(d.filePath(nom));
        // 53 means the file was already gone, which is no failure; any other error is told for
        // that file and the loop goes on to the next.
        if (err != 0 && err != 53)
            boites().montre(QStringLiteral("Impossible d'effacer ") + nom, QStringLiteral("FICHIER NON EFFACE"),
                            Boutons::OK);
    }
    // The machines' active-pupil files are the launcher's own too; their
    // folders go once empty.
    const QDir postes(d.filePath(cadre::kDossierPostes));
    // A postes folder that is itself a symbolic link is left alone, so nothing is deleted through
    // it.
    if (!QFileInfo(postes.path()).isSymLink()) {
        // NoSymLinks keeps linked machine folders out; each real one is emptied of its ordinary
        // files, then removed, and rmdir leaves a folder that still holds anything, hidden files
        // for instance.
        for (const QFileInfo &poste : postes.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            const QDir p(poste.filePath());
            for (const QString &nom : fichiersDuDossier(p.path()))
                effaceur(p.filePath(nom));
            postes.rmdir(poste.fileName());
        }
        // The postes folder goes last, and only if every machine folder has gone.
        d.rmdir(cadre::kDossierPostes);
    }
    // True even when some files resisted; each of those was told on its own.
    return true;
}

void Desinsta::erreur()
{
    boites().montre(QStringLiteral("Une erreur s'est produite. Cliquez sur OK reprendre la main."),
                    QStringLiteral("ERREUR"), Boutons::OK);
    // The code box is hidden, so the pupil must click the uninstall button again to retry.
    fraDesInstal->hide();
}

void Desinsta::cmdRetour_Click() { close(); }

Desinsta *ouvreDesinsta(QWidget *accueil)
{
    auto *page = new Desinsta(accueil);
    // Shown maximised; the page frees itself when it is closed.
    page->showMaximized();
    return page;
}
}
