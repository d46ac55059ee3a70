// The checks of a theme source (the readable form of data/lexo/): the
// characters that the installed file can hold, the program's reader
// (lexo::analyseTheme) and the content rules a theme must follow. Plain
// code, no widgets: the build tool `lexo-themes` and the teacher's
// workshop both check through it, so that they give the same messages.
#pragma once

#include "theme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lexo::verification {

// Content rules of a theme (beyond what the reader refuses).
constexpr int kMotsMin = 8;             // studied words
constexpr int kChoixMin = 3;            // choices of a meaning question, the right one included
constexpr int kMotsAEcrireMin = 5;      // sentences of "jeu3"
constexpr int kPhrasesDecoupeesMin = 3; // sentences of "jeu5"
constexpr int kPairesMin = 6;           // pairs of "jeu6", each relation at least once
constexpr int kMotsLigneMin = 8;        // words offered to the run-together line

// One fault: its line in the source (from 1; 0 when it is not on one line),
// the section it belongs to ("" for the presentation, "jeu2" ... "jeu8")
// and the French message.
struct Faute {
    int ligne = 0;
    QString section;
    QString message;
    bool operator==(const Faute &) const = default;
};

// The lines of a source file (UTF-8, LF or CR LF; the last empty line dropped).
QStringList lignesSource(const QByteArray &utf8);

// The first character of each line that the installed file (Windows-1252)
// cannot hold, control characters included.
QList<Faute> fautesCaracteres(const QStringList &lignes);

// Every content fault of a theme that the reader accepted.
QList<Faute> fautesContenu(const Theme &t);

// Everything: characters, then the reader (its first fault stops there),
// then the content rules. `lecture` gets the reader's result.
QList<Faute> verifie(const QStringList &lignes, LectureTheme *lecture = nullptr);

// "fichier, ligne N : message" or "fichier : message", as the build prints it.
QString texteFaute(const QString &fichier, const Faute &f);

// The section ("", "jeu2" ... "jeu8") that line `ligne` (from 1) of a source stands in.
QString sectionDeLigne(const QStringList &lignes, int ligne);

// Whether `mot` stands as a whole word in `texte`, case and accents aside.
bool contientMot(const QString &texte, const QString &mot);
}
