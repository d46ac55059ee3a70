/*
 * Turns a failed read into a kind of defect, then builds the title and text of the box that
 * reports it. The text names the file and program, states the defect, adds the optional follow-up,
 * and ends with a remedy. The remedy depends on whether the file is one of the class's own files
 * (classe::fichiersDeClasse).
 */
#include "fichierabime.h"

#include "classe.h"
#include "lecteurs.h"

namespace cadre {

DefautFichier defautLecture(int err)
{
    DefautFichier d;
    if (err == erreur::Aucune)
        return d;
    d.erreur = err;
    // Only these two errors count as absent. Every other one, too-large included, is Illisible.
    d.nature = err == erreur::FichierIntrouvable || err == erreur::CheminIntrouvable ? DefautFichier::Absent
                                                                                     : DefautFichier::Illisible;
    return d;
}

QString titreFichierAbime(const DefautFichier &d)
{
    return d.nature == DefautFichier::Absent ? QStringLiteral("FICHIER ABSENT") : QStringLiteral("FICHIER ABIME");
}

QString texteFichierAbime(const QString &fichier, const QString &programme, const DefautFichier &d,
                          const QString &suite)
{
    const QString nom = QStringLiteral("Le fichier « %1 » de %2 ").arg(fichier, programme);
    // Only the Coupe and Contenu cases use this.
    const QString detail = d.detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(" : ") + d.detail + QLatin1Char('.');
    QString constat;
    switch (d.nature) {
    case DefautFichier::Aucun:
        // A sound file gives an empty text, with no remedy.
        return QString();
    case DefautFichier::Absent:
        constat = nom + QStringLiteral("est absent.");
        break;
    case DefautFichier::Vide:
        constat = nom + QStringLiteral("est vide.");
        break;
    case DefautFichier::Coupe:
        constat = nom + QStringLiteral("est coupé") + detail;
        break;
    case DefautFichier::Contenu:
        constat = nom + QStringLiteral("est abîmé") + detail;
        break;
    case DefautFichier::Illisible:
        constat = d.erreur == erreur::FichierTropGrand
            ? nom + QStringLiteral("est trop long pour être lu.")
            : nom + QStringLiteral("n'a pas pu être lu (erreur %1).").arg(d.erreur);
        break;
    }
    // An installation keeps the class's own copy of a class file: a damaged
    // one has to go before the installed one takes its place.
    const bool aSupprimer = d.nature != DefautFichier::Absent && classe::fichiersDeClasse().contains(fichier);
    // An absent file skips the deletion step, since there is nothing to delete.
    const QString remede = aSupprimer
        ? QStringLiteral("Préviens ton maître : il remettra ce fichier en état en le supprimant du dossier de la "
                         "classe, puis en réinstallant les fichiers de %1.")
              .arg(programme)
        : QStringLiteral("Préviens ton maître : il remettra ce fichier en état en réinstallant les fichiers de %1.")
              .arg(programme);
    QString texte = constat;
    if (!suite.isEmpty())
        texte += QLatin1Char('\n') + suite;
    // For example, Contenu with detail "ligne 3 vide" for "x.gen" of Calcul gives "Le fichier «
    // x.gen » de Calcul est abîmé : ligne 3 vide.", then the remedy on its own line.
    return texte + QLatin1Char('\n') + remede;
}
}
