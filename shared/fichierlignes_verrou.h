// The lock files NAME.verrou of the line files, shared by the machines of a
// classroom that work in one folder, each through its own network mount.
//
// Taking a lock: the lock's content (process, program, machine, a token of
// its own and a counter) is written to a hidden copy ".NAME.verrou.tremplin-
// XXXXXX", then linked to NAME.verrou, which fails while NAME.verrou
// exists: the lock appears whole or not at all. Where the folder has no
// hard links, NAME.verrou is created exclusively and then filled. A failed
// try, whatever the reason given (a network file system may say "permission
// denied" for "exists"), is "busy": the copy was just written, so the
// folder is writable. Tries come 2 to 12 ms apart (random, so that eight
// machines that missed it together do not come back together), for at most
// attenteMax(); then the write is refused (error 70).
//
// While it holds the lock, the holder rewrites the counter every
// kRafraichissementMs, in place. A lock is stale when
//   - it names a process of this machine that is no longer running;
//   - its content has not changed for delaiPerime(), as measured by the
//     waiter's own clock (never by file times, which a network file system
//     keeps to the second, nor by the holder's clock); an empty one for
//     kAgeVideMs;
//   - it is an empty folder or a symbolic link (a lock is never either).
// A stale lock is removed under the guard ".NAME.verrou.retrait" after its
// content is read again, so that two waiters never remove a lock just
// taken. Nothing relies on flock/fcntl locks, which machines do not share.
// Every removal holds the file open meanwhile (dossier::retire), so that a
// network client never keeps a hidden copy of it.
#pragma once

#include "fichierlignes_dossier.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cadre::verrou {

constexpr int kAttenteMaxMs = 15000;
constexpr int kStaleAutreMs = 10000;
constexpr int kAgeVideMs = 500;
constexpr int kRafraichissementMs = 1000;

// The longest wait for a busy lock (kAttenteMaxMs unless changed; tests
// shorten it; 0 or less restores it).
int attenteMax();
void definitAttenteMax(int ms);
// How long an unchanged lock is honoured (kStaleAutreMs unless changed).
int delaiPerime();
void definitDelaiPerime(int ms);

// The lock of the file NAME of an open folder, held from construction (when
// ok()) to destruction.
class Verrou {
public:
    Verrou(const dossier::Dossier &d, const QString &nom);
    ~Verrou();
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;
    // 0 when held; 70 when it stayed busy; another error when the folder
    // cannot take a lock at all.
    int erreur() const { return m_erreur; }
    bool ok() const { return m_erreur == 0; }

private:
    int prend();
    bool essaie(const QString &copie);
    void retirePerime(const QString &copie, const QByteArray &juge);
    QByteArray contenu() const;
    void rafraichit();

    const dossier::Dossier &m_dossier;
    QString m_fichier;
    QByteArray m_jeton;
    quint32 m_compteur = 0;
    int m_erreur = 0;
    std::thread m_veille;
    std::mutex m_mutex;
    std::condition_variable m_fin;
    bool m_arret = false;
};
}
