// The class folder: the files that pupils and teacher write (settings,
// pupil list, active pupil, results, the programs' own settings and
// records). It is what a classroom shares between its machines.
//
// Every program takes it, in this order, from
//   1. the environment variable TREMPLIN_CLASSE;
//   2. the system setting file /etc/tremplin/classe (its first line that
//      is neither blank nor a "#" comment);
//   3. the folder of the executables when it already holds "systeme.gen"
//      (an installation folder laid out as one piece, as ./installation);
//   4. otherwise the user's data folder, ~/.local/share/tremplin/classe.
// A new class folder is laid out from the installed files on first start
// (from the subfolder "classe-modele" of the data folder, or from the
// executables' folder itself); a folder that holds "systeme.gen" is never
// touched. The programs then work in it as their current folder. Their
// read-only files (pictures, texts, themes) are found in the data folder
// when the class folder does not hold them.
//
// The data folder is the executables' folder, except in the system layout
// of the Debian package: executables in PREFIX/libexec/tremplin (or
// PREFIX/lib/tremplin), data in PREFIX/share/tremplin.
#pragma once

#include <QString>
#include <QStringList>

namespace cadre::classe {

// The system setting files: the class folder, the machine's name.
inline const QString kReglageClasse = QStringLiteral("/etc/tremplin/classe");
inline const QString kReglagePoste = QStringLiteral("/etc/tremplin/poste");
// First line of a setting file that is neither blank nor a comment
// (starting with "#"), blanks around it dropped; empty when there is none
// or the file cannot be read.
QString ligneDeReglage(const QString &chemin);

// Where the class folder may come from.
struct Sources {
    QString environnement;     // value of TREMPLIN_CLASSE
    QString fichierReglage;    // path of the system setting file
    QString dossierProgrammes; // folder of the executables
    QString dossierUtilisateur; // the user's own default
};

enum class Origine { Environnement, Reglage, Installation, Utilisateur };

struct Choix {
    QString dossier;
    Origine origine = Origine::Utilisateur;
};

// The sources of this machine and this process.
Sources sourcesDuSysteme();
// Picks the class folder from the sources, in the order above.
Choix resout(const Sources &s);

// The files a new class folder receives from the installation;
// "systeme.gen" is the last one copied, its presence marks a folder laid out.
const QStringList &fichiersDeClasse();
// Folder of the read-only files installed with the executables of
// `dossierProgrammes` (the same folder, or PREFIX/share/tremplin).
QString dossierDonnees(const QString &dossierProgrammes);
// Folder holding the installed copies of those files.
QString dossierModele(const QString &dossierProgrammes);
// Lays out `dossier` from `modele` unless it already holds "systeme.gen";
// never replaces a file. Returns false with a French message on failure.
bool prepare(const QString &dossier, const QString &modele, QString *message = nullptr);

// Start of every program: resolves the class folder, lays it out when new
// and makes it the current folder. On failure, false with the French
// message in `message`. (The same with a message box: classe_message.h.)
bool entreDansClasse(QString &message);

// Folder of the running executable (tests may set another one).
QString dossierProgrammes();
void definitDossierProgrammes(const QString &dossier);

// Path to read a file named by its system name ("a:x", "c:x", "x"): the
// file of the class folder, otherwise the one of the same name in the data
// folder. Drive A names are never looked for elsewhere.
QString cheminLecture(const QString &nom, int *err = nullptr);

} // namespace cadre::classe
