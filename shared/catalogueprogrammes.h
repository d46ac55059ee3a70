// The program catalogue "depart.fic": the number of programs, then the name
// and the installed flag of each. Read here once; the choice page and the
// results report each decide what to do with what was found wrong.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace cadre {

inline const QString kFichierCatalogue = QStringLiteral("depart.fic");

// "depart.fic" as read, and what was found wrong in it.
struct CatalogueProgrammes {
    struct Programme {
        QString nom;
        int drapeau = 0;        // the flag as a whole number (1 installed)
        int erreurDrapeau = 0;  // 13 when the flag is no whole number (drapeau 0)
    };
    int erreur = 0;                          // the file could not be read (53 missing): nothing read
    int nombre = 0;                          // the number of programs announced
    int erreurNombre = 0;                    // 62 no first line, 13 not a whole number (nombre 0)
    bool nombreVide = false;                 // the first line is blank (read as 0)
    QList<Programme> programmes;             // every name and flag after the number, whatever it announces
    std::optional<QString> nomSansDrapeau;   // a last name left without its flag
};

// The values of the file, already read (as valeurEntiere reads numbers).
CatalogueProgrammes decoupeCatalogueProgrammes(const QStringList &valeurs);
// Reads the catalogue of the current folder.
CatalogueProgrammes litCatalogueProgrammes();
}
