// The checks of a teacher's dictation texts, written in the launcher's
// workshop or imported: the same functions as the compiler and the
// validator run on data/graphelo (source reading, limits, sets, a right
// choice that fits, the conjugator and dictionary checks, the installed
// text read back through the program's reader, hunspell-fr's spelling),
// each problem told in French on a line of the source.
#pragma once

#include "source.h"

#include <QStringList>

namespace textes {

// A problem on a line of the source (from 1; 0: the text as a whole).
struct Remarque {
    int ligne = 0;
    QString message;
    bool avertissement = false; // what a check can only suspect
};

// A word that hunspell-fr does not know, on a "> " line of the source.
struct MotInconnu {
    int ligne = 0;
    int colonne = 0;   // from 0, in the source line
    QString mot;
    QStringList suggestions;
};

struct ControleMaitre {
    QList<Remarque> remarques;
    QList<MotInconnu> inconnus;
    QList<Texte> textes;
    QStringList valeurs;   // the level file of these texts, when sound
    bool ok() const;       // no problem but warnings (unknown words are warnings: a name may be right)
    QStringList messages() const; // "ligne N : message", in line order
};

// What to run beyond the reading: the Debian tools take a moment.
struct OutilsControle {
    bool morphologie = true;
    bool orthographe = true;
};

// Checks the source of teacher texts (the format of a level file of
// data/graphelo, as many texts as it holds, at most 45).
ControleMaitre controleMaitre(const QString &source, const Ensembles &ensembles, const QStringList &motsAdmis,
                              OutilsControle outils = {});

// Characters that the class folder's files (Windows-1252) cannot hold, or
// control characters: one remark per line.
QList<Remarque> caracteresRefuses(const QString &source);

// The revision titles that "ensembles.txt" names, for the link checks of
// texts read without the revision texts.
QList<Texte> revisionsNommees(const Ensembles &ensembles);
}
