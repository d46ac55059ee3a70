#include "verificationtheme.h"

#include "code1252.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace lexo::verification {
namespace {

// The index of each name must equal the int value of its relation, because paires looks up missing
// relations by that index.
const QStringList kRelations = {QStringLiteral("synonymes"), QStringLiteral("contraires"),
                                QStringLiteral("famille"), QStringLiteral("homophones")};
const QString kPresentation;
const QString kJeu2 = QStringLiteral("jeu2"), kJeu3 = QStringLiteral("jeu3"), kJeu4 = QStringLiteral("jeu4"),
              kJeu5 = QStringLiteral("jeu5"), kJeu6 = QStringLiteral("jeu6"), kJeu7 = QStringLiteral("jeu7"),
              kJeu8 = QStringLiteral("jeu8");

// Key for every duplicate and word comparison: spaces simplified by QString::simplified, then
// passed through majusculesSansAccents.
QString cle(const QString &s) { return majusculesSansAccents(s.simplified()); }

// True when debut starts with an upper-case character and fin ends with ".", "!", "?" or "…". Cut
// sentences pass their first and last groups; definitions pass the same string twice.
bool phraseBienFormee(const QString &debut, const QString &fin)
{
    static const QRegularExpression finale(QStringLiteral("[.!?…]$"));
    return !debut.isEmpty() && debut.at(0).isUpper() && finale.match(fin).hasMatch();
}

// Letters that a French keyboard writes, directly or with a dead key.
bool lettreAuClavier(QChar c)
{
    static const QString accentuees = QStringLiteral("àâäçéèêëîïôöùûü");
    // Lowered first, so upper-case forms of the listed letters pass too. A letter outside the
    // list, such as "œ", fails.
    const QChar m = c.toLower();
    return (m >= QLatin1Char('a') && m <= QLatin1Char('z')) || accentuees.contains(m);
}

// Step 3 writes every character that is not a letter for the pupil; each
// letter is typed.
bool sEcritAuClavier(const QString &forme)
{
    // Digits, spaces and punctuation always pass, since step 3 writes them itself; only letters
    // must be typeable.
    return std::all_of(forme.cbegin(), forme.cend(), [](QChar c) { return !c.isLetter() || lettreAuClavier(c); });
}

struct Collecte {
    QList<Faute> fautes;
    void ajoute(const QString &section, const QString &message) { fautes.append({0, section, message}); }
};

// Checks the gap sentences of one section. For avant "Le ", forme "chat" and apres " dort.",
// complete is "Le chat dort.", and duplicates are compared on its key.
void phrasesATrou(const QList<PhraseATrou> &phrases, const QString &section, Collecte &f)
{
    QSet<QString> vues;
    for (const PhraseATrou &p : phrases) {
        const QString complete = p.avant + p.forme + p.apres;
        // The added space keeps the end of avant and the start of apres from joining into a word
        // that is not in the sentence.
        if (contientMot(p.avant + QLatin1Char(' ') + p.apres, p.forme))
            f.ajoute(section, QStringLiteral("« %1 » se lit déjà hors du trou : %2").arg(p.forme, complete));
        if (vues.contains(cle(complete)))
            f.ajoute(section, QStringLiteral("phrase en double : %1").arg(complete));
        vues.insert(cle(complete));
    }
}

void presentation(const Theme &t, Collecte &f)
{
    if (t.mots.size() < kMotsMin)
        f.ajoute(kPresentation, QStringLiteral("%1 mots étudiés, il en faut au moins %2").arg(t.mots.size()).arg(kMotsMin));
    for (const MotEtudie &m : t.mots) {
        if (m.choix.size() < kChoixMin)
            f.ajoute(kPresentation, QStringLiteral("« %1 » : %2 choix, il en faut au moins %3")
                                        .arg(m.mot).arg(m.choix.size()).arg(kChoixMin));
        QSet<QString> choix;
        for (const QString &c : m.choix) {
            if (choix.contains(cle(c)))
                f.ajoute(kPresentation, QStringLiteral("« %1 » : choix en double : %2").arg(m.mot, c));
            choix.insert(cle(c));
            // Searched on the key, so the phrase matches whatever its case or spacing in the
            // choice.
            if (cle(c).contains(QStringLiteral("NE SAIS PAS")))
                f.ajoute(kPresentation, QStringLiteral("« %1 » : « Tu ne sais pas. » est ajouté par le programme").arg(m.mot));
        }
        if (!contientMot(m.question, m.mot))
            f.ajoute(kPresentation, QStringLiteral("« %1 » : la question ne nomme pas le mot").arg(m.mot));
        // The page shows the word of the sentence in violet, as a link to
        // its explanation, when it is written there as studied.
        if (!m.phrase.contains(m.mot, Qt::CaseInsensitive))
            f.ajoute(kPresentation,
                     QStringLiteral("« %1 » : la phrase de présentation ne contient pas le mot tel quel").arg(m.mot));
    }
}

// jeu2 and jeu4: one sentence and one idea for every studied word.
void unParMot(const Theme &t, Collecte &f)
{
    for (const MotEtudie &m : t.mots) {
        // Exact comparison of p.mot with the studied word, not through cle.
        if (std::none_of(t.phrasesMots.cbegin(), t.phrasesMots.cend(), [&](const PhraseATrou &p) { return p.mot == m.mot; }))
            f.ajoute(kJeu2, QStringLiteral("« %1 » n'a pas de phrase à trou").arg(m.mot));
    }
    for (const MotEtudie &m : t.mots) {
        if (std::none_of(t.associations.cbegin(), t.associations.cend(), [&](const Association &a) { return a.mot == m.mot; }))
            f.ajoute(kJeu4, QStringLiteral("« %1 » n'a pas d'idée associée").arg(m.mot));
    }
}

void exercices2a5(const Theme &t, Collecte &f)
{
    phrasesATrou(t.phrasesMots, kJeu2, f);
    if (t.motsAEcrire.size() < kMotsAEcrireMin)
        f.ajoute(kJeu3, QStringLiteral("%1 mots à écrire, il en faut au moins %2").arg(t.motsAEcrire.size()).arg(kMotsAEcrireMin));
    phrasesATrou(t.motsAEcrire, kJeu3, f);
    for (const PhraseATrou &p : t.motsAEcrire) {
        if (!sEcritAuClavier(p.forme))
            f.ajoute(kJeu3, QStringLiteral("« %1 » ne s'écrit pas au clavier lettre par lettre").arg(p.forme));
    }
    QSet<QString> idees;
    for (const Association &a : t.associations) {
        if (idees.contains(cle(a.idee)))
            f.ajoute(kJeu4, QStringLiteral("idée en double : %1").arg(a.idee));
        idees.insert(cle(a.idee));
        if (contientMot(a.idee, a.mot))
            f.ajoute(kJeu4, QStringLiteral("l'idée « %1 » donne le mot").arg(a.idee));
    }
    if (t.phrasesDecoupees.size() < kPhrasesDecoupeesMin)
        f.ajoute(kJeu5, QStringLiteral("%1 phrases, il en faut au moins %2").arg(t.phrasesDecoupees.size()).arg(kPhrasesDecoupeesMin));
    for (const QStringList &g : t.phrasesDecoupees) {
        const QString phrase = g.join(QLatin1Char(' '));
        // The groups are compared exactly, so this catches a group repeated within one cut
        // sentence.
        if (QSet<QString>(g.cbegin(), g.cend()).size() != g.size())
            f.ajoute(kJeu5, QStringLiteral("groupe en double : %1").arg(phrase));
        if (!phraseBienFormee(g.first(), g.last()))
            f.ajoute(kJeu5, QStringLiteral("la phrase doit commencer par une majuscule et finir par un point : %1").arg(phrase));
    }
}

void paires(const Theme &t, Collecte &f)
{
    if (t.paires.size() < kPairesMin)
        f.ajoute(kJeu6, QStringLiteral("%1 paires, il en faut au moins %2").arg(t.paires.size()).arg(kPairesMin));
    QSet<int> relations;
    QSet<QString> vues;
    for (const Paire &p : t.paires) {
        relations.insert(int(p.relation));
        // Accents kept: "mûr / mur" are two words.
        const QString a = p.mot1.toLower(), b = p.mot2.toLower();
        if (a == b)
            f.ajoute(kJeu6, QStringLiteral("deux fois le même mot : %1").arg(p.mot1));
        // Alphabetical order makes the key independent of which word comes first: "salle"/"sale"
        // and "sale"/"salle" both give "sale/salle".
        const QString paire = a < b ? a + QLatin1Char('/') + b : b + QLatin1Char('/') + a;
        if (vues.contains(paire))
            f.ajoute(kJeu6, QStringLiteral("paire en double : %1 / %2").arg(p.mot1, p.mot2));
        vues.insert(paire);
    }
    // Each of the four relations needs at least one pair, or a fault names the missing one.
    for (int r = 0; r < kRelations.size(); ++r) {
        if (!relations.contains(r))
            f.ajoute(kJeu6, QStringLiteral("aucune paire « %1 »").arg(kRelations.at(r)));
    }
}

void ligneEtGrille(const Theme &t, Collecte &f)
{
    if (t.motsLigne.size() < kMotsLigneMin)
        f.ajoute(kJeu7, QStringLiteral("%1 mots pour la ligne, il en faut au moins %2").arg(t.motsLigne.size()).arg(kMotsLigneMin));
    QSet<QString> grille;
    for (const MotGrille &g : t.grille) {
        if (grille.contains(cle(g.mot)))
            f.ajoute(kJeu8, QStringLiteral("mot en double dans la grille : %1").arg(g.mot));
        grille.insert(cle(g.mot));
        if (contientMot(g.definition, g.mot))
            f.ajoute(kJeu8, QStringLiteral("la définition donne le mot « %1 »").arg(g.mot));
        // The definition is both the start and the end of the sentence checked.
        if (!phraseBienFormee(g.definition, g.definition))
            f.ajoute(kJeu8, QStringLiteral("la définition doit commencer par une majuscule et finir par un point : %1")
                                .arg(g.definition));
    }
}
} // namespace

bool contientMot(const QString &texte, const QString &mot)
{
    const QString t = cle(texte), m = cle(mot);
    if (m.isEmpty())
        return false;
    // The search restarts one character after each hit, so every occurrence is tried until one
    // stands as a whole word.
    for (qsizetype i = t.indexOf(m); i >= 0; i = t.indexOf(m, i + 1)) {
        const bool debut = i == 0 || !t.at(i - 1).isLetter();
        // A hit ends a word at the end of the text or before a non-letter. For "le chaton" and
        // "chat", the hit is followed by a letter, so it is refused.
        const bool fin = i + m.size() >= t.size() || !t.at(i + m.size()).isLetter();
        if (debut && fin)
            return true;
    }
    return false;
}

QStringList lignesSource(const QByteArray &utf8)
{
    QString texte = QString::fromUtf8(utf8);
    // CR LF becomes LF; a lone CR stays inside the line and is then reported by fautesCaracteres
    // as U+000d.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lignes = texte.split(QLatin1Char('\n'));
    // A final newline leaves an empty last item. Removing it keeps the list's numbering equal to
    // the file's lines, and only one empty line is removed.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QList<Faute> fautesCaracteres(const QStringList &lignes)
{
    QList<Faute> r;
    for (int i = 0; i < lignes.size(); ++i) {
        for (QChar c : lignes.at(i)) {
            // Control characters below 32, tab included, are refused even when code1252 maps them.
            // The break reports only the first bad character of a line.
            if (cadre::code1252(c) < 0 || c.unicode() < 32) {
                const QString vu = c.unicode() < 32 ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                    : QString(c);
                r.append({i + 1, sectionDeLigne(lignes, i + 1),
                          QStringLiteral("caractère « %1 » impossible dans le fichier installé").arg(vu)});
                break;
            }
        }
    }
    return r;
}

QList<Faute> fautesContenu(const Theme &t)
{
    Collecte f;
    presentation(t, f);
    unParMot(t, f);
    exercices2a5(t, f);
    paires(t, f);
    ligneEtGrille(t, f);
    return f.fautes;
}

QList<Faute> verifie(const QStringList &lignes, LectureTheme *lecture)
{
    // The reader runs even when characters fail, so lecture is filled in both cases.
    QList<Faute> r = fautesCaracteres(lignes);
    const LectureTheme l = analyseTheme(lignes);
    if (lecture)
        *lecture = l;
    if (!r.isEmpty())
        return r;
    // A reader error without a line number gets no section.
    if (!l.ok)
        return {{l.ligne, l.ligne > 0 ? sectionDeLigne(lignes, l.ligne) : QString(), l.erreur}};
    return fautesContenu(l.theme);
}

QString texteFaute(const QString &fichier, const Faute &f)
{
    // The section prefix is added only to faults without a line; a fault with a line shows its
    // position instead.
    const QString message = f.ligne == 0 && !f.section.isEmpty() ? f.section + QStringLiteral(" : ") + f.message
                                                                 : f.message;
    if (f.ligne > 0)
        return QStringLiteral("%1, ligne %2 : %3").arg(fichier).arg(f.ligne).arg(message);
    return QStringLiteral("%1 : %2").arg(fichier, message);
}

QString sectionDeLigne(const QStringList &lignes, int ligne)
{
    QString section;
    // A marker is a whole trimmed line "jeu2" to "jeu8".
    static const QRegularExpression marque(QStringLiteral("^jeu[2-8]$"));
    for (int i = 0; i < ligne && i < lignes.size(); ++i) {
        const QString t = lignes.at(i).trimmed();
        if (marque.match(t).hasMatch())
            section = t;
    }
    return section;
}
}
