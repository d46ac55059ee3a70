// What a pupil types to work a dictation text without a mistake, for the
// keyboard walk (scripts/parcours-clavier/graphelo.sh). Run in the class
// folder: reads the text as the program does (titles, level file, data
// file) and writes one step a line:
//   choix N     phase 2: the right choice is row N of the list (from 1)
//   lettres S   phase 3: letters typed as they are (ASCII)
//   aide        phase 3: a letter given by the letter aid (accented ones)
//   entree      phase 3: the word is complete
//   graphelo_reponses LEVEL TEXT   (level 0 to 4, text from 1)
#include "catalogue.h"
#include "reglestravail.h"
#include "textes.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace graphelo;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    const int niveau = app.arguments().value(1).toInt();
    const int numero = app.arguments().value(2).toInt();
    if (argc != 3 || niveau < 0 || niveau >= niveaux().size() || numero < 1) {
        erreurs << "usage : graphelo_reponses NIVEAU (0 à 4) TEXTE (à partir de 1)\n";
        return 2;
    }
    const Niveau &n = niveaux().at(niveau);
    QString cle;
    if (n.bit == 0)
        cle = litDonnees().donnees.clesRevision.value(numero - 1);
    else
        cle = litTitres(n.section).titres.value(numero - 1);
    const LectureTexte l = litTexte(n.fichier, cle);
    if (cle.isEmpty() || !l.ok()) {
        erreurs << "texte illisible : " << l.message << "\n";
        return 1;
    }
    for (const Terme &t : l.texte.termes)
        sortie << "choix " << t.bonChoix << "\n";
    if (n.bit == 0)
        return 0; // a revision text ends after its choices
    for (MotUsage m : l.texte.mots) {
        if (m.majuscule)
            m.mot = majusculeInitiale(m.mot);
        QString lettres;
        for (const QChar c : std::as_const(m.mot)) {
            if (c.unicode() > 32 && c.unicode() < 127) {
                lettres += c;
                continue;
            }
            if (!lettres.isEmpty())
                sortie << "lettres " << lettres << "\n";
            lettres.clear();
            sortie << "aide\n";
        }
        if (!lettres.isEmpty())
            sortie << "lettres " << lettres << "\n";
        sortie << "entree\n";
    }
    return 0;
}
