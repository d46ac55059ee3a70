// Line files: one value per line, CR LF, Windows-1252 on disk.
// Reading: a value ends at a comma or at the end of its line, blanks around
// it are dropped, a value opening with a double quote runs to the next one.
// Writing: whole write, append, create empty, each under a lock of the
// whole file. A whole write and an append replace the old content in one
// step (written beside, then renamed), so an interrupted write never leaves
// a file cut and a reader without the lock never sees half a write.
// Every write stays in the class folder (or drive A's): no name leading out
// of it, no write through a symbolic link (see fichierlignes_dossier.h); every
// read is bounded (a file of megabytes is refused with error 14).
#pragma once

#include "lecteurs.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cadre {

// Splits the text of a line file into its values.
QStringList decoupeValeurs(const QByteArray &contenu);
// The text of a line file holding these values.
QByteArray composeValeurs(const QStringList &valeurs);
// The text of a file read line by line (litLignes): each line as it is,
// never quoted, CR LF.
QByteArray composeLignes(const QStringList &lignes);

struct Lecture {
    int erreur = erreur::Aucune;
    QStringList valeurs;
    bool ok() const { return erreur == erreur::Aucune; }
};

// Reads every value of a file named by its system name ("a:x", "c:x", "x").
Lecture litValeurs(const QString &nom);
// Reads the lines of a file as they are (for files read line by line).
Lecture litLignes(const QString &nom);
// The bytes of a file, as every reader above gets them (bounded; a file
// being replaced through a network mount read again until it is whole).
int litContenu(const QString &nom, QByteArray &contenu);

// Reads the values of a file one after another; reading past the last
// value is error 62.
class LecteurValeurs {
public:
    explicit LecteurValeurs(const QString &nom);
    int erreur() const { return m_erreur; }
    bool finFichier() const { return m_pos >= m_valeurs.size(); }
    // Returns false and sets erreur() when there is no value left.
    bool lit(QString &valeur);
    bool litEntier(int &valeur);
    int position() const { return m_pos; }

private:
    QStringList m_valeurs;
    int m_pos = 0;
    int m_erreur = erreur::Aucune;
};

// A value read as a whole number, as LecteurValeurs::litEntier reads it (an
// empty value is 0, "12.0" is 12): 0, or 13 when it is no whole number.
int valeurEntiere(const QString &valeur, int &entier);

int ecritTout(const QString &nom, const QStringList &valeurs);
// Whole write of a file read line by line (its lines as composeLignes
// writes them), under its lock, as ecritTout.
int ecritLignes(const QString &nom, const QStringList &lignes);
int ajoute(const QString &nom, const QStringList &valeurs);
int creeVide(const QString &nom);
bool existe(const QString &nom);
int efface(const QString &nom);

// Rewrites a file through the scratch file "temporaire", holding the lock
// of the file for the whole read-change-write. `change` gets the values
// read and gives the values to write back.
int reecrit(const QString &nom, const std::function<QStringList(const QStringList &)> &change);

// The name of the last file whose lock stayed busy (error 70).
QString fichierOccupe();
// A failed write told in French: error 70 says which file is busy (the
// one given, or else fichierOccupe()); error 75 or 14 gives the reason of a
// refusal (a link, a name leading out of the folder, a file too large).
QString texteErreurEcriture(int err, const QString &fichier = QString());

// Name of the scratch file.
inline const QString kBrouillon = QStringLiteral("temporaire");
}
