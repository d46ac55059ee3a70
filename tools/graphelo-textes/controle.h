// The content checks of the dictation texts, run by the compiler: for every
// gap, with every choice of its set, what the conjugator and the French
// dictionary say.
// - A verb gap: the right word is a form of the tense its category teaches,
//   of a verb of the group the category names ("Présent en -er": a verb in
//   -er); no other choice gives a form of the same verb for the same person
//   and number; the "e / ent" set only where both choices are forms.
// - A noun or adjective gap whose determiner or noun is written just before
//   it: only one choice agrees with it.
// - A gap just after a gap (determiner then noun): only one ending of the
//   noun fits any agreeing pair ("leur plantation" / "leurs plantations").
// What a check can only suspect is a warning; the teacher's reviewed
// exceptions file ("exceptions.txt") lists those accepted, with a reason.
#pragma once

#include "morphologie.h"
#include "source.h"

namespace textes {

struct Avertissement {
    QString fichier;
    int ligne = 0;
    QString titre;
    QString regle;    // short code: "pronom-l", "leur-invariable", "aide-reponse"
    QString mot;      // the completed word of the gap
    QString message;
    QString texte() const;
};

// One accepted warning: "fichier | titre | règle | mot | raison".
struct Exception {
    QString fichier, titre, regle, mot, raison;
    int ligne = 0;
};
QList<Exception> litExceptions(const QString &contenu, const QString &fichier, QList<Erreur> &erreurs);

struct TexteControle {
    QString fichier;  // source file, "six.txt"
    const Texte *texte = nullptr;
};

// The words that the checks ask the tools about.
QStringList motsDesTrous(const Ensembles &ensembles, const QList<TexteControle> &textes);
// Errors are appended; warnings are returned.
QList<Avertissement> controle(const Ensembles &ensembles, const QList<TexteControle> &textes, const Morphologie &m,
                              QList<Erreur> &erreurs);
// Warnings not accepted by an exception; an exception without a reason or
// that matches no warning is an error.
QList<Avertissement> retireExceptions(const QList<Avertissement> &avertissements, const QList<Exception> &exceptions,
                                      QList<Erreur> &erreurs);
}
