/*
 * Rebuilds a dictation text with every gap filled by its right choice, cuts it into sentences, and
 * steps through them for reading aloud. lignesCompletes works on a copy of the lines, so the Texte
 * is not changed. phrasesDuTexte joins those lines with spaces before cutting them. LectureDictee
 * cycles through the sentences it was given and then the whole text.
 */
#include "dictee.h"

#include "reglestravail.h"

#include <algorithm>

namespace graphelo {

QStringList lignesCompletes(const Texte &t, const Ensembles &ensembles)
{
    QStringList lignes = t.lignesTexte;
    QList<int> ordre;
    for (int k = 0; k < t.termes.size(); ++k)
        ordre.append(k);
    // Right to left: a filled gap never moves the columns of the next one.
    std::sort(ordre.begin(), ordre.end(),
              [&t](int a, int b) { return t.termes.at(a).colonne > t.termes.at(b).colonne; });
    for (int k : std::as_const(ordre)) {
        const Terme &m = t.termes.at(k);
        const int c = t.ligneDeRangee(m.rangee);
        // A gap is skipped, not filled, when its row has no line or its column starts past the end
        // of the line.
        if (c < 1 || c > lignes.size() || m.colonne < 1 || m.colonne - 1 >= lignes.at(c - 1).size())
            continue;
        const QStringList choix = ensembles.choix(m.ensemble);
        // A bonChoix outside the set gives an empty answer, which removes the gap's characters.
        const QString bon = m.bonChoix >= 1 && m.bonChoix <= choix.size() ? choix.at(m.bonChoix - 1) : QString();
        QString reponse = texteReponse(bon, m.majuscule);
        // A whole word keeps a blank before the next word when its gap is
        // wider than it (the box shows it so).
        const int apres = m.colonne - 1 + m.largeur;
        if (!m.estTerminaison() && reponse.size() < m.largeur && apres < lignes.at(c - 1).size()
            && lignes.at(c - 1).at(apres).isLetterOrNumber())
            reponse += QLatin1Char(' ');
        lignes[c - 1].replace(m.colonne - 1, m.largeur, reponse);
    }
    for (QString &l : lignes)
        l = l.simplified();
    lignes.removeAll(QString());
    return lignes;
}

QStringList phrasesDuTexte(const Texte &t, const Ensembles &ensembles)
{
    const QString texte = lignesCompletes(t, ensembles).join(QLatin1Char(' '));
    static const QString fins = QStringLiteral(".!?\u2026");
    QStringList phrases;
    int debut = 0;
    for (int i = 0; i < texte.size(); ++i) {
        if (!fins.contains(texte.at(i)))
            continue;
        int j = i + 1;
        // Runs of end marks and a closing guillemet, even one after a single space, stay with the
        // sentence. In "Non ! » Il", the sentence ends after ».
        while (j < texte.size() && (fins.contains(texte.at(j)) || texte.at(j) == QChar(0x00BB)
                                    || (texte.at(j).isSpace() && j + 1 < texte.size() && texte.at(j + 1) == QChar(0x00BB))))
            ++j;
        int suite = j;
        while (suite < texte.size() && texte.at(suite).isSpace())
            ++suite;
        if (suite == j && j < texte.size())
            continue; // "3.5", "..." inside a word
        const QChar s = suite < texte.size() ? texte.at(suite) : QChar();
        if (!s.isNull() && !s.isUpper() && s != QChar(0x00AB) && s != QChar(0x2014) && s != QLatin1Char('-'))
            continue; // the sentence goes on after a quote: "! » dit-il"
        phrases.append(texte.mid(debut, j - debut).trimmed());
        debut = suite;
        // The loop resumes at the first character of the next sentence.
        i = suite - 1;
    }
    // Text after the last end mark becomes the final sentence.
    if (debut < texte.size() && !texte.mid(debut).trimmed().isEmpty())
        phrases.append(texte.mid(debut).trimmed());
    return phrases;
}
}

namespace graphelo {

QString LectureDictee::suivante()
{
    if (m_phrases.isEmpty())
        return QString();
    const QString t = m_suivante < m_phrases.size() ? m_phrases.at(m_suivante) : m_phrases.join(QLatin1Char(' '));
    // Example with 3 sentences: presses give sentences 0, 1 and 2, then index 3 gives the whole
    // text, then it wraps back to 0.
    m_suivante = (m_suivante + 1) % (m_phrases.size() + 1);
    return t;
}
}
