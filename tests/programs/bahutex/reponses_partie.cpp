// The answers that win a drawer game, for the keyboard walk
// (scripts/parcours-clavier/bahutex.sh): with TREMPLIN_GRAINE set, the play
// page's draws are known, so the game that the page will set up is set up
// here the same way, by the game's own rules, and played to a win without
// ever typing the bomb's key: one number a line, as the pupil types them.
//   bahutex_reponses LEVEL
#include "jeu.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QTextStream>

#include <optional>
#include <queue>

using namespace bahutex;

namespace {

// The shortest run of right calculations from the current number to the key
// of a closed drawer other than the bomb's, never going through the bomb's
// key (nor a number that cannot be typed).
std::optional<QList<int>> chemin(const Partie &p)
{
    const int bombe = p.cles[p.tiroirBombe];
    QHash<int, int> ferme; // key -> drawer, closed drawers but the bomb's
    for (int d = 1; d <= kTiroirs; ++d)
        if (d != p.tiroirBombe && p.contenu[d] != Ouvert)
            ferme.insert(p.cles[d], d);
    QHash<int, int> precedent{{p.nombre, p.nombre}};
    std::queue<int> file;
    file.push(p.nombre);
    Partie essai = p;
    while (!file.empty()) {
        const int n = file.front();
        file.pop();
        essai.nombre = n;
        essai.NPossibles();
        for (int s = 1; s <= kSlots; ++s) {
            const std::optional<int> v = essai.possibles[s];
            if (!v || *v < 0 || *v == bombe || precedent.contains(*v))
                continue;
            precedent.insert(*v, n);
            if (ferme.contains(*v)) {
                QList<int> c{*v};
                for (int m = n; m != p.nombre; m = precedent.value(m))
                    c.prepend(m);
                return c;
            }
            file.push(*v);
        }
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    bool ok = false;
    const int niveauChoisi = app.arguments().value(1).toInt(&ok);
    if (!ok || niveauChoisi < 1 || niveauChoisi > 10 || qEnvironmentVariableIsEmpty("TREMPLIN_GRAINE")) {
        erreurs << "usage : TREMPLIN_GRAINE=n bahutex_reponses NIVEAU (1 à 10)\n";
        return 2;
    }
    // As the play page does: the game, the seed, then its set-up.
    cadre::Hasard &hasard = cadre::plateforme::hasard();
    Partie p(niveauChoisi, hasard);
    hasard.amorce(0);
    p.nombre = 0;
    p.points = 0;
    p.TirNbresCles();
    p.TirageOp();
    p.ligneDivision = false;
    p.NPossibles();
    p.jeu(0);
    for (;;) {
        const std::optional<QList<int>> c = chemin(p);
        if (!c) {
            erreurs << "aucun calcul ne mène au tiroir suivant\n";
            return 1;
        }
        for (int v : *c) {
            const Issue issue = p.juge(QString::number(v));
            if (!issue.juste) {
                erreurs << "calcul refusé : " << v << "\n";
                return 1;
            }
            sortie << v << "\n";
            if (issue.gagne)
                return 0;
        }
    }
}
