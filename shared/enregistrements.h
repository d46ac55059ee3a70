// The files that cross programs: active-pupil file, general settings,
// pupil results files and their sections.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace cadre {

inline const QString kFichierSysteme = QStringLiteral("systeme.gen");
inline const QString kFichierElvActif = QStringLiteral("elvactif.res");
inline const QString kFichierListeElv = QStringLiteral("listelv.res");
inline const QString kMarqueSection = QStringLiteral("RESULT\u00A3");
inline const QString kToutDebut = QStringLiteral("TOUTDEBUT");
// Folder of the current folder that holds the hard-disk copies of the
// floppy pupils' results files, apart from the hard-disk pupils' files.
inline const QString kDossierCopiesDisquette = QStringLiteral("copies-disquettes");

// Results prefix of the launcher: empty for exactly "c:", "a:" otherwise.
QString prefixeLanceur(const QString &lecteurRes);
// Results prefix of an exercise program: "a:" for exactly "a:", empty otherwise.
QString prefixeExercice(const QString &lecteurRes);

// Folder of the current folder that holds one folder per machine, named
// after it (plateforme::nomPoste()), for the machine's own files.
inline const QString kDossierPostes = QStringLiteral("postes");

// System name of the active-pupil file for a results prefix: the pupil's
// own floppy's "a:elvactif.res", or, on the hard disk, the file of this
// machine, "postes/<machine>/elvactif.res": machines that share the
// folder never see each other's pupil. A machine's first use of it starts
// from the installation's "elvactif.res" (return flag "0"). Every program
// reads and writes the active pupil under this name.
QString fichierElvActif(const QString &prefixe);

// Whole write of fichierElvActif(prefixe) with the three items.
int SauveEA(const QString &prefixe, const QString &nom, const QString &code, const QString &cntr);

// Replaces the item at index noElem (from 0) of a file; an index past the
// last item leaves the content as it is.
int CorrSyst(const QString &fichier, int noElem, const QString &newVar);

// Value that follows the first value equal to the program name line.
struct ChaineLue {
    int erreur = 0;
    std::optional<QString> chaine;
};
ChaineLue chercheResultat(const QString &fichierRes, const QString &nomProg);

// Appends a section "RESULT£", program name line, initial result string.
int ajouteSection(const QString &fichierRes, const QString &nomProg, const QString &initiale);

// Rewrites the results file with the new result string after every value
// equal to the program name line. With the results prefix "a:", the file is
// also copied to the hard disk, in the folder kDossierCopiesDisquette.
int SauveResult(const QString &prefixe, const QString &fichierRes, const QString &nomProg,
                const QString &resultat);

// System name of the hard-disk copy of a floppy results file.
QString nomCopieDisquette(const QString &fichierRes);

// Reason why a typed pupil name cannot be used, or empty when it can.
QString refusNomEleve(const QString &nom);
// Reason why a typed code cannot be stored as typed, or empty.
QString refusCode(const QString &code);
}
