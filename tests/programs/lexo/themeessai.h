// A small theme of the reading program's page tests: three words, every
// step filled, short enough for the pages at any screen size.
#pragma once

#include <QStringList>

namespace {
// Each line is a key, a colon and a value, and "jeu2" to "jeu8" open the seven steps after the
// presentation. "fleur" lists its wrong choice before its right one, so the order of "bon" and
// "choix" is not fixed. Braces mark the gap of a sentence, and "fleurs=fleur" shows the form
// written in the sentence before the word the pupil must find. Cut to its first ten lines, this
// data no longer reads as a theme, which the page tests rely on.
const QStringList kFixture = {
    "titre: Essai",
    "mot: arbre",
    "explication: Une grande plante.",
    "phrase: L'arbre pousse dans la forêt.",
    "question: « Le vieil arbre a perdu une branche. » Que veut dire « arbre » ?",
    "bon: une grande plante",
    "choix: un animal",
    "mot: fleur",
    "explication: La partie colorée d'une plante.",
    "phrase: La fleur sent bon.",
    "question: « Elle cueille une fleur. » Que veut dire « fleur » ?",
    "choix: un outil",
    "bon: une partie de plante",
    "mot: feuille",
    "explication: La partie verte d'une plante.",
    "phrase: La feuille tombe.",
    "question: « La feuille est verte. » Que veut dire « feuille » ?",
    "bon: une partie verte",
    "choix: un oiseau",
    "jeu2",
    "phrase: Le grand {arbre} donne de l'ombre.",
    "phrase: Ces {fleurs=fleur} sentent bon.",
    "jeu3",
    "phrase: L'{arbre} est haut.",
    "phrase: La {feuille} tombe.",
    "jeu4",
    "idee: le tronc = arbre",
    "idee: un bouquet = fleur",
    "jeu5",
    "phrase: Le vent / fait tomber / les feuilles.",
    "jeu6",
    "paire: grand / petit = contraires",
    "paire: vert / verre = homophones",
    "jeu7",
    "mot: arbre",
    "mot: fleur",
    "mot: feuille",
    "mot: tige",
    "mot: racine",
    "jeu8",
    "grille: arbre = Une grande plante.",
    "grille: tige = Elle porte la fleur.",
    "grille: feuille = Elle est verte.",
};
}
