#include "etatlexo.h"

#include "coquille.h"
#include "lecteurs.h"
#include "fichierlignes.h"
#include "plateforme.h"
#include "enregistrements.h"

namespace lexo {

EtatLexo &etatLexo()
{
    static EtatLexo e;
    return e;
}

QChar lettreCourante() { return lettreTheme(cadre::coquille::etat().resultat, etatLexo().theme); }

int enregistreLettre(QChar lettre)
{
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
