// The lock files NAME.verrou of the line files, shared by the machines of a
// classroom that work in one folder.
//
// Taking a lock: short tries 2 to 12 ms apart (random, so that eight
// machines that missed it together do not come back together), for at
// most kAttenteMaxMs; then the write is refused (error 70).
//
// A lock file is stale, and removed at once, when it
//   - names a process of this machine that is no longer running;
//   - is empty and older than half a second (its writer was killed
//     between creating it and filling it, which takes microseconds);
//   - is an empty folder (a lock file is never a folder);
// and, when it names another machine, once it is kStaleAutreMs old (a
// write holds its lock for milliseconds; a machine switched off mid-save
// blocks the file that long, then no longer).
#pragma once

#include <QString>

class QLockFile;

namespace cadre::verrou {

constexpr int kAttenteMaxMs = 15000;
constexpr int kStaleAutreMs = 10000;
constexpr int kAgeVideMs = 500;

// The longest wait for a busy lock (kAttenteMaxMs unless changed; tests
// shorten it; 0 or less restores it).
int attenteMax();
void definitAttenteMax(int ms);

// Takes `lock` (whose file is `fichier`), removing a stale lock file on
// the way. False when it stayed busy for kAttenteMaxMs, or when it cannot
// be taken at all (a folder in its place, a folder without write access).
bool prend(QLockFile &lock, const QString &fichier);

// Removes, beside `chemin`, the copies "NAME.XXXXXX" left by a save that
// was killed. Called with the lock of `chemin` held.
void retireRestes(const QString &chemin);
}
