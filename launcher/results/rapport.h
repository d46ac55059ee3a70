// The report text of the results window and of the command-line export:
// headers, the reading of the pupils' results files, and the messages that
// the reading raises (given back as data: the window shows them in boxes,
// the export writes them on its error output).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace resultats {

// A message for an OK box: text and title.
struct Avis {
    QString texte;
    QString titre;
    bool operator==(const Avis &o) const { return texte == o.texte && titre == o.titre; }
};

struct Rapport {
    QString texte;                  // TexteRes: the report text, CR LF lines
    QString texteImp;               // TexteImp: the report text as at its last section
    bool affiche = false;           // the report is put into the report box
    bool premiereLigneSection = false; // results file opening with a section: the box is sized and shown
    bool rienFait = false;          // the pupil's results file holds no line
    bool montreListe = false;       // the pupil list is shown again (nothing done, hard disk)
    QList<Avis> avis;               // messages, in the order they arise
    int erreur = 0;                 // system error number that stopped or spoiled the report
    QString detail;                 // what failed, for the export's error output
};

inline const QString kCRLF = QStringLiteral("\r\n");

// Today's date as written in the reports (dd/MM/yyyy).
QString dateDuJour();
// "=====..." rule of 65 characters with the date and the pupil's name.
QString enteteEleve(const QString &nom);
// The header of the by-exercise report of program line `p`.
QString enteteProgramme(const QString &p);

// The sections of a pupil's results file prefix + name + ".res", in file
// order: each marker line followed by the program name line and its result
// string.
struct SectionEleve {
    QString programme; // program name line
    QString chaine;    // its result string
};
struct SectionsEleve {
    QString fichier;                  // the file read
    int erreur = 0;                   // 53 missing (or a name with a folder part), other: unreadable
    QList<SectionEleve> sections;
    bool vide = false;                // the file holds no line
    bool premiereLigneSection = false; // the file opens with a section
    bool coupee = false;              // the last section lacks its lines
};
SectionsEleve litSectionsEleve(const QString &prefixe, const QString &nom);

// Reads prefix + name + ".res" and appends each section to r (the pupil's
// report body). `disquette` selects the floppy form of the "nothing done"
// message, which quotes `code`.
void AfficheResElv(Rapport &r, const QString &prefixe, const QString &nom, bool disquette,
                   const QString &code = QString());

// By pupil (hard disk): header and every section of the pupil's file.
Rapport rapportEleve(const QString &nom);

// By exercise: the first section of program `programme` (turned into
// capitals) of each registered pupil, in list order.
Rapport rapportExercice(const QString &programme);

// The pupil of the floppy in drive A, from "a:elvactif.res".
struct EleveDisquette {
    int erreur = 0; // 71 drive not ready, 53 no active-pupil file, 62 file cut short
    QString nom;
    QString code;
};
EleveDisquette litEleveDisquette();

// The floppy pupil's report (results on the floppy).
Rapport rapportDisquette(const EleveDisquette &eleve);
// The same; when the floppy is found not ready (taken out since its
// active-pupil file was read), `reprendre` is asked and true reads it again.
Rapport rapportDisquette(const EleveDisquette &eleve, const std::function<bool()> &reprendre);

// Programs marked installed in "depart.fic", in catalogue order. erreur is
// the error that stopped the reading (what was read before it is kept).
struct ProgrammesInstalles {
    int erreur = 0;
    QStringList installes;
};
ProgrammesInstalles programmesInstalles();

// Message texts of the window.
Avis avisPasDeResultats();
Avis avisFichierIntrouvable();
Avis avisResultatsIntrouvables(const QString &nom);
Avis avisDisquetteVide();
Avis avisPasDeTravail(const QString &nom, bool disquette, const QString &code);

// A pupil name that can safely become a file name (no folder part).
bool nomFichierSur(const QString &nom);
}
