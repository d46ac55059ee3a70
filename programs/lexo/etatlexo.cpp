#include "etatlexo.h"

#include "coquille.h"
#include "lecteurs.h"
#include "fichierlignes.h"
#include "plateforme.h"
#include "enregistrements.h"
#include "themesmaitre.h"

namespace lexo {

EtatLexo &etatLexo()
{
    static EtatLexo e;
    return e;
}

QChar lettreCourante()
{
    const EtatLexo &l = etatLexo();
    if (l.numeroMaitre > 0)
        return maitre::lettre(l.progresMaitre, l.numeroMaitre);
    return lettreTheme(cadre::coquille::etat().resultat, l.theme);
}

void litProgresMaitre()
{
    const cadre::ChaineLue lue = cadre::chercheResultat(cadre::coquille::etat().fichierRes, maitre::kSection);
    etatLexo().progresMaitre = lue.chaine.value_or(maitre::kProgresVide);
}

namespace {
// The teacher's themes' progress, in its own section of the results file
// (added the first time): the 20-letter string never moves.
int sauveProgresMaitre()
{
    const cadre::EtatCoquille &e = cadre::coquille::etat();
    const QString progres = etatLexo().progresMaitre;
    const cadre::ChaineLue lue = cadre::chercheResultat(e.fichierRes, maitre::kSection);
    if (lue.erreur && lue.erreur != cadre::erreur::FichierIntrouvable && lue.erreur != cadre::erreur::LectureApresFin)
        return lue.erreur;
    if (!lue.chaine.has_value()) {
        if (int err = cadre::ajouteSection(e.fichierRes, maitre::kSection, progres))
            return err;
    }
    // Also the floppy results file's copy on the hard disk.
    return cadre::SauveResult(e.prefixeRes, e.fichierRes, maitre::kSection, progres);
}
} // namespace

int enregistreLettre(QChar lettre)
{
    EtatLexo &l = etatLexo();
    if (l.numeroMaitre > 0) {
        l.progresMaitre = maitre::avecLettre(l.progresMaitre, l.numeroMaitre, lettre);
        return cadre::coquille::sauveAvecReprise(sauveProgresMaitre, QStringLiteral("Ton travail"));
    }
    cadre::EtatCoquille &e = cadre::coquille::etat();
    e.resultat = avecLettre(e.resultat, etatLexo().theme, lettre);
    return cadre::coquille::sauveAvecReprise([]() { return cadre::coquille::sauveResultat(); },
                                             QStringLiteral("Ton travail"));
}

int dernierThemeChoisi()
{
    cadre::LecteurValeurs r(kFichierMza);
    QString nom;
    int numero = 0;
    if (!r.lit(nom) || !r.litEntier(numero))
        return 0;
    return numero >= 1 && numero <= limites::kNombreThemes ? numero : 0;
}

int retientTheme(int numero)
{
    const int err = !cadre::existe(kFichierMza)
        ? cadre::ecritTout(kFichierMza, {QStringLiteral("LEXO"), QString::number(numero)})
        : cadre::CorrSyst(kFichierMza, 1, QString::number(numero));
    // Refused by the class folder (a link in its place, a file too long):
    // the pupil works on, the teacher is told.
    const QString refus = cadre::coquille::refusDuDossier(err);
    if (!refus.isEmpty())
        cadre::plateforme::messages().montre(refus + QStringLiteral("\nPréviens ton maître."),
                                             QStringLiteral("ENREGISTREMENT IMPOSSIBLE"), cadre::Boutons::OK);
    return err;
}
}
