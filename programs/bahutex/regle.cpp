// Texts of the rules walk-through, step by step.
#include "jeu.h"

#include "texte.h"

namespace bahutex {
namespace {
// Operand slots listed in steps 3 and 4. Slots 0 and 4 are not shown, so p.operandes and
// p.possibles need at least nine entries.
const int kSlotsMontres[] = {1, 2, 3, 5, 6, 7, 8};
}

// Returns the text of rule step etape, from 0 to 6, and an empty string for any other step. Steps
// 2 to 4 quote the game's starting number p.nombre, and steps 3 and 4 list one line per shown
// slot.
QString texteRegle(int etape, const Partie &p)
{
    const QString n = cadre::texteSigne(p.nombre);
    QString t;
    switch (etape) {
    case 0:
        return QStringLiteral("\nVoici une bahutex spéciale. Elle contient 24 tiroirs qu'il te faudra ouvrir."
                              "\nIl faudra le faire assez vite pour passer au niveau supérieur."
                              "\n(Il y a 10 niveaux.)");
    case 1: return QStringLiteral("\nLes clés de ces tiroirs sont des nombres comme ceux qui s'affichent.");
    case 2:
        return QStringLiteral("\nTout en haut de l'bahutex, il y a un nombre rouge : c'est le nombre de départ."
                              "\n\nC'est ")
               + n;
    case 3:
        t = QStringLiteral("\nA droite, en vert, tu auras des opérateurs à ta disposition."
                           "\nCes opérateurs te permettront, avec le nombre de départ, de faire les opérations "
                           "suivantes :");
        for (int s : kSlotsMontres)
            t += QStringLiteral("\n") + n + QStringLiteral("  ") + p.operandes[s].texte;
        return t;
    case 4:
        t = QStringLiteral("\nCes opérations te fourniront les nombres suivants :");
        for (int s : kSlotsMontres) {
            t += QStringLiteral("\n") + n + QStringLiteral("  ") + p.operandes[s].texte + QStringLiteral("  =  ");
            // A slot without a computed result leaves its line ending at "=". The missing value
            // shows as blank rather than as a number.
            if (p.possibles[s])
                t += cadre::texteSigne(*p.possibles[s]);
        }
        return t;
    case 5:
        return QStringLiteral("\nSi un de ces nombres est un nombre-clé, tu l'écriras et un tiroir s'ouvrira."
                              "\n\nIl arrivera qu'aucun nombre ne soit un nombre-clé."
                              "\nIl faudra alors faire plusieurs calculs avant de pouvoir tomber sur un "
                              "nombre-clé.");
    case 6:
        return QStringLiteral("\nAttention, un tiroir contient une bombe."
                              "\n\nSi tu fais trop d'erreurs, un tiroir se refermera."
                              "\n\nPour passer au niveau supérieur, il faut ouvrir tous les tiroirs en un temps "
                              "limité.");
    default: return {};
    }
}
}
