/*
 * Does the file work behind the teacher's pupil tools: it filters the read list against refused
 * names, builds the codes-list entries, rewrites "listelv.res" without the marked pupils, deletes
 * every results file, and reads the floppy's active-pupil file. Deletions of results files are
 * chained through premiereErreur, so a run goes on after a failure and reports only the first one,
 * missing files aside.
 */
#include "gestioneleves.h"

#include "fichierlignes.h"
#include "inscrits.h"
#include "listeeleves.h"
#include "enregistrements.h"
#include "texte.h"

namespace lanceur {
namespace {
// Keeps the first failure of a run of deletions; a results file that is
// already missing is no failure.
int premiereErreur(int jusquIci, int err)
{
    // Once an error is kept it stays; a missing file never becomes the kept error. So (0, 53)
    // gives 0, (0, e) gives e for any other e, and (e, f) gives e.
    if (jusquIci != 0 || err == cadre::erreur::FichierIntrouvable)
        return jusquIci;
    return err;
}
} // namespace

resultats::ListeEleves elevesAcceptes(const resultats::ListeEleves &liste, QStringList &refuses)
{
    resultats::ListeEleves acceptes;
    // The read error is carried over so the caller still sees it.
    acceptes.erreur = liste.erreur;
    for (int i = 0; i < liste.nombre(); ++i) {
        if (liste.nomsRefuses.contains(i)) {
            refuses.append(liste.noms.at(i));
            continue;
        }
        acceptes.noms.append(liste.noms.at(i));
        // value() rather than at(): a name with no code at its place gets an empty code.
        acceptes.codes.append(liste.codes.value(i));
    }
    return acceptes;
}

QString texteNomsRefuses(const QStringList &refuses)
{
    QStringList cites;
    for (const QString &nom : refuses)
        cites.append(QStringLiteral("« %1 »").arg(cadre::citation(nom)));
    const bool un = refuses.size() == 1;
    return (un ? QStringLiteral("Le fichier « listelv.res » contient un nom qui ne peut pas être celui d'un élève : ")
               : QStringLiteral("Le fichier « listelv.res » contient des noms qui ne peuvent pas être ceux d'élèves : "))
        + cites.join(QStringLiteral(", "))
        + (un ? QStringLiteral(". Il n'est pas proposé.") : QStringLiteral(". Ils ne sont pas proposés."))
        + QStringLiteral("\nPréviens ton maître : il l'effacera de la liste (menu « Effacer un élève de la "
                         "liste... »).");
}

QStringList entreesCodes(const resultats::ListeEleves &liste)
{
    QStringList entrees;
    for (int i = 0; i < liste.nombre(); ++i)
        entrees.append(liste.noms.at(i) + QStringLiteral(" --> ")
                       + cadre::ascii_ansi_copie(liste.codes.at(i), cadre::TableAccents::Lanceur));
    return entrees;
}

int enregistreSuppressions(const QStringList &nomsSupp, const QList<bool> &marques)
{
    QStringList aEffacer;
    // The rewrite callback receives the file's items and returns the ones to write back; names to
    // delete are only collected here, and their results files are removed after the rewrite has
    // succeeded.
    const int err = cadre::reecrit(cadre::kFichierListeElv, [&](const QStringList &valeurs) {
        const cadre::Inscrits lus = cadre::decoupeInscrits(valeurs);
        QStringList gardees;
        for (int i = 0; i < lus.nombre(); ++i) {
            const QString &nom = lus.noms.at(i);
            // A pupil leaves only when he is marked and the file still names him at that same
            // place, so a list that changed since the deletion list was shown does not lose the
            // wrong pupil.
            const bool marque = i < marques.size() && marques.at(i) && i < nomsSupp.size() && nomsSupp.at(i) == nom;
            if (marque)
                aEffacer.append(nom);
            else
                gardees << nom << lus.codes.at(i);
        }
        // A name left without its code is carried over as it is.
        if (lus.nomSansCode)
            gardees << *lus.nomSansCode;
        return gardees;
    });
    // On a rewrite error no results file is touched.
    if (err)
        return err;
    int resultat = 0;
    for (const QString &nom : aEffacer)
        if (nomEleveSur(nom))
            resultat = premiereErreur(resultat, cadre::efface(nom + QStringLiteral(".res")));
    return resultat;
}

int effaceTousLesResultats()
{
    // Checked first so that a missing list deletes nothing and returns 53.
    if (!cadre::existe(cadre::kFichierListeElv))
        return cadre::erreur::FichierIntrouvable;
    const cadre::Inscrits l = cadre::litInscrits();
    if (l.erreur)
        return l.erreur;
    int resultat = 0;
    for (int i = 0; i < l.nombre(); ++i)
        if (!l.nomsRefuses.contains(i))
            resultat = premiereErreur(resultat, cadre::efface(l.noms.at(i) + QStringLiteral(".res")));
    // The list is emptied even after a failed deletion; its own failure counts only if none came
    // before.
    return premiereErreur(resultat, cadre::creeVide(cadre::kFichierListeElv));
}

ProprietaireDisquette litProprietaireDisquette(bool complet)
{
    ProprietaireDisquette p;
    cadre::LecteurValeurs f(QStringLiteral("a:") + cadre::kFichierElvActif);
    int cntr = 0;
    // Reading stops at the first item that fails; the code is converted only when all three items
    // were read, and the reader's error goes to the caller.
    if (f.lit(p.nom) && complet && f.lit(p.code) && f.litEntier(cntr))
        p.code = cadre::ascii_ansi_copie(p.code, cadre::TableAccents::Lanceur);
    p.erreur = f.erreur();
    return p;
}
}
