/*
 * Converts texts between the DOS and Windows code pages, quotes values read from files, and
 * applies small formatting rules (signed numbers, letter values, CR LF lines, French non-breaking
 * spaces). Every function works on a copy or on the string it is given, and none keeps state
 * between calls.
 */
#include "texte.h"

#include "code1252.h"

#include <QRegularExpression>

namespace cadre {

void ascii_ansi(QString &phrase, TableAccents table)
{
    for (int i = 0; i < phrase.size(); ++i) {
        // The switch works on Windows-1252 values: for example, a character of code 130 is
        // rewritten as code 233. Codes outside the cases are left alone by the `continue`.
        int code = code1252(phrase.at(i));
        switch (code) {
        case 129: code = 252; break;
        case 130: code = 233; break;
        case 131: code = 226; break;
        case 132: code = 228; break;
        case 133: code = 224; break;
        case 135: code = 231; break;
        case 136: code = 234; break;
        case 137: code = 235; break;
        case 138: code = 232; break;
        case 139: code = 239; break;
        case 140: code = 238; break;
        case 147: code = 244; break;
        case 150:
            if (table == TableAccents::Exercices)
                code = 251;
            break;
        case 151: code = 249; break;
        default: continue;
        }
        phrase[i] = depuisCode1252(code);
    }
}

QString ascii_ansi_copie(QString phrase, TableAccents table)
{
    ascii_ansi(phrase, table);
    return phrase;
}

QString citation(QString lu, CodeTexte code, int longueur)
{
    if (code == CodeTexte::Dos)
        ascii_ansi(lu);
    // The code page is converted before trimming, so that the trimming and the cut count the
    // converted characters.
    lu = lu.trimmed();
    for (QChar &c : lu) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    // A `longueur` of 0 or less never cuts. The result can be one character longer than
    // `longueur`: "Bonjour tout" with 8 gives "Bonjour " trimmed, then "…", which is "Bonjour…".
    if (longueur > 0 && lu.size() > longueur)
        lu = lu.left(longueur).trimmed() + QChar(0x2026);
    return lu;
}

QString texteSigne(long long n)
{
    // Zero counts as non-negative: 0 gives " 0".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

// Letters are Windows-1252 codes: values past "Z" reach codes 128 to 255.
QChar lettreDe(int valeur, int base) { return depuisCode1252(base + valeur); }

// This is the inverse of lettreDe with the same base: "A" gives 0 with base 65 and 1 with base 64.
int valeurDe(QChar lettre, int base) { return code1252(lettre) - base; }

QString lignesCRLF(const QStringList &lignes)
{
    QString t;
    // The last line also gets its CR LF. An empty list gives an empty string.
    for (const QString &l : lignes)
        t += l + QStringLiteral("\r\n");
    return t;
}

QString espacesInsecables(const QString &texte)
{
    static const QRegularExpression apres(QStringLiteral("\u00AB[ \\t]*"));
    QString t = texte;
    // Any spaces and tabs after « collapse into one non-breaking space, and one is inserted when
    // there were none.
    t.replace(apres, QStringLiteral("\u00AB\u00A0"));
    // Before ; : ! ? only where a blank was ("3:4" stays); before » always.
    QString r;
    r.reserve(t.size());
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool signe = c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('!')
                           || c == QLatin1Char('?') || c == QChar(0x00BB);
        // Only the single blank just before the sign becomes non-breaking. For "« oui »", the
        // space before » is turned into U+00A0 here.
        if (signe && !r.isEmpty() && (r.back() == QLatin1Char(' ') || r.back() == QLatin1Char('\t')))
            r.back() = QChar(0x00A0);
        else if (c == QChar(0x00BB) && !r.isEmpty() && r.back() != QChar(0x00A0))
            r.append(QChar(0x00A0));
        r.append(c);
    }
    return r;
}
}
