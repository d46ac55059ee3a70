/*
 * Checks the gaps of the dictation texts against a morphology that gives verb forms and word
 * analyses, and reports errors and warnings. controle builds one Controleur per text. It walks the
 * text's elements and, for each gap, picks checks by the short name of its common set: verb rules
 * from reglesVerbes, then noun or adjective agreement with the word before. After that come
 * determiner-before-noun, the pronoun l', tout, and the gap's own aids. motsDesTrous lists every
 * word and every candidate that a choice produces; compilation passes that list to
 * Morphologie::analyse before calling controle.
 */
#include "controle.h"
#include "lecture.h"

#include <QRegularExpression>
#include <QSet>

namespace textes {

using namespace lecture;

namespace {

// EnEr: an infinitive in -er (participle in é); Premier: the first group,
// whose present is e, es, e, ons, ez, ent (not "aller").
enum class Groupe { Tous, EnEr, Premier, PasEnEr, EnGer };
// temps holds the mode-tense keys that FormeVerbale::modeTemps is compared with, and groupe
// filters the infinitives. chaqueChoix makes every choice that is not a form an error, and
// enseigne is put into the messages.
struct RegleVerbe {
    QString nom;
    QStringList temps;   // verbiste's "mode tense"
    Groupe groupe;
    bool chaqueChoix;    // every choice must be a form: the pupil chooses a person
    QString enseigne;
};

// Static list, so regleVerbe can return pointers into it that stay valid.
const QList<RegleVerbe> &reglesVerbes()
{
    static const QStringList present{QStringLiteral("indicative present")};
    static const QStringList participe{QStringLiteral("participle past")};
    static const QList<RegleVerbe> r = {
        {QStringLiteral("v3"), present, Groupe::Premier, true, QStringLiteral("le présent d'un verbe en -er")},
        {QStringLiteral("pr"), present, Groupe::Premier, false, QStringLiteral("le présent d'un verbe en -er")},
        {QStringLiteral("p3"), present, Groupe::PasEnEr, false, QStringLiteral("le présent d'un verbe qui n'est pas en -er")},
        {QStringLiteral("im"), {QStringLiteral("indicative imperfect")}, Groupe::Tous, false, QStringLiteral("l'imparfait")},
        {QStringLiteral("fu"), {QStringLiteral("indicative future")}, Groupe::Tous, false, QStringLiteral("le futur")},
        {QStringLiteral("ps"), {QStringLiteral("indicative past")}, Groupe::Tous, false, QStringLiteral("le passé simple")},
        {QStringLiteral("ge"), {QStringLiteral("indicative present"), QStringLiteral("indicative imperfect")}, Groupe::EnGer,
         false, QStringLiteral("le présent ou l'imparfait d'un verbe en -ger")},
        {QStringLiteral("co"), {QStringLiteral("conditional present")}, Groupe::Tous, false, QStringLiteral("le conditionnel")},
        {QStringLiteral("ip"), {QStringLiteral("imperative present")}, Groupe::Premier, false, QStringLiteral("l'impératif d'un verbe en -er")},
        {QStringLiteral("pe"), participe, Groupe::EnEr, false, QStringLiteral("le participe passé d'un verbe en -er")},
        {QStringLiteral("pv"), participe, Groupe::EnEr, false, QStringLiteral("le participe passé d'un verbe en -er")},
        {QStringLiteral("pi"), participe, Groupe::PasEnEr, false, QStringLiteral("le participe passé d'un verbe qui n'est pas en -er")},
        {QStringLiteral("er"), {QStringLiteral("participle past"), QStringLiteral("infinitive present"), QStringLiteral("indicative present"),
                                QStringLiteral("imperative present")},
         Groupe::EnEr, false, QStringLiteral("la finale é, er ou ez d'un verbe en -er")},
    };
    return r;
}

const RegleVerbe *regleVerbe(const QString &nom)
{
    for (const RegleVerbe &r : reglesVerbes())
        if (r.nom == nom)
            return &r;
    return nullptr;
}

bool estNomEnsemble(const QString &nom) { return nom == QLatin1String("pn") || nom == QLatin1String("al"); }
bool estAdjectifEnsemble(const QString &nom)
{
    return nom == QLatin1String("aa") || nom == QLatin1String("pa") || nom == QLatin1String("fa");
}

} // namespace

namespace {

// Checks one text; errors and warnings appended.
class Controleur {
public:
    // The element list is computed once from the text; the sets, morphology and both output lists
    // are held by reference and must outlive the checker.
    Controleur(const Ensembles &ensembles, const TexteControle &tc, const Morphologie &m, QList<Erreur> &erreurs,
               QList<Avertissement> &avertissements)
        : ensembles(ensembles), t(*tc.texte), fichier(tc.fichier), m(m), erreurs(erreurs), avertissements(avertissements),
          liste(elements(t))
    {
    }

    void controle()
    {
        // Elements with terme < 0 are written words, not gaps.
        for (int i = 0; i < liste.size(); ++i) {
            const Element &e = liste.at(i);
            if (e.terme < 0)
                continue;
            const Terme &terme = t.termes.at(e.terme);
            // Sets past the common ones have no name here, so no name-based check runs for them.
            const QString nom = terme.ensemble <= kEnsemblesCommuns ? ensembles.numero(terme.ensemble).nom : QString();
            if (const RegleVerbe *r = regleVerbe(nom))
                verbe(e, terme, *r);
            else if (estNomEnsemble(nom))
                nomApres(i);
            else if (estAdjectifEnsemble(nom))
                adjectifApres(i);
            // Runs regardless of the set name, for every gap whose set comes after the ending
            // sets.
            if (terme.ensemble > kDernierEnsembleTerminaison)
                determinantAvantNom(i);
            if (nom == QLatin1String("pv"))
                pronomL(i);
            if (nom == QLatin1String("tout"))
                toutAdjectif(i);
            aides(e, terme);
        }
    }

private:
    void erreur(const Terme &terme, const QString &message)
    {
        erreurs.append({fichier, terme.ligneSource, QStringLiteral("« %1 » : %2").arg(t.titre, message)});
    }
    void avertit(const Terme &terme, const QString &regle, const QString &mot, const QString &message)
    {
        avertissements.append({fichier, terme.ligneSource, t.titre, regle, mot, message});
    }
    QString etiquette(const Terme &terme) const { return ensembles.numero(terme.ensemble).etiquette; }
    QStringList choix(const Terme &terme) const { return choixDe(ensembles, t, terme.ensemble); }
    QString juste(const Element &e, const Terme &terme) const
    {
        // An empty answer is spelled "rien" when building the candidate, the same token used for a
        // written noun in determinantAvantNom.
        return candidat(e, terme, terme.reponse.isEmpty() ? QStringLiteral("rien") : terme.reponse);
    }
    // No previous element at the start or when element i follows a break, so checks never look
    // across a break.
    const Element *precedent(int i) const { return i > 0 && !liste.at(i).coupure ? &liste.at(i - 1) : nullptr; }
    const Terme *termeDe(const Element *e) const { return e && e->terme >= 0 ? &t.termes.at(e->terme) : nullptr; }
    QString nomEnsemble(const Terme *terme) const
    {
        return terme && terme->ensemble <= kEnsemblesCommuns ? ensembles.numero(terme->ensemble).nom : QString();
    }

    // Starts from the spelling. When the morphology gives any analysis with a non-zero group, the
    // verb counts as -er only if one analysis is of group 1; when every analysis has group 0, the
    // spelling decides. "aller" stays -er but is removed from the first group by name.
    bool groupeConvient(Groupe g, const QString &infinitif) const
    {
        bool enEr = infinitif.endsWith(QLatin1String("er"));
        const QList<Analyse> as = m.analyses(infinitif);
        if (enEr && std::any_of(as.cbegin(), as.cend(), [](const Analyse &a) { return a.groupe() != 0; }))
            enEr = std::any_of(as.cbegin(), as.cend(), [](const Analyse &a) { return a.groupe() == 1; });
        const bool premier = enEr && infinitif != QLatin1String("aller");
        switch (g) {
        case Groupe::Tous: return true;
        case Groupe::EnEr: return enEr;
        case Groupe::Premier: return premier;
        case Groupe::PasEnEr: return !enEr;
        case Groupe::EnGer: return premier && infinitif.endsWith(QLatin1String("ger"));
        }
        return false;
    }

    // Category and set fit the verb; one choice only for its person.
    void verbe(const Element &e, const Terme &terme, const RegleVerbe &r)
    {
        // Keeps only the forms of a word that are in one of the rule's tenses.
        auto dansTemps = [&](const QString &mot) {
            QList<FormeVerbale> l;
            for (const FormeVerbale &f : m.formes(mot))
                if (r.temps.contains(f.modeTemps()))
                    l.append(f);
            return l;
        };
        const QString mot = juste(e, terme);
        const QList<FormeVerbale> formes = dansTemps(mot);
        // The hyphen test applies only when the morphology knows no form at all; a known word in
        // the wrong tense still reaches the error below.
        if (m.formes(mot).isEmpty() && mot.contains(QLatin1Char('-')))
            return; // a compound verb the conjugator does not know
        if (formes.isEmpty()) {
            erreur(terme, QStringLiteral("« %1 » : la catégorie « %2 » enseigne %3, et ce mot n'en est pas une forme")
                              .arg(mot, etiquette(terme), r.enseigne));
            return;
        }
        // infinitifs holds the infinitives whose group fits the rule; cles holds the keys of the
        // answer's forms for those infinitives, used below to find a second choice that gives the
        // same key.
        QSet<QString> infinitifs, cles;
        for (const FormeVerbale &f : formes)
            if (groupeConvient(r.groupe, f.infinitif))
                infinitifs.insert(f.infinitif);
        if (infinitifs.isEmpty()) {
            erreur(terme, QStringLiteral("« %1 » (%2) : la catégorie « %3 » ne va qu'avec %4")
                              .arg(mot, formes.first().infinitif, etiquette(terme), r.enseigne));
            return;
        }
        bool double_ = false;
        for (const FormeVerbale &f : formes) {
            if (infinitifs.contains(f.infinitif))
                cles.insert(f.cle());
            else if (r.groupe != Groupe::Tous && !double_) { // "fondent": fonder or fondre?
                double_ = true;
                avertit(terme, QStringLiteral("verbe-double"), mot,
                        QStringLiteral("« %1 » est aussi une forme de « %2 », que la catégorie « %3 » n'enseigne pas")
                            .arg(mot, f.infinitif, etiquette(terme)));
            }
        }
        // Each other choice is turned into a word. If it is a form of one of the answer's
        // infinitives with a key the answer already has, two choices are right: one error, and the
        // gap's check stops. With chaqueChoix, a choice that is no form of those infinitives means
        // the set does not fit the verb.
        for (const QString &c : choix(terme)) {
            const QString autre = candidat(e, terme, c);
            if (autre == mot)
                continue;
            bool forme = false;
            for (const FormeVerbale &f : dansTemps(autre)) {
                if (!infinitifs.contains(f.infinitif))
                    continue;
                forme = true;
                if (cles.contains(f.cle())) {
                    erreur(terme, QStringLiteral("« %1 » et « %2 » : deux choix justes pour la même personne").arg(mot, autre));
                    return;
                }
            }
            if (!forme && r.chaqueChoix)
                erreur(terme, QStringLiteral("le choix « %1 » donne « %2 », qui n'est pas une forme de « %3 » : l'ensemble ne "
                                             "convient pas à ce verbe")
                                  .arg(c, autre, *infinitifs.cbegin()));
        }
    }

    // A noun gap after its determiner: one choice agrees.
    void nomApres(int i)
    {
        const Element &e = liste.at(i);
        const Terme &terme = t.termes.at(e.terme);
        const Element *det = precedent(i);
        if (det && estAdjectifEnsemble(nomEnsemble(termeDe(det))))
            det = precedent(int(det - liste.constData()));
        if (!det || det->terme >= 0)
            return; // a gap before it: see determinantAvantNom
        QString genre, nombre;
        // Only the determiner's number is used; the gender is passed empty to accorde.
        if (!accordDeterminant(m, det->mot, genre, nombre) || nombre.isEmpty())
            return;
        const QString mot = juste(e, terme);
        const QSet<QString> l = lemmes(m, mot, true);
        if (l.isEmpty())
            return; // unknown word: the spelling check reports it
        QStringList justes;
        for (const QString &c : choix(terme))
            if (accorde(m, candidat(e, terme, c), true, QString(), nombre, l))
                justes.append(candidat(e, terme, c));
        // Disagreement is reported only when the answer's own analyses show a noun with a number;
        // otherwise only a second right choice is reported.
        const bool ditNombre = std::any_of(m.analyses(mot).cbegin(), m.analyses(mot).cend(),
                                           [](const Analyse &a) { return a.estNom() && !a.nombre().isEmpty(); });
        if (!justes.contains(mot) && ditNombre)
            erreur(terme, QStringLiteral("« %1 » ne s'accorde pas avec « %2 »").arg(mot, det->mot));
        else if (justes.size() > 1)
            erreur(terme, QStringLiteral("« %1 » : deux choix justes après « %2 »").arg(justes.join(QStringLiteral(" » et « ")), det->mot));
    }

    // An adjective gap just after its noun: one choice agrees.
    void adjectifApres(int i)
    {
        const Element &e = liste.at(i);
        const Terme &terme = t.termes.at(e.terme);
        const Element *n = precedent(i);
        // The word before must be written, or a gap of a noun set.
        if (!n || (n->terme >= 0 && !estNomEnsemble(nomEnsemble(termeDe(n)))))
            return;
        const QString nom = n->terme >= 0 ? juste(*n, *termeDe(n)) : n->mot.toLower();
        QSet<QString> genres, nombres;
        for (const Analyse &a : m.analyses(nom))
            if (a.estNom()) {
                genres.insert(a.genre());
                // A noun analysed as invariable counts as not telling its number, which stops the
                // check below.
                nombres.insert(a.is.contains(QLatin1String("inv")) ? QString() : a.nombre());
            }
        if (genres.size() != 1 || nombres.size() != 1 || genres.contains(QString()) || nombres.contains(QString()))
            return; // gender or number not told by the noun
        const QString mot = juste(e, terme);
        const QSet<QString> l = lemmes(m, mot, false);
        if (l.isEmpty())
            return;
        QStringList justes;
        for (const QString &c : choix(terme))
            if (accorde(m, candidat(e, terme, c), false, *genres.cbegin(), *nombres.cbegin(), l))
                justes.append(candidat(e, terme, c));
        if (justes.size() > 1)
            erreur(terme, QStringLiteral("« %1 » : deux choix justes après « %2 »").arg(justes.join(QStringLiteral(" » et « ")), nom));
    }

    // A determiner gap (leur/leurs, quel/quels...) before a noun, written or
    // itself a gap: the pairs that agree must fix the noun's number.
    void determinantAvantNom(int i)
    {
        // Needs a following element in the same run, with no break between.
        if (i + 1 >= liste.size() || liste.at(i + 1).coupure)
            return;
        const Element &d = liste.at(i);
        const Terme &td = t.termes.at(d.terme);
        const Element &n = liste.at(i + 1);
        const Terme *tn = termeDe(&n);
        // A following gap is handled only when it is of a noun set.
        if (tn && !estNomEnsemble(nomEnsemble(tn)))
            return;
        const QString juste = tn ? this->juste(n, *tn) : n.mot.toLower();
        const QSet<QString> l = lemmes(m, juste, true);
        const QList<Analyse> lectures = m.analyses(juste);
        if (l.isEmpty() || (!tn && !std::all_of(lectures.cbegin(), lectures.cend(), [](const Analyse &a) { return a.estNom(); })))
            return; // not surely a noun
        // A written noun is tried as the single candidate "rien", for which the candidate stays
        // the written word.
        const QStringList noms = tn ? choix(*tn) : QStringList{QStringLiteral("rien")};
        QSet<QString> nombresDet, finsNom;
        QStringList paires;
        for (const QString &cd : choix(td)) {
            QString genre, nombre;
            if (!accordDeterminant(m, cd, genre, nombre) || nombre.isEmpty())
                continue;
            for (const QString &cn : noms) {
                const QString mot = tn ? candidat(n, *tn, cn) : juste;
                if (!accorde(m, mot, true, genre, nombre, l))
                    continue;
                nombresDet.insert(nombre);
                finsNom.insert(mot);
                paires.append(cd + QLatin1Char(' ') + mot);
            }
        }
        // More than one noun spelling across the agreeing pairs is an error. One noun spelling
        // that agrees with determiners of different numbers is only a warning, as with "leur" or
        // "leurs" before a noun that does not show its number.
        if (finsNom.size() > 1)
            erreur(td, QStringLiteral("deux combinaisons justes : « %1 »").arg(paires.join(QStringLiteral(" » et « "))));
        else if (nombresDet.size() > 1)
            avertit(td, QStringLiteral("leur-invariable"), td.reponse,
                    QStringLiteral("« %1 » ne dit pas le nombre : « %2 » ; dire pourquoi un seul va")
                        .arg(juste, paires.join(QStringLiteral(" » ou « "))));
    }

    // A participle after "l'a", "l'ont"...: which noun "l'" stands for
    // decides the agreement.
    void pronomL(int i)
    {
        static const QStringList avoir = {QStringLiteral("a"), QStringLiteral("as"), QStringLiteral("ont"), QStringLiteral("avons"),
                                          QStringLiteral("avez"), QStringLiteral("ai"), QStringLiteral("avait"),
                                          QStringLiteral("avaient"), QStringLiteral("avais"), QStringLiteral("aura"),
                                          QStringLiteral("auront"), QStringLiteral("aurait")};
        const Terme &terme = t.termes.at(liste.at(i).terme);
        const Element *aux = precedent(i);
        if (!aux)
            return;
        const QString mot = aux->mot.toLower();
        const Element *avant = precedent(int(aux - liste.constData()));
        // Fires when the word before starts with "l'" itself, or is one of the listed forms of
        // avoir with a separate "l'" just before it.
        if (mot.startsWith(QLatin1String("l'")) || (avoir.contains(mot) && avant && avant->mot.toLower() == QLatin1String("l'")))
            avertit(terme, QStringLiteral("pronom-l"), juste(liste.at(i), terme),
                    QStringLiteral("participe après « l' » : un seul nom doit pouvoir être repris"));
    }

    // "tout" or "tous" before a masculine plural adjective: "ils sont tout
    // contents" (quite) and "ils sont tous contents" (all) are both right.
    void toutAdjectif(int i)
    {
        // Only a written word right after, in the same run, is looked at.
        if (i + 1 >= liste.size() || liste.at(i + 1).coupure || liste.at(i + 1).terme >= 0)
            return;
        const QString mot = liste.at(i + 1).mot.toLower();
        const QList<Analyse> as = m.analyses(mot);
        const bool adjectif = std::any_of(as.cbegin(), as.cend(), [](const Analyse &a) {
            // Adjective or past participle, plural, and not feminine: an unmarked gender also
            // counts.
            return (a.estAdjectif() || a.po.contains(QLatin1String("ppas"))) && a.genre() != QLatin1String("fem")
                   && a.nombre() == QLatin1String("pl");
        });
        if (adjectif)
            avertit(t.termes.at(liste.at(i).terme), QStringLiteral("tout-adjectif"), liste.at(i).mot,
                    QStringLiteral("« tout %1 » (tout à fait) et « tous %1 » (tous ensemble) se disent tous deux").arg(mot));
    }

    // An aid of the text's own must not give the answer.
    void aides(const Element &e, const Terme &terme)
    {
        // Aids identical to the set's own aids are skipped; only aids written for this text are
        // checked.
        const Ensemble *s = terme.ensemble <= kEnsemblesCommuns ? &ensembles.numero(terme.ensemble) : nullptr;
        const QString mot = juste(e, terme);
        static const QRegularExpression phrase(QStringLiteral("[^.!?]*[.!?]?"));
        static const QRegularExpression genre(QStringLiteral("\\b(masculin|féminin)\\b"));
        static const QRegularExpression nombre(QStringLiteral("\\b(singulier|pluriel)\\b"));
        for (const QString &aide : {terme.aide1, terme.aide2}) {
            if (aide.isEmpty() || (s && (aide == s->aide1 || aide == s->aide2)))
                continue;
            const QRegularExpression entier(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(mot)),
                                            QRegularExpression::CaseInsensitiveOption);
            // Whole-word, case-insensitive match of the answer, only for answers longer than two
            // characters.
            bool donne = mot.size() > 2 && entier.match(aide).hasMatch();
            // Splits the aid into sentences: one that is not a question and names both a gender
            // and a number gives the answer. "C'est un masculin pluriel." is flagged; "Masculin ou
            // féminin, singulier ou pluriel ?" is not.
            for (auto it = phrase.globalMatch(aide); it.hasNext();) {
                const QString p = it.next().captured();
                if (!p.trimmed().endsWith(QLatin1Char('?')) && genre.match(p).hasMatch() && nombre.match(p).hasMatch())
                    donne = true;
            }
            if (donne)
                avertit(terme, QStringLiteral("aide-reponse"), mot, QStringLiteral("l'aide « %1 » donne la réponse").arg(aide));
        }
    }

    const Ensembles &ensembles;
    const Texte &t;
    QString fichier;
    const Morphologie &m;
    QList<Erreur> &erreurs;
    QList<Avertissement> &avertissements;
    QList<Element> liste;
};

} // namespace

// Texts are checked in the given order; errors go to the caller's list and the warnings are
// returned.
QList<Avertissement> controle(const Ensembles &ensembles, const QList<TexteControle> &textes, const Morphologie &m,
                              QList<Erreur> &erreurs)
{
    QList<Avertissement> avertissements;
    for (const TexteControle &tc : textes)
        Controleur(ensembles, tc, m, erreurs, avertissements).controle();
    return avertissements;
}

// Duplicates are kept; each element adds its word in lower case, and each gap also adds the
// candidate from every choice of its set.
QStringList motsDesTrous(const Ensembles &ensembles, const QList<TexteControle> &textes)
{
    QStringList mots;
    for (const TexteControle &tc : textes) {
        const QList<Element> liste = elements(*tc.texte);
        for (const Element &e : liste) {
            mots.append(e.mot.toLower());
            if (e.terme < 0)
                continue;
            const Terme &terme = tc.texte->termes.at(e.terme);
            for (const QString &c : choixDe(ensembles, *tc.texte, terme.ensemble))
                mots.append(candidat(e, terme, c));
        }
    }
    return mots;
}
}
