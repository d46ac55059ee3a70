/*
 * Splits the values of "depart.fic" into the announced count, name and flag pairs, and a name left
 * without its flag; litCatalogueProgrammes reads the file first and, when it cannot, returns only
 * the read error.
 */
#include "catalogueprogrammes.h"

#include "fichierlignes.h"

namespace cadre {

CatalogueProgrammes decoupeCatalogueProgrammes(const QStringList &valeurs)
{
    CatalogueProgrammes c;
    if (valeurs.isEmpty())
        c.erreurNombre = erreur::LectureApresFin;
    else
        c.erreurNombre = valeurEntiere(valeurs.at(0), c.nombre);
    c.nombreVide = !valeurs.isEmpty() && valeurs.at(0).trimmed().isEmpty();
    int i = 1;
    // Pairs are taken from index 1 whatever the count says. Example: "1", "a", "1", "b" gives two
    // programs.
    for (; i + 1 < valeurs.size(); i += 2) {
        CatalogueProgrammes::Programme p;
        p.nom = valeurs.at(i);
        p.erreurDrapeau = valeurEntiere(valeurs.at(i + 1), p.drapeau);
        c.programmes.append(p);
    }
    if (i < valeurs.size())
        c.nomSansDrapeau = valeurs.at(i);
    return c;
}

CatalogueProgrammes litCatalogueProgrammes()
{
    const Lecture l = litValeurs(kFichierCatalogue);
    if (!l.ok()) {
        CatalogueProgrammes c;
        c.erreur = l.erreur;
        return c;
    }
    return decoupeCatalogueProgrammes(l.valeurs);
}
}
