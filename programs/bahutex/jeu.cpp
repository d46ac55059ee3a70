/*
 * Rules of a game: Partie draws keys, contents and operands from the Hasard it is given,
 * NPossibles lists the results reachable from the current number, and juge compares each answer
 * with them, opening drawers, arming the bomb and charging penalties. Setup order is TirNbresCles,
 * TirageOp, NPossibles, then jeu before juge and temps; juge recomputes the results after every
 * right answer. Free helpers give the level table, drawer positions, message texts and answer
 * parsing.
 */
#include "jeu.h"

#include "texte.h"

#include <functional>

namespace bahutex {
namespace {

// A redraw that keeps failing (a broken random source) falls back on the
// first value that fits, so a game always gets set up.
constexpr int kEssais = 10000;

// k is clamped to 0..nombreValeurs-1, so even a value of u outside [0, 1) stays in range. bas 5,
// count 5, u 0.43: k 2, result 7.
int tirage(cadre::Hasard &hasard, int bas, int nombreValeurs)
{
    const double u = hasard.tire();
    int k = int(nombreValeurs * u);
    if (k < 0)
        k = 0;
    if (k >= nombreValeurs)
        k = nombreValeurs - 1;
    return bas + k;
}

int tireParmi(cadre::Hasard &hasard, int bas, int nombreValeurs, const std::function<bool(int)> &convient)
{
    // Up to kEssais random draws, then an ordered scan; if no value suits, bas is returned as is.
    for (int i = 0; i < kEssais; ++i) {
        const int k = tirage(hasard, bas, nombreValeurs);
        if (convient(k))
            return k;
    }
    for (int k = bas; k < bas + nombreValeurs; ++k)
        if (convient(k))
            return k;
    return bas;
}

QString texteSlot(int slot, int valeur)
{
    const QString v = QString::number(valeur);
    // Slots 1..4 add, 5 multiplies, 6..9 subtract, 10 divides; the text is the sign followed by
    // the value.
    if (slot <= 4)
        return QStringLiteral("+ ") + v;
    if (slot == 5)
        return QStringLiteral("x ") + v;
    if (slot <= 9)
        return QStringLiteral("- ") + v;
    return QStringLiteral(": ") + v;
}

std::optional<int> dansLesBornes(long long v)
{
    // Only -32768..32767 is kept; a result outside gives nullopt and is not offered.
    if (v > kNombreMax || v < -kNombreMax - 1)
        return std::nullopt;
    return int(v);
}
} // namespace

Niveau niveau(int n)
{
    // L, H, large set, penalty, time allowed, help
    switch (n) {
    // Fields in Niveau order; levels 6..10 repeat 1..5 with help on.
    case 1: return {1, 50, false, 2, 600, false};
    case 2: return {1, 100, false, 3, 500, false};
    case 3: return {50, 150, false, 4, 600, false};
    case 4: return {1, 200, true, 5, 700, false};
    case 5: return {1, 500, true, 8, 900, false};
    case 6: return {1, 50, false, 2, 600, true};
    case 7: return {1, 100, false, 3, 500, true};
    case 8: return {50, 150, false, 4, 600, true};
    case 9: return {1, 200, true, 5, 700, true};
    case 10: return {1, 500, true, 8, 900, true};
    // Level 0 and any unknown level: keys 1..49, no penalty, no time.
    default: return {1, 50, false, 0, 0, false};
    }
}

Emplacement emplacement(int d)
{
    // Four drawers per row, numbered row by row. d 7 gives column 3, row 2; d 8 gives remainder 0,
    // so column 4 and row 2.
    int c = d % 4;
    int r = d / 4 + 1;
    if (c == 0) {
        c = 4;
        r -= 1;
    }
    return {c, r};
}

QPoint placeCle(int d)
{
    const Emplacement e = emplacement(d);
    // Key columns are 970 twips apart, not the 960 of the cells.
    return {600 + 970 * (e.colonne - 1), 1100 + 750 * (e.ligne - 1)};
}

QString imageContenu(int code)
{
    // Codes 1..10 are the clues and share one picture.
    if (code >= 1 && code <= 10)
        return QStringLiteral("attentio.bmp");
    switch (code) {
    case Vide: return QStringLiteral("tiroivid.bmp");
    case Ccp: return QStringLiteral("ccp.bmp");
    case Dollars: return QStringLiteral("dollars.bmp");
    case Or: return QStringLiteral("or.bmp");
    case Diamant: return QStringLiteral("diamant.bmp");
    case Bombe: return QStringLiteral("bombe.bmp");
    default: return {};
    }
}

Partie::Partie(int n, cadre::Hasard &hasard) : niveauChoisi(n), regles(niveau(n)), m_hasard(&hasard) {}

int Partie::tireEntre(int bas, int nombreValeurs) { return tirage(*m_hasard, bas, nombreValeurs); }

int Partie::tireSi(int bas, int nombreValeurs, const std::function<bool(int)> &convient)
{
    return tireParmi(*m_hasard, bas, nombreValeurs, convient);
}

int Partie::tireCle()
{
    // Keys come from bas..haut-1 (level 3: 50..149); utilises keeps them distinct. Its 501 entries
    // cover haut up to 500.
    return tireSi(regles.bas, regles.haut - regles.bas, [this](int k) { return !utilises[k]; });
}

int Partie::tireTiroir(int exclu1, int exclu2)
{
    // A drawer other than both excluded ones.
    return tireSi(1, kTiroirs, [=](int d) { return d != exclu1 && d != exclu2; });
}

void Partie::TirNbresCles()
{
    // Cleared first, so keys of an earlier draw do not block this one.
    utilises.fill(false);
    for (int d = 1; d <= kTiroirs; ++d) {
        cles[d] = tireCle();
        utilises[cles[d]] = true;
    }
    for (int d = 1; d <= kTiroirs; ++d)
        contenu[d] = Ccp + tireEntre(0, 4);
    tiroirBombe = tireEntre(1, kTiroirs);
    contenu[tiroirBombe] = Bombe;
    const Emplacement e = emplacement(tiroirBombe);
    colonneBombe = e.colonne;
    ligneBombe = e.ligne;
    // Column clue outside the bomb's drawer, row clue in a third drawer; the row is stored plus 4,
    // so row 2 becomes code 6.
    const int indiceColonne = tireTiroir(tiroirBombe, tiroirBombe);
    contenu[indiceColonne] = colonneBombe;
    const int indiceLigne = tireTiroir(tiroirBombe, indiceColonne);
    contenu[indiceLigne] = ligneBombe + 4;
    if (niveauChoisi == 0) {
        nombre = 38;
    } else {
        // The start number is drawn like a key and marked used, so it differs from every key.
        nombre = tireCle();
        utilises[nombre] = true;
    }
}

void Partie::TirageOp()
{
    auto &o = operandes;
    for (auto &op : o)
        op = Operande{};
    // Small set: +50, -20, an odd addend 5..9, a different subtrahend 5..9, an addend 2..4 and a
    // different subtrahend 2..4, x 3 and : 2; slots 4 and 9 stay 0.
    if (!regles.grandJeu) {
        o[1].valeur = 50;
        o[6].valeur = 20;
        o[2].valeur = tireSi(5, 5, [](int k) { return k % 2 == 1; });
        o[7].valeur = tireSi(5, 5, [&](int k) { return k != o[2].valeur; });
        o[3].valeur = tireEntre(2, 3);
        o[8].valeur = tireSi(2, 3, [&](int k) { return k != o[3].valeur; });
        o[4].valeur = 0;
        o[9].valeur = 0;
        o[5].valeur = 3;
        o[10].valeur = 2;
    } else {
        // Large set: +100, -50, a pair of distinct tens 10..40, two distinct values 5..9, two
        // distinct 2..4, multiplier 2..5 and a different divisor.
        o[1].valeur = 100;
        o[6].valeur = 50;
        o[2].valeur = 10 * tireEntre(1, 4);
        o[7].valeur = 10 * tireSi(1, 4, [&](int k) { return 10 * k != o[2].valeur; });
        o[3].valeur = tireEntre(5, 5);
        o[8].valeur = tireSi(5, 5, [&](int k) { return k != o[3].valeur; });
        o[4].valeur = tireEntre(2, 3);
        o[9].valeur = tireSi(2, 3, [&](int k) { return k != o[4].valeur; });
        o[5].valeur = tireEntre(2, 4);
        o[10].valeur = tireSi(2, 4, [&](int k) { return k != o[5].valeur; });
    }
    // Text is built for all ten slots, including 0-valued ones that AfficheOp skips.
    for (int s = 1; s <= kSlots; ++s)
        o[s].texte = texteSlot(s, o[s].valeur);
}

void Partie::NPossibles()
{
    // long long so that the sums and products cannot overflow before the range check.
    const long long n = nombre;
    const auto &o = operandes;
    for (int s : {1, 2, 3})
        possibles[s] = dansLesBornes(n + o[s].valeur);
    possibles[5] = dansLesBornes(n * o[5].valeur);
    for (int s : {6, 7, 8})
        possibles[s] = dansLesBornes(n - o[s].valeur);
    if (regles.grandJeu) {
        possibles[4] = dansLesBornes(n + o[4].valeur);
        possibles[9] = dansLesBornes(n - o[9].valeur);
    } else {
        possibles[4].reset();
        possibles[9].reset();
    }
    // Division only when exact: 38 : 2 gives 19, 37 : 2 gives nothing.
    if (o[10].valeur != 0 && n % o[10].valeur == 0) {
        possibles[10] = int(n / o[10].valeur);
        ligneDivision = true;
    } else {
        possibles[10].reset();
    }
}

void Partie::jeu(double maintenant)
{
    debut = maintenant;
    tempsRestant = regles.tempsAlloue;
    bombeArmee = false;
    ouverts = 0;
}

Issue Partie::juge(const QString &reponse)
{
    Issue issue;
    // Right when the answer equals any offered result.
    const long long valeur = valeurReponse(reponse);
    for (int s = 1; s <= kSlots; ++s)
        if (possibles[s] && *possibles[s] == valeur)
            issue.juste = true;

    if (issue.juste) {
        int d = 0;
        // Keys are distinct, so at most one drawer matches.
        for (int i = 1; i <= kTiroirs; ++i)
            if (cles[i] == valeur)
                d = i;
        if (d != 0) {
            if (contenu[d] != Ouvert) {
                issue.image = imageContenu(contenu[d]);
                issue.message = ouvreTiroir(d);
                issue.tiroirOuvert = d;
                ++ouverts;
                // Win when every drawer but the bomb's is open: 23 openings, the armed bomb's
                // drawer not counted.
                if (ouverts - (bombeArmee ? 1 : 0) == kTiroirs - 1)
                    issue.gagne = true;
            }
            // Set even when already open; an open drawer's key only moves the current number.
            contenu[d] = Ouvert;
        } else {
            issue.message = messages(1);
        }
        // A right answer becomes the current number even when it opens nothing.
        nombre = int(valeur);
        NPossibles();
        return issue;
    }

    // Once the bomb is armed, a wrong answer explodes it instead of charging points.
    if (bombeArmee) {
        issue.explosion = true;
        return issue;
    }
    issue.message = messages(2, regles.penalite);
    penalise(issue, regles.penalite);
    return issue;
}

void Partie::penalise(Issue &issue, int pointsEnPlus)
{
    // Points build up; Penalites takes off 12 once they reach 12.
    points += pointsEnPlus;
    issue.penalite = true;
    issue.tiroirReferme = Penalites();
    if (issue.tiroirReferme)
        issue.message = messages(4);
}

QString Partie::ouvreTiroir(int d)
{
    const int code = contenu[d];
    // Codes 1..4 give the column, 5..10 the row after subtracting 4.
    if (code >= 1 && code <= 4)
        return QStringLiteral("\nLa bombe est dans la colonne ") + cadre::texteSigne(code)
               + QStringLiteral(" en partant de la gauche.");
    if (code >= 5 && code <= 10)
        return QStringLiteral("\nLa bombe est dans la ligne ") + cadre::texteSigne(code - 4)
               + QStringLiteral(" en partant du haut.");
    if (code == Bombe) {
        const Emplacement e = emplacement(d);
        // Centre at 43 and 100 twips from the drawer's cell origin.
        centreBombe = QPoint(550 + 960 * (e.colonne - 1), 875 + 750 * (e.ligne - 1));
        bombeArmee = true;
        return messages(5);
    }
    return {};
}

int Partie::fermeTiroir()
{
    // The highest-numbered open drawer wins; it becomes Vide and can be opened again by its key.
    int d = 0;
    for (int i = 1; i <= kTiroirs; ++i)
        if (contenu[i] == Ouvert)
            d = i;
    if (ouverts > 0)
        --ouverts;
    if (d != 0)
        contenu[d] = Vide;
    return d;
}

int Partie::Penalites()
{
    // One call removes 12 points and recloses at most one drawer: 10 points plus 8 leaves 6.
    if (points < 12)
        return 0;
    points -= 12;
    // With no drawer open, the 12 points still go but nothing closes.
    return ouverts > 0 ? fermeTiroir() : 0;
}

Issue Partie::aide()
{
    Issue issue;
    issue.message = QStringLiteral("Demande d'aide : 1 point de pénalité.");
    penalise(issue, 1);
    return issue;
}

QString Partie::temps(double maintenant)
{
    // A game may go past midnight.
    const double ecoule = cadre::secondesEcoulees(debut, maintenant);
    // Elapsed seconds are truncated; a negative remainder is kept for dansLeTemps.
    tempsRestant = regles.tempsAlloue - int(ecoule);
    if (tempsRestant < 0)
        return QStringLiteral("\nLe temps est écoulé. Mais tu peux finir le jeu.");
    // Plural only above 1, so 1 and 0 stay singular.
    return QStringLiteral("\nTemps restant : ") + cadre::texteSigne(tempsRestant) + QStringLiteral(" seconde")
           + (tempsRestant > 1 ? QStringLiteral("s") : QString()) + QStringLiteral("\nNiveau choisi : ")
           + cadre::texteSigne(niveauChoisi);
}

QString messages(int nomess, int penaliteParErreur)
{
    switch (nomess) {
    case 1: return QStringLiteral("\nCalcul juste, mais ce n'est pas un nombre-clé.");
    case 2:
        return QStringLiteral("\nCalcul faux : Pénalités : ") + cadre::texteSigne(penaliteParErreur)
               + QStringLiteral(" points.");
    case 4: return QStringLiteral("\nLe maximum des pénalités est atteint. Un tiroir s'est refermé.");
    case 5: return QStringLiteral("\nLa bombe est amorcée. Elle explosera à la prochaine erreur de calcul.");
    default: return {};
    }
}

QString texteNombre(int n)
{
    // Padded to three characters for 0..99; negative numbers and numbers above 999 give an empty
    // text.
    if (n >= 0 && n <= 9)
        return cadre::texteSigne(n) + QStringLiteral("  ");
    if (n >= 10 && n <= 99)
        return cadre::texteSigne(n) + QStringLiteral(" ");
    if (n >= 100 && n <= 999)
        return QString::number(n);
    return {};
}

long long valeurReponse(const QString &reponse)
{
    constexpr long long plafond = 1000000000LL;
    long long v = 0;
    for (const QChar c : reponse) {
        // Non-digits are skipped: "1a2" gives 12, "-5" gives 5, empty gives 0.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        v = v * 10 + (c.unicode() - '0');
        // Capped at 10^9 so a long answer cannot overflow and never equals an offered result.
        if (v > plafond)
            v = plafond;
    }
    return v;
}
}
