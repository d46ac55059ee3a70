// Sections of the sibling programs whose result string is read alone:
// MYSTRA, ZORB, CHIFRALO, TESSEL, VORTILLE.
#include "sections_outils.h"

#include <cmath>

namespace resultats::detail {

// The number text is read from the first character of r, and only kLongueurNombre characters are
// kept, so a longer string cannot make the line longer.
void sectionMystra(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  MYSTRA   -   Le prochain jeu à faire sera le jeu No ") + nombreEcrit(r)
        + CRLF + R(65, u'_');
}

void sectionZorb(QString &t, const QString &r)
{
    // The level is the letter value of the first character counted from 1, so "A" gives level 1
    // and "C" gives level 3. An empty string stops the section through valeur1.
    t += CRLF + CRLF + QStringLiteral(" ZORB :") + CRLF + TAB + QStringLiteral("Le niveau ")
        + NUM(valeur1(r, 1)) + QStringLiteral(" a été atteint.") + CRLF + CRLF + R(65, u'_');
}

namespace {

// Label of a kind of exercise, from "A" to "G"; empty for any other letter.
QString sorteChifralo(int code)
{
    // The code comes from code(), which returns -1 past the end of the string, so that case also
    // falls to the empty label.
    switch (code) {
    case 'A': return QStringLiteral("   Classement  :");
    case 'B': return QStringLiteral("   Add  Sous   :");
    case 'C': return QStringLiteral("   Encadrement :");
    case 'D': return QStringLiteral("   En chiffres :");
    case 'E': return QStringLiteral("   Mult Divi   :");
    case 'F': return QStringLiteral("   Trouver Nbre:");
    case 'G': return QStringLiteral("   Conversions :");
    default: return QString();
    }
}
}

// One record per kind ("A" to "G") and level (a letter): the most that the
// program can store, r[1] included.
constexpr qsizetype kLongueurChifralo = 1 + 7 * 26 * 6;

// After the lone first character come records of six characters each: the kind letter, the level
// letter, then two base-100 pairs for moves played and moves won.
void sectionChifralo(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  Chifralo -   Coups Réussis/Coups joués :") + CRLF + CRLF;
    // The length is capped at kLongueurChifralo before the records are counted, so at most 182
    // records are read whatever the string's size. A 13-character string gives 2 records.
    const int enregistrements = int(qMin(r.size(), kLongueurChifralo)) / 6;
    for (int k = 1; k <= enregistrements; ++k) {
        // Record k starts at position 6k - 4 counted from 1: position 2 for the first record, 8
        // for the second.
        const int debut = (k - 1) * 6 + 2;
        // An unknown kind letter skips the record without reading its other five characters.
        const QString sorte = sorteChifralo(code(r, debut));
        if (sorte.isEmpty())
            continue;
        const int niveau = valeur1(r, debut + 1);
        const int joues = paire(r, debut + 2);
        const int reussis = paire(r, debut + 4);
        // The percentage is rounded down: 7 won out of 9 played gives 77.
        QString ligne = sorte + QStringLiteral(" Niveau ") + NUM(niveau) + QStringLiteral(" :  ")
            + NUM(reussis) + QStringLiteral("/") + NUM(joues) + QStringLiteral("  ") + TAB;
        // No move played yet: there is no percentage to give.
        if (joues == 0)
            ligne += QStringLiteral(" Aucun coup joué.");
        else
            ligne += QStringLiteral(" Pourcentage : ")
                + NUM(static_cast<long long>(std::floor(double(reussis) * 100.0 / joues)))
                + QStringLiteral(" %.");
        t += ligne + CRLF;
    }
    t += CRLF + R(65, u'_');
}

void sectionTessel(QString &t, const QString &r)
{
    // The twenty-eight positions map onto these four labels, seven levels each.
    static const QString operations[] = {
        QStringLiteral("        ADDITION       - Niveau "),
        QStringLiteral("        SOUSTRACTION   - Niveau "),
        QStringLiteral("        MULTIPLICATION - Niveau "),
        QStringLiteral("        DIVISION       - Niveau "),
    };
    t += CRLF + CRLF + QStringLiteral("    TESSEL   -   Meilleurs scores réalisés : ") + CRLF + CRLF;
    // Position p gives operation (p - 1) / 7 and level (p - 1) % 7 + 1, so p = 9 is subtraction
    // level 2.
    for (int p = 1; p <= 28; ++p) {
        const int c = code(r, p);
        // Past the end code() returns -1, so a short string lists only the levels it holds. "A"
        // and anything below it show nothing.
        if (c > 'A') {
            // "B" marks an abandon. Any later letter is a score counted from "C" = 1, so "E"
            // prints 3.
            t += operations[(p - 1) / 7] + NUM((p - 1) % 7 + 1)
                + (c == 'B' ? QStringLiteral(" : Abandon") : QStringLiteral(" : ") + NUM(c - 66))
                + CRLF;
        }
        if (p == 8 || p == 15 || p == 22)
            t += CRLF;
    }
    t += CRLF + R(65, u'_');
}

// This uses the same number text as MYSTRA, placed straight after the colon with no space added.
void sectionVortille(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("    VORTILLE   :") + CRLF + CRLF
        + QStringLiteral("     Le niveau maximum atteint est le niveau :") + nombreEcrit(r) + CRLF + R(65, u'_');
}
}
