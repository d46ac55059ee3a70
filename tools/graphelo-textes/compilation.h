// From the source of the dictation texts to the installed files: level
// files, "titres.grp", "data.grp", "systeme.grp". Texts are written in the
// DOS code page for the accented letters that the program converts back
// (é, è, à, ...), every other character in Windows-1252; values that hold a
// comma or a leading or trailing blank go between double quotes; CR LF.
#pragma once

#include "controle.h"
#include "source.h"

#include <QByteArray>
#include <QMap>

namespace textes {

// One level of the installed set.
struct NiveauFichier {
    QString source;    // "ce.txt"
    QString fichier;   // "graphelo.ce"
    QString section;   // section of "titres.grp"
};
const QList<NiveauFichier> &niveauxFichiers(); // the four levels, then the revisions

// A text value as the installed files hold it, or an error message when
// the value cannot be written so that it reads back the same.
struct ValeurFichier {
    QString valeur;
    QString erreur;
};
// `dos`: the accented letters in the DOS code page, for the values that
// the program converts; without it, Windows-1252 throughout (values shown
// as read, like the version date of "systeme.grp").
ValeurFichier valeurFichier(const QString &texte, bool dos = true);

// Values of one level file.
QStringList valeursNiveau(const QList<Texte> &textes);

struct Compilation {
    QMap<QString, QByteArray> fichiers; // installed name -> content
    QList<Erreur> erreurs;
    QList<Avertissement> avertissements; // content checks' warnings not in "exceptions.txt"
    Ensembles ensembles;
    QList<QList<Texte>> niveaux;        // the four levels, then the revisions
    bool ok() const { return erreurs.isEmpty(); }
};

// Reads the source folder and builds every installed file in memory.
Compilation compile(const QString &dossierSource);
// Per level, the number of texts, of gaps of each category and the
// average words per text, as Markdown tables (for the content README);
// for Sixième, the gaps on each point that level teaches.
QString bilan(const Compilation &c);
// A Sixième text is built on that level's points when at least this many
// of its gaps train them.
constexpr int kTrousSixieme = 3;
bool texteDeSixieme(const Ensembles &e, const Texte &t);
// Writes the files of a successful compilation into a folder; false and a
// message on failure.
bool ecrit(const Compilation &c, const QString &dossier, QString &message);
}
