/*
 * Parses the text of a theme into a Theme. Lines are trimmed, blank and '#' lines are dropped, and
 * markers jeu2 to jeu8, which must come in that order, split the rest into the presentation (part
 * 1) and sections 2 to 8. Each section parser fills resultat.theme. The first failure calls echec,
 * which records the line and message, and every caller returns at once, so only one error is ever
 * reported. Later sections check their words against the presentation, which must therefore be
 * parsed first. The file also reads the title file, which holds a title and a base name for each
 * theme, and builds file names and the grid's letter form.
 */
#include "theme.h"

#include "lecteurs.h"
#include "fichierlignes.h"
#include "texte.h"

#include <QRegularExpression>

namespace lexo {
namespace {

using namespace limites;

// A line "key: value" split at its first colon.
struct Ligne {
    // 1-based number of the raw line, counting the skipped blank and comment lines, so errors
    // point at the source line.
    int numero = 0;
    QString cle;
    QString valeur;
    bool marque = false; // a section marker "jeuN"
    int section = 0;     // N of the marker
};

bool estLettre(QChar c) { return c.isLetter(); }

// Letters only (accented ones included).
bool queDesLettres(const QString &s)
{
    for (QChar c : s) {
        if (!estLettre(c))
            return false;
    }
    // An empty string is rejected, even though the loop finds no bad character in it.
    return !s.isEmpty();
}

class Analyse {
public:
    LectureTheme resultat;

    // Always returns false, so a parser can end with "return echec(...)".
    bool echec(int ligne, const QString &message)
    {
        resultat.ok = false;
        resultat.ligne = ligne;
        resultat.erreur = message;
        return false;
    }

    bool lance(const QStringList &brutes)
    {
        QList<Ligne> lignes;
        for (int i = 0; i < brutes.size(); ++i) {
            // Trimming comes first, so an indented "#" line or "  jeu3 " is still recognised.
            const QString t = brutes.at(i).trimmed();
            if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
                continue;
            Ligne l;
            l.numero = i + 1;
            // Only jeu2 to jeu8 alone on the line are markers. "jeu9" or "jeu1" has no colon and
            // fails as a line without a key.
            static const QRegularExpression marque(QStringLiteral("^jeu([2-8])$"));
            const auto m = marque.match(t);
            if (m.hasMatch()) {
                l.marque = true;
                l.section = m.captured(1).toInt();
            } else {
                // The split is at the first colon, so the value may hold more colons: "phrase: a :
                // b" gives the key "phrase" and the value "a : b". A position of 0 means an empty
                // key and is refused.
                const int deuxPoints = t.indexOf(QLatin1Char(':'));
                if (deuxPoints <= 0)
                    return echec(l.numero, QStringLiteral("ligne sans « clé: » ni marque de section"));
                l.cle = t.left(deuxPoints).trimmed();
                l.valeur = t.mid(deuxPoints + 1).trimmed();
                if (l.valeur.isEmpty())
                    return echec(l.numero, QStringLiteral("« %1: » sans texte").arg(l.cle));
            }
            lignes.append(l);
        }
        // Lines of each part: 1 the presentation, 2..8 the sections.
        QList<Ligne> parties[9];
        int section = 1;
        for (const Ligne &l : lignes) {
            if (l.marque) {
                // A section can be neither skipped nor repeated. Example: jeu2 followed by jeu4
                // fails with "jeu3 attendue".
                if (l.section != section + 1)
                    return echec(l.numero, QStringLiteral("la section « jeu%1 » est attendue ici").arg(section + 1));
                section = l.section;
                continue;
            }
            parties[section].append(l);
        }
        if (section != 8)
            return echec(0, QStringLiteral("la section « jeu%1 » manque").arg(section + 1));
        // The presentation comes first because motConnu in sections 2 to 4 looks up its words.
        if (!presentation(parties[1]))
            return false;
        if (!phrasesATrou(parties[2], 2, resultat.theme.phrasesMots))
            return false;
        if (!phrasesATrou(parties[3], 3, resultat.theme.motsAEcrire))
            return false;
        // The sections are checked in order; the first failure stops the rest.
        if (!associations(parties[4]) || !phrasesDecoupees(parties[5]) || !paires(parties[6])
            || !motsLigne(parties[7]) || !grille(parties[8]))
            return false;
        resultat.ok = true;
        return true;
    }

private:
    Theme &t() { return resultat.theme; }

    bool cleAttendue(const Ligne &l, const QString &cle, int section)
    {
        if (l.cle == cle)
            return true;
        return echec(l.numero, QStringLiteral("« %1: » inconnu dans la section « jeu%2 » (attendu : « %3: »)")
                                   .arg(l.cle)
                                   .arg(section)
                                   .arg(cle));
    }

    // Reversed sense: true means the section is empty and the error is already recorded. quoi
    // completes "aucun", so "e « phrase: »" reads "aucune « phrase: »".
    bool vide(const QList<Ligne> &lignes, int section, const QString &quoi)
    {
        if (!lignes.isEmpty())
            return false;
        echec(0, QStringLiteral("la section « jeu%1 » n'a aucun%2").arg(section).arg(quoi));
        return true;
    }

    bool motConnu(const Ligne &l, const QString &mot)
    {
        // An exact, case-sensitive match against the presented words.
        if (t().indexMot(mot) >= 0)
            return true;
        return echec(l.numero, QStringLiteral("« %1 » n'est pas un des mots étudiés du thème").arg(mot));
    }

    bool presentation(const QList<Ligne> &lignes)
    {
        MotEtudie *courant = nullptr;
        int ligneMot = 0;
        // Checks the word in progress when the next "mot:" starts or the part ends. Errors point
        // at the word's "mot:" line.
        auto finMot = [&]() -> bool {
            if (!courant)
                return true;
            const MotEtudie &m = *courant;
            if (m.explication.isEmpty())
                return echec(ligneMot, QStringLiteral("le mot « %1 » n'a pas d'« explication: »").arg(m.mot));
            if (m.phrase.isEmpty())
                return echec(ligneMot, QStringLiteral("le mot « %1 » n'a pas de « phrase: »").arg(m.mot));
            if (m.question.isEmpty())
                return echec(ligneMot, QStringLiteral("le mot « %1 » n'a pas de « question: »").arg(m.mot));
            // The count includes the "bon:" line, since it is appended to choix as well.
            if (m.choix.size() < kChoixMin || m.choix.size() > kChoixMax)
                return echec(ligneMot, QStringLiteral("le mot « %1 » doit avoir de %2 à %3 choix (« choix: » et « bon: »)")
                                           .arg(m.mot)
                                           .arg(kChoixMin)
                                           .arg(kChoixMax));
            if (m.bonChoix < 0)
                return echec(ligneMot, QStringLiteral("le mot « %1 » n'a pas de « bon: » choix").arg(m.mot));
            return true;
        };
        for (const Ligne &l : lignes) {
            if (l.cle == QLatin1String("titre")) {
                if (!t().titre.isEmpty())
                    return echec(l.numero, QStringLiteral("deuxième « titre: »"));
                t().titre = l.valeur;
                continue;
            }
            if (l.cle == QLatin1String("mot")) {
                if (!finMot())
                    return false;
                // Tested before the append, so at most kMotsMax words are kept.
                if (t().mots.size() == kMotsMax)
                    return echec(l.numero, QStringLiteral("plus de %1 mots étudiés").arg(kMotsMax));
                if (l.valeur.size() > kLongueurMotMax)
                    return echec(l.numero, QStringLiteral("mot de plus de %1 caractères").arg(kLongueurMotMax));
                if (t().indexMot(l.valeur) >= 0)
                    return echec(l.numero, QStringLiteral("le mot « %1 » est déjà présenté").arg(l.valeur));
                t().mots.append(MotEtudie());
                // courant is taken again after each append, since a growing QList may move its
                // earlier elements.
                courant = &t().mots.last();
                courant->mot = l.valeur;
                ligneMot = l.numero;
                continue;
            }
            if (!courant)
                return echec(l.numero, QStringLiteral("« %1: » avant le premier « mot: »").arg(l.cle));
            QString *champ = nullptr;
            if (l.cle == QLatin1String("explication"))
                champ = &courant->explication;
            else if (l.cle == QLatin1String("phrase"))
                champ = &courant->phrase;
            else if (l.cle == QLatin1String("question"))
                champ = &courant->question;
            if (champ) {
                if (!champ->isEmpty())
                    return echec(l.numero, QStringLiteral("deuxième « %1: » pour le mot « %2 »").arg(l.cle, courant->mot));
                *champ = l.valeur;
                continue;
            }
            if (l.cle == QLatin1String("choix") || l.cle == QLatin1String("bon")) {
                if (l.cle == QLatin1String("bon")) {
                    if (courant->bonChoix >= 0)
                        return echec(l.numero, QStringLiteral("deuxième « bon: » pour le mot « %1 »").arg(courant->mot));
                    // bonChoix is the index the good answer is about to take. Example: "choix: a",
                    // "bon: b", "choix: c" gives 1.
                    courant->bonChoix = int(courant->choix.size());
                }
                courant->choix.append(l.valeur);
                continue;
            }
            return echec(l.numero, QStringLiteral("« %1: » inconnu dans la présentation").arg(l.cle));
        }
        if (!finMot())
            return false;
        if (t().titre.isEmpty())
            return echec(0, QStringLiteral("le thème n'a pas de « titre: »"));
        if (t().mots.isEmpty())
            return echec(0, QStringLiteral("le thème n'a aucun « mot: »"));
        return true;
    }

    // "text {form=word} text" or "text {word} text".
    bool phraseATrou(const Ligne &l, PhraseATrou &p)
    {
        // Only the first '{' and the first '}' are found; a '}' before the '{' counts as no hole.
        const int ouvre = l.valeur.indexOf(QLatin1Char('{'));
        const int ferme = l.valeur.indexOf(QLatin1Char('}'));
        if (ouvre < 0 || ferme < ouvre)
            return echec(l.numero, QStringLiteral("la phrase n'a pas de trou « {…} »"));
        if (l.valeur.indexOf(QLatin1Char('{'), ouvre + 1) >= 0 || l.valeur.indexOf(QLatin1Char('}'), ferme + 1) >= 0)
            return echec(l.numero, QStringLiteral("la phrase a plus d'un trou « {…} »"));
        const QString dedans = l.valeur.mid(ouvre + 1, ferme - ouvre - 1);
        const int egal = dedans.indexOf(QLatin1Char('='));
        // Example: "{chevaux=cheval}" gives forme "chevaux" and mot "cheval"; "{cheval}" gives
        // "cheval" for both. avant and apres are not trimmed, so the spaces around the hole are
        // kept.
        p.forme = (egal < 0 ? dedans : dedans.left(egal)).trimmed();
        p.mot = (egal < 0 ? dedans : dedans.mid(egal + 1)).trimmed();
        p.avant = l.valeur.left(ouvre);
        p.apres = l.valeur.mid(ferme + 1);
        if (p.forme.isEmpty())
            return echec(l.numero, QStringLiteral("le trou « {…} » est vide"));
        // Only mot must be a studied word; forme can be any non-empty text.
        return motConnu(l, p.mot);
    }

    bool phrasesATrou(const QList<Ligne> &lignes, int section, QList<PhraseATrou> &dest)
    {
        if (vide(lignes, section, QStringLiteral("e « phrase: »")))
            return false;
        for (const Ligne &l : lignes) {
            if (!cleAttendue(l, QStringLiteral("phrase"), section))
                return false;
            PhraseATrou p;
            if (!phraseATrou(l, p))
                return false;
            // In section 3 the length limit applies to forme, not to mot.
            if (section == 3 && p.forme.size() > kLongueurMotMax)
                return echec(l.numero, QStringLiteral("mot à écrire de plus de %1 caractères").arg(kLongueurMotMax));
            dest.append(p);
        }
        return true;
    }

    // "left = right", both sides required.
    bool coupe(const Ligne &l, QChar sep, QString &gauche, QString &droite, const QString &forme)
    {
        // The last separator is used, so the left side may contain it: "a = b = c" gives "a = b"
        // and "c".
        const int i = l.valeur.lastIndexOf(sep);
        if (i < 0)
            return echec(l.numero, QStringLiteral("forme attendue : « %1 »").arg(forme));
        gauche = l.valeur.left(i).trimmed();
        droite = l.valeur.mid(i + 1).trimmed();
        if (gauche.isEmpty() || droite.isEmpty())
            return echec(l.numero, QStringLiteral("forme attendue : « %1 »").arg(forme));
        return true;
    }

    bool associations(const QList<Ligne> &lignes)
    {
        if (vide(lignes, 4, QStringLiteral("e « idee: »")))
            return false;
        for (const Ligne &l : lignes) {
            if (!cleAttendue(l, QStringLiteral("idee"), 4))
                return false;
            Association a;
            // The idea is free text; the right side must be a studied word.
            if (!coupe(l, QLatin1Char('='), a.idee, a.mot, QStringLiteral("idee: idée = mot étudié")) || !motConnu(l, a.mot))
                return false;
            t().associations.append(a);
        }
        return true;
    }

    bool phrasesDecoupees(const QList<Ligne> &lignes)
    {
        if (vide(lignes, 5, QStringLiteral("e « phrase: »")))
            return false;
        for (const Ligne &l : lignes) {
            if (!cleAttendue(l, QStringLiteral("phrase"), 5))
                return false;
            QStringList groupes;
            // A '/' at either end, or two '/' in a row, gives an empty group and an error.
            for (const QString &g : l.valeur.split(QLatin1Char('/'))) {
                if (g.trimmed().isEmpty())
                    return echec(l.numero, QStringLiteral("groupe de mots vide entre deux « / »"));
                groupes.append(g.trimmed());
            }
            if (groupes.size() < kGroupesMin || groupes.size() > kGroupesMax)
                return echec(l.numero, QStringLiteral("une phrase doit avoir de %1 à %2 groupes séparés par « / »")
                                           .arg(kGroupesMin)
                                           .arg(kGroupesMax));
            t().phrasesDecoupees.append(groupes);
        }
        return true;
    }

    bool paires(const QList<Ligne> &lignes)
    {
        if (vide(lignes, 6, QStringLiteral("e « paire: »")))
            return false;
        static const QStringList noms = {QStringLiteral("synonymes"), QStringLiteral("contraires"),
                                         QStringLiteral("famille"), QStringLiteral("homophones")};
        const QString forme = QStringLiteral("paire: mot / mot = synonymes|contraires|famille|homophones");
        for (const Ligne &l : lignes) {
            if (!cleAttendue(l, QStringLiteral("paire"), 6))
                return false;
            QString mots, relation;
            if (!coupe(l, QLatin1Char('='), mots, relation, forme))
                return false;
            // Exactly one '/' is allowed; the two words need not be studied words.
            const QStringList deux = mots.split(QLatin1Char('/'));
            // The relation must be spelt exactly as one of the four names, and its place in that
            // list becomes the Relation value.
            const int r = int(noms.indexOf(relation));
            if (deux.size() != 2 || deux[0].trimmed().isEmpty() || deux[1].trimmed().isEmpty() || r < 0)
                return echec(l.numero, QStringLiteral("forme attendue : « %1 »").arg(forme));
            t().paires.append({deux[0].trimmed(), deux[1].trimmed(), Relation(r)});
        }
        return true;
    }

    // There is no vide check here; a missing or short section is caught by the count after the
    // loop.
    bool motsLigne(const QList<Ligne> &lignes)
    {
        for (const Ligne &l : lignes) {
            if (!cleAttendue(l, QStringLiteral("mot"), 7))
                return false;
            if (!queDesLettres(l.valeur) || l.valeur.size() < kLigneLongueurMin || l.valeur.size() > kLigneLongueurMax)
                return echec(l.numero, QStringLiteral("un mot de la ligne a de %1 à %2 lettres, sans espace ni tiret")
                                           .arg(kLigneLongueurMin)
                                           .arg(kLigneLongueurMax));
            if (t().motsLigne.contains(l.valeur))
                return echec(l.numero, QStringLiteral("le mot « %1 » est déjà dans la ligne").arg(l.valeur));
            t().motsLigne.append(l.valeur);
        }
        if (t().motsLigne.size() < kLigneMotsMin)
            return echec(0, QStringLiteral("la section « jeu7 » doit avoir au moins %1 « mot: »").arg(kLigneMotsMin));
        return true;
    }

    bool grille(const QList<Ligne> &lignes)
    {
        const QString forme = QStringLiteral("grille: mot = définition");
        for (const Ligne &l : lignes) {
            if (!cleAttendue(l, QStringLiteral("grille"), 8))
                return false;
            if (t().grille.size() == kGrilleMotsMax)
                return echec(l.numero, QStringLiteral("plus de %1 mots dans la grille").arg(kGrilleMotsMax));
            MotGrille m;
            // The first '=' is used here, unlike coupe. An empty word is not refused by this step
            // but by the length check below.
            const int i = l.valeur.indexOf(QLatin1Char('='));
            if (i < 0)
                return echec(l.numero, QStringLiteral("forme attendue : « %1 »").arg(forme));
            m.mot = l.valeur.left(i).trimmed();
            m.definition = l.valeur.mid(i + 1).trimmed();
            if (m.definition.isEmpty())
                return echec(l.numero, QStringLiteral("forme attendue : « %1 »").arg(forme));
            const QString lettres = majusculesSansAccents(m.mot);
            // The length is counted on the word as written, and the letter test is made on its
            // accent-free capitals, so "élan" passes as "ELAN".
            bool az = m.mot.size() >= kGrilleLongueurMin && m.mot.size() <= kGrilleLongueurMax;
            for (QChar c : lettres)
                az = az && c >= QLatin1Char('A') && c <= QLatin1Char('Z');
            if (!az)
                return echec(l.numero, QStringLiteral("un mot de la grille a de %1 à %2 lettres, sans espace ni tiret")
                                           .arg(kGrilleLongueurMin)
                                           .arg(kGrilleLongueurMax));
            if (m.definition.size() > kDefinitionMax)
                return echec(l.numero, QStringLiteral("définition de plus de %1 caractères").arg(kDefinitionMax));
            t().grille.append(m);
        }
        if (t().grille.size() < kGrilleMotsMin)
            return echec(0, QStringLiteral("la section « jeu8 » doit avoir au moins %1 « grille: »").arg(kGrilleMotsMin));
        return true;
    }
};
} // namespace

// Linear search; the first match wins, and -1 means the word is absent.
int Theme::indexMot(const QString &mot) const
{
    for (int i = 0; i < mots.size(); ++i) {
        if (mots.at(i).mot == mot)
            return i;
    }
    return -1;
}

LectureTheme analyseTheme(const QStringList &lignes)
{
    Analyse a;
    a.lance(lignes);
    // On failure the partly filled theme is dropped, while ok, ligne and erreur are kept.
    if (!a.resultat.ok)
        a.resultat.theme = Theme();
    return a.resultat;
}

LectureTheme litTheme(const QString &nomFichier)
{
    const cadre::Lecture l = cadre::litLignes(nomFichier);
    // A read failure keeps the system error and a short message, with ligne left at 0.
    if (!l.ok()) {
        LectureTheme r;
        r.erreurSysteme = l.erreur;
        r.erreur = l.erreur == cadre::erreur::FichierIntrouvable ? QStringLiteral("le fichier est absent")
                                                                 : QStringLiteral("le fichier n'a pas pu être lu");
        return r;
    }
    return analyseTheme(l.valeurs);
}

QString messageErreur(const QString &nomFichier, const LectureTheme &l)
{
    if (l.ok)
        return QString();
    if (l.ligne > 0)
        return QStringLiteral("%1, ligne %2 : %3").arg(nomFichier).arg(l.ligne).arg(l.erreur);
    return QStringLiteral("%1 : %2").arg(nomFichier, l.erreur);
}

QString nomFichierTheme(const QString &base)
{
    // The base must be 1 to 8 characters from a–z, 0–9, '_' or '-'. Example: "animaux" gives
    // "animaux.lxo", while "Animaux" or a 9-letter base gives an empty name.
    static const QRegularExpression sur(QStringLiteral("^[a-z0-9_-]{1,8}$"));
    if (!sur.match(base).hasMatch())
        return QString();
    return base + QStringLiteral(".lxo");
}

LectureTitres litTitres(const QString &nomFichier)
{
    LectureTitres r;
    cadre::LecteurValeurs lecteur(nomFichier);
    if (lecteur.erreur()) {
        r.erreur = lecteur.erreur();
        r.defaut = cadre::defautLecture(r.erreur);
        return r;
    }
    // A file that opens but holds nothing is reported as empty rather than cut.
    if (lecteur.finFichier()) {
        r.erreur = cadre::erreur::LectureApresFin;
        r.defaut.nature = cadre::DefautFichier::Vide;
        return r;
    }
    // Exactly kNombreThemes pairs are read, title first, then base; anything after them is
    // ignored.
    for (int i = 0; i < limites::kNombreThemes; ++i) {
        QString titre, base;
        if (!lecteur.lit(titre) || !lecteur.lit(base)) {
            r.erreur = lecteur.erreur();
            r.defaut.nature = cadre::DefautFichier::Coupe;
            // i is the number of whole pairs already read. Example: failing at i = 1 gives "il ne
            // donne qu'un thème sur les 20 attendus".
            const QString donnes = i == 0 ? QStringLiteral("aucun thème entier")
                : i == 1                  ? QStringLiteral("qu'un thème")
                                          : QStringLiteral("que %1 thèmes").arg(i);
            r.defaut.detail = QStringLiteral("il ne donne %1 sur les %2 attendus").arg(donnes).arg(limites::kNombreThemes);
            return r;
        }
        cadre::ascii_ansi(titre);
        // The base goes through nomFichierTheme, so an unfit base is stored as an empty file name
        // instead of failing the read.
        r.themes.append({titre, nomFichierTheme(base)});
    }
    return r;
}

QString majusculesSansAccents(const QString &mot)
{
    // Form D splits an accented letter into the base letter plus combining marks, which are then
    // dropped. Example: "Ça" gives "CA". A letter that does not split, such as "œ", stays and then
    // fails the grid's A to Z test.
    const QString decompose = mot.normalized(QString::NormalizationForm_D);
    QString r;
    for (QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        r += c.toUpper();
    }
    return r;
}
}
