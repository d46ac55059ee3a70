/*
 * Cuts a dictation text into its words, ties each word to the gap it holds, and answers agreement
 * questions through Morphologie. elements gives the word sequence the checks walk, and choixDe
 * with candidat turns each choice of a gap into the word it would make. accordDeterminant, lemmes
 * and accorde then judge whether that word agrees with the word before it.
 */
#include "lecture.h"

namespace textes::lecture {

QList<Element> elements(const Texte &t)
{
    static const QString ponctuation = QStringLiteral(".,;:!?«»()");
    QList<Element> liste;
    // A break is set at the start and after any listed punctuation, so words across a "." or "«"
    // are not treated as adjacent.
    bool coupure = true;
    for (int k = 0; k < t.phrases.size(); ++k) {
        const QString &p = t.phrases.at(k);
        QList<int> ici;
        for (int j = 0; j < t.termes.size(); ++j)
            if (t.termes.at(j).ligneTexte == k)
                ici.append(j);
        int i = 0;
        while (i < p.size()) {
            int crochet = -1;
            for (int j : std::as_const(ici))
                if (t.termes.at(j).ensemble > kDernierEnsembleTerminaison && t.termes.at(j).position == i)
                    crochet = j;
            // A whole-word gap at this position stands as one word, its answer. The step is at
            // least 1, so an empty answer still moves on.
            if (crochet >= 0) {
                liste.append({t.termes.at(crochet).reponse, crochet, {}, coupure});
                coupure = false;
                i += std::max<qsizetype>(1, t.termes.at(crochet).reponse.size());
                continue;
            }
            if (!p.at(i).isLetter()) {
                if (ponctuation.contains(p.at(i)))
                    coupure = true;
                ++i;
                continue;
            }
            int j = i;
            while (j < p.size()) {
                const QChar d = p.at(j);
                // The apostrophe ends the word and belongs to it: "l'" is a word of its own.
                if (d == QLatin1Char('\'')) {
                    ++j; // "l'", "qu'": a word of its own
                    break;
                }
                // A hyphen stays inside the word only when a letter follows it.
                if (!d.isLetter() && !(d == QLatin1Char('-') && j + 1 < p.size() && p.at(j + 1).isLetter()))
                    break;
                ++j;
            }
            Element e{p.mid(i, j - i), -1, {}, coupure};
            for (int jt : std::as_const(ici)) {
                const Terme &tt = t.termes.at(jt);
                // An ending gap belongs to the word when its position falls between the word's
                // start and its end, both included. The radical is the letters before the gap, for
                // example "chant" for a gap at the end of "chant".
                if (tt.ensemble <= kDernierEnsembleTerminaison && tt.position >= i && tt.position <= j) {
                    e.terme = jt;
                    e.radical = p.mid(i, tt.position - i);
                }
            }
            liste.append(e);
            coupure = false;
            i = j;
        }
    }
    return liste;
}

QStringList choixDe(const Ensembles &ensembles, const Texte &t, int n)
{
    // Numbers above the common sets name the text's own sets, the first at kEnsemblesCommuns + 1.
    // An index out of range gives an empty list.
    if (n > kEnsemblesCommuns)
        return t.ensemblesDefinis.value(n - kEnsemblesCommuns - 1);
    return ensembles.numero(n).choix;
}

// The word that a choice gives in this gap.
QString candidat(const Element &e, const Terme &terme, const QString &choix)
{
    // "rien" stands for an empty ending. With radical "chant" and choice "ent" the result is
    // "chantent", lowercased.
    const QString c = choix == QLatin1String("rien") ? QString() : choix;
    return (terme.ensemble <= kDernierEnsembleTerminaison ? e.radical + c : c).toLower();
}


// Gender and number of a determiner; false when the word is none.
bool accordDeterminant(const Morphologie &m, const QString &mot, QString &genre, QString &nombre)
{
    const QString bas = mot.toLower();
    if (bas == QLatin1String("l'")) {
        genre.clear();
        nombre = QStringLiteral("sg");
        return true;
    }
    QSet<QString> genres, nombres;
    // Genre and number come from all of the word's determiner readings. When the readings
    // disagree, the value is left empty, meaning unknown.
    for (const Analyse &a : m.analyses(bas))
        if (a.estDeterminant()) {
            genres.insert(a.genre());
            nombres.insert(a.nombre());
        }
    if (nombres.isEmpty())
        return false;
    genre = genres.size() == 1 ? *genres.cbegin() : QString();
    nombre = nombres.size() == 1 ? *nombres.cbegin() : QString();
    return true;
}

// Does one reading of the word, as a noun (or adjective), agree?
bool accorde(const Morphologie &m, const QString &mot, bool nom, const QString &genre, const QString &nombre,
             const QSet<QString> &lemmes)
{
    for (const Analyse &a : m.analyses(mot)) {
        // In the adjective reading, a past participle ("ppas") counts too. A non-empty lemma set
        // keeps only the readings of those lemmas.
        const bool espece = nom ? a.estNom() : (a.estAdjectif() || a.po.contains(QLatin1String("ppas")));
        if (!espece || (!lemmes.isEmpty() && !lemmes.contains(a.lemme)))
            continue;
        // A reading without number tells nothing.
        const bool n = a.is.contains(QLatin1String("inv")) || (!a.nombre().isEmpty() && (nombre.isEmpty() || a.nombre() == nombre));
        // An empty gender on either side does not block agreement.
        const bool g = genre.isEmpty() || a.genre().isEmpty() || a.genre() == genre;
        if (n && g)
            return true;
    }
    return false;
}

QSet<QString> lemmes(const Morphologie &m, const QString &mot, bool nom)
{
    QSet<QString> l;
    for (const Analyse &a : m.analyses(mot))
        if (nom ? a.estNom() : (a.estAdjectif() || a.po.contains(QLatin1String("ppas"))))
            l.insert(a.lemme);
    return l;
}
}
