#include "fichierlignes.h"

#include "classe.h"
#include "code1252.h"
#include "fichierlignes_dossier.h"
#include "fichierlignes_verrou.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <optional>

namespace cadre {
namespace {

QString &dernierOccupe()
{
    static QString s;
    return s;
}

// A text where a whole number is expected.
constexpr int kTypeIncorrect = 13;

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

// A value that would not read back as itself when written bare: it holds a
// separator or a line end, or blanks at its ends that reading would drop.
// Such a value can only have been read between double quotes (or typed),
// and goes back between them. A value holding a double quote cannot be
// quoted and is written as it is.
bool demandeGuillemets(const QByteArray &v)
{
    if (v.isEmpty() || v.contains('"'))
        return false;
    if (estBlanc(v.front()) || estBlanc(v.back()))
        return true;
    return v.contains(',') || v.contains('\r') || v.contains('\n');
}

// How long a reader tries again a file missing or refused while a writer
// holds its lock.
constexpr int kRepriseLectureMs = 3000;
// How long a file missing or refused without a lock is tried again.
constexpr int kRepriseBreveMs = 30;
// How long a file ending in zeros without a lock is read again.
constexpr int kRepriseZerosMs = 300;

int litUneFois(const QString &chemin, QByteArray &contenu)
{
    QFileInfo fi(chemin);
    if (!fi.exists())
        return fi.dir().exists() ? erreur::FichierIntrouvable : erreur::CheminIntrouvable;
    if (fi.isDir())
        return erreur::AccesRefuse;
    return dossier::litChemin(chemin, contenu);
}

} // namespace

int litContenu(const QString &nom, QByteArray &contenu)
{
    // A relative name stays in the folder; an absolute one is read where it
    // names (the content tools read their sources so), never written there.
    if (!QDir::isAbsolutePath(nom) && !dossier::resteDansLeDossier(nom))
        return erreur::AccesRefuse;
    // The waits below count from the first failed read, not from the first
    // try: on a loaded machine a read can itself take longer than the
    // brief waits, and a failure is always read again at least once.
    QElapsedTimer t;
    for (;;) {
        int err = erreur::Aucune;
        const QString chemin = classe::cheminLecture(nom, &err);
        if (err)
            return err;
        const QString ici = lecteurs::chemin(nom);
        if (chemin == ici) {
            err = litUneFois(chemin, contenu);
            // A network client that read the old file with the new one's
            // length fills the rest with zeros, which no line file holds:
            // such a read is made again, for long only while a writer holds
            // the lock (a hand-made file that ends in a zero byte is then
            // read as it is, without a long wait at each reading).
            const bool dechire = err == erreur::Aucune && contenu.endsWith('\0');
            if (dechire) {
                const bool verrouille = QFileInfo::exists(ici + QStringLiteral(".verrou"));
                if (!verrouille && !dossier::surReseau(ici))
                    return err;
                if (!t.isValid())
                    t.start();
                if (t.elapsed() < (verrouille ? kRepriseLectureMs : kRepriseZerosMs)) {
                    QThread::msleep(5);
                    continue;
                }
            }
            if (err == erreur::Aucune || err == erreur::FichierTropGrand || err == erreur::CheminIntrouvable)
                return err;
        }
        // Replaced by another machine through a network mount, a file may
        // be missing or refused for an instant (its client hides the old
        // one first, its caches lag): it is read again for a moment, and
        // while its writer holds the lock for longer, rather than taken as
        // missing, or as the executables' copy. On a local disk, without a
        // lock, a missing file is missing: an optional file that the class
        // does not use (affichage.gen, parole.gen...) costs no wait.
        const bool verrouille = QFileInfo::exists(ici + QStringLiteral(".verrou"));
        if (!verrouille && !dossier::surReseau(ici))
            return chemin == ici ? err : litUneFois(chemin, contenu);
        const int reprise = verrouille ? kRepriseLectureMs : kRepriseBreveMs;
        if (!t.isValid())
            t.start();
        else if (t.elapsed() >= reprise)
            return chemin == ici ? err : litUneFois(chemin, contenu);
        QThread::msleep(5);
    }
}

namespace {

// The file's lock, or the error that stops the write: 70 (busy) names the
// file for the message.
int prendVerrou(const dossier::Cible &c, std::optional<verrou::Verrou> &v)
{
    v.emplace(c.dossier, c.nom);
    if (v->erreur() == erreur::PermissionRefusee)
        dernierOccupe() = c.nom;
    return v->erreur();
}

// Opens the folder of the file `nom` and takes the file's lock: 0, or the
// error that stops the write.
int ouvreSousVerrou(const QString &nom, dossier::Cible &c, std::optional<verrou::Verrou> &v)
{
    dossier::oublieRefus();
    c = dossier::ouvre(nom);
    if (c.erreur)
        return c.erreur;
    return prendVerrou(c, v);
}

// Writes the file of `c`, its lock held: a hidden copy of it beside it is
// a leftover of a save that was killed.
int ecritSousVerrou(const dossier::Cible &c, const QByteArray &contenu)
{
    dossier::retireRestes(c.dossier, c.nom);
    return dossier::ecrit(c.dossier, c.nom, contenu);
}

// The current content of the file of `c`, never read through a link; a
// missing file is empty, or with `ailleurs` the one of the same name
// beside the executables.
int contenuActuel(const dossier::Cible &c, const QString &nom, bool ailleurs, QByteArray &contenu)
{
    dossier::rafraichit(c.dossier, c.nom);
    if (dossier::sorte(c.dossier, c.nom) == dossier::Sorte::Absent)
        return ailleurs ? litContenu(nom, contenu) : erreur::Aucune;
    return dossier::lit(c.dossier, c.nom, contenu);
}

} // namespace

QString fichierOccupe() { return dernierOccupe(); }

QString texteErreurEcriture(int err, const QString &fichier)
{
    const QString nom = fichier.isEmpty() ? fichierOccupe() : fichier;
    if (err == erreur::PermissionRefusee && !nom.isEmpty())
        return QStringLiteral("Le fichier « %1 » est occupé par un autre ordinateur.").arg(nom);
    if ((err == erreur::AccesRefuse || err == erreur::FichierTropGrand) && !dossier::dernierRefus().isEmpty())
        return dossier::dernierRefus();
    if (err == erreur::DisqueNonPret)
        return QStringLiteral("La disquette n'est pas dans le lecteur.");
    if (err == erreur::DisqueSature)
        return QStringLiteral("Le disque est plein.");
    return QStringLiteral("Erreur %1.").arg(err);
}

QStringList decoupeValeurs(const QByteArray &contenu)
{
    QStringList valeurs;
    const int n = contenu.size();
    int i = 0;
    while (i < n) {
        // One value.
        while (i < n && estBlanc(contenu[i]))
            ++i;
        QByteArray v;
        if (i < n && contenu[i] == '"') {
            ++i;
            while (i < n && contenu[i] != '"')
                v.append(contenu[i++]);
            if (i < n)
                ++i; // closing quote
            // Anything up to the separator is dropped.
            while (i < n && contenu[i] != ',' && contenu[i] != '\r' && contenu[i] != '\n')
                ++i;
        } else {
            while (i < n && contenu[i] != ',' && contenu[i] != '\r' && contenu[i] != '\n')
                v.append(contenu[i++]);
            while (!v.isEmpty() && estBlanc(v.back()))
                v.chop(1);
        }
        valeurs.append(depuis1252(v));
        // Separator.
        if (i < n && contenu[i] == ',') {
            ++i;
            continue;
        }
        if (i < n && contenu[i] == '\r')
            ++i;
        if (i < n && contenu[i] == '\n')
            ++i;
    }
    return valeurs;
}

QByteArray composeValeurs(const QStringList &valeurs)
{
    QByteArray b;
    for (const QString &v : valeurs) {
        const QByteArray octets = vers1252(v);
        if (demandeGuillemets(octets)) {
            b.append('"');
            b.append(octets);
            b.append('"');
        } else {
            b.append(octets);
        }
        b.append("\r\n");
    }
    return b;
}

QByteArray composeLignes(const QStringList &lignes)
{
    QByteArray b;
    for (const QString &l : lignes) {
        b.append(vers1252(l));
        b.append("\r\n");
    }
    return b;
}

Lecture litValeurs(const QString &nom)
{
    Lecture l;
    QByteArray contenu;
    l.erreur = litContenu(nom, contenu);
    if (l.ok())
        l.valeurs = decoupeValeurs(contenu);
    return l;
}

Lecture litLignes(const QString &nom)
{
    Lecture l;
    QByteArray contenu;
    l.erreur = litContenu(nom, contenu);
    if (!l.ok())
        return l;
    int debut = 0;
    const int n = contenu.size();
    while (debut < n) {
        int fin = debut;
        while (fin < n && contenu[fin] != '\r' && contenu[fin] != '\n')
            ++fin;
        l.valeurs.append(depuis1252(contenu.mid(debut, fin - debut)));
        if (fin < n && contenu[fin] == '\r')
            ++fin;
        if (fin < n && contenu[fin] == '\n')
            ++fin;
        debut = fin;
    }
    return l;
}

LecteurValeurs::LecteurValeurs(const QString &nom)
{
    Lecture l = litValeurs(nom);
    m_erreur = l.erreur;
    m_valeurs = l.valeurs;
}

bool LecteurValeurs::lit(QString &valeur)
{
    if (m_erreur)
        return false;
    if (finFichier()) {
        m_erreur = erreur::LectureApresFin;
        return false;
    }
    valeur = m_valeurs.at(m_pos++);
    return true;
}

bool LecteurValeurs::litEntier(int &valeur)
{
    QString v;
    if (!lit(v))
        return false;
    m_erreur = valeurEntiere(v, valeur);
    return m_erreur == erreur::Aucune;
}

int valeurEntiere(const QString &v, int &valeur)
{
    const QString t = v.trimmed();
    bool ok = false;
    valeur = t.toInt(&ok);
    if (ok || t.isEmpty()) {
        if (!ok)
            valeur = 0;
        return erreur::Aucune;
    }
    // A number written another way ("12.0", "1e3") is rounded; a text, or a
    // number that no whole number of the program can hold, is a type
    // mismatch, as in a malformed file.
    const double d = t.toDouble(&ok);
    if (ok && std::isfinite(d) && d > std::numeric_limits<int>::min() - 0.5
        && d < std::numeric_limits<int>::max() + 0.5) {
        valeur = qRound(d);
        return erreur::Aucune;
    }
    valeur = 0;
    return kTypeIncorrect;
}

int ecritTout(const QString &nom, const QStringList &valeurs)
{
    dossier::Cible c;
    std::optional<verrou::Verrou> v;
    if (int err = ouvreSousVerrou(nom, c, v))
        return err;
    return ecritSousVerrou(c, composeValeurs(valeurs));
}

int ecritLignes(const QString &nom, const QStringList &lignes)
{
    dossier::Cible c;
    std::optional<verrou::Verrou> v;
    if (int err = ouvreSousVerrou(nom, c, v))
        return err;
    return ecritSousVerrou(c, composeLignes(lignes));
}

int ajoute(const QString &nom, const QStringList &valeurs)
{
    dossier::Cible c;
    std::optional<verrou::Verrou> v;
    if (int err = ouvreSousVerrou(nom, c, v))
        return err;
    // The old content and the new values are written beside the file and
    // renamed over it, as a whole write is: a reader that does not take the
    // lock sees the file before or after the append, never a record cut at
    // a page boundary of a write in progress, nor one cut by a power failure.
    QByteArray contenu;
    if (int err = contenuActuel(c, nom, false, contenu))
        return err;
    // A last line written by hand without its line end keeps its value.
    if (!contenu.isEmpty() && !contenu.endsWith('\n') && !contenu.endsWith('\r'))
        contenu.append("\r\n");
    contenu.append(composeValeurs(valeurs));
    return ecritSousVerrou(c, contenu);
}

int creeVide(const QString &nom) { return ecritTout(nom, {}); }

bool existe(const QString &nom)
{
    int err = erreur::Aucune;
    const QString chemin = classe::cheminLecture(nom, &err);
    return !err && QFileInfo(chemin).isFile();
}

int efface(const QString &nom)
{
    dossier::oublieRefus();
    const dossier::Cible c = dossier::ouvre(nom);
    if (c.erreur)
        return c.erreur == erreur::CheminIntrouvable ? erreur::FichierIntrouvable : c.erreur;
    if (dossier::sorte(c.dossier, c.nom) == dossier::Sorte::Absent)
        return erreur::FichierIntrouvable;
    return dossier::retire(c.dossier, c.nom) ? erreur::AccesRefuse : erreur::Aucune;
}

int reecrit(const QString &nom, const std::function<QStringList(const QStringList &)> &change)
{
    dossier::Cible c;
    std::optional<verrou::Verrou> v;
    if (int err = ouvreSousVerrou(nom, c, v))
        return err;
    QByteArray contenu;
    if (int err = contenuActuel(c, nom, true, contenu))
        return err;
    const QStringList nouvelles = change(decoupeValeurs(contenu));
    // The scratch copy first, then the file itself from that copy. The
    // scratch file is shared by every rewrite of the folder: its lock is
    // held until the copy is read back, so that another machine's rewrite
    // cannot slip its own content in between.
    const dossier::Cible b = dossier::ouvre(kBrouillon);
    if (b.erreur)
        return b.erreur;
    std::optional<verrou::Verrou> vb;
    if (int err = prendVerrou(b, vb))
        return err;
    if (int err = ecritSousVerrou(b, composeValeurs(nouvelles)))
        return err;
    QByteArray copie;
    if (int err = dossier::lit(b.dossier, b.nom, copie))
        return err;
    return ecritSousVerrou(c, composeValeurs(decoupeValeurs(copie)));
}

} // namespace cadre
