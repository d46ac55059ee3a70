// The options of tremplin-resultats, read and checked before anything is
// read or written.
#pragma once

#include <QString>
#include <QStringList>

namespace outil {

// What the command writes.
enum class Quoi { Rien, Eleve, Exercice, Disquette, Eleves, Exercices, SurMesure };

struct Options {
    Quoi quoi = Quoi::Rien;
    QString nom, pdf, dossier, csv, vueClasse, jours;
    bool tableau = false;      // --csv
    bool windows1252 = false;  // --windows-1252
    bool parOperation = false; // --sur-mesure=operation
    int joursClasse = 7;       // --jours, with --classe
};

// What the reading of the options returns when the command goes on.
constexpr int kSuite = -1;

// Reads and checks the arguments (argv without the program name): kSuite,
// or the exit code after the help or a usage error.
int litOptions(const QStringList &args, Options &o);

// Tells a usage error on the error output; returns ErreurUsage.
int usage(const QString &message);
}
