#include "fichierlignes_verrou.h"

#include "lecteurs.h"
#include "plateforme_noyau.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadre::verrou {
namespace {

const QString kSuffixe = QStringLiteral(".verrou");
constexpr int kLongueurLue = 4096;

QByteArray natif(const QString &nom) { return QFile::encodeName(nom); }

std::minstd_rand &generateur()
{
    static std::minstd_rand g(std::random_device{}() ^ quint32(::getpid())
                              ^ quint32(QDateTime::currentMSecsSinceEpoch()));
    return g;
}

int &attenteImposee()
{
    static int ms = 0;
    return ms;
}

int &delaiImpose()
{
    static int ms = 0;
    return ms;
}

// Whether the folders of this process take hard links: -1 not known yet.
int &liensPossibles()
{
    static int l = -1;
    return l;
}

// The content of a lock file, read without following a link; empty when
// there is none.
QByteArray litVerrou(const dossier::Dossier &d, const QString &nom, bool *present = nullptr)
{
    const int fd = ::openat(d.fd(), natif(nom).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (present)
        *present = fd >= 0;
    if (fd < 0)
        return {};
    QByteArray b(kLongueurLue, '\0');
    const ssize_t n = ::read(fd, b.data(), size_t(b.size()));
    ::close(fd);
    b.truncate(n > 0 ? int(n) : 0);
    return b;
}

// A lock naming a process of this machine that no longer runs.
bool holderMort(const QByteArray &contenu)
{
    const QList<QByteArray> lignes = contenu.split('\n');
    bool ok = false;
    const qint64 pid = lignes.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || lignes.size() < 3)
        return false;
    if (QString::fromUtf8(lignes.value(2).trimmed()) != plateforme::nomPoste())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// What a waiter saw of a lock file, and since when (its own clock).
struct Observation {
    QByteArray contenu;
    QElapsedTimer depuis;
    bool perime(const QByteArray &lu)
    {
        if (!depuis.isValid() || lu != contenu) {
            contenu = lu;
            depuis.start();
        }
        if (holderMort(lu))
            return true;
        return depuis.elapsed() >= (lu.isEmpty() ? kAgeVideMs : delaiPerime());
    }
};

// Takes `cible` with the content of `copie`: a hard link, or where there
// is none an exclusive create filled afterwards.
bool lie(const dossier::Dossier &d, const QString &copie, const QString &cible, const QByteArray &contenu)
{
    const QByteArray c = natif(cible);
    if (liensPossibles() != 0) {
        if (::linkat(d.fd(), natif(copie).constData(), d.fd(), c.constData(), 0) == 0) {
            liensPossibles() = 1;
            return true;
        }
        const int e = errno;
        if (liensPossibles() == 1 || e == EEXIST || (e != EPERM && e != EOPNOTSUPP && e != ENOSYS))
            return false;
        // A failure that may mean "no hard links here": tried once on a
        // name nobody else uses.
        QString essai;
        if (dossier::creeCopie(d, cible, QByteArray(), essai, false) != 0)
            return false;
        const QString lien = essai + QStringLiteral("l");
        liensPossibles() = ::linkat(d.fd(), natif(essai).constData(), d.fd(), natif(lien).constData(), 0) == 0;
        dossier::retire(d, lien);
        dossier::retire(d, essai);
        if (liensPossibles())
            return false;
    }
    const int fd = ::openat(d.fd(), c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool ecrit = ::write(fd, contenu.constData(), size_t(contenu.size())) == contenu.size();
    ::close(fd);
    return ecrit;
}

void pause()
{
    std::uniform_int_distribution<int> pas(2, 12);
    QThread::msleep(pas(generateur()));
}
} // namespace

int attenteMax() { return attenteImposee() > 0 ? attenteImposee() : kAttenteMaxMs; }
void definitAttenteMax(int ms) { attenteImposee() = ms; }
int delaiPerime() { return delaiImpose() > 0 ? delaiImpose() : kStaleAutreMs; }
void definitDelaiPerime(int ms) { delaiImpose() = ms; }

Verrou::Verrou(const dossier::Dossier &d, const QString &nom) : m_dossier(d), m_fichier(nom + kSuffixe)
{
    std::uniform_int_distribution<quint32> tirage;
    m_jeton = QByteArray::number(tirage(generateur()), 16) + QByteArray::number(tirage(generateur()), 16);
    m_erreur = prend();
    if (m_erreur == 0)
        m_veille = std::thread([this] { rafraichit(); });
}

Verrou::~Verrou()
{
    if (m_erreur != 0)
        return;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_arret = true;
    }
    m_fin.notify_all();
    m_veille.join();
    // Removed only while it is still this holder's: a lock taken over
    // from a holder judged stale belongs to its new holder.
    if (litVerrou(m_dossier, m_fichier).contains(m_jeton))
        dossier::retire(m_dossier, m_fichier);
}

QByteArray Verrou::contenu() const
{
    return QByteArray::number(::getpid()) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
        + plateforme::nomPoste().toUtf8() + '\n' + m_jeton + ' '
        + QByteArray::number(m_compteur).rightJustified(10, '0') + '\n';
}

int Verrou::prend()
{
    QString copie;
    if (int err = dossier::creeCopie(m_dossier, m_fichier, contenu(), copie, false))
        return err; // the folder takes no file at all
    QElapsedTimer t;
    t.start();
    Observation vu;
    int err = erreur::PermissionRefusee;
    for (;;) {
        if (essaie(copie)) {
            err = erreur::Aucune;
            break;
        }
        const dossier::Sorte s = dossier::sorte(m_dossier, m_fichier);
        if (s == dossier::Sorte::Dossier) {
            // A folder is never a lock: an empty one goes, any other one
            // makes the file unwritable at once rather than for ever.
            if (::unlinkat(m_dossier.fd(), natif(m_fichier).constData(), AT_REMOVEDIR) == 0)
                continue;
            break;
        }
        if (s == dossier::Sorte::Lien || s == dossier::Sorte::Autre) {
            dossier::retire(m_dossier, m_fichier);
            continue;
        }
        if (dossier::sorte(m_dossier, copie) == dossier::Sorte::Absent) {
            // Our copy went (removed as a leftover): written again.
            if (dossier::creeCopie(m_dossier, m_fichier, contenu(), copie, false) != 0)
                break;
            continue;
        }
        bool present = false;
        const QByteArray lu = litVerrou(m_dossier, m_fichier, &present);
        if (present && vu.perime(lu)) {
            retirePerime(copie, lu);
            vu = Observation();
            continue;
        }
        if (t.elapsed() >= attenteMax())
            break;
        pause();
    }
    dossier::retire(m_dossier, copie);
    return err;
}

bool Verrou::essaie(const QString &copie) { return lie(m_dossier, copie, m_fichier, contenu()); }

void Verrou::retirePerime(const QString &copie, const QByteArray &juge)
{
    const QString garde = QLatin1Char('.') + m_fichier + QStringLiteral(".retrait");
    if (!lie(m_dossier, copie, garde, contenu())) {
        // Another waiter is removing it; a guard left by a waiter killed
        // on the way is judged as a lock is.
        static Observation vuGarde;
        bool present = false;
        const QByteArray g = litVerrou(m_dossier, garde, &present);
        if (present && vuGarde.perime(g)) {
            dossier::retire(m_dossier, garde);
            vuGarde = Observation();
        }
        return;
    }
    if (litVerrou(m_dossier, m_fichier) == juge)
        dossier::retire(m_dossier, m_fichier);
    dossier::retire(m_dossier, garde);
}

void Verrou::rafraichit()
{
    std::unique_lock<std::mutex> l(m_mutex);
    while (!m_fin.wait_for(l, std::chrono::milliseconds(kRafraichissementMs), [this] { return m_arret; })) {
        // Rewritten in place, same length: the file is never replaced, so
        // no waiter ever reads a file removed under it.
        const int fd = ::openat(m_dossier.fd(), natif(m_fichier).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        QByteArray b(kLongueurLue, '\0');
        const ssize_t n = ::pread(fd, b.data(), size_t(b.size()), 0);
        b.truncate(n > 0 ? int(n) : 0);
        if (b.contains(m_jeton)) {
            ++m_compteur;
            const QByteArray c = contenu();
            if (::pwrite(fd, c.constData(), size_t(c.size()), 0) != c.size()) {
                ::close(fd);
                return;
            }
        }
        ::close(fd);
        if (!b.contains(m_jeton))
            return;
    }
}
}
