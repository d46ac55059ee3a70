// A theme source as the workshop edits it: its title apart, and the lines
// of each of its eight steps in a box of their own (the presentation, then
// "jeu2" ... "jeu8" without their marker lines). Cut and put back together
// without changing a byte of what was not edited. Also the reading of an
// imported file. Plain code, no widgets (also linked by the fuzz target).
#pragma once

#include "verificationtheme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lanceur::atelier {

constexpr int kEtapes = 8;
constexpr qint64 kImportMax = 256 * 1024;

struct SourceTheme {
    QString titre;             // the text of the "titre:" line
    QString ligneTitre;        // that line as it was read (kept when the title does not change)
    int placeTitre = 0;        // its place among the presentation's lines
    QStringList etapes[kEtapes]; // lines of each step, without the title line nor the markers
    QString marques[kEtapes];  // marker line of steps 2..8 as read ("jeu2" ...)
};

// Where a line of the composed source comes from: its step (0..7) and its
// line in that step's box (from 1); step -1 for the title line, line 0 for
// a marker.
struct Origine {
    int etape = 0;
    int ligne = 0;
};

struct Composition {
    QStringList lignes;
    QList<Origine> origines;
};

SourceTheme decoupe(const QStringList &lignes);
Composition compose(const SourceTheme &s);

// The step (0..7) of a section name of lexo_verification ("" 0, "jeu2" 1 ...).
int etapeDeSection(const QString &section);

// The export file: the lines in UTF-8, each ended by LF.
QByteArray texteExport(const QStringList &lignes);

// An imported file, untrusted: its size, its text (UTF-8, no byte order
// mark, no NUL), then every check of lexo_verification.
struct Import {
    QStringList lignes;
    QString titre;
    QStringList fautes; // French, empty when the theme can be saved
    bool ok() const { return fautes.isEmpty(); }
};
Import litImport(const QByteArray &octets);
}
