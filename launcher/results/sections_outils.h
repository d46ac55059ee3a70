// Building blocks shared by the section builders: rules, padded columns,
// signed numbers, letter values of result strings and the reading of the
// programs' data files. Every failure stops the section by throwing
// ArretSection, which construitSection() catches; nothing leaves this
// folder as an exception.
#pragma once

#include "sections.h"

#include "fichierlignes.h"

#include <QString>
#include <QStringList>

namespace resultats::detail {

inline const QString CRLF = QStringLiteral("\r\n");
inline const QString TAB = QStringLiteral("\t");

struct ArretSection {
    EchecSection echec;
    int erreur;
    QString fichier;
};

// Error numbers used when a section stops for a reason of its own.
constexpr int kAppelIncorrect = 5;  // negative padding, missing character
constexpr int kHorsLimites = 9;     // a number beyond the titles read
constexpr int kTypeIncorrect = 13;  // a text where a number was expected

[[noreturn]] void arrete(int erreur, const QString &fichier = QString());

// What a section reads of a result string is bounded by what its program
// can store there, so that a file made huge by accident or by hand still
// gives its report at once.
// A whole number written as text: a sign or a space and up to 10 digits,
// with room for one more character.
constexpr int kLongueurNombre = 12;
// The text of a number from position `debut` (from 0) of r, bounded.
QString nombreEcrit(const QString &r, int debut = 0);

// n copies of c.
QString R(int n, QChar c);
// The signed number text: " 3", "-3".
QString NUM(long long x);
// The title followed by spaces up to `largeur` characters; a title wider
// than its column stops the section.
QString colonne(const QString &titre, int largeur);
// A title written in the DOS code page, with its accents made Windows ones.
QString converti(const QString &titre);

// Character i (from 1) of r; a null character beyond the end, which equals
// no letter and is greater than nothing.
QChar car(const QString &r, int i);
// Windows-1252 code of character i of r, or -1 beyond the end.
int code(const QString &r, int i);
bool est(const QString &r, int i, char lettre);
// Letter values of character i: "A" = 0 / "A" = 1. A position beyond the
// end stops the section.
int valeur0(const QString &r, int i);
int valeur1(const QString &r, int i);
// Base-100 pair of characters i and i + 1.
int paire(const QString &r, int i);

// A program's data file in the current folder, read value by value. A
// missing file stops the section as FichierAbsent, reading past its end
// or a malformed number as Interrompue.
class FichierDonnees {
public:
    explicit FichierDonnees(const QString &nom);
    QString lit();
    int litEntier();
    void saute(int n);

private:
    QString m_nom;
    cadre::LecteurValeurs m_lecteur;
};

// The i-th entry (from 1) of a list of titles; a number outside the list
// stops the section.
QString titre(const QStringList &titres, int i);

// Section builders: each appends to `t` as it goes.
void sectionBahutex(QString &t, const QString &r);
void sectionGraphelo(QString &t, const QString &r);
void sectionGrapheloMaitre(QString &t, const QString &r); // the teacher's texts (sections_maitre.cpp)
void sectionPrestix(QString &t, const QString &r);
void sectionLexo(QString &t, const QString &r);
void sectionLexoMaitre(QString &t, const QString &r);

void sectionMystra(QString &t, const QString &r);
void sectionZorb(QString &t, const QString &r);
void sectionChifralo(QString &t, const QString &r);
void sectionTessel(QString &t, const QString &r);
void sectionVortille(QString &t, const QString &r);

void sectionEniglo(QString &t, const QString &r);
void sectionTivu(QString &t, const QString &r);
void sectionFabro(QString &t, const QString &r);
void sectionKipo(QString &t, const QString &r);
void sectionEnoz(QString &t, const QString &r);
void sectionInda(QString &t, const QString &r);
void sectionMoza(QString &t, const QString &r);
}
