// Reading aloud as the teacher set it: the file "parole.gen" of the class
// folder says, for each program, whether its texts may be heard, and at
// which pace. Pages ask `ecoute()`; it reads the file, starts the voice
// and, the first time no voice can speak, tells the pupil so once.
//
// "parole.gen", a line file, one value per line, in pairs name / value:
//   tremplin / 1, graphelo / 1, lexo / 1, prestix / 0   (1: read aloud)
//   debit / 140                                          (words per minute)
// A pair missing or unreadable keeps its default (the values above).
#pragma once

#include <QKeySequence>
#include <QMap>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace cadre::voix {

inline const QString kFichierParole = QStringLiteral("parole.gen");

struct Reglages {
    QMap<QString, bool> actif; // by program name
    int debit;
    Reglages();
    bool actifPour(const QString &programme) const { return actif.value(programme, false); }
    bool operator==(const Reglages &) const = default;
};

// The programs that the file lists, in its order.
const QStringList &programmesParlants();

// The settings of the class folder (the defaults when the file is absent).
Reglages litReglages();
// Writes the whole file under its lock; returns the error number (0).
int ecritReglages(const Reglages &r);

// Reads `texte` aloud for `programme` when the teacher allows it, stopping
// what was being read. Returns true when the voice started.
bool ecoute(const QString &programme, const QString &texte);
// Stops the voice.
void arrete();
// True while the voice reads.
bool enCours();
// The message given once when no voice can speak (a new run, for tests).
void oublieMessageSansVoix();
// The "Écouter" button of a page, placed in twips: a click or its key
// (anywhere on the page) reads aloud what `texte` gives at that moment.
// Hidden when the teacher has turned reading aloud off for `programme`.
// The voice stops when the page goes.
inline const QString kEcouter = QStringLiteral("Écouter");
QPushButton *boutonEcouter(QWidget *page, const QString &programme, const QString &nom, int gauche, int haut,
                           int largeur, int hauteur, std::function<QString()> texte,
                           const QKeySequence &touche = QKeySequence());

inline const QString kTitreSansVoix = QStringLiteral("PAS DE VOIX");
inline const QString kMessageSansVoix = QStringLiteral(
    "Cet ordinateur ne peut pas lire les textes à voix haute : aucune voix française n'y est installée.\n"
    "Tu peux continuer sans le son.");
}
