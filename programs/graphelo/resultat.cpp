/*
 * Reads and rewrites the pupil's result string one character at a time: valeur and ecrit turn a
 * 1-based position into a character through cadre::valeurDe and cadre::lettreDe, and every mark
 * and counter function goes through them. Done marks are bit sets on characters 1 to 45, and
 * counters sit at 45 + category. bilanTexte and bilanRevision update the string at the end of a
 * text or a revision, and aReviser and VerifieRevision read it against thresholds. The last
 * functions only build the results-page sentences and the score line from two counts.
 */
#include "resultat.h"

#include "texte.h"

#include <QSet>

namespace graphelo {
namespace {
const QChar CR(u'\r');

// Position is 1-based; reading outside the string gives 0, so a short string reads as nothing done
// and no errors.
int valeur(const QString &r, int position)
{
    return position >= 1 && position <= r.size() ? cadre::valeurDe(r.at(position - 1)) : 0;
}

// Same 1-based position; a write outside the string is dropped rather than growing it.
void ecrit(QString &r, int position, int v)
{
    if (position >= 1 && position <= r.size())
        r[position - 1] = cadre::lettreDe(v);
}

// Only values 0 to 15 are taken as a set of done bits; anything else reads as no mark at all.
int marques(const QString &r, int n)
{
    const int v = valeur(r, n);
    return v >= 0 && v <= 15 ? v : 0;
}
} // namespace

QString resultatInitial() { return QString(kLongueurResultat, QLatin1Char('A')); }

// A string already 115 characters or longer is returned as is, not cut.
QString resultatComplet(const QString &r)
{
    if (r.size() >= kLongueurResultat)
        return r;
    return r + QString(kLongueurResultat - r.size(), QLatin1Char('A'));
}

bool estFait(const QString &r, int n, int bit) { return bit != 0 && (marques(r, n) & bit); }

// Adds the bit to those already set: marks 1, then bit 4, give 5.
void marqueFait(QString &r, int n, int bit)
{
    if (n < 1 || n > 45 || bit == 0)
        return;
    ecrit(r, n, marques(r, n) | bit);
}

void effaceFait(QString &r, int n, int bit)
{
    if (n < 1 || n > 45 || bit == 0 || !estFait(r, n, bit))
        return;
    ecrit(r, n, marques(r, n) & ~bit);
}

int compteur(const QString &r, int c) { return valeur(r, kDebutCompteurs + c); }

// Example: counter 18 plus 3 errors gives 21, above 19, so 0 is written back; a sum below 0 also
// becomes 0.
void ajouteErreurs(QString &r, int c, int erreurs)
{
    if (c < 1 || c > 70)
        return;
    int v = compteur(r, c) + erreurs;
    if (v > kMaxCompteur || v < 0)
        v = 0;
    ecrit(r, kDebutCompteurs + c, v);
}

void bilanTexte(QString &r, int n, int bit, const QList<Terme> &termes, const QList<int> &erreursCategorie)
{
    marqueFait(r, n, bit);
    // A set met by several terms is counted once, so its errors are added only once per text.
    QSet<int> vus;
    for (const Terme &t : termes) {
        if (vus.contains(t.ensemble))
            continue;
        vus.insert(t.ensemble);
        const int e = t.ensemble >= 0 && t.ensemble < erreursCategorie.size() ? erreursCategorie.at(t.ensemble) : 0;
        ajouteErreurs(r, t.ensemble, e);
    }
}

bool bilanRevision(QString &r, int numero, const QList<int> &erreursCategorie, const QList<int> &revisionDeCategorie)
{
    if (numero == kRevisionSansBilan)
        return false;
    bool change = false;
    for (int c = 1; c <= revisionDeCategorie.size() && c <= 70; ++c) {
        // revisionDeCategorie is indexed from 0 (category c at c - 1), while erreursCategorie is
        // indexed by the set number itself.
        if (revisionDeCategorie.at(c - 1) != numero)
            continue;
        const int e = c < erreursCategorie.size() ? erreursCategorie.at(c) : 0;
        // The counter is replaced, not added to: 2 errors in the revision leave the category at 2,
        // whatever it held before.
        ecrit(r, kDebutCompteurs + c, e > kMaxCompteur || e < 0 ? 0 : e);
        change = true;
    }
    return change;
}

bool aReviser(const QString &r, const QList<int> &seuils, int c)
{
    return c >= 1 && c <= 70 && c <= seuils.size() && compteur(r, c) > seuils.at(c - 1);
}

int VerifieRevision(const QString &r, const QList<int> &seuils)
{
    // Categories are tried in order, so the lowest-numbered one over its threshold is returned.
    for (int c = 1; c <= 70 && c <= seuils.size(); ++c) {
        if (aReviser(r, seuils, c))
            return c;
    }
    return 0;
}

QString prefixeTitre(const QString &r, int n, int niveau)
{
    if (niveau < 0 || niveau > 3)
        return QString();
    // Level k uses done bit 1 << k, so level 2 reads bit 4.
    return estFait(r, n, 1 << niveau) ? kPrefixeFait : kPrefixeAFaire;
}

QString messageRevision(const QString &titre)
{
    return QStringLiteral("Les précédentes fois, tu as eu des difficultés avec ") + titre
        + QStringLiteral(". Tu vas faire maintenant un exercice de révision pour t'entraîner.");
}

// Thresholds: 0 or fewer, exactly 1, 2 to 5, 6 to 10, then more than 10 errors.
QString phraseErreurs(int e)
{
    const QString n = cadre::texteSigne(e);
    if (e <= 0)
        return QStringLiteral("Excellent, tu n'as fait aucune erreur.");
    if (e == 1)
        return QStringLiteral("Bravo, tu n'as fait qu'une erreur.");
    if (e <= 5)
        return QStringLiteral("C'est bien, tu n'as fait que") + n
            + QStringLiteral(" erreurs. Je suis sûr que tu peux faire encore mieux.");
    if (e <= 10)
        return QStringLiteral("Tu as fait") + n
            + QStringLiteral(" erreurs. Tu as encore des progrès à faire. Je te conseille de refaire cet exercice plus tard.");
    return n + QStringLiteral(" erreurs, c'est beaucoup. Refais cet exercice et essaie de faire mieux.");
}

QString phraseAides(int a)
{
    const QString n = cadre::texteSigne(a);
    if (a <= 0)
        return QStringLiteral("Tu n'as eu besoin d'aucune aide. Bravo!");
    if (a == 1)
        return QStringLiteral("Tu n'as eu besoin que d'une seule aide. C'est bien!");
    if (a <= 5)
        return QStringLiteral("Tu as eu besoin de") + n + QStringLiteral(" aides. C'est correct.");
    if (a <= 10)
        return QStringLiteral("Tu as eu besoin de") + n + QStringLiteral(" aides. C'est un peu beaucoup!.");
    return QStringLiteral("Tu as eu besoin de") + n
        + QStringLiteral(" aides. C'est trop. Essaie de refaire cet exercice avec moins d'aides.");
}

QString resume(int erreurs, int aides)
{
    // Starts with a CR and leaves an empty line between the two sentences.
    return CR + QStringLiteral("RESULTATS") + CR + phraseErreurs(erreurs) + CR + CR + phraseAides(aides);
}

QString texteScore(int erreurs, int aides)
{
    return QStringLiteral("ERREURS : ") + cadre::texteSigne(erreurs) + QStringLiteral("     AIDES : ")
        + cadre::texteSigne(aides);
}
}
