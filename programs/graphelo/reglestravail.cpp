/*
 * Screen-free rules of the work. It judges choices, gives capitals in code page 1252, builds list
 * entries, and measures the widths that place the rewrite boxes. SaisieMot keeps a cursor m_n into
 * m_mot that touche, retourArriere and aide all move.
 */
#include "reglestravail.h"

#include "code1252.h"
#include "texte.h"

namespace graphelo {

// index is a 0-based row and bonChoix is 1-based, so row 2 is right when bonChoix is 3. A wrong
// choice gets aid 1 at help level 0, aid 2 if there is one, and otherwise a judgement with no aid.
JugementChoix jugeChoix(const Terme &t, const QStringList &choix, int index, int niveauAide)
{
    JugementChoix j;
    if (index + 1 == t.bonChoix) {
        j.juste = true;
        j.reponse = texteReponse(choix.value(index), t.majuscule);
    } else if (niveauAide == 0) {
        j.aide = 1;
        j.texteAide = QStringLiteral("AIDE 1\n") + cadre::espacesInsecables(t.aide1);
    } else if (!t.aide2.isEmpty()) {
        j.aide = 2;
        j.texteAide = QStringLiteral("AIDE 2\n") + cadre::espacesInsecables(t.aide2);
    }
    return j;
}

QString majusculeInitiale(const QString &mot)
{
    if (mot.isEmpty())
        return mot;
    const int code = cadre::code1252(mot.at(0));
    // Lowercase letters from 224 to 254, except 247, sit 32 above their capitals: 233 becomes 201.
    if ((code >= 'a' && code <= 'z') || (code >= 224 && code <= 254 && code != 247)) {
        QString m = mot;
        m[0] = cadre::depuisCode1252(code - 32);
        return m;
    }
    return mot;
}

QString entreeQcm(const QString &choix)
{
    return choix == kRien ? QStringLiteral("  Il ne manque rien.") : QStringLiteral("  ") + choix;
}

QString texteReponse(const QString &choix, bool majuscule)
{
    if (choix == kRien)
        return QString();
    return majuscule ? majusculeInitiale(choix) : choix;
}

// The wider of the term's own width and its right answer: width 3 with answer "était" gives 5. An
// answer of kRien keeps t.largeur.
int largeurTerme(const Terme &t, const QStringList &choix)
{
    const QString bon = t.bonChoix >= 1 && t.bonChoix <= choix.size() ? choix.at(t.bonChoix - 1) : QString();
    if (bon == kRien)
        return t.largeur;
    return qMax(t.largeur, int(bon.size()));
}

// A term belongs to a word when it is on the same row and its column falls within the word. For a
// word at column 10 with 4 letters and a term at column 12 that is 5 wide, the box widens to 12 +
// 5 − 10 = 7.
QList<Couverture> couvertures(const Texte &t, const Ensembles &ensembles)
{
    QList<Couverture> l;
    for (const MotUsage &m : t.mots) {
        Couverture c;
        c.colonne = m.colonne;
        c.largeur = m.mot.size();
        const int fin = m.colonne + m.mot.size();
        for (int j = 0; j < t.termes.size(); ++j) {
            const Terme &terme = t.termes.at(j);
            if (terme.rangee != m.rangee || terme.colonne < m.colonne || terme.colonne >= fin)
                continue;
            c.termes.append(j);
            c.largeur = qMax(c.largeur, terme.colonne + largeurTerme(terme, ensembles.choix(terme.ensemble)) - m.colonne);
        }
        l.append(c);
    }
    return l;
}

SaisieMot::Verdict SaisieMot::touche(QChar c)
{
    // Once every letter is typed, further keys are ignored. A wrong letter is refused without
    // moving the cursor.
    if (m_n >= m_mot.size())
        return Verdict::Ignoree;
    if (c != m_mot.at(m_n))
        return Verdict::Refusee;
    ++m_n;
    return Verdict::Acceptee;
}

void SaisieMot::retourArriere()
{
    if (m_n > 0)
        --m_n;
}

QChar SaisieMot::aide()
{
    if (m_n >= m_mot.size())
        return QChar();
    // Hands out the next letter and moves past it, as if it had been typed. At the end it returns
    // a null QChar.
    return m_mot.at(m_n++);
}
}
