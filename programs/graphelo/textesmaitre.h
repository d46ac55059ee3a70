// The teacher's own dictation texts, written in the launcher's workshop
// and kept in the class folder, so that every machine of the room sees
// them (the format is described in this folder's README):
//   "dictees.mai"  the texts' source (the format of data/graphelo's level
//                  files), read line by line; what the workshop edits;
//   "graphelo.mai" the same texts as a level file (the layout of
//                  "graphelo.ce"), read by the work page;
//   "titres.mai"   their titles, one section "Maitre" in the layout of
//                  "titres.grp".
// The pupil's work on them is kept in its own section of his results file,
// "GRAPHELO-MAITRE", so that the 115 letters of "GRAPHELO" never move.
// Plain code without widgets.
#pragma once

#include "catalogue.h"

#include <QList>
#include <QString>

namespace graphelo {

inline const QString kFichierSourcesMaitre = QStringLiteral("dictees.mai");
inline const QString kFichierTextesMaitre = QStringLiteral("graphelo.mai");
inline const QString kFichierTitresMaitre = QStringLiteral("titres.mai");
inline const QString kSectionMaitre = QStringLiteral("Maitre");
inline const QString kProgrammeMaitre = QStringLiteral("GRAPHELO-MAITRE");
constexpr int kNiveauMaitre = 5; // sixth entry of the level list

// "      Textes du maître": the sixth entry of the level list (no done bit).
const Niveau &niveauMaitre();
// The entry of a level index, 0 to 5.
const Niveau &niveauDe(int index);
// How many entries the level list shows.
int nombreNiveaux();

// The titles of the teacher's texts ("titres.mai"); no file: none, no message.
LectureTitres litTitresMaitre();

// One teacher text worked by the pupil: its title and the counts of his
// last work on it.
struct SuiviMaitre {
    QString titre;
    int erreurs = 0;
    int aides = 0;
};
// The string of the section "GRAPHELO-MAITRE": one entry per text worked,
// "titre=erreurs.aides", entries joined by "/", the title percent-encoded
// (UTF-8) so that no comma, quote, "/" or "=" of a title reaches the file.
QList<SuiviMaitre> litSuivi(const QString &chaine);
QString ecritSuivi(const QList<SuiviMaitre> &suivi);
// Notes the pupil's last work on a text (replacing an earlier one).
void noteSuivi(QString &chaine, const SuiviMaitre &s);
// Whether the string notes the text.
bool suiviFait(const QString &chaine, const QString &titre);
}
