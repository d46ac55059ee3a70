/*
 * Reads one dictation text out of the flat value list of a level file and checks it against the
 * limits. litTexteValeurs finds the value equal to the key. A Curseur then walks the values after
 * it through five readers in fixed file order: lines, terms, text-defined sets, capitalised terms
 * and rewrite words. A reader that stops leaves LectureTexte holding its state, its message and
 * the part already read. A text read to the end still goes through defautsTexte. Ensembles holds
 * the run's sets 1 to 70, and appliqueTexte overwrites them from 61 onward with a text's own sets.
 */
#include "textes.h"

#include "lecteurs.h"
#include "fichierlignes.h"
#include "texte.h"

#include <cmath>

namespace graphelo {
namespace {

// Prefix naming the text that starts every message built here.
QString nomTexte(const QString &cle) { return QStringLiteral("Texte « %1 » : ").arg(cle); }

// Walks the values of a level file from a position. Every read that finds
// no value left marks the text as cut short; a number that does not read
// as one marks it invalid.
class Curseur {
public:
    // Keeps a reference to the value list, which must outlive the cursor; pos is the index of the
    // next value to read.
    Curseur(const QStringList &valeurs, int pos) : m_valeurs(valeurs), m_pos(pos) {}

    bool fin() const { return m_pos >= m_valeurs.size(); }

    // Reading past the end sets the cut-short flag, which stays set; the caller learns of it
    // through tronque.
    bool texte(QString &v)
    {
        if (fin()) {
            m_tronque = true;
            return false;
        }
        v = m_valeurs.at(m_pos++);
        return true;
    }

    // A text converted from the DOS code page.
    bool texteConverti(QString &v)
    {
        if (!texte(v))
            return false;
        cadre::ascii_ansi(v);
        return true;
    }

    // The value is trimmed and must lie within plus or minus one million, so the cast to int is
    // exact. Anything else records the quoted value and quoi as the reason. Past the end of the
    // list it reports a cut-short text instead.
    bool entier(int &n, const QString &quoi)
    {
        QString v;
        if (!texte(v))
            return false;
        bool ok = false;
        const long long lu = v.trimmed().toLongLong(&ok);
        if (!ok || lu < -1000000 || lu > 1000000) {
            m_invalide = QStringLiteral("« %1 » se trouve là où un nombre est attendu (%2).")
                             .arg(cadre::citation(v, cadre::CodeTexte::Dos), quoi);
            return false;
        }
        n = int(lu);
        return true;
    }

    bool tronque() const { return m_tronque; }
    const QString &invalide() const { return m_invalide; }

private:
    const QStringList &m_valeurs;
    int m_pos;
    bool m_tronque = false;
    QString m_invalide;
};

// The reading result when the cursor stopped: cut short or invalid.
void arret(LectureTexte &l, const Curseur &c)
{
    // A bad number is reported as out of limits; otherwise the cursor stopped because it ran out
    // of values.
    if (!c.invalide().isEmpty()) {
        l.etat = EtatLecture::HorsLimites;
        l.message = nomTexte(l.texte.cle) + c.invalide();
    } else {
        l.etat = EtatLecture::Tronque;
        l.message = nomTexte(l.texte.cle) + QStringLiteral("le fichier s'arrête avant la fin du texte.");
    }
}

// A count read before the items it announces; beyond its limit the
// reading stops at once (the items would not make sense).
bool compte(Curseur &c, LectureTexte &l, int &n, int max, const QString &quoi)
{
    if (!c.entier(n, quoi)) {
        arret(l, c);
        return false;
    }
    // A count outside 0..max stops the reading at once: 41 terms when at most 40 are allowed, for
    // example, and none of the items after it are read.
    if (n < 0 || n > max) {
        l.etat = EtatLecture::HorsLimites;
        l.message = nomTexte(l.texte.cle) + QStringLiteral("%1 %2, alors qu'il en faut de 0 à %3.").arg(n).arg(quoi).arg(max);
        return false;
    }
    return true;
}

bool estCle(QString valeur, const QString &cle)
{
    // The key is compared with both sides converted, so that a key written
    // in either code page is found.
    cadre::ascii_ansi(valeur);
    return valeur == cle;
}
} // namespace

// An interligne below 1 counts as 1. The row is rounded to the nearest line, halves upward: with S
// = 2, row 3 gives floor(1 + 1.5) = 2 and row 4 gives floor(1.5 + 1.5) = 3.
int Texte::ligneDeRangee(int rangee) const
{
    const int s = interligne > 0 ? interligne : 1;
    return int(std::floor(double(rangee - 1) / s + 1.0 + 0.5));
}

LectureTexte litTexte(const QString &fichier, const QString &cle)
{
    // The whole file is read into values first, and the text is then searched among them.
    const cadre::Lecture lu = cadre::litValeurs(fichier);
    if (!lu.ok()) {
        LectureTexte l;
        l.texte.cle = cle;
        l.erreur = lu.erreur;
        // A missing file and a missing path both count as an absent file; any other error keeps
        // its number in erreur and in the message.
        if (lu.erreur == cadre::erreur::FichierIntrouvable || lu.erreur == cadre::erreur::CheminIntrouvable) {
            l.etat = EtatLecture::FichierAbsent;
            l.message = QStringLiteral("Le fichier « %1 » est introuvable.").arg(fichier);
        } else {
            l.etat = EtatLecture::Illisible;
            l.message = QStringLiteral("Le fichier « %1 » n'a pas pu être lu (erreur %2).").arg(fichier).arg(lu.erreur);
        }
        return l;
    }
    return litTexteValeurs(lu.valeurs, cle);
}

namespace {

// Position of the value after the text's key, or -1. An empty key would
// match an empty aid of some text.
int debutDuTexte(const QStringList &valeurs, const QString &cle)
{
    // Returns the first match, so a key repeated in the file finds the earliest text.
    for (int i = 0; i < valeurs.size() && !cle.isEmpty(); ++i)
        if (estCle(valeurs.at(i), cle))
            return i + 1;
    return -1;
}

// Each part of a text below reads its values from the cursor into l.texte
// and returns false, with l telling why, when the reading stops there.

// The number of lines (with the heading lines in its hundreds), the line
// spacing, then the lines, padded to the full width.
bool litLignesDuTexte(Curseur &c, LectureTexte &l)
{
    Texte &t = l.texte;
    int lignes = 0;
    int interligne = 0;
    if (!c.entier(lignes, QStringLiteral("nombre de lignes")) || !c.entier(interligne, QStringLiteral("interligne"))) {
        arret(l, c);
        return false;
    }
    // A count above 20 carries the heading rows in its hundreds: 306 gives a heading of 3 rows and
    // 6 lines.
    if (lignes > 20) {
        t.entete = lignes / 100;
        lignes %= 100;
    }
    t.lignes = lignes;
    t.interligne = interligne;
    // Checked before the lines are read, since lignes decides how many values follow.
    if (lignes < 1 || interligne < 1 || lignes * interligne > kMaxRangees) {
        l.etat = EtatLecture::HorsLimites;
        l.message = nomTexte(t.cle)
            + QStringLiteral("%1 lignes à l'interligne %2 : le texte doit tenir sur %3 rangées.")
                  .arg(lignes)
                  .arg(interligne)
                  .arg(kMaxRangees);
        return false;
    }
    for (int k = 0; k < lignes; ++k) {
        QString ligne;
        if (!c.texteConverti(ligne)) {
            arret(l, c);
            return false;
        }
        // Shorter lines are padded to 80 characters; longer ones are kept as they are and reported
        // by defautsTexte.
        if (ligne.size() < kLargeurLigne)
            ligne += QString(kLargeurLigne - ligne.size(), QLatin1Char(' '));
        t.lignesTexte.append(ligne);
    }
    return true;
}

bool litTermes(Curseur &c, LectureTexte &l)
{
    int nTermes = 0;
    if (!compte(c, l, nTermes, kMaxTermes, QStringLiteral("termes")))
        return false;
    // Each term takes seven values in this order: set, right choice, column, row, width, first aid
    // and second aid.
    for (int k = 0; k < nTermes; ++k) {
        Terme m;
        if (!c.entier(m.ensemble, QStringLiteral("ensemble du terme"))
            || !c.entier(m.bonChoix, QStringLiteral("bon choix du terme"))
            || !c.entier(m.colonne, QStringLiteral("colonne du terme"))
            || !c.entier(m.rangee, QStringLiteral("rangée du terme"))
            || !c.entier(m.largeur, QStringLiteral("largeur du terme")) || !c.texteConverti(m.aide1)
            || !c.texteConverti(m.aide2)) {
            arret(l, c);
            return false;
        }
        l.texte.termes.append(m);
    }
    return true;
}

bool litEnsemblesDefinis(Curseur &c, LectureTexte &l)
{
    int nEnsembles = 0;
    if (!compte(c, l, nEnsembles, kMaxEnsemblesTexte, QStringLiteral("ensembles de choix définis par le texte")))
        return false;
    for (int k = 0; k < nEnsembles; ++k) {
        int n = 0;
        // The k-th set of the text is numbered 61 + k in messages, the number it gets once applied
        // to Ensembles.
        if (!compte(c, l, n, kMaxChoix, QStringLiteral("choix dans l'ensemble %1").arg(kEnsemblesCommuns + k + 1)))
            return false;
        QStringList choix;
        for (int j = 0; j < n; ++j) {
            QString v;
            if (!c.texteConverti(v)) {
                arret(l, c);
                return false;
            }
            choix.append(v);
        }
        l.texte.ensemblesDefinis.append(choix);
    }
    return true;
}

bool litMajuscules(Curseur &c, LectureTexte &l)
{
    Texte &t = l.texte;
    int nMajuscules = 0;
    if (!compte(c, l, nMajuscules, kMaxMajuscules, QStringLiteral("termes à majuscule")))
        return false;
    for (int k = 0; k < nMajuscules; ++k) {
        int p = 0;
        if (!c.entier(p, QStringLiteral("numéro de terme à majuscule"))) {
            arret(l, c);
            return false;
        }
        // The number is kept even when no term has it, so that defautsTexte can report it; only a
        // valid one sets the term's flag.
        t.majuscules.append(p);
        if (p >= 1 && p <= t.termes.size())
            t.termes[p - 1].majuscule = true;
    }
    return true;
}

bool litMotsARecrire(Curseur &c, LectureTexte &l)
{
    int nMots = 0;
    if (!compte(c, l, nMots, kMaxMotsUsage, QStringLiteral("mots à réécrire")))
        return false;
    for (int k = 0; k < nMots; ++k) {
        MotUsage w;
        int drapeau = 0;
        // Four values per word: the word, its column, its row and a flag where only 1 means a
        // capital.
        if (!c.texteConverti(w.mot) || !c.entier(w.colonne, QStringLiteral("colonne du mot"))
            || !c.entier(w.rangee, QStringLiteral("rangée du mot"))
            || !c.entier(drapeau, QStringLiteral("majuscule du mot"))) {
            arret(l, c);
            return false;
        }
        w.majuscule = drapeau == 1;
        l.texte.mots.append(w);
    }
    return true;
}
} // namespace

LectureTexte litTexteValeurs(const QStringList &valeurs, const QString &cle)
{
    LectureTexte l;
    l.texte.cle = cle;
    const int debut = debutDuTexte(valeurs, cle);
    if (debut < 0) {
        l.etat = EtatLecture::CleIntrouvable;
        l.message = QStringLiteral("Le texte « %1 » ne se trouve pas dans le fichier.").arg(cle);
        return l;
    }
    Curseur c(valeurs, debut);
    // The parts must be read in this order, which is the file's order. The first that fails ends
    // the reading, and what was read so far stays in l.texte.
    if (!litLignesDuTexte(c, l) || !litTermes(c, l) || !litEnsemblesDefinis(c, l) || !litMajuscules(c, l)
        || !litMotsARecrire(c, l))
        return l;
    // Called without the run's sets, so right-choice numbers are checked only against 1 to 11
    // here. Every defect found is joined into one message, one per line.
    const QStringList defauts = defautsTexte(l.texte);
    if (!defauts.isEmpty()) {
        l.etat = EtatLecture::HorsLimites;
        l.message = defauts.join(QLatin1Char('\n'));
    }
    return l;
}

int ecritNumerosCrochets(Texte &t)
{
    // m counts every bracketed term, even one whose number is not written, so the numbering
    // matches listeCrochets.
    int m = 0;
    for (const Terme &terme : t.termes) {
        if (terme.estTerminaison())
            continue;
        ++m;
        // A text without rewrite words keeps its lines untouched, but the count is still returned.
        if (t.mots.isEmpty())
            continue;
        const int c = t.ligneDeRangee(terme.rangee);
        if (c < 1 || c > t.lignesTexte.size())
            continue;
        QString &ligne = t.lignesTexte[c - 1];
        const QString numero = QStringLiteral("[%1]").arg(m);
        // Characters are overwritten in place from the term's column; any that fall outside the
        // line are dropped, so the line never changes length.
        for (int k = 0; k < numero.size(); ++k) {
            const int pos = terme.colonne - 1 + k;
            if (pos >= 0 && pos < ligne.size())
                ligne[pos] = numero.at(k);
        }
    }
    return m;
}

QStringList listeCrochets(const Texte &t, const Ensembles &ensembles)
{
    QStringList lignes;
    int m = 0;
    for (const Terme &terme : t.termes) {
        if (terme.estTerminaison())
            continue;
        ++m;
        // Terms are numbered as in ecritNumerosCrochets, with ending terms skipped, so line k
        // matches bracket [k].
        lignes.append(QStringLiteral("       [ ") + cadre::texteSigne(m) + QStringLiteral(" ]      ")
                      + ensembles.choix(terme.ensemble).join(QStringLiteral("  -  ")) + QStringLiteral("  "));
    }
    return lignes;
}

QStringList defautsTexte(const Texte &t, const Ensembles *ensembles)
{
    QStringList d;
    const QString nom = nomTexte(t.cle);
    // Every check runs and no defect stops the others, so one text can yield many sentences.
    const int rangees = t.lignes * t.interligne;
    if (t.lignes < 1 || t.interligne < 1 || rangees > kMaxRangees)
        d << nom + QStringLiteral("%1 lignes à l'interligne %2 : le texte doit tenir sur %3 rangées.")
                       .arg(t.lignes)
                       .arg(t.interligne)
                       .arg(kMaxRangees);
    // The heading must fit inside the rows the text spans, L times S.
    if (t.entete > rangees)
        d << nom + QStringLiteral("un en-tête de %1 rangées dépasse le texte.").arg(t.entete);
    for (int k = 0; k < t.lignesTexte.size(); ++k) {
        const QString ligne = t.lignesTexte.at(k);
        if (ligne.size() > kLargeurLigne)
            d << nom + QStringLiteral("la ligne %1 a %2 caractères : %3 au plus.").arg(k + 1).arg(ligne.size()).arg(kLargeurLigne);
    }
    if (t.termes.size() > kMaxTermes)
        d << nom + QStringLiteral("%1 termes : %2 au plus.").arg(t.termes.size()).arg(kMaxTermes);

    int crochets = 0;
    for (int k = 0; k < t.termes.size(); ++k) {
        const Terme &m = t.termes.at(k);
        const QString quel = nom + QStringLiteral("terme %1 : ").arg(k + 1);
        if (m.ensemble < 1 || m.ensemble > kMaxEnsembles)
            d << quel + QStringLiteral("l'ensemble %1 n'existe pas (1 à %2).").arg(m.ensemble).arg(kMaxEnsembles);
        if (m.bonChoix < 1 || m.bonChoix > kMaxChoix)
            d << quel + QStringLiteral("le bon choix %1 n'existe pas (1 à %2).").arg(m.bonChoix).arg(kMaxChoix);
        if (m.rangee < 1 || m.rangee > rangees)
            d << quel + QStringLiteral("la rangée %1 est hors du texte (1 à %2).").arg(m.rangee).arg(rangees);
        if (m.largeur < 1)
            d << quel + QStringLiteral("la largeur %1 est trop petite.").arg(m.largeur);
        // A bracketed term needs room for its number: the 10th one, even with a width of 1, takes
        // the 4 characters of "[10]", so its column must be at most 77.
        int largeur = qMax(1, m.largeur);
        if (!m.estTerminaison() && m.ensemble <= kMaxEnsembles) {
            ++crochets;
            largeur = qMax(largeur, QStringLiteral("[%1]").arg(crochets).size());
        }
        if (m.colonne < 1 || m.colonne + largeur - 1 > kLargeurLigne)
            d << quel + QStringLiteral("la colonne %1 ne laisse pas la place de %2 caractères dans la ligne.")
                            .arg(m.colonne)
                            .arg(largeur);
        // These checks need the run's sets, and run only when those are given and the set number
        // is valid.
        if (ensembles && m.ensemble >= 1 && m.ensemble <= kMaxEnsembles) {
            const QStringList choix = ensembles->choix(m.ensemble);
            if (choix.isEmpty())
                d << quel + QStringLiteral("l'ensemble %1 est vide.").arg(m.ensemble);
            else if (m.bonChoix > choix.size())
                d << quel + QStringLiteral("l'ensemble %1 n'a que %2 choix, pas %3.").arg(m.ensemble).arg(choix.size()).arg(m.bonChoix);
        }
    }

    if (t.ensemblesDefinis.size() > kMaxEnsemblesTexte)
        d << nom + QStringLiteral("%1 ensembles définis : %2 au plus.").arg(t.ensemblesDefinis.size()).arg(kMaxEnsemblesTexte);
    // Each text-defined set must have between 1 and 11 choices.
    for (int k = 0; k < t.ensemblesDefinis.size(); ++k) {
        const int n = t.ensemblesDefinis.at(k).size();
        if (n < 1 || n > kMaxChoix)
            d << nom + QStringLiteral("l'ensemble %1 a %2 choix (1 à %3).").arg(kEnsemblesCommuns + k + 1).arg(n).arg(kMaxChoix);
    }

    if (t.majuscules.size() > kMaxMajuscules)
        d << nom + QStringLiteral("%1 termes à majuscule : %2 au plus.").arg(t.majuscules.size()).arg(kMaxMajuscules);
    for (int p : t.majuscules) {
        if (p < 1 || p > t.termes.size())
            d << nom + QStringLiteral("le terme à majuscule %1 n'existe pas.").arg(p);
    }

    if (t.mots.size() > kMaxMotsUsage)
        d << nom + QStringLiteral("%1 mots à réécrire : %2 au plus.").arg(t.mots.size()).arg(kMaxMotsUsage);
    for (int k = 0; k < t.mots.size(); ++k) {
        const MotUsage &w = t.mots.at(k);
        const QString quel = nom + QStringLiteral("mot à réécrire %1 : ").arg(k + 1);
        if (w.mot.isEmpty())
            d << quel + QStringLiteral("le mot est vide.");
        if (w.rangee < 1 || w.rangee > rangees)
            d << quel + QStringLiteral("la rangée %1 est hors du texte (1 à %2).").arg(w.rangee).arg(rangees);
        // The whole word must fit on the line: a 5-letter word at column 77 would end at 81, past
        // 80.
        if (w.colonne < 1 || w.colonne + w.mot.size() - 1 > kLargeurLigne)
            d << quel + QStringLiteral("« %1 » ne tient pas dans la ligne à la colonne %2.").arg(w.mot).arg(w.colonne);
    }
    return d;
}

// One slot more than the highest set number, so set n sits at index n.
Ensembles::Ensembles() : m_ensembles(kMaxEnsembles + 1) {}

QStringList Ensembles::choix(int n) const
{
    // Returns a copy; an out-of-range number gives an empty list, as does a set never defined.
    if (n < 1 || n > kMaxEnsembles)
        return {};
    return m_ensembles.at(n);
}

void Ensembles::definit(int n, const QStringList &choix)
{
    // Numbers out of range are ignored.
    if (n >= 1 && n <= kMaxEnsembles)
        m_ensembles[n] = choix;
}

void Ensembles::appliqueTexte(const Texte &t)
{
    // Only the sets this text defines are replaced; higher ones keep what an earlier text left.
    for (int k = 0; k < t.ensemblesDefinis.size() && k < kMaxEnsemblesTexte; ++k)
        definit(kEnsemblesCommuns + k + 1, t.ensemblesDefinis.at(k));
}
}
