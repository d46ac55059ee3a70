// The answers of a series, for the keyboard walk
// (scripts/parcours-clavier/prestix.sh): with TREMPLIN_GRAINE set, the draws
// of a run are known, so the series that the work page will draw is drawn
// here the same way, from the seed that the welcome page sets: one answer a
// line, written as the pupil types it (a decimal comma).
//   prestix_reponses TYPE      (the first series of the run, type 1 to 104)
#include "plateforme_noyau.h"
#include "serieencours.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace prestix;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream sortie(stdout);
    bool ok = false;
    const int type = app.arguments().value(1).toInt(&ok);
    if (!ok || type < 1 || type > 104 || qEnvironmentVariableIsEmpty("TREMPLIN_GRAINE")) {
        QTextStream(stderr) << "usage : TREMPLIN_GRAINE=n prestix_reponses TYPE (1 à 104)\n";
        return 2;
    }
    cadre::Hasard &hasard = cadre::plateforme::hasard();
    hasard.amorce(0);
    const TypeOperation &t = typeOperation(type);
    SerieEnCours serie(std::make_unique<Serie>(t.tire, hasard), 20, 1, t.decimal);
    while (serie.suivant() == SerieEnCours::Tirage::Nouveau)
        sortie << PoinVirg(serie.calcul().reponse) << "\n";
    return 0;
}
