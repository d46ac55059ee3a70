/*
 * Widget-free progress rules built on status letters. finEtape gives step N the letter 'C' + N, so
 * step 1 gives 'D' and step 7 gives 'J'. The letter indexes both the label table and the resume
 * exercise. The score line and the end-of-theme result are computed only from Compteurs.
 */
#include "progression.h"

#include "texte.h"
#include "theme.h"

namespace lexo {

// One 'A' for each of limites::kNombreThemes themes.
QString resultatInitial() { return QString(limites::kNombreThemes, QLatin1Char('A')); }

QString libelleStatut(QChar lettre)
{
    static const QStringList libelles = {
        QStringLiteral("Pas fait :  "), QStringLiteral(" REUSSI==> "), QStringLiteral("A refaire* "),
        QStringLiteral("Fait 1/8   "),  QStringLiteral("Fait 2/8-  "), QStringLiteral("Fait 3/8-  "),
        QStringLiteral("Fait 4/8-- "),  QStringLiteral("Fait 5/8-- "), QStringLiteral("Fait 6/8---"),
        QStringLiteral("Fait 7/8---"),
    };
    // The letter's offset from 'A' picks the label. Example: 'D' gives 3, "Fait 1/8   ". Any
    // letter before 'A' or after 'J' falls back to "Pas fait :  ".
    const int i = lettre.unicode() - 'A';
    return i >= 0 && i < libelles.size() ? libelles.at(i) : libelles.at(0);
}

QChar lettreTheme(const QString &resultat, int index)
{
    return index >= 0 && index < resultat.size() ? resultat.at(index) : QLatin1Char('A');
}

QString avecLettre(const QString &resultat, int index, QChar lettre)
{
    QString r = resultat;
    // Padding runs until the string is both at least kNombreThemes long and long enough to hold
    // index, so an index past the end is also padded with 'A'.
    while (r.size() < limites::kNombreThemes || r.size() <= index)
        r += QLatin1Char('A');
    r[index] = lettre;
    return r;
}

FinEtape finEtape(int etape)
{
    const QString ecriture = QStringLiteral("Fin de l'écriture des mots");
    QString titre = ecriture;
    // Steps 1 and 2 have their own titles; every later step uses the writing title.
    if (etape == 1)
        titre = QStringLiteral("Fin de la présentation des mots");
    else if (etape == 2)
        titre = QStringLiteral("Fin de retrouver les mots");
    // Example: step 3 gives the writing title, "Veux-tu faire l'exercice No 4 ?" and the letter
    // 'F'.
    return {titre, QStringLiteral("Veux-tu faire l'exercice No %1 ?").arg(etape + 1), QChar('C' + etape)};
}

namespace {
bool commence(QChar l) { return l >= QLatin1Char('D') && l <= QLatin1Char('J'); }
}

QChar lettreApresEtape(QChar actuelle, int etape)
{
    const QChar nouvelle = finEtape(etape).lettre;
    // Example: a theme at 'G' that redoes step 2 (letter 'E') keeps 'G'. A theme at 'C' is not
    // started, so it takes 'E'.
    return commence(actuelle) && actuelle > nouvelle ? actuelle : nouvelle;
}

// 'D' (presentation done) gives exercise 2, and 'J' gives 8.
int exerciceDeReprise(QChar lettre) { return commence(lettre) ? lettre.unicode() - 'D' + 2 : 0; }

QString questionReprise(int exercice)
{
    return QStringLiteral("Tu as déjà commencé ce thème. Veux-tu passer directement à l'exercice %1 ?").arg(exercice);
}

QString ligneScore(const Compteurs &c, bool separateursLarges)
{
    // The wide versions add four spaces before each label.
    const QString erreurs = separateursLarges ? QStringLiteral("             Erreurs :") : QStringLiteral("         Erreurs :");
    const QString aides = separateursLarges ? QStringLiteral("            Aides : ") : QStringLiteral("        Aides : ");
    return QStringLiteral("SCORE - Coups Joués :") + cadre::texteSigne(c.coups) + erreurs + cadre::texteSigne(c.fautes)
           + aides + cadre::texteSigne(c.aides);
}

Bilan bilanTheme(const Compteurs &c)
{
    // Both checks run on their own, so a theme can get both messages. 'B' is kept only when
    // neither passes. Example: 10 moves with 2 errors gives 10 > 10, false; with 3 errors, 15 > 10
    // sets 'C'.
    Bilan b{QLatin1Char('B'), {}};
    // "ratio above 0.2" in whole numbers: 5 x count > moves (no rounding
    // at exactly 0.2; without any move both ratios are 0).
    if (c.fautes * 5 > c.coups && c.fautes > 0) {
        b.messages << QStringLiteral("Tu as fait trop d'erreurs. Je pense qu'il faudrait refaire ce thème.");
        b.lettre = QLatin1Char('C');
    }
    if (c.aides * 5 > c.coups && c.aides > 0) {
        b.messages << QStringLiteral("Tu as trop eu besoin d'aide. Je pense qu'il faudrait refaire ce thème.");
        b.lettre = QLatin1Char('C');
    }
    if (b.lettre == QLatin1Char('B'))
        b.messages << QStringLiteral("Bravo! Tu as achevé ce thème.");
    return b;
}
}
