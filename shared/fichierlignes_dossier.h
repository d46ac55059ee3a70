// The folder a line file lives in, opened once and used by bare names, so
// that a write never leaves the class folder (or drive A's folder):
//   - the steps of a name ("postes/poste1/elvactif.res") are opened one by
//     one from the class folder, none through a symbolic link, none ".."
//     nor an absolute path;
//   - a file is written beside itself under a hidden name of the suite's
//     own, ".NAME.tremplin-XXXXXX", then renamed over NAME in that folder;
//   - a symbolic link found where a file is written is refused, never
//     followed nor replaced, and the refusal is told in French;
//   - a file read is bounded: larger than kTailleMax, or holding a line
//     longer than kLigneMax, it is refused at once (error 14).
#pragma once

#include <QByteArray>
#include <QString>

namespace cadre::dossier {

constexpr qint64 kTailleMax = 8 * 1024 * 1024;
constexpr int kLigneMax = 64 * 1024;

// A folder held open by its descriptor.
class Dossier {
public:
    Dossier() = default;
    explicit Dossier(int fd) : m_fd(fd) {}
    Dossier(Dossier &&autre) noexcept : m_fd(autre.m_fd) { autre.m_fd = -1; }
    Dossier &operator=(Dossier &&autre) noexcept;
    Dossier(const Dossier &) = delete;
    Dossier &operator=(const Dossier &) = delete;
    ~Dossier();
    int fd() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// A file named by its system name ("a:x", "c:x", "x"): its folder opened
// and its bare name, or the error that stopped the way there.
struct Cible {
    Dossier dossier;
    QString nom;
    QString chemin; // for the messages and the lock's bookkeeping
    int erreur = 0;
};
Cible ouvre(const QString &nomSysteme);
// Whether a system name stays in its folder: relative, no ".." step.
// Otherwise the refusal is noted (dernierRefus()).
bool resteDansLeDossier(const QString &nomSysteme);

// Creates the folders of a system name's path ("c:postes/poste1") inside
// the class folder, none through a link.
int creeDossiers(const QString &nomSysteme);

enum class Sorte { Absent, Fichier, Lien, Dossier, Autre };
Sorte sorte(const Dossier &d, const QString &nom);
// 75, with the refusal noted, when the file of a system name is a symbolic
// link or its way from the class folder goes through one; 0 otherwise (a
// missing file included).
int refuseLien(const QString &nomSysteme);

// Makes a network client forget what it keeps of NAME (its length, its
// being there), so that the writer holding NAME's lock reads the file the
// other machines left: its time is set to now, which the file's coming
// replacement makes of no account.
void rafraichit(const Dossier &d, const QString &nom);
// Whether the folder holding a path is on a network mount (NFS, SMB,
// FUSE such as sshfs...), whose clients may show a file being replaced as
// missing for an instant. On a local disk a replacement is one rename: a
// missing file is missing.
bool surReseau(const QString &chemin);
// Reads NAME of the folder, never through a link, bounded.
int lit(const Dossier &d, const QString &nom, QByteArray &contenu);
// Reads a file by its path (following links, as any reader), bounded.
int litChemin(const QString &chemin, QByteArray &contenu);
// The error of a content too large for any program (14), or 0.
int verifieBornes(const QByteArray &contenu);

// A file of the folder held open (never through a link, never waiting on
// a pipe) for the time of a removal or a replacement. A network client
// that has the file open hides it under a name of its own (sshfs
// ".fuse_hidden...", NFS ".nfs...") and removes that name when the file's
// last descriptor closes. A file closed just before (this process read it,
// wrote it, or another process of the same client did) may still count as
// open there, the client's close being sent later: the hide then races
// the close, and the hidden file can stay for ever. Held open, the file is
// always hidden first and removed at this close.
class Ouvert {
public:
    Ouvert(const Dossier &d, const QString &nom);
    ~Ouvert();
    Ouvert(const Ouvert &) = delete;
    Ouvert &operator=(const Ouvert &) = delete;

private:
    int m_fd;
};

// Replaces NAME of the folder by `contenu` in one step (hidden copy, then
// rename, the old NAME held open meanwhile). A link in NAME's place is
// refused (error 75).
int ecrit(const Dossier &d, const QString &nom, const QByteArray &contenu);
// Removes NAME of the folder, held open meanwhile (a link is removed,
// never followed).
int retire(const Dossier &d, const QString &nom);

// The hidden copy names of NAME: ".NAME.tremplin-" + six letters or digits.
QString prefixeCopie(const QString &nom);
bool estCopieDe(const QString &fichier, const QString &nom);
// Removes the copies of NAME left by a killed save. Called with NAME's
// lock held; a file a person named never has that form.
void retireRestes(const Dossier &d, const QString &nom);
// Creates a hidden copy file of NAME with `contenu`; its name in `cree`.
// `synchro`: the copy reaches the disk before the call returns.
int creeCopie(const Dossier &d, const QString &nom, const QByteArray &contenu, QString &cree, bool synchro = true);

// The French reason of the last refusal of this process (a link, a name
// leading out of the folder, a file too large), or empty.
QString dernierRefus();
void oublieRefus();
}
