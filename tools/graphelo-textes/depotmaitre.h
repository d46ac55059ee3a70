// The teacher's dictation texts in the class folder ("dictees.mai",
// "graphelo.mai", "titres.mai", see programs/graphelo/textesmaitre.h), and
// their exchange as one readable file, the source format of data/graphelo
// (UTF-8, lines ended by LF): a text exported and imported again keeps
// every byte. An imported file is untrusted: it is read whole, bounded,
// checked by controleMaitre, and only its texts ever reach the class
// folder, under the fixed names above.
#pragma once

#include "maitre.h"

#include <QByteArray>

namespace textes {

// One text of the source: its "== titre" line, then its own lines.
struct BlocTexte {
    QString titre;
    QStringList lignes;
    QString source() const { return lignes.join(QLatin1Char('\n')) + QLatin1Char('\n'); }
};
// Cuts a source into its texts; what comes before the first title (comments)
// is left out.
QList<BlocTexte> decoupeBlocs(const QString &source);
QString assembleBlocs(const QList<BlocTexte> &blocs);

// The choice sets and the allowed words installed beside the programs.
inline const QString kFichierEnsemblesInstalle = QStringLiteral("graphelo-ensembles.txt");
inline const QString kFichierMotsAdmisInstalle = QStringLiteral("graphelo-mots-admis.txt");
struct Referentiel {
    Ensembles ensembles;
    QStringList motsAdmis;
    QString message; // why the sets cannot be used, empty when they can
    bool ok() const { return message.isEmpty(); }
};
Referentiel litReferentiel();

struct DicteesMaitre {
    QList<BlocTexte> blocs;
    int erreur = 0;   // system error number (53 when none was ever saved: no text)
    QString message;  // French, when the file could not be read
};
DicteesMaitre litDicteesMaitre();
// Checks the texts (reading, limits, read back by the program's reader)
// and writes the three files, each under its lock; nothing is written when
// a check fails. Returns 0 or the error number, with a French message.
int enregistreDicteesMaitre(const QList<BlocTexte> &blocs, const Ensembles &ensembles, QString &message);

constexpr qsizetype kTailleImportMax = 256 * 1024;
struct Import {
    QList<BlocTexte> blocs;
    QStringList messages; // every fault, in French; empty when it can be used
    bool ok() const { return messages.isEmpty() && !blocs.isEmpty(); }
};
// Reads a file's bytes as texts to add to `existants` (titles must not be
// taken, 45 texts at most in all).
Import litImport(const QByteArray &octets, const QList<BlocTexte> &existants, const Referentiel &r,
                 OutilsControle outils = {});
QByteArray exporte(const QList<BlocTexte> &blocs);
}
