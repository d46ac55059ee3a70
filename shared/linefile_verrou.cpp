#include "linefile_verrou.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <random>

#include <unistd.h>

namespace cadre::verrou {
namespace {

qint64 ageMs(const QFileInfo &fi)
{
    return qAbs(fi.lastModified().msecsTo(QDateTime::currentDateTime()));
}

// Removes `fichier` when it is an empty lock file older than a second.
void retireSiVideEtAncien(const QString &fichier)
{
    const QFileInfo fi(fichier);
    if (fi.isFile() && !fi.isSymLink() && fi.size() == 0 && ageMs(fi) > kAgeVideMs)
        QFile::remove(fichier);
}

std::minstd_rand &generateur()
{
    static std::minstd_rand g(std::random_device{}() ^ quint32(::getpid())
                              ^ quint32(QDateTime::currentMSecsSinceEpoch()));
    return g;
}

bool alphanumerique(QStringView s)
{
    for (QChar c : s)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}
int &attenteImposee()
{
    static int ms = 0;
    return ms;
}
} // namespace

int attenteMax() { return attenteImposee() > 0 ? attenteImposee() : kAttenteMaxMs; }
void definitAttenteMax(int ms) { attenteImposee() = ms; }

bool prend(QLockFile &lock, const QString &fichier)
{
    lock.setStaleLockTime(kStaleAutreMs);
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (lock.tryLock(0))
            return true;
        const QFileInfo fi(fichier);
        if (fi.isDir() && !fi.isSymLink()) {
            // A folder is never a lock: an empty one goes, any other one
            // makes the file unwritable at once rather than for ever.
            if (!QDir().rmdir(fichier))
                return false;
            continue;
        }
        if (lock.error() != QLockFile::LockFailedError)
            return false; // no write access to the folder
        // A writer killed between creating its lock file and filling it
        // (here or in Qt's guard of a stale lock's removal).
        retireSiVideEtAncien(fichier);
        retireSiVideEtAncien(fichier + QStringLiteral(".rmlock"));
        if (t.elapsed() >= attenteMax())
            return false;
        std::uniform_int_distribution<int> pas(2, 12);
        QThread::msleep(pas(generateur()));
    }
}

void retireRestes(const QString &chemin)
{
    const QFileInfo fi(chemin);
    const QString nom = fi.fileName();
    QDir dossier = fi.dir();
    // Compared by hand: a name may hold characters that a pattern reads.
    const QStringList fichiers = dossier.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &r : fichiers) {
        const QStringView suffixe = QStringView(r).right(6);
        if (r.size() == nom.size() + 7 && r.startsWith(nom) && r.at(nom.size()) == u'.'
            && alphanumerique(suffixe)
            && suffixe != u"verrou"
            && !QFileInfo(dossier.filePath(r)).isSymLink())
            dossier.remove(r);
    }
}
}
