// A file that a program needs and cannot use: what is wrong with it, and
// the message box that tells it (which file, what was found, what to do).
// Shared by the exercise programs so that every such box reads alike.
// The box itself is shown by fichierabime_message.h (library cadre).
#pragma once

#include <QString>

namespace cadre {

struct DefautFichier {
    enum Nature {
        Aucun,     // the file is sound
        Absent,    // no such file
        Vide,      // the file holds nothing
        Coupe,     // the file stops before its end
        Contenu,   // something else than what is expected stands in it
        Illisible, // the file cannot be read (error number in `erreur`)
    };
    Nature nature = Aucun;
    int erreur = 0;
    QString detail; // what was found, in French, without final full stop
    bool ok() const { return nature == Aucun; }
};

// The defect of a file whose reading failed with a system error number
// (53 and 76: absent; any other: unreadable).
DefautFichier defautLecture(int err);

// "FICHIER ABSENT" or "FICHIER ABIME".
QString titreFichierAbime(const DefautFichier &d);

// Text of the box: what is wrong with `fichier` (system name) of the
// program `programme`, then `suite` when given (what the program does
// meanwhile), then what to do: tell the teacher, who puts the file back by
// installing the program's files again (a class file, which an
// installation keeps, is first deleted from the class folder).
QString texteFichierAbime(const QString &fichier, const QString &programme, const DefautFichier &d,
                          const QString &suite = QString());
}
