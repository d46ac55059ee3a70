// The command tremplin-resultats: its options, the class folder, the
// reports and the CSV table. Shared by the console program and by
// tremplin-resultats-pdf, which alone draws PDFs (it needs Qt's fonts).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace outil {

enum Sortie { Reussite = 0, ErreurUsage = 1, DonneesAbsentes = 2, ErreurFichier = 3 };

// Writes a report's text as a PDF in `fichier` (its final path, never a
// link); returns a Sortie code.
using EcrivainPdf = std::function<int(const QString &fichier, const QString &texte)>;

// Whether the arguments (argv without the program name) ask for a PDF.
bool demandePdf(const QStringList &args);

// Draws the class pictures in `fichier` (its final path; .pdf, .png or
// .svg), a pupil being marked after `jours` days without a change; returns
// a Sortie code. Set by the program that draws them (--classe).
using EcrivainClasse = std::function<int(const QString &fichier, int jours)>;
void definitEcrivainClasse(EcrivainClasse ecrivain);
// Whether the arguments ask for the class pictures.
bool demandeClasse(const QStringList &args);
// Runs the writer set (an error when there is none).
int ecritClasse(const QString &fichier, int jours);

// Runs the command. `pdf` is called for --pdf.
int execute(const QStringList &args, const EcrivainPdf &pdf);

// Writes a message line on the error output.
void erreur(const QString &texte);

// Creates or replaces `fichier` in one step: `ecrit` fills a new file
// beside it, which then takes its place. False (and no file left) when it
// could not be done.
bool remplaceFichier(const QString &fichier, const std::function<bool(const QString &provisoire)> &ecrit);
}
