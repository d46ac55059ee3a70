// Small text rules shared by every program.
#pragma once

#include <QString>
#include <QStringList>

namespace cadre {

enum class TableAccents {
    Lanceur,   // the launcher's table: DOS code 150 is left as it is
    Exercices, // the exercise programs' table
};

// Converts the French accented letters of a text from the DOS code page to
// the Windows one, in place. Idempotent.
void ascii_ansi(QString &phrase, TableAccents table = TableAccents::Exercices);
QString ascii_ansi_copie(QString phrase, TableAccents table = TableAccents::Exercices);

// A value read from a file, as a message box quotes it: converted from the
// DOS code page when the file stores its texts so, control characters
// shown as "?", cut after `longueur` characters with "…".
enum class CodeTexte { Windows, Dos };
QString citation(QString lu, CodeTexte code = CodeTexte::Windows, int longueur = 40);

// A number as inserted into a text: one space before it when it is not
// negative (" 3"), the minus sign otherwise ("-3").
QString texteSigne(long long n);

// Letter values of result strings: "A" is 0 (base 65) or 1 (base 64); the
// letter is the character of Windows-1252 code base + value.
QChar lettreDe(int valeur, int base = 65);
int valeurDe(QChar lettre, int base = 65);

// French typography for texts shown in wrapped labels: the blanks inside
// « » and before ; : ! ? become non-breaking, so that a line never starts
// with a quote mark or a punctuation sign left alone (one is added where
// there was none inside « »).
QString espacesInsecables(const QString &texte);

// A text made of these lines, each ended by CR LF (as the information
// pages and message texts are written).
QString lignesCRLF(const QStringList &lignes);
}
