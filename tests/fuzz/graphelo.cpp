// The dictation program's readers over any bytes: a level file, "data.grp",
// "titres.grp" and the result string. A text read whole keeps its line
// lengths when its bracket numbers are written in.
#include "commun.h"

#include "catalogue.h"
#include "fichierlignes.h"
#include "resultat.h"
#include "textes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList valeurs = cadre::decoupeValeurs(octets);
    const QString cle = valeurs.value(0);

    fuzz::ecrit(QStringLiteral("graphelo.ce"), octets);
    graphelo::LectureTexte lu = graphelo::litTexte(QStringLiteral("graphelo.ce"), cle);
    if (lu.ok()) {
        graphelo::defautsTexte(lu.texte);
        QList<int> longueurs;
        for (const QString &l : lu.texte.lignesTexte)
            longueurs << l.size();
        graphelo::ecritNumerosCrochets(lu.texte);
        for (int i = 0; i < longueurs.size(); ++i)
            if (lu.texte.lignesTexte.at(i).size() != longueurs.at(i))
                fuzz::echec("numéros de crochets : ligne allongée");
    }

    fuzz::ecrit(QStringLiteral("data.grp"), octets);
    const graphelo::LectureDonnees donnees = graphelo::litDonnees();
    fuzz::ecrit(QStringLiteral("titres.grp"), octets);
    graphelo::litTitres(QStringLiteral("CoursE"));

    for (const QString &v : valeurs) {
        QString r = graphelo::resultatComplet(v);
        if (r.size() < graphelo::kLongueurResultat)
            fuzz::echec("chaîne de résultat trop courte");
        graphelo::VerifieRevision(r, donnees.donnees.seuils);
    }
    return 0;
}
