// Sections of the sibling programs that name their themes, texts or
// exercises from their own data files: ENIGLO, TIVU, FABRO, KIPO, ENOZ,
// INDA, MOZA.
#include "sections_outils.h"

#include <cmath>

namespace resultats::detail {
namespace {

// Reads `nombre` groups of `taille` values and keeps the value at
// `rang` (from 1) of each group.
QStringList litGroupes(FichierDonnees &f, int nombre, int taille, int rang)
{
    // For each group, skips rang − 1 values, reads one, then skips the rest. With taille 3 and
    // rang 2 it keeps the middle value of each triple. A nombre of 0 or less gives an empty list.
    QStringList titres;
    for (int i = 0; i < nombre; ++i) {
        f.saute(rang - 1);
        titres.append(f.lit());
        f.saute(taille - rang);
    }
    return titres;
}
}

void sectionEniglo(QString &t, const QString &r)
{
    t += CRLF + CRLF + CRLF + QStringLiteral("  ENIGLO.. - Thème en cours : ");
    QStringList themes;
    {
        FichierDonnees f(QStringLiteral("systeme.eng"));
        // systeme.eng: seven values skipped, the theme count, then triples whose second value is
        // the theme name.
        f.saute(7);
        const int n = f.litEntier();
        themes = litGroupes(f, n, 3, 2);
    }
    // A result character 'A' at position 1 means no theme is in progress.
    if (est(r, 1, 'A')) {
        t += QStringLiteral("    Aucun");
    } else {
        const QString theme = converti(titre(themes, valeur0(r, 1)));
        // 'A' at position 2 is shown as riddle number 1.
        const QString devinette = est(r, 2, 'A') ? QStringLiteral("1") : NUM(valeur0(r, 2));
        t += theme + CRLF + TAB + TAB + QStringLiteral("Devinette à trouver : No ") + devinette;
    }
    t += CRLF + CRLF + TAB + QStringLiteral("- Les thèmes suivants ont été faits entièrement : ")
        + CRLF + CRLF;
    // The finished flags start at position 5, one for each theme of the file, in order; 'B' marks
    // a theme done.
    for (int i = 1; i <= themes.size(); ++i) {
        if (est(r, 4 + i, 'B'))
            t += TAB + TAB + converti(themes.at(i - 1)) + CRLF;
    }
    // Positions 3 and 4 combine as value3 × 190 + value4, so 2 and 15 give 395. The sum is
    // computed in long long.
    const long long score = valeur0(r, 3) * 190LL + valeur0(r, 4);
    t += CRLF + TAB + QStringLiteral("- Score : ") + NUM(score) + CRLF + R(65, u'_');
}

void sectionTivu(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral(" MOTS  EN  QUESTIONS :") + CRLF + CRLF + TAB;
    QStringList themes;
    {
        FichierDonnees f(QStringLiteral("catalog.tvu"));
        // catalog.tvu holds the theme count, then pairs whose second value is the theme name.
        const int n = f.litEntier();
        themes = litGroupes(f, n, 2, 2);
    }
    bool aucun = true;
    // Only 20 positions are checked. Each 'B' appends its theme, so several themes in progress run
    // on along the same line.
    for (int i = 1; i <= 20; ++i) {
        if (est(r, i, 'B')) {
            t += QStringLiteral("Thème en cours : ") + titre(themes, i);
            aucun = false;
        }
    }
    if (aucun)
        t += QStringLiteral("Aucun thème en cours.");
    t += CRLF + CRLF + TAB + QStringLiteral("Thèmes entièrement faits :") + CRLF + TAB + TAB;
    aucun = true;
    for (int i = 1; i <= 20; ++i) {
        if (est(r, i, 'C')) {
            t += titre(themes, i) + CRLF + TAB + TAB;
            aucun = false;
        }
    }
    if (aucun)
        t += QStringLiteral("Aucun");
    t += CRLF + R(65, u'_');
}

void sectionFabro(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  FABRO   -   Les exercices suivants ont été faits : ") + CRLF
        + CRLF;
    QStringList noms;
    {
        FichierDonnees f(QStringLiteral("nomsexer.fbr"));
        const int n = f.litEntier();
        noms = litGroupes(f, n, 2, 2);
    }
    // The status comes from the code at each exercise's position: B unfinished, C to F succeeded,
    // G to Z to redo; any other code leaves the exercise out.
    for (int i = 1; i <= noms.size(); ++i) {
        const int c = code(r, i);
        QString etat;
        if (c == 'B')
            etat = QStringLiteral("Inachevé  : ");
        else if (c >= 'C' && c <= 'F')
            etat = QStringLiteral("REUSSI    : ");
        else if (c >= 'G' && c <= 'Z')
            etat = QStringLiteral("A refaire : ");
        else
            continue;
        t += TAB + etat + converti(noms.at(i - 1)) + CRLF;
    }
    t += CRLF + R(65, u'_');
}

void sectionKipo(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  KIPO   -   Niveaux atteints ( 1 à 9 )") + CRLF + CRLF;
    QStringList exercices;
    {
        FichierDonnees f(QStringLiteral("nomsexer.kpo"));
        const int n = f.litEntier();
        exercices = litGroupes(f, n, 1, 1);
    }
    // Each exercise of nomsexer.kpo has its level at its own position; 'A' means not started.
    for (int i = 1; i <= exercices.size(); ++i) {
        const QString niveau = est(r, i, 'A') ? QStringLiteral(" : Pas commencé")
                                              : QStringLiteral(" : Niveau ") + NUM(valeur0(r, i));
        t += TAB + converti(exercices.at(i - 1)) + TAB + niveau + CRLF;
    }
    t += TAB + R(60, u'-') + CRLF + CRLF
        + QStringLiteral("         -   Thèmes - Exercices - Coups Réussis/Coups Joués") + CRLF
        + CRLF;
    const int faits = valeur0(r, 16);
    t += TAB + QStringLiteral("Nombre d'exercices faits : ") + NUM(faits) + CRLF + CRLF;
    // catalog.kpo is opened only when an exercise was done, so a missing catalogue cannot stop a
    // section with nothing done.
    if (faits > 0) {
        QStringList themes;
        {
            FichierDonnees f(QStringLiteral("catalog.kpo"));
            const int m = f.litEntier();
            themes = litGroupes(f, m, 3, 2);
        }
        for (int k = 1; k <= faits; ++k) {
            // The count sits at position 16, and each done exercise takes six positions from 17:
            // theme, exercise, then successes from debut + 2 and plays from debut + 4. For k = 2
            // that gives 23, 24, 25 and 27.
            const int debut = 6 * k + 11;
            const QString theme = converti(titre(themes, valeur0(r, debut)));
            const QString exercice = converti(titre(exercices, valeur0(r, debut + 1)));
            const int reussis = paire(r, debut + 2);
            const int joues = paire(r, debut + 4);
            t += TAB + colonne(theme, 25) + QStringLiteral(" - ") + exercice + QStringLiteral(" - ")
                + NUM(reussis) + QStringLiteral("/") + NUM(joues) + CRLF;
        }
    }
    t += CRLF + R(65, u'_');
}

namespace {

constexpr int kModules = 10;

// Name of exercise j of module m: base name of the module and the digit.
QString exerciceEnoz(const QStringList &bases, int m, int j)
{
    // A module outside 1 to 10 stops the section with kHorsLimites; a module missing from the file
    // gives an empty base name.
    if (m < 1 || m > kModules)
        arrete(kHorsLimites);
    const QString base = m <= bases.size() ? bases.at(m - 1) : QString();
    return base + QString::number(j);
}
}

void sectionEnoz(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  ENOZ    -   Noms des prochains problèmes à faire :") + CRLF
        + CRLF;
    QStringList bases;
    QStringList titres;
    {
        FichierDonnees f(QStringLiteral("systeme.enz"));
        f.saute(9);
        const int k = f.litEntier();
        // More than ten modules in systeme.enz stops the section.
        if (k > kModules)
            arrete(kHorsLimites, QStringLiteral("systeme.enz"));
        bases = litGroupes(f, k, 1, 1);
        // The file holds the k base names first, then the k titles.
        titres = litGroupes(f, k, 1, 1);
    }
    // Next exercise of the automatic mode, counted over the modules in
    // turn, eight exercises each.
    const int n = valeur1(r, 1);
    // For n = 9, module 2 and j = 1. For n = 8, module 2 and j = 0, which becomes module 1 and
    // exercise 8.
    int module = int(std::floor(n / 8.0)) + 1;
    int j = n - (module - 1) * 8;
    if (j == 0) {
        --module;
        j = 8;
    }
    t += TAB + QStringLiteral("MODE  AUTOMATIQUE : ") + exerciceEnoz(bases, module, j) + CRLF + CRLF
        + TAB + QStringLiteral("MODE  MODULE PAR MODULE :") + CRLF;
    for (int m = 1; m <= kModules; ++m) {
        const QString titre = m <= titres.size() ? converti(titres.at(m - 1)) : QString();
        // 'I' at the module's position marks it finished; otherwise that position gives the next
        // exercise number.
        const QString suivant = est(r, 1 + m, 'I') ? QStringLiteral("Module terminé")
                                                   : exerciceEnoz(bases, m, valeur1(r, 1 + m));
        t += TAB + colonne(titre, 20) + QStringLiteral(": ") + suivant + CRLF;
    }
    t += CRLF + R(65, u'_');
}

void sectionInda(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  INDA    -   Total des points : ") + nombreEcrit(r, 50) + CRLF + CRLF;
    FichierDonnees f(QStringLiteral("titres.ind"));
    // A text beyond the end of the result string has no status yet.
    const int textes = qMin(50, int(r.size()));
    for (int i = 1; i <= textes; ++i) {
        // The title and its seven following values are read for every text, including status 'A',
        // so the file stays in step with the positions.
        const QString titre = f.lit();
        f.saute(7);
        const int c = code(r, i);
        if (c == 'A')
            continue;
        QString mot;
        switch (c) {
        case 'B': mot = QStringLiteral("Abandon") + CRLF; break;
        case 'C': mot = QStringLiteral("Exploré") + CRLF; break;
        case 'D': mot = QStringLiteral("A refaire") + CRLF; break;
        case 'E': mot = QStringLiteral("Réussi") + CRLF; break;
        default: break; // an unknown status: the title alone, on the same line
        }
        // The known statuses end their line with CR LF.
        t += TAB + colonne(titre, 30) + mot;
    }
    t += CRLF + R(65, u'_');
}

void sectionMoza(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  MOZA    -   Reconstitution réussie des textes suivants: ")
        + CRLF + CRLF + TAB;
    FichierDonnees f(QStringLiteral("titres.mza"));
    int reussis = 0;
    for (int i = 1; i <= 40; ++i) {
        // Each of the 40 titles is followed by one skipped value, and every title is read so the
        // file stays aligned with the positions.
        const QString titre = converti(f.lit());
        f.saute(1);
        if (!est(r, i, 'C'))
            continue;
        t += colonne(titre, 30);
        // Two 30-wide titles go on each line; a new line starts after every second success.
        if (++reussis % 2 == 0)
            t += CRLF + TAB;
    }
    if (reussis == 0)
        t += CRLF + TAB + QStringLiteral("Aucun thème n'a été achevé.") + CRLF + R(65, u'_');
    else
        t += CRLF + R(65, u'_');
}
}
