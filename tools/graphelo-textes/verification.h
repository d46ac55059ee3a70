// Checks the installed dictation files of a folder through the dictation
// program's own readers: every limit of a text, every link between the
// level files, "titres.grp" and "data.grp", and what the launcher's report
// needs (titles of 11 characters at most, labels of 20). Also gives the
// completed texts (right choices in the gaps) for the spelling check.
#pragma once

#include "textes.h"

#include <QString>
#include <QStringList>

namespace textes {

// A text with its gaps filled by the right choices.
struct TexteComplete {
    QString fichier;       // "graphelo.ce"
    QString cle;
    QStringList phrases;   // lines, right choices without padding
    QStringList aides;     // aids of its gaps
};

struct Verification {
    QStringList defauts;             // one sentence per problem, empty when sound
    QList<TexteComplete> textes;
    QStringList etiquettes;          // category labels, converted
    QList<QStringList> titres;       // titles of the five sections, converted
};

// Checks the files "graphelo.ce" ... "graphelo.rev", "titres.grp",
// "data.grp" and "systeme.grp" of a folder.
Verification verifieDossier(const QString &dossier);

// The checks of one level text of `valeurs` (its key `cle`), as
// verifieDossier makes them on each text: the reader's limits, dots under
// each gap, answers that fit, rewrite words; `ensembles`: sets 1 to 60.
Verification verifieTexteNiveau(const QString &fichier, const QStringList &valeurs, const QString &cle,
                                const graphelo::Ensembles &ensembles);

// Words of the texts that Debian's French dictionary does not know, as
// `hunspell -d fr_FR -l` lists them, minus the allowed words. `erreur` is
// set when hunspell cannot be run.
QStringList motsInconnus(const QStringList &textes, const QStringList &admis, QString &erreur);
// Allowed words of a list file: one per line, "%" starts a comment.
QStringList litMotsAdmis(const QString &chemin);
}
