/*
 * Pure string functions behind the editor's marks; none of them touch a widget. marqueTrou checks
 * the selection, the aid and the right choice. It then writes either "{set:ending|aid}" over the
 * selected letters (ending sets) or "[set:word|aid]" over the whole word (other sets).
 * marqueReecriture puts "*" before a word. versEditeur and versBloc convert between a source block
 * and the editor's text. ligneSource and ligneEditeur map line numbers between the two by the same
 * counting rule.
 */
#include "marquage.h"

namespace lanceur::atelier {
namespace {
const QString kRien = QStringLiteral("rien");

// Letters and hyphens count as word characters. Callers that want apostrophes too test for them
// separately.
bool lettre(QChar c) { return c.isLetter() || c == QLatin1Char('-'); }

// Characters that would end a mark early in an aid.
bool aideSure(const QString &aide)
{
    // Any one of these characters makes the aid unusable.
    for (QChar c : aide)
        if (QStringLiteral("|{}[]*\n").contains(c))
            return false;
    return true;
}
} // namespace

// With choices {"é", "er", "rien"}: "ER" gives "er", "" gives "rien", and "xyz" falls back to "é".
// An empty choice list gives an empty text through value(0).
QString choixPropose(const textes::Ensemble &e, const QString &lettres)
{
    for (const QString &c : e.choix)
        if (c.compare(lettres, Qt::CaseInsensitive) == 0)
            return c;
    if (lettres.isEmpty() && e.choix.contains(kRien))
        return kRien;
    return e.choix.value(0);
}

QString motAutour(const QString &ligne, int debut, int longueur)
{
    // Both ends are clamped to the line first. Each end then moves outward over letters, hyphens
    // and apostrophes, so selecting "arb" in "l'arbre-vert" gives "l'arbre-vert".
    int a = qBound(0, debut, int(ligne.size())), b = qBound(a, debut + longueur, int(ligne.size()));
    while (a > 0 && (lettre(ligne.at(a - 1)) || ligne.at(a - 1) == QLatin1Char('\'')))
        --a;
    while (b < ligne.size() && (lettre(ligne.at(b)) || ligne.at(b) == QLatin1Char('\'')))
        ++b;
    return ligne.mid(a, b - a);
}

Marque marqueTrou(const QString &ligne, int debut, int longueur, const textes::Ensemble &e, const QString &bonChoix,
                  const QString &aide)
{
    Marque m{ligne, {}};
    // Every failure returns the line unchanged, with a French message.
    if (debut < 0 || longueur < 0 || debut + longueur > ligne.size())
        return {ligne, QStringLiteral("Sélectionnez d'abord des lettres du texte.")};
    if (!aideSure(aide))
        return {ligne, QStringLiteral("L'aide ne peut pas contenir les signes | { } [ ] *.")};
    if (!e.choix.contains(bonChoix))
        return {ligne, QStringLiteral("« %1 » n'est pas un choix de cet ensemble.").arg(bonChoix)};
    // The aid is trimmed, and it gets its "|" separator only when something is left; an aid of
    // spaces adds nothing.
    const QString suiteAide = aide.trimmed().isEmpty() ? QString() : QLatin1Char('|') + aide.trimmed();
    if (e.numero <= textes::kDernierEnsembleTerminaison) {
        // The letters end a word that has letters before them.
        if (debut == 0 || !ligne.at(debut - 1).isLetter())
            return {ligne, QStringLiteral("Une terminaison se place à la fin d'un mot : sélectionnez ses dernières lettres.")};
        // A letter or hyphen after the selection means the word goes on, so the ending is
        // incomplete.
        if (debut + longueur < ligne.size() && lettre(ligne.at(debut + longueur)))
            return {ligne, QStringLiteral("Sélectionnez les lettres jusqu'à la fin du mot.")};
        // "rien" is written as an empty ending. Selecting "é" in "chanté" with right choice "é"
        // gives "chant{N:é}"; with "rien" it gives "chant{N:}", N being e.nom.
        const QString fin = bonChoix == kRien ? QString() : bonChoix;
        m.ligne.replace(debut, longueur, QStringLiteral("{%1:%2%3}").arg(e.nom, fin, suiteAide));
        return m;
    }
    // Homophone sets mark the whole word, so the selection is widened as in motAutour.
    int a = debut, b = debut + longueur;
    while (a > 0 && (lettre(ligne.at(a - 1)) || ligne.at(a - 1) == QLatin1Char('\'')))
        --a;
    while (b < ligne.size() && (lettre(ligne.at(b)) || ligne.at(b) == QLatin1Char('\'')))
        ++b;
    const QString mot = ligne.mid(a, b - a);
    if (mot.isEmpty())
        return {ligne, QStringLiteral("Sélectionnez le mot à choisir.")};
    // The word typed is the right choice: a word that is no choice of the
    // set was selected by mistake.
    if (mot.compare(bonChoix, Qt::CaseInsensitive) != 0)
        return {ligne, QStringLiteral("Le mot « %1 » n'est pas la bonne réponse choisie (« %2 »).").arg(mot, bonChoix)};
    m.ligne.replace(a, b - a, QStringLiteral("[%1:%2%3]").arg(e.nom, mot, suiteAide));
    return m;
}

Marque marqueReecriture(const QString &ligne, int position)
{
    // a moves back to the start of the word, so a cursor anywhere in the word, or just after its
    // last letter, finds it. A cursor on a space between two spaces is refused.
    int a = qBound(0, position, int(ligne.size()));
    while (a > 0 && lettre(ligne.at(a - 1)))
        --a;
    if (a >= ligne.size() || !ligne.at(a).isLetter())
        return {ligne, QStringLiteral("Placez le curseur dans le mot à réécrire.")};
    // A second "*" before the same word is refused.
    if (a > 0 && ligne.at(a - 1) == QLatin1Char('*'))
        return {ligne, QStringLiteral("Ce mot est déjà à réécrire.")};
    QString l = ligne;
    l.insert(a, QLatin1Char('*'));
    return {l, {}};
}

TexteEditeur versEditeur(const textes::BlocTexte &b)
{
    TexteEditeur t;
    t.titre = b.titre;
    // Index 0 is the title line. Lines starting with ">" become editor lines, with "> " or ">"
    // removed. Non-blank lines before the first such line go to entete. Any other line after it is
    // dropped.
    for (int i = 1; i < b.lignes.size(); ++i) {
        const QString &l = b.lignes.at(i);
        if (l.startsWith(QLatin1Char('>')))
            t.lignes.append(l.mid(l.startsWith(QLatin1String("> ")) ? 2 : 1));
        else if (t.lignes.isEmpty() && !l.trimmed().isEmpty())
            t.entete.append(l);
    }
    return t;
}

textes::BlocTexte versBloc(const TexteEditeur &t)
{
    // Editor lines are trimmed, so their leading spaces are lost, and blank lines are dropped. A
    // title "A" with lines ["x", "", " y"] gives "== A", the header lines, "> x" and "> y".
    textes::BlocTexte b{t.titre.trimmed(), {QStringLiteral("== ") + t.titre.trimmed()}};
    b.lignes += t.entete;
    for (const QString &l : t.lignes)
        if (!l.trimmed().isEmpty())
            b.lignes.append(QStringLiteral("> ") + l.trimmed());
    return b;
}

int ligneSource(const TexteEditeur &t, int ligneEditeur)
{
    // Title, header lines, then one source line per non-empty editor line.
    int n = 1 + int(t.entete.size());
    for (int i = 0; i < ligneEditeur && i < t.lignes.size(); ++i)
        n += !t.lignes.at(i).trimmed().isEmpty();
    return n + 1;
}

int ligneEditeur(const TexteEditeur &t, int source)
{
    // Blank editor lines are never returned. The title, the header lines and lines past the end
    // give -1.
    for (int i = 0; i < t.lignes.size(); ++i)
        if (!t.lignes.at(i).trimmed().isEmpty() && ligneSource(t, i) == source)
            return i;
    return -1;
}
}
