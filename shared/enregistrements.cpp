/*
 * Reads and writes the files that several programs share: the results prefix chosen from a drive,
 * the active-pupil file of each machine, single items rewritten in place, and program sections
 * found, added and updated in a pupil's results file. Writes go through ecritTout, reecrit and
 * ajoute, and reads through litValeurs. The writers return those calls' error numbers. The two
 * refus functions check typed names and codes before anything is stored.
 */
#include "enregistrements.h"

#include "fichierlignes.h"
#include "fichierlignes_dossier.h"
#include "plateforme_noyau.h"

#include <QDir>

namespace cadre {

QString prefixeLanceur(const QString &lecteurRes)
{
    // The comparison is case-sensitive, so "C:" or an empty drive also gives "a:".
    return lecteurRes == QLatin1String("c:") ? QString() : QStringLiteral("a:");
}

QString prefixeExercice(const QString &lecteurRes)
{
    return lecteurRes == QLatin1String("a:") ? QStringLiteral("a:") : QString();
}

QString fichierElvActif(const QString &prefixe)
{
    // On a floppy the pupil's file sits at the root of the drive, with no per-machine folder.
    if (prefixe == QLatin1String("a:"))
        return prefixe + kFichierElvActif;
    const QString poste = kDossierPostes + QLatin1Char('/') + plateforme::nomPoste();
    const QString nom = QStringLiteral("c:") + poste + QLatin1Char('/') + kFichierElvActif;
    // If the installed file cannot be read or the folder cannot be made, nothing is written and
    // the name is still returned, so the caller then finds the file missing.
    if (!existe(nom)) {
        const Lecture installe = litValeurs(QStringLiteral("c:") + kFichierElvActif);
        if (installe.ok() && dossier::creeDossiers(QStringLiteral("c:") + poste) == 0) {
            QStringList v = installe.valeurs;
            // A file with fewer than three items is copied without that reset.
            if (v.size() >= 3)
                v[2] = QStringLiteral("0");
            // "TOUTDEBUT" says that nobody has registered yet, which makes
            // the identification page create an empty pupil list. Once
            // another machine has made that list, it must not be emptied.
            if (v.value(0) == kToutDebut && existe(QStringLiteral("c:") + kFichierListeElv))
                v[0] = QString();
            // The error number of this write is not passed on.
            ecritTout(nom, v);
        }
    }
    return nom;
}

int SauveEA(const QString &prefixe, const QString &nom, const QString &code, const QString &cntr)
{
    return ecritTout(fichierElvActif(prefixe), {nom, code, cntr});
}

int CorrSyst(const QString &fichier, int noElem, const QString &newVar)
{
    return reecrit(fichier, [&](const QStringList &valeurs) {
        QStringList sortie = valeurs;
        // A negative index or one at or past the end returns the list unchanged, yet the file is
        // still rewritten through reecrit.
        if (noElem >= 0 && noElem < sortie.size())
            sortie[noElem] = newVar;
        return sortie;
    });
}

ChaineLue chercheResultat(const QString &fichierRes, const QString &nomProg)
{
    ChaineLue r;
    const Lecture l = litValeurs(fichierRes);
    r.erreur = l.erreur;
    if (!l.ok())
        return r;
    // Only the first match counts. For example, {"RESULT£", "PROG", "abc"} with "PROG" gives i = 1
    // and the string "abc". With no match, the result holds no string and no error.
    const int i = l.valeurs.indexOf(nomProg);
    if (i >= 0) {
        if (i + 1 < l.valeurs.size())
            r.chaine = l.valeurs.at(i + 1);
        else
            r.erreur = erreur::LectureApresFin;
    }
    return r;
}

int ajouteSection(const QString &fichierRes, const QString &nomProg, const QString &initiale)
{
    return ajoute(fichierRes, {kMarqueSection, nomProg, initiale});
}

QString nomCopieDisquette(const QString &fichierRes)
{
    // mid(2) drops the drive, so "a:dupont.res" becomes "c:copies-disquettes/dupont.res".
    return QStringLiteral("c:") + kDossierCopiesDisquette + QLatin1Char('/') + fichierRes.mid(2);
}

int SauveResult(const QString &prefixe, const QString &fichierRes, const QString &nomProg,
                const QString &resultat)
{
    QStringList ecrites;
    const int err = reecrit(fichierRes, [&](const QStringList &valeurs) {
        QStringList sortie;
        bool remplace = false;
        for (const QString &v : valeurs) {
            if (remplace) {
                sortie.append(resultat);
                remplace = false;
            } else {
                sortie.append(v);
            }
            // Every value that follows a match is replaced, not only the first. For example,
            // {"PROG", "x", "PROG", "y"} becomes {"PROG", r, "PROG", r}.
            if (v == nomProg)
                remplace = true;
        }
        // The rewritten list is kept so that the hard-disk copy holds the same values as the
        // floppy file.
        ecrites = sortie;
        return sortie;
    });
    if (err)
        return err;
    if (prefixe == QLatin1String("a:") && lecteurs::surLecteurA(fichierRes)) {
        if (const int err = dossier::creeDossiers(QStringLiteral("c:") + kDossierCopiesDisquette))
            return err;
        // A failure here is returned even though the floppy file has already been rewritten.
        return ecritTout(nomCopieDisquette(fichierRes), ecrites);
    }
    return erreur::Aucune;
}

QString refusNomEleve(const QString &nom)
{
    // NAME.res must not be one of the system's own files, whatever the case
    // of the letters (shared folders may ignore it).
    if (nom == kToutDebut || nom.compare(QLatin1String("ELVACTIF"), Qt::CaseInsensitive) == 0
        || nom.compare(QLatin1String("LISTELV"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Ce nom est réservé. Choisis un autre nom.");
    if (nom.startsWith(QLatin1Char(' ')) || nom.endsWith(QLatin1Char(' ')))
        return QStringLiteral("Ton nom ne doit pas commencer ni finir par un espace.");
    static const QString interdits = QStringLiteral("/\\.:,\"*?<>|");
    for (QChar c : nom) {
        // A control character is shown in the message as a space.
        if (interdits.contains(c) || c.unicode() < 32)
            return QStringLiteral("Le signe « %1 » ne peut pas être utilisé dans un nom. Choisis un nom sans ce signe.")
                .arg(c.unicode() < 32 ? QStringLiteral(" ") : QString(c));
    }
    return {};
}

QString refusCode(const QString &code)
{
    // These checks are separate from the name rules: a code may hold "/", "." or ":".
    if (code.contains(QLatin1Char(',')) || code.contains(QLatin1Char('"')))
        return QStringLiteral("Le code secret ne doit contenir ni virgule ni guillemet. Invente un autre code.");
    if (code.startsWith(QLatin1Char(' ')) || code.endsWith(QLatin1Char(' ')))
        return QStringLiteral("Le code secret ne doit pas commencer ni finir par un espace. Invente un autre code.");
    return {};
}
}
