// The editor's marks, without widgets: a gap made of the letters the
// teacher selected, a rewrite word, and the text between the editor (the
// lines as typed, marks inline) and the source format of data/graphelo.
#pragma once

#include "depotmaitre.h"

namespace lanceur::atelier {

// The right choice that the selected letters give in a set: the choice
// they spell (any case), "rien" for no letter when the set has it, else
// the first choice.
QString choixPropose(const textes::Ensemble &e, const QString &lettres);

// The whole word around selected letters (apostrophes and hyphens kept).
QString motAutour(const QString &ligne, int debut, int longueur);

struct Marque {
    QString ligne;   // the line with its mark
    QString erreur;  // French, when the mark cannot be made (ligne unchanged)
};
// Replaces the `longueur` letters at `debut` of a line by a gap of set
// `e` whose right choice is `bonChoix`, with an optional aid:
// an ending set (1 to 20): "stem{set:ending|aid}", the letters being the
// end of a word; a homophone set: the whole word, "[set:word|aid]".
Marque marqueTrou(const QString &ligne, int debut, int longueur, const textes::Ensemble &e, const QString &bonChoix,
                  const QString &aide);
// Marks the word under `position` to be rewritten ("*word").
Marque marqueReecriture(const QString &ligne, int position);

// The text of one teacher text in the editor: its lines without "> ",
// the other lines of its block (spacing, own sets) kept aside.
struct TexteEditeur {
    QString titre;
    QStringList lignes;
    QStringList entete; // source lines between the title and the first "> "
};
TexteEditeur versEditeur(const textes::BlocTexte &b);
textes::BlocTexte versBloc(const TexteEditeur &t);
// The source line of an editor line (from 0), and back (-1: none).
int ligneSource(const TexteEditeur &t, int ligneEditeur);
int ligneEditeur(const TexteEditeur &t, int ligneSource);
}
