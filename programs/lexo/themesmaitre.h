// The teacher's own themes, kept in the class folder so that every machine
// of the room sees them, and each pupil's progress in them. Plain code on
// the line files (noyau): read by the program, the workshop and the report.
//
// "maitre.lxo" (line file, Windows-1252, CR LF): "LEXO-MAITRE", the next
// number to give (numbers are never given twice, so a progress never passes
// to another theme), the count N, then N pairs: number, title.
// "mNNNN.lxo" (NNNN: the number on four digits): the theme, a theme file as
// the build installs it (its source lines, Windows-1252, CR LF).
// Pupil results file: a section "RESULT£", "LEXO-MAITRE", then one value:
// "-" or the entries "number:letter" separated by spaces ("3:D 7:J"), the
// letters of the 20-theme string ("A".."J").
#pragma once

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace lexo::maitre {

inline const QString kFichierListe = QStringLiteral("maitre.lxo");
inline const QString kMarque = QStringLiteral("LEXO-MAITRE");
inline const QString kSection = QStringLiteral("LEXO-MAITRE");
inline const QString kProgresVide = QStringLiteral("-");
constexpr int kThemesMax = 60;
constexpr int kNumeroMax = 9999;
// Error of a save when the list already holds kThemesMax themes.
constexpr int kListePleine = -1;

struct ThemeMaitre {
    int numero = 0;
    QString titre;
};

struct Liste {
    int prochain = 1;
    QList<ThemeMaitre> themes;
    int index(int numero) const;
};

// The theme file of a number: "m0007.lxo"; empty outside 1..kNumeroMax.
QString fichierTheme(int numero);

// Why a title cannot be used, or empty: 1 to 19 characters of Windows-1252,
// no double quote.
QString refusTitre(const QString &titre);

// Reads the list. A missing file is an empty list (0). A file that is not
// one, or an entry out of its bounds (number, title, a number twice), ends
// the reading there: what was read before is kept and `avis` says why.
int litListe(Liste &l, QString *avis = nullptr);
// The list from the values of its file (the same rules).
Liste decodeListe(const QStringList &valeurs, QString *avis = nullptr);
QStringList valeursListe(const Liste &l);

// Saves a theme from its source lines (the "titre:" line gives the title).
// `numero` 0 makes a new theme and receives its number. The theme file is
// written first, then the list, each under its own lock. 0 or the error.
int enregistre(int &numero, const QString &titre, const QStringList &lignes);
// Gives a theme a new title: the "titre:" line of its file and the list.
int renomme(int numero, const QString &titre);
// Removes a theme: from the list first (no pupil is offered it any more),
// then its file.
int efface(int numero);

// The source lines of a theme with its "titre:" line set to `titre`.
QStringList avecTitre(QStringList lignes, const QString &titre);

// Progress: the letter of each theme number.
QMap<int, QChar> decodeProgres(const QString &chaine);
QString encodeProgres(const QMap<int, QChar> &progres);
// Letter of a theme ("A" when it has none).
QChar lettre(const QString &chaine, int numero);
QString avecLettre(const QString &chaine, int numero, QChar lettre);
}
