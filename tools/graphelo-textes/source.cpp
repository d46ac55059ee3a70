/*
 * Reads a level file's source into Texte values and checks it, collecting every problem as an
 * Erreur instead of stopping at the first. litNiveau splits the source into blocks, each running
 * from one "== titre" line to the next. litBlocTexte gathers a block's text lines, own sets and
 * directives. A fresh LecteurLigne then turns each text line into its shown, completed and plain
 * forms, its gaps and its words to rewrite. verifieTexte checks each whole text against limits and
 * earlier titles, and verifieLiens checks across levels that the sets used by gaps are set up in
 * ensembles.txt.
 */
#include "source.h"
#include "source_outils.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace textes {

QString Erreur::texte() const
{
    // For example "maitre.txt:12: message".
    return QStringLiteral("%1:%2: %3").arg(fichier).arg(ligne).arg(message);
}

const Ensemble *Ensembles::parNom(const QString &nom) const
{
    // Only the shared sets are searched, and an unnamed set never matches; the pointer is into
    // liste and lasts while liste is unchanged.
    for (int i = 0; i < liste.size() && i < kEnsemblesCommuns; ++i)
        if (!liste.at(i).nom.isEmpty() && liste.at(i).nom == nom)
            return &liste.at(i);
    return nullptr;
}

QStringList decoupeChoix(const QString &texte)
{
    QStringList choix;
    // Every piece is kept, so "a||b" gives three choices with an empty middle one, and an empty
    // text gives one empty choice.
    for (const QString &c : texte.split(QLatin1Char('|')))
        choix.append(c.trimmed());
    return choix;
}

bool directive(const QString &ligne, QString &cle, QString &valeur)
{
    // Key: upper-case letters and digits, then optionally a number and a lower-case word, each
    // after one space; "ENTETE : 2" gives cle "ENTETE" and valeur "2".
    static const QRegularExpression re(QStringLiteral("^([A-Z0-9]+(?: [0-9]+)?(?: [a-z0-9]+)?)\\s*:\\s*(.*)$"));
    const auto m = re.match(ligne);
    if (!m.hasMatch())
        return false;
    cle = m.captured(1);
    valeur = m.captured(2).trimmed();
    return true;
}

namespace {
bool estLettre(QChar c) { return c.isLetter(); }
} // namespace

namespace {

// Reads one text line of the source, with its marks, into the text.
class LecteurLigne {
public:
    // The reader keeps references to the text, the sets and the own-set names, so these must
    // outlive it; litNiveau makes one per line.
    LecteurLigne(Texte &t, const Ensembles &e, const QHash<QString, int> &propres,
                 std::function<void(const QString &)> erreur)
        : t(t), e(e), propres(propres), erreur(std::move(erreur)) {}

    void lit(const QString &source, int index)
    {
        // Three strings grow in step: affiche is the line as shown, with dots and blanks for gaps;
        // complete pads each answer to its gap's width so its columns match affiche; phrase holds
        // answers unpadded, and its offsets are the terms' positions.
        QString affiche, complete, phrase;
        QList<int> debutsMots;
        QList<QPair<int, int>> crochets; // spans of bracketed terms in the line
        // Rows count from 1 and skip the blank rows of double spacing: with interligne 2, the
        // fourth line (index 3) is on row 7.
        const int rangee = t.interligne * index + 1;
        for (int i = 0; i < source.size(); ++i) {
            const QChar c = source.at(i);
            if (c == QLatin1Char('*')) {
                // A "*" adds nothing to the line; it records where the next word to rewrite starts
                // in affiche, which is also its column in complete.
                debutsMots.append(affiche.size());
                continue;
            }
            if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
                const QChar fermant = c == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
                const int fin = source.indexOf(fermant, i + 1);
                if (fin < 0) {
                    erreur(QStringLiteral("« %1 » sans « %2 »").arg(c).arg(fermant));
                    // Reading of the line stops here.
                    return;
                }
                Terme terme;
                if (!litTrou(source.mid(i + 1, fin - i - 1), c == QLatin1Char('['), terme))
                    return;
                // colonne counts from 1 in affiche; position is the answer's offset in phrase.
                terme.colonne = affiche.size() + 1;
                terme.rangee = rangee;
                terme.ligneTexte = index;
                terme.position = int(phrase.size());
                if (c == QLatin1Char('['))
                    crochets.append({affiche.size(), affiche.size() + terme.largeur});
                // Dots then blanks up to largeur, so each gap of a set takes the same room
                // whatever its answer.
                affiche += QString(terme.points, QLatin1Char('.')) + QString(terme.largeur - terme.points, QLatin1Char(' '));
                complete += terme.reponse.leftJustified(terme.largeur, QLatin1Char(' '));
                phrase += terme.reponse;
                t.termes.append(terme);
                i = fin;
                continue;
            }
            if (c == QLatin1Char('}') || c == QLatin1Char(']') || c == QLatin1Char('|')) {
                erreur(QStringLiteral("« %1 » isolé").arg(c));
                return;
            }
            affiche += c;
            complete += c;
            phrase += c;
        }
        // Reported, but the line is still kept.
        if (affiche.size() > kLargeurLigne)
            erreur(QStringLiteral("ligne de %1 caractères (%2 au plus)").arg(affiche.size()).arg(kLargeurLigne));
        for (int debut : std::as_const(debutsMots)) {
            int fin = debut;
            // A word runs over letters, keeping a hyphen or ASCII apostrophe only between a letter
            // and a following letter, so "*l'arbre" gives "l'arbre"; it is read on complete, so it
            // can run into an ending gap's answer.
            while (fin < complete.size()
                   && (estLettre(complete.at(fin))
                       || ((complete.at(fin) == QLatin1Char('-') || complete.at(fin) == QLatin1Char('\''))
                           && fin > debut && fin + 1 < complete.size() && estLettre(complete.at(fin + 1)))))
                ++fin;
            const QString mot = complete.mid(debut, fin - debut);
            // "*" not followed by a letter; the error is reported and the other words are still
            // read.
            if (mot.isEmpty()) {
                erreur(QStringLiteral("« * » doit précéder un mot"));
                continue;
            }
            // A word to rewrite may not share a column with a bracketed gap; ending gaps are not
            // tested.
            for (const auto &s : std::as_const(crochets))
                if (debut < s.second && fin > s.first)
                    erreur(QStringLiteral("le mot à réécrire « %1 » touche un mot entre crochets").arg(mot));
            t.mots.append({mot, debut + 1, rangee});
        }
        t.lignes.append(affiche);
        t.completes.append(complete);
        t.phrases.append(phrase);
    }

private:
    // "nom:réponse|aide 1|aide 2" ({} gap) or "[nom:]mot|aide 1|aide 2" ([] gap).
    bool litTrou(const QString &contenu, bool crochet, Terme &terme)
    {
        // The head, then at most two helps; any further piece is an error.
        QStringList parts = contenu.split(QLatin1Char('|'));
        QString tete = parts.takeFirst();
        const QString aide1 = parts.isEmpty() ? QString() : parts.takeFirst().trimmed();
        const QString aide2 = parts.isEmpty() ? QString() : parts.takeFirst().trimmed();
        if (!parts.isEmpty()) {
            erreur(QStringLiteral("trou « %1 » : deux aides au plus").arg(contenu));
            return false;
        }
        QString nom, reponse;
        const int deuxPoints = tete.indexOf(QLatin1Char(':'));
        if (deuxPoints >= 0) {
            nom = tete.left(deuxPoints).trimmed();
            reponse = tete.mid(deuxPoints + 1).trimmed();
        } else if (crochet) {
            reponse = tete.trimmed();
        } else {
            erreur(QStringLiteral("trou « {%1} » : écrire {ensemble:réponse}").arg(contenu));
            return false;
        }
        int n = 0;
        if (!nom.isEmpty()) {
            // The text's own set names are looked up before the shared ones.
            n = numeroDe(nom);
            if (!n) {
                erreur(QStringLiteral("ensemble « %1 » inconnu").arg(nom));
                return false;
            }
        } else {
            // Bracketed word without set name: the one homophone set holding it.
            QList<int> candidats;
            // Word sets from kDernierEnsembleTerminaison + 1 to kCategories, the text's own sets
            // included; exactly one must offer the word.
            for (int k = kDernierEnsembleTerminaison + 1; k <= kCategories; ++k)
                if (indexChoix(choixDe(k), reponse) >= 0)
                    candidats.append(k);
            if (candidats.size() != 1) {
                erreur(QStringLiteral("[%1] : %2 ; écrire [ensemble:%1]")
                           .arg(reponse, candidats.isEmpty() ? QStringLiteral("aucun ensemble ne le propose")
                                                             : QStringLiteral("plusieurs ensembles le proposent")));
                return false;
            }
            n = candidats.first();
        }
        // Sets up to kDernierEnsembleTerminaison are ending sets written {}, the others word sets
        // written [].
        if (crochet != (n > kDernierEnsembleTerminaison)) {
            erreur(crochet ? QStringLiteral("[%1] : l'ensemble %2 est un ensemble de terminaisons, écrire {}").arg(reponse).arg(n)
                           : QStringLiteral("{%1} : l'ensemble %2 est un ensemble de mots, écrire []").arg(reponse).arg(n));
            return false;
        }
        const QStringList choix = choixDe(n);
        // An empty answer is looked up as the choice "rien", and then stored empty so nothing is
        // written in the completed line.
        const QString cherche = reponse.isEmpty() ? QStringLiteral("rien") : reponse;
        int k = indexChoix(choix, cherche);
        if (k < 0) {
            erreur(QStringLiteral("« %1 » n'est pas un choix de l'ensemble %2").arg(cherche).arg(n));
            return false;
        }
        // Set for a bracketed answer found only through its lowered first letter, such as "Ces"
        // when the set offers "ces".
        terme.majuscule = crochet && !choix.contains(cherche);
        terme.ensemble = n;
        terme.bonChoix = k + 1;
        terme.reponse = cherche == QLatin1String("rien") ? QString() : cherche;
        metsLargeur(terme, choix, crochet);
        // Only shared sets give default helps; a gap in a text's own set needs its help written
        // out.
        const Ensemble *s = n <= kEnsemblesCommuns ? &e.numero(n) : nullptr;
        terme.aide1 = aide1.isEmpty() && s ? s->aide1 : aide1;
        terme.aide2 = aide2.isEmpty() && s ? s->aide2 : aide2;
        // Reported, but the gap is still kept.
        if (terme.aide1.isEmpty())
            erreur(QStringLiteral("trou « %1 » sans aide").arg(contenu));
        return true;
    }

    // Width: the longest choice, so that the dots never tell the answer.
    // An ending gap has at least two dots (one would read as a full stop);
    // a bracketed word shows as many dots as its bracket number "[m]"
    // takes, then blanks up to the longest choice.
    void metsLargeur(Terme &terme, const QStringList &choix, bool crochet) const
    {
        int plusLong = crochet ? 1 : 2;
        for (const QString &c : choix)
            if (c != QLatin1String("rien"))
                plusLong = std::max(plusLong, int(c.size()));
        terme.points = plusLong;
        if (crochet) {
            // The new gap is not yet in t.termes, so numero counts the word gaps before it in the
            // whole text, plus one: the third gives "[3]" and 3 dots, the twelfth "[12]" and 4.
            int numero = 1;
            for (const Terme &autre : std::as_const(t.termes))
                if (autre.ensemble > kDernierEnsembleTerminaison)
                    ++numero;
            terme.points = int(QStringLiteral("[%1]").arg(numero).size());
            plusLong = std::max(plusLong, terme.points);
        }
        terme.largeur = plusLong;
    }

    static int indexChoix(const QStringList &choix, const QString &mot)
    {
        // Exact match first, then with the first letter lowered, so a sentence-initial capital
        // still finds its choice.
        int k = choix.indexOf(mot);
        if (k < 0 && !mot.isEmpty() && mot.at(0).isUpper())
            k = choix.indexOf(mot.at(0).toLower() + mot.mid(1));
        return k;
    }
    int numeroDe(const QString &nom) const
    {
        if (propres.contains(nom))
            return propres.value(nom);
        const Ensemble *s = e.parNom(nom);
        return s ? s->numero : 0;
    }
    QStringList choixDe(int n) const
    {
        if (n > kEnsemblesCommuns) {
            // Own sets are numbered from kEnsemblesCommuns + 1 in the order defined; one not yet
            // defined offers no choice.
            const int k = n - kEnsemblesCommuns - 1;
            return k < t.ensemblesDefinis.size() ? t.ensemblesDefinis.at(k) : QStringList();
        }
        return e.numero(n).choix;
    }

    Texte &t;
    const Ensembles &e;
    const QHash<QString, int> &propres;
    std::function<void(const QString &)> erreur;
};

} // namespace

namespace {

QString sansCR(const QString &ligne)
{
    // Drops one trailing carriage return, so CRLF sources read like LF ones.
    return ligne.endsWith(QLatin1Char('\r')) ? ligne.left(ligne.size() - 1) : ligne;
}

// What a text's block holds before its lines are read.
struct BlocTexte {
    QList<QPair<int, QString>> lignesTexte;  // source line number, text line
    QHash<QString, int> propres;             // the text's own sets, by name
};

// The definition "ENSEMBLE n nom: choix|choix" of a text's own set.
void litEnsembleDuTexte(const QRegularExpressionMatch &m, int no, Texte &t, BlocTexte &bloc,
                        const std::function<void(int, const QString &)> &erreur)
{
    const int num = m.captured(1).toInt();
    // Own sets come in order with no gap: the first is kEnsemblesCommuns + 1, each next one more;
    // the upper bound is checked only for a number in sequence.
    if (num != kEnsemblesCommuns + 1 + t.ensemblesDefinis.size())
        erreur(no, QStringLiteral("les ensembles d'un texte se suivent à partir de %1").arg(kEnsemblesCommuns + 1));
    else if (num > kCategories)
        erreur(no, QStringLiteral("ensemble %1 : %2 au plus").arg(num).arg(kCategories));
    const QStringList choix = decoupeChoix(m.captured(3));
    if (choix.isEmpty() || choix.size() > kMaxChoix || choix.contains(QString()))
        erreur(no, QStringLiteral("de 1 à %1 choix non vides").arg(kMaxChoix));
    // Recorded even after an error, so later gaps can still name the set.
    bloc.propres.insert(m.captured(2), num);
    t.ensemblesDefinis.append(choix);
}

// Reads the block of a text from line i (after its "== titre") to the next
// title; returns the index of the line where it stopped.
int litBlocTexte(const QStringList &lignes, int i, Texte &t, BlocTexte &bloc,
                 const std::function<void(int, const QString &)> &erreur)
{
    // Tried before the general directive, which such a line would also match.
    static const QRegularExpression ensembleTexte(QStringLiteral("^ENSEMBLE\\s+(\\d+)\\s+([a-z0-9]+)\\s*:(.*)$"));
    for (; i < lignes.size(); ++i) {
        const QString l = sansCR(lignes.at(i));
        const QString n = l.trimmed();
        if (n.startsWith(QLatin1String("==")))
            break;
        if (n.isEmpty() || n.startsWith(QLatin1Char('%')))
            continue;
        if (n.startsWith(QLatin1Char('>'))) {
            // "> " opens a text line; what follows is kept as it is.
            QString texte = l.mid(l.indexOf(QLatin1Char('>')) + 1);
            // Only one space after ">" is dropped; any further spaces stay in the line.
            if (texte.startsWith(QLatin1Char(' ')))
                texte.remove(0, 1);
            // Lines are only gathered here and read after the whole block, so a set or directive
            // anywhere in the block applies to every line of the text.
            bloc.lignesTexte.append({i + 1, texte});
            continue;
        }
        if (const auto m = ensembleTexte.match(n); m.hasMatch()) {
            litEnsembleDuTexte(m, i + 1, t, bloc, erreur);
            continue;
        }
        QString cle, valeur;
        bool ok = false;
        // Only integer values count: "INTERLIGNE: 3" or a non-number falls through to the error.
        const int nombre = directive(n, cle, valeur) ? valeur.toInt(&ok) : 0;
        if (ok && cle == QLatin1String("INTERLIGNE") && (nombre == 1 || nombre == 2))
            t.interligne = nombre;
        else if (ok && cle == QLatin1String("ENTETE") && nombre >= 0)
            t.lignesEntete = nombre;
        else
            erreur(i + 1, QStringLiteral("ligne incomprise : %1").arg(n));
    }
    // Index of the next "==" line, or the end, where litNiveau resumes.
    return i;
}

// The checks of a whole text, against the texts of the file before it.
void verifieTexte(const Texte &t, const QList<Texte> &avant, bool revisions,
                  const std::function<void(const QString &)> &erreurTexte)
{
    if (t.titre.isEmpty() || t.titre.size() > kLongueurTitre)
        erreurTexte(QStringLiteral("titre de 1 à %1 caractères").arg(kLongueurTitre));
    // Titles are compared only with earlier texts, so a repeat is reported on the later one.
    for (const Texte &autre : avant)
        if (autre.titre == t.titre)
            erreurTexte(QStringLiteral("titre déjà pris dans ce fichier"));
    if (t.lignes.isEmpty())
        erreurTexte(QStringLiteral("aucune ligne"));
    // Rows used: interligne 2 with 10 lines takes 20 rows.
    if (t.interligne * t.lignes.size() > kMaxRangees)
        erreurTexte(QStringLiteral("interligne x lignes dépasse %1").arg(kMaxRangees));
    // The header must leave at least one line; ENTETE 0 passes even with no line.
    if (t.lignesEntete >= t.lignes.size() && t.lignesEntete > 0)
        erreurTexte(QStringLiteral("l'en-tête prend tout le texte"));
    if (t.termes.isEmpty() || t.termes.size() > kMaxTermes)
        erreurTexte(QStringLiteral("de 1 à %1 trous").arg(kMaxTermes));
    if (t.mots.size() > kMaxMotsUsage)
        erreurTexte(QStringLiteral("%1 mots à réécrire au plus").arg(kMaxMotsUsage));
    // Revision texts need no "*" word.
    if (!revisions && t.mots.isEmpty())
        erreurTexte(QStringLiteral("aucun mot à réécrire (« * »)"));
    int majuscules = 0;
    for (const Terme &terme : t.termes)
        majuscules += terme.majuscule;
    if (majuscules > kMaxMajuscules)
        erreurTexte(QStringLiteral("%1 majuscules au plus").arg(kMaxMajuscules));
}
} // namespace

QList<Texte> litNiveau(const QString &contenu, const QString &fichier, const Ensembles &ensembles,
                       bool revisions, QList<Erreur> &erreurs)
{
    QList<Texte> textes;
    const QStringList lignes = contenu.split(QLatin1Char('\n'));
    const auto erreur = [&](int no, const QString &m) { erreurs.append({fichier, no, m}); };
    int i = 0;
    while (i < lignes.size()) {
        const QString net = sansCR(lignes.at(i)).trimmed();
        if (net.isEmpty() || net.startsWith(QLatin1Char('%'))) {
            ++i;
            continue;
        }
        // Any other line before a title is an error, skipped one line at a time.
        if (!net.startsWith(QLatin1String("=="))) {
            erreur(i + 1, QStringLiteral("un texte commence par « == titre »"));
            ++i;
            continue;
        }
        Texte t;
        t.titre = net.mid(2).trimmed();
        t.ligneSource = i + 1;
        // Double spacing unless the block sets INTERLIGNE 1.
        t.interligne = 2;
        BlocTexte bloc;
        i = litBlocTexte(lignes, i + 1, t, bloc, erreur);
        for (int k = 0; k < bloc.lignesTexte.size(); ++k) {
            const int no = bloc.lignesTexte.at(k).first;
            // One reader per line, so each error carries that line's number and the text's title.
            LecteurLigne lecteur(t, ensembles, bloc.propres, [&](const QString &m) {
                erreur(no, QStringLiteral("« %1 » : %2").arg(t.titre, m));
            });
            const qsizetype avant = t.termes.size();
            lecteur.lit(bloc.lignesTexte.at(k).second, k);
            // Terms added by this line get its source line number.
            for (qsizetype j = avant; j < t.termes.size(); ++j)
                t.termes[j].ligneSource = no;
        }
        // Texts with errors are still kept, so callers see every text and every error at once.
        verifieTexte(t, textes, revisions, [&](const QString &m) {
            erreur(t.ligneSource, QStringLiteral("« %1 » : %2").arg(t.titre, m));
        });
        textes.append(t);
    }
    if (textes.size() > kMaxTextes)
        erreur(1, QStringLiteral("%1 textes : %2 au plus par niveau").arg(textes.size()).arg(kMaxTextes));
    return textes;
}

void verifieLiens(const Ensembles &ensembles, const QList<QList<Texte>> &niveaux,
                  const QList<Texte> &revisions, QList<Erreur> &erreurs)
{
    QSet<QString> titresRevision;
    for (const Texte &t : revisions)
        titresRevision.insert(t.titre);
    // Sets used by any gap of any level or revision text.
    QSet<int> utilises;
    for (const auto &niveau : niveaux)
        for (const Texte &t : niveau)
            for (const Terme &terme : t.termes)
                utilises.insert(terme.ensemble);
    for (const Texte &t : revisions)
        for (const Terme &terme : t.termes)
            utilises.insert(terme.ensemble);
    for (const Ensemble &s : ensembles.liste) {
        // Every set naming a revision text must find it, used or not.
        if (!s.revision.isEmpty() && !titresRevision.contains(s.revision))
            erreurs.append({QStringLiteral("ensembles.txt"), s.ligne,
                            QStringLiteral("ensemble %1 : le texte de révision « %2 » n'existe pas").arg(s.numero).arg(s.revision)});
        if (!utilises.contains(s.numero))
            continue;
        // A used set needs a revision title and a threshold below kSeuilJamais.
        if (s.revision.isEmpty() || !s.seuilDonne || s.seuil >= kSeuilJamais)
            erreurs.append({QStringLiteral("ensembles.txt"), s.ligne,
                            QStringLiteral("catégorie %1 utilisée par un texte : REVISION et SEUIL (moins de %2) attendus").arg(s.numero).arg(kSeuilJamais)});
        // Shared sets above kEtiquettes have no label shown, so using one is an error.
        if (s.numero > kEtiquettes && s.numero <= kEnsemblesCommuns)
            erreurs.append({QStringLiteral("ensembles.txt"), s.ligne,
                            QStringLiteral("ensemble %1 utilisé mais sans libellé (seules les catégories 1 à %2 sont montrées)").arg(s.numero).arg(kEtiquettes)});
    }
}
}
