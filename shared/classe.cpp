/*
 * Chooses and prepares the class folder, then makes it the current folder. sourcesDuSysteme
 * gathers the candidates and resout keeps the first usable one, in this order: environment,
 * setting file, installation folder with its marker, user data folder. prepare copies the class
 * files missing from a model folder, and entreDansClasse chains these steps, reporting any failure
 * in a message. cheminLecture falls back to the data folder for a relative file not found where it
 * is read.
 */
#include "classe.h"

#include "fichiersclasse.h"

#include "lecteurs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace cadre::classe {
namespace {

const QString kMarque = QStringLiteral("systeme.gen");
const QString kModele = QStringLiteral("classe-modele");

QString &programmesImpose()
{
    // Empty until definitDossierProgrammes sets it; while empty the executable's folder is used.
    static QString s;
    return s;
}

// Copies `source` to the new file `cible` in one step. The copy is made
// as the programs make their own files, not with the installed file's
// read-only, world-readable mode: the class folder's mask and default ACL
// decide who may read it (a shared class is closed to other accounts).
bool copieNeuve(const QString &source, const QString &cible)
{
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = entree.readAll();
    QSaveFile sortie(cible);
    // QSaveFile writes to a temporary file that commit() renames, so the target appears complete
    // or not at all.
    return sortie.open(QIODevice::WriteOnly) && sortie.write(contenu) == contenu.size() && sortie.commit();
}

} // namespace

QString ligneDeReglage(const QString &chemin)
{
    QFile f(chemin);
    if (chemin.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A setting file is a few lines: read no more than a page of them.
    for (int n = 0; n < 256 && !f.atEnd(); ++n) {
        const QString ligne = QString::fromUtf8(f.readLine(4096)).trimmed();
        if (!ligne.isEmpty() && !ligne.startsWith(QLatin1Char('#')))
            return ligne;
    }
    return {};
}

Sources sourcesDuSysteme()
{
    Sources s;
    s.environnement = qEnvironmentVariable("TREMPLIN_CLASSE");
    s.fichierReglage = kReglageClasse;
    s.dossierProgrammes = dossierProgrammes();
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no data location the user folder is empty, and resout then gives an empty folder, which
    // entreDansClasse reports.
    s.dossierUtilisateur = donnees.isEmpty() ? QString() : QDir(donnees).filePath(QStringLiteral("tremplin/classe"));
    return s;
}

Choix resout(const Sources &s)
{
    // A relative folder would depend on where the program was started.
    if (!s.environnement.trimmed().isEmpty() && QDir::isAbsolutePath(s.environnement.trimmed()))
        return {QDir::cleanPath(s.environnement.trimmed()), Origine::Environnement};
    const QString reglage = ligneDeReglage(s.fichierReglage);
    if (!reglage.isEmpty() && QDir::isAbsolutePath(reglage))
        return {QDir::cleanPath(reglage), Origine::Reglage};
    // The programs folder is taken only when it already holds the marker file.
    if (!s.dossierProgrammes.isEmpty() && QFileInfo(QDir(s.dossierProgrammes).filePath(kMarque)).isFile())
        return {QDir::cleanPath(s.dossierProgrammes), Origine::Installation};
    return {QDir::cleanPath(s.dossierUtilisateur), Origine::Utilisateur};
}

const QStringList &fichiersDeClasse()
{
    // The names that the frame and each program give in their CMakeLists.txt;
    // "systeme.gen" comes last: a layout cut short is finished next time.
    static const QStringList f = fichiersDesProgrammes() << kMarque;
    return f;
}

QString dossierDonnees(const QString &dossierProgrammes)
{
    const QDir programmes(QDir::cleanPath(dossierProgrammes));
    QDir parent(programmes);
    // Only a programs folder named "tremplin" inside "libexec" or "lib" has a data folder apart.
    // Example: /usr/lib/tremplin gives /usr/share/tremplin, if that folder exists.
    if (programmes.dirName() != QLatin1String("tremplin") || !parent.cdUp()
        || (parent.dirName() != QLatin1String("libexec") && parent.dirName() != QLatin1String("lib")))
        return dossierProgrammes;
    const QString donnees = QDir::cleanPath(parent.filePath(QStringLiteral("../share/tremplin")));
    return QFileInfo(donnees).isDir() ? donnees : dossierProgrammes;
}

QString dossierModele(const QString &dossierProgrammes)
{
    // The model is sought in the data folder, then in the programs folder; otherwise the programs
    // folder itself serves as the model.
    for (const QString &dossier : {dossierDonnees(dossierProgrammes), dossierProgrammes}) {
        const QString modele = QDir(dossier).filePath(kModele);
        if (QFileInfo(modele).isDir())
            return modele;
    }
    return dossierProgrammes;
}

bool prepare(const QString &dossier, const QString &modele, QString *message)
{
    const QDir d(dossier);
    if (QFileInfo(d.filePath(kMarque)).exists())
        return true;
    if (!QDir().mkpath(dossier)) {
        if (message)
            *message = QStringLiteral("Impossible de créer le dossier de la classe %1.").arg(dossier);
        return false;
    }
    for (const QString &nom : fichiersDeClasse()) {
        const QString source = QDir(modele).filePath(nom);
        const QString cible = d.filePath(nom);
        // A file missing from the model is skipped, and an existing file is kept.
        if (!QFileInfo(source).isFile() || QFileInfo(cible).exists())
            continue;
        if (!copieNeuve(source, cible)) {
            if (message)
                *message = QStringLiteral("Impossible d'écrire %1 dans le dossier de la classe %2.").arg(nom, dossier);
            return false;
        }
    }
    return true;
}

bool entreDansClasse(QString &message)
{
    const Sources s = sourcesDuSysteme();
    const Choix c = resout(s);
    bool ok = !c.dossier.isEmpty();
    if (!ok)
        message = QStringLiteral("Aucun dossier de la classe : définissez TREMPLIN_CLASSE.");
    // An installation folder already holds the marker, so it is not prepared.
    if (ok && c.origine != Origine::Installation)
        ok = prepare(c.dossier, dossierModele(s.dossierProgrammes), &message);
    // Making the folder current lets the relative file names of the programs resolve in it.
    if (ok && !QDir::setCurrent(c.dossier)) {
        ok = false;
        message = QStringLiteral("Le dossier de la classe %1 est inaccessible.").arg(c.dossier);
    }
    return ok;
}

QString dossierProgrammes()
{
    if (!programmesImpose().isEmpty())
        return programmesImpose();
    return QCoreApplication::applicationDirPath();
}

void definitDossierProgrammes(const QString &dossier) { programmesImpose() = dossier; }

QString cheminLecture(const QString &nom, int *err)
{
    int e = erreur::Aucune;
    const QString chemin = lecteurs::chemin(nom, &e);
    if (err)
        *err = e;
    // The reader's path stands when it reports an error, names drive A, or already exists.
    if (e || lecteurs::surLecteurA(nom) || QFileInfo::exists(chemin))
        return chemin;
    // Example: "c:depart.fic" becomes "depart.fic" and is sought in the data folder; an absolute
    // or empty name is not.
    const QString court = nom.startsWith(QLatin1String("c:"), Qt::CaseInsensitive) ? nom.mid(2) : nom;
    if (court.isEmpty() || QDir::isAbsolutePath(court))
        return chemin;
    const QString aCote = QDir(dossierDonnees(dossierProgrammes())).filePath(court);
    return QFileInfo::exists(aCote) ? aCote : chemin;
}

} // namespace cadre::classe
