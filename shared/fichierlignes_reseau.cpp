#include "fichierlignes_dossier.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/vfs.h>

namespace cadre::dossier {
namespace {

// Kinds of file system whose clients keep caches or hide a replaced file
// for an instant: NFS, SMB/CIFS, FUSE (sshfs among others), AFS, Ceph, 9P,
// Coda. statfs gives them by these numbers.
bool estReseau(unsigned long type)
{
    switch (type) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFE534D42UL: // SMB2
    case 0xFF534D42UL: // CIFS
    case 0x65735546UL: // FUSE
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x00C36400UL: // Ceph
    case 0x01021997UL: // 9P
    case 0x73757245UL: // Coda
        return true;
    default:
        return false;
    }
}

} // namespace

bool surReseau(const QString &chemin)
{
    // The folder of a file, asked once per folder: the answer cannot change
    // while a program runs.
    static QMutex verrou;
    static QHash<QString, bool> connus;
    const QString dossier = QFileInfo(chemin).absolutePath();
    QMutexLocker garde(&verrou);
    if (auto it = connus.constFind(dossier); it != connus.constEnd())
        return it.value();
    struct statfs s {};
    // A folder that cannot be asked is taken as a network one: its files
    // are then read with the patience a network mount needs.
    const bool reseau = statfs(QFile::encodeName(dossier).constData(), &s) != 0
        || estReseau(static_cast<unsigned long>(s.f_type));
    connus.insert(dossier, reseau);
    return reseau;
}

} // namespace cadre::dossier
