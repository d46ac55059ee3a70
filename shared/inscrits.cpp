/*
 * Reads the pupil list and pairs its values two by two into names and codes. Names that cannot
 * name a pupil file are flagged, not dropped.
 */
#include "inscrits.h"

#include "enregistrements.h"
#include "fichierlignes.h"

namespace cadre {

bool nomEleveSur(const QString &nom)
{
    if (nom.isEmpty() || !refusNomEleve(nom).isEmpty())
        return false;
    // The suite's own ".res" files are never a pupil's.
    return nom.compare(QStringLiteral("listelv"), Qt::CaseInsensitive) != 0
        && nom.compare(QStringLiteral("elvactif"), Qt::CaseInsensitive) != 0;
}

QStringList Inscrits::tousLesNoms() const
{
    QStringList t = noms;
    if (nomSansCode)
        t.append(*nomSansCode);
    return t;
}

Inscrits decoupeInscrits(const QStringList &valeurs)
{
    Inscrits l;
    int i = 0;
    // An odd last value is kept apart: the values a, 1, b give one pupil and nomSansCode "b".
    for (; i + 1 < valeurs.size(); i += 2) {
        // The index is taken before the append, so it is the refused name's own place in `noms`.
        if (!nomEleveSur(valeurs.at(i)))
            l.nomsRefuses.append(l.nombre());
        l.noms.append(valeurs.at(i));
        l.codes.append(valeurs.at(i + 1));
    }
    if (i < valeurs.size())
        l.nomSansCode = valeurs.at(i);
    return l;
}

Inscrits litInscrits(Decoupage decoupage)
{
    const Lecture lu = decoupage == Decoupage::Valeurs ? litValeurs(kFichierListeElv) : litLignes(kFichierListeElv);
    if (!lu.ok()) {
        Inscrits l;
        l.erreur = lu.erreur;
        return l;
    }
    return decoupeInscrits(lu.valeurs);
}
}
