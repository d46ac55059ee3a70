// Drive names of the classroom machines mapped onto folders.
//   "c:NAME"  the current (installation) folder
//   "a:NAME"  the folder that stands for the pupil's removable disk; it is
//             taken from the environment variable TREMPLIN_LECTEUR_A, or is
//             the folder "disquette" of the current folder. When that folder
//             does not exist the disk is "not ready".
//   "NAME"    the current folder
#pragma once

#include <QString>

namespace cadre {

// System error numbers reported by the file operations.
namespace erreur {
constexpr int Aucune = 0;
constexpr int FichierIntrouvable = 53;
constexpr int DisqueSature = 61;
constexpr int LectureApresFin = 62;
constexpr int PermissionRefusee = 70;
constexpr int DisqueNonPret = 71;
constexpr int AccesRefuse = 75;
constexpr int CheminIntrouvable = 76;
constexpr int ErreurES = 57;
// A file larger than any program of the suite reads (a settings file
// with a line of megabytes): refused at once instead of parsed.
constexpr int FichierTropGrand = 14;
}

namespace lecteurs {
// Folder that stands for drive A.
QString dossierA();
// Overrides the folder of drive A (tests, or a setting read at start).
void definitDossierA(const QString &dossier);

// Resolves a system file name to a path. Sets *err to 71 when the name is
// on drive A and its folder is missing, 0 otherwise.
QString chemin(const QString &nom, int *err = nullptr);

bool surLecteurA(const QString &nom);
}
}
