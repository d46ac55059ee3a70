/*
 * Resolves a system name to a folder held open by descriptor plus a bare file name, then reads and
 * writes files only through that descriptor. The base folder is the current folder or drive A's
 * folder; each step of the name is opened in turn without following links, and absolute names,
 * empty steps, "." and ".." are refused. Reads are bounded by total size and by line length. A
 * write goes to a hidden copy with a random suffix beside the target, reaches the disk, then is
 * renamed over the target. Every refusal reason goes into one process-wide string, which
 * dernierRefus reads and oublieRefus clears.
 */
#include "fichierlignes_dossier.h"

#include "lecteurs.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadre::dossier {
namespace {

// Sits between ".NAME" and the six random characters of a copy name; estCopieDe relies on this
// exact form.
const QString kMarqueCopie = QStringLiteral(".tremplin-");

// The one refusal reason for the whole process; each refuse overwrites it and it is kept until
// oublieRefus.
QString &refus()
{
    static QString s;
    return s;
}

// Records the reason and hands back the error, so a caller can do both in one return.
int refuse(int err, const QString &raison)
{
    refus() = raison;
    return err;
}

QByteArray natif(const QString &nom) { return QFile::encodeName(nom); }

// Only ASCII letters and digits pass, the same set creeCopie draws from; an empty view passes.
bool alphanumerique(QStringView s)
{
    for (QChar c : s)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// Any other errno, such as EACCES or ELOOP, becomes AccesRefuse.
int erreurDe(int e)
{
    switch (e) {
    case ENOENT:
        return erreur::FichierIntrouvable;
    case ENOSPC:
    case EDQUOT:
        return erreur::DisqueSature;
    case EIO:
        return erreur::ErreurES;
    default:
        return erreur::AccesRefuse;
    }
}

QString refusNom(const QString &nomSysteme)
{
    return QStringLiteral("Le nom « %1 » mène hors du dossier de la classe : rien n'y est écrit.").arg(nomSysteme);
}

// The folder a system name starts from: the class folder (the current
// one), or drive A's. The default drive A folder lies in the class folder
// and is opened without following a link.
Dossier base(const QString &nomSysteme, int &err)
{
    err = erreur::Aucune;
    // If the current folder cannot be opened, the Dossier comes back with fd -1 and err stays
    // Aucune; ouvre then reports CheminIntrouvable.
    if (!lecteurs::surLecteurA(nomSysteme))
        return Dossier(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only the error of this call is used; the path it returns is dropped.
    lecteurs::chemin(nomSysteme, &err);
    if (err)
        return {};
    const QString a = lecteurs::dossierA();
    const QString defaut = QDir::current().absoluteFilePath(QStringLiteral("disquette"));
    // Links are refused only for the default folder "disquette" under the current folder, so a
    // drive A folder set elsewhere may be reached through a link.
    const int options = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (a == defaut ? O_NOFOLLOW : 0);
    Dossier d(::open(natif(a).constData(), options));
    if (!d.ok())
        err = errno == ENOENT ? erreur::DisqueNonPret : erreur::AccesRefuse;
    return d;
}

// The prefix is matched without regard to case, so "A:x" gives "x"; any other prefix such as "b:x"
// stays and becomes a single step.
QString sansLecteur(const QString &nomSysteme)
{
    if (nomSysteme.startsWith(QLatin1String("a:"), Qt::CaseInsensitive)
        || nomSysteme.startsWith(QLatin1String("c:"), Qt::CaseInsensitive))
        return nomSysteme.mid(2);
    return nomSysteme;
}

// The steps of a relative name; empty when one of them leaves the folder.
QStringList etapes(const QString &nomSysteme)
{
    // Example: "c:postes/poste1/elvactif.res" gives postes, poste1, elvactif.res; "x//y" and "x/"
    // hold an empty step and are refused.
    const QString reste = sansLecteur(nomSysteme);
    if (reste.isEmpty() || QDir::isAbsolutePath(reste))
        return {};
    const QStringList e = reste.split(QLatin1Char('/'));
    for (const QString &x : e)
        if (x.isEmpty() || x == QLatin1String(".") || x == QLatin1String(".."))
            return {};
    return e;
}

int ferme(int fd, int err)
{
    ::close(fd);
    return err;
}

// The descriptor is closed on every path. The size is checked once by fstat and again while
// reading, because the file can grow after fstat.
int litFd(int fd, QByteArray &contenu)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return ferme(fd, erreur::AccesRefuse);
    // Only regular files are read; the callers open with O_NONBLOCK, so opening a FIFO does not
    // hang before this check.
    if (!S_ISREG(st.st_mode))
        return ferme(fd, erreur::AccesRefuse);
    if (st.st_size > kTailleMax)
        return ferme(fd, erreur::FichierTropGrand);
    QByteArray b;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ferme(fd, erreur::ErreurES);
        if (n == 0)
            break;
        b.append(tampon, n);
        if (b.size() > kTailleMax)
            return ferme(fd, erreur::FichierTropGrand);
    }
    ::close(fd);
    // The line bound is checked only after the whole file has been read and closed.
    if (int err = verifieBornes(b))
        return err;
    contenu = b;
    return erreur::Aucune;
}

std::minstd_rand &generateur()
{
    // Seeded once per process from random_device mixed with the pid.
    static std::minstd_rand g(std::random_device{}() ^ quint32(::getpid()));
    return g;
}
} // namespace

Dossier &Dossier::operator=(Dossier &&autre) noexcept
{
    // On a move, the held descriptor is closed first; a self-move leaves everything as it is.
    if (this != &autre) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = autre.m_fd;
        autre.m_fd = -1;
    }
    return *this;
}

Dossier::~Dossier()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Cible ouvre(const QString &nomSysteme)
{
    // chemin is filled before any check, so an error result still names the path.
    Cible c;
    c.chemin = lecteurs::chemin(nomSysteme);
    Dossier d = base(nomSysteme, c.erreur);
    if (c.erreur)
        return c;
    const QStringList e = etapes(nomSysteme);
    if (e.isEmpty()) {
        c.erreur = refuse(erreur::AccesRefuse, refusNom(nomSysteme));
        return c;
    }
    if (!d.ok()) {
        c.erreur = erreur::CheminIntrouvable;
        return c;
    }
    // Every step except the last must be a real folder. The last step is returned as a bare name,
    // and each user checks it itself: lit uses O_NOFOLLOW and ecrit uses fstatat.
    for (int i = 0; i + 1 < e.size(); ++i) {
        Dossier suivant(::openat(d.fd(), natif(e[i]).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!suivant.ok()) {
            // A missing folder is CheminIntrouvable; a link, a non-folder or a denied step is a
            // refusal with its reason.
            c.erreur = errno == ENOENT ? erreur::CheminIntrouvable
                                       : refuse(erreur::AccesRefuse, refusNom(nomSysteme));
            return c;
        }
        d = std::move(suivant);
    }
    c.dossier = std::move(d);
    c.nom = e.last();
    return c;
}

bool resteDansLeDossier(const QString &nomSysteme)
{
    if (!etapes(nomSysteme).isEmpty())
        return true;
    refuse(erreur::AccesRefuse, refusNom(nomSysteme));
    return false;
}

int creeDossiers(const QString &nomSysteme)
{
    int err = erreur::Aucune;
    Dossier d = base(nomSysteme, err);
    if (err)
        return err;
    const QStringList e = etapes(nomSysteme);
    if (e.isEmpty())
        return refuse(erreur::AccesRefuse, refusNom(nomSysteme));
    // Unlike ouvre, every step is made a folder, the last one included. An existing entry is
    // accepted, but it is then opened without following links, so a link in its place is refused.
    for (const QString &x : e) {
        const QByteArray n = natif(x);
        if (::mkdirat(d.fd(), n.constData(), 0777) != 0 && errno != EEXIST)
            return erreurDe(errno);
        Dossier suivant(::openat(d.fd(), n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!suivant.ok())
            return refuse(erreur::AccesRefuse, refusNom(nomSysteme));
        d = std::move(suivant);
    }
    return erreur::Aucune;
}

Sorte sorte(const Dossier &d, const QString &nom)
{
    struct stat st {};
    // Any failure of fstatat, not just a missing file, is reported as Absent.
    if (::fstatat(d.fd(), natif(nom).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Sorte::Absent;
    if (S_ISLNK(st.st_mode))
        return Sorte::Lien;
    if (S_ISDIR(st.st_mode))
        return Sorte::Dossier;
    return S_ISREG(st.st_mode) ? Sorte::Fichier : Sorte::Autre;
}

int refuseLien(const QString &nomSysteme)
{
    // The reason is cleared first, so a non-empty reason afterwards was set by this call. Errors
    // without a reason, such as a missing folder, return 0.
    oublieRefus();
    const Cible c = ouvre(nomSysteme);
    if (c.erreur)
        return c.erreur == erreur::AccesRefuse && !refus().isEmpty() ? c.erreur : erreur::Aucune;
    if (sorte(c.dossier, c.nom) != Sorte::Lien)
        return erreur::Aucune;
    return refuse(erreur::AccesRefuse,
                  QStringLiteral("Le fichier « %1 » est un lien symbolique : il n'est ni lu ni modifié.").arg(c.nom));
}

void rafraichit(const Dossier &d, const QString &nom)
{
    ::utimensat(d.fd(), natif(nom).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

int verifieBornes(const QByteArray &contenu)
{
    int ligne = 0;
    for (char c : contenu) {
        // Counts the bytes since the last CR or LF. A line of exactly kLigneMax bytes passes;
        // kLigneMax+1 fails.
        ligne = (c == '\r' || c == '\n') ? 0 : ligne + 1;
        if (ligne > kLigneMax)
            return erreur::FichierTropGrand;
    }
    return erreur::Aucune;
}

int lit(const Dossier &d, const QString &nom, QByteArray &contenu)
{
    // With O_NOFOLLOW, a link at NAME fails with ELOOP, and that failure is reported as a refusal.
    const int fd = ::openat(d.fd(), natif(nom).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return refuse(erreur::AccesRefuse,
                          QStringLiteral("Le fichier « %1 » est un lien symbolique : il n'est ni lu ni modifié.").arg(nom));
        return erreurDe(errno);
    }
    const int err = litFd(fd, contenu);
    if (err == erreur::FichierTropGrand)
        refuse(err, QStringLiteral("Le fichier « %1 » est trop long pour être lu : il est abîmé.").arg(nom));
    return err;
}

int litChemin(const QString &chemin, QByteArray &contenu)
{
    const int fd = ::open(natif(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return erreurDe(errno);
    const int err = litFd(fd, contenu);
    if (err == erreur::FichierTropGrand)
        refuse(err, QStringLiteral("Le fichier « %1 » est trop long pour être lu : il est abîmé.")
                        .arg(QDir(chemin).dirName()));
    return err;
}

QString prefixeCopie(const QString &nom) { return QLatin1Char('.') + nom + kMarqueCopie; }

bool estCopieDe(const QString &fichier, const QString &nom)
{
    const QString prefixe = prefixeCopie(nom);
    // For nom "a.res" the prefix is ".a.res.tremplin-" (16 characters), so a copy has 22
    // characters ending in six letters or digits.
    return fichier.size() == prefixe.size() + 6 && fichier.startsWith(prefixe)
        && alphanumerique(QStringView(fichier).right(6));
}

int creeCopie(const Dossier &d, const QString &nom, const QByteArray &contenu, QString &cree, bool synchro)
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Draws from 0 to 61, one index for each of the 62 characters above.
    std::uniform_int_distribution<int> tirage(0, 61);
    for (int essai = 0; essai < 100; ++essai) {
        QString n = prefixeCopie(nom);
        for (int i = 0; i < 6; ++i)
            n.append(QLatin1Char(lettres[tirage(generateur())]));
        const int fd = ::openat(d.fd(), natif(n).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // O_EXCL makes a name clash draw a new name instead of overwriting; after 100 clashes the
        // result is AccesRefuse.
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return erreurDe(errno);
        const char *p = contenu.constData();
        qint64 reste = contenu.size();
        while (reste > 0) {
            const ssize_t w = ::write(fd, p, size_t(reste));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                const int e = errno;
                ::close(fd);
                retire(d, n);
                // A write of zero bytes is taken as a full disk.
                return e == ENOSPC || e == EDQUOT || w == 0 ? erreur::DisqueSature : erreurDe(e);
            }
            p += w;
            reste -= w;
        }
        // Written to the disk before it takes the file's place: a machine
        // switched off right after the rename finds the new content.
        const bool sync = !synchro || ::fsync(fd) == 0;
        if (::close(fd) != 0 || !sync) {
            retire(d, n);
            return erreur::DisqueSature;
        }
        cree = n;
        return erreur::Aucune;
    }
    return erreur::AccesRefuse;
}

int ecrit(const Dossier &d, const QString &nom, const QByteArray &contenu)
{
    const QByteArray cible = natif(nom);
    struct stat st {};
    const bool existait = ::fstatat(d.fd(), cible.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existait && S_ISLNK(st.st_mode))
        return refuse(erreur::AccesRefuse,
                      QStringLiteral("Le fichier « %1 » est un lien symbolique : rien n'est écrit à travers lui.").arg(nom));
    // An existing folder is refused, but no reason is recorded.
    if (existait && S_ISDIR(st.st_mode))
        return erreur::AccesRefuse;
    QString copie;
    if (int err = creeCopie(d, nom, contenu, copie))
        return err;
    const QByteArray n = natif(copie);
    // The file keeps the permissions it had (a group-writable file of a
    // shared folder stays so); where the folder's file system takes no
    // modes, the copy keeps its own and the write goes on.
    [[maybe_unused]] const int modes = existait ? ::fchmodat(d.fd(), n.constData(), st.st_mode & 07777, 0) : 0;
    // The old NAME stays open until the function returns, after the rename.
    const Ouvert remplace(d, nom);
    // The rename happens within one folder, so NAME is replaced in a single step. If it fails, the
    // copy is removed.
    if (::renameat(d.fd(), n.constData(), d.fd(), cible.constData()) != 0) {
        const int e = errno;
        retire(d, copie);
        return erreurDe(e);
    }
    return erreur::Aucune;
}

Ouvert::Ouvert(const Dossier &d, const QString &nom)
    : m_fd(::openat(d.fd(), natif(nom).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))
{
}

Ouvert::~Ouvert()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int retire(const Dossier &d, const QString &nom)
{
    const Ouvert tenu(d, nom);
    // With flag 0, a folder is never removed; a link is removed itself, not its target.
    if (::unlinkat(d.fd(), natif(nom).constData(), 0) != 0)
        return erreurDe(errno);
    return erreur::Aucune;
}

void retireRestes(const Dossier &d, const QString &nom)
{
    // Listed through a descriptor of the same folder, never by its path;
    // names compared by hand (a name may hold characters a pattern reads).
    const int fd = ::openat(d.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *liste = ::fdopendir(fd);
    if (!liste) {
        ::close(fd);
        return;
    }
    QStringList restes;
    while (const dirent *e = ::readdir(liste)) {
        const QString f = QFile::decodeName(e->d_name);
        if (estCopieDe(f, nom))
            restes.append(f);
    }
    ::closedir(liste);
    for (const QString &f : restes)
        retire(d, f);
}

QString dernierRefus() { return refus(); }
void oublieRefus() { refus().clear(); }
}
