// What two Debian tools say about the words of the texts: the French
// conjugator `verbiste` (french-deconjugator: infinitive, mode, tense and
// person of a verb form) and hunspell-fr's morphological analysis
// (hunspell -m: lemma, part of speech, gender, number, verb group). Each
// tool is started once for a whole list of words.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace textes {

// "sortir, indicative, present, 3, singular"
struct FormeVerbale {
    QString infinitif;
    QString mode;       // indicative, subjunctive, conditional, imperative, participle, infinitive
    QString temps;      // present, imperfect, future, past
    int personne = 0;   // 1 to 3; past participles: 4 masculine, 5 feminine
    bool pluriel = false;
    QString modeTemps() const { return mode + QLatin1Char(' ') + temps; }
    QString cle() const { return QStringLiteral("%1 %2%3").arg(modeTemps()).arg(personne).arg(pluriel ? 'p' : 's'); }
};

// "plantations  st:plantation po:nom is:fem is:pl"
struct Analyse {
    QString lemme;
    QStringList po;     // nom, adj, det, detpos, v1_..., ipre, ppas...
    QStringList is;     // mas, fem, epi, sg, pl, inv
    bool estDeterminant() const;
    bool estNom() const { return po.contains(QLatin1String("nom")); }
    bool estAdjectif() const { return po.contains(QLatin1String("adj")); }
    // "mas", "fem" or "" (both); "sg", "pl" or "" (both).
    QString genre() const;
    QString nombre() const;
    int groupe() const; // 1 to 3 for a verb, 0 otherwise
};

class Morphologie {
public:
    // Analyses the words (any case) with both tools; false and a French
    // message when a tool cannot be run.
    bool analyse(const QStringList &mots, QString &erreur);
    QList<FormeVerbale> formes(const QString &mot) const { return verbes.value(mot.toLower()); }
    QList<Analyse> analyses(const QString &mot) const { return mots.value(mot.toLower()); }
    bool connu(const QString &mot) const { return mots.contains(mot.toLower()); }

    // The tools' outputs, read: one block per word given, ended by a blank line.
    static QHash<QString, QList<FormeVerbale>> litVerbiste(const QStringList &mots, const QString &sortie);
    static QHash<QString, QList<Analyse>> litHunspell(const QString &sortie);

private:
    QHash<QString, QList<FormeVerbale>> verbes;
    QHash<QString, QList<Analyse>> mots;
};
}
