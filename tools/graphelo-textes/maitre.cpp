/*
 * Runs every check of a teacher's source in a fixed order and gathers each problem as a Remarque
 * on a source line. controleMaitre first rejects characters the class files cannot hold, then
 * reads the texts with the level reader and checks set links against ensembles.txt. It then runs
 * the hunspell spelling check. Only when reading found no error does it go on: it writes the texts
 * as level values, reads them back through the program's validator and, if asked, runs the
 * conjugator and dictionary checks. Tool failures and suspicions become warnings, which ok() lets
 * through, while reading and validator defects are errors.
 */
#include "maitre.h"

#include "compilation.h"
#include "controle.h"
#include "orthographe.h"
#include "verification.h"

#include "code1252.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace textes {
namespace {

// File name given to the level reader; errors carrying it belong to the teacher's source, all
// others come from ensembles.txt.
const QString kFichierMaitre = QStringLiteral("maitre.txt");

// The source line of each "> " line of each text, in order.
QList<QList<int>> lignesDesTextes(const QString &source, const QList<Texte> &textes)
{
    const QStringList lignes = source.split(QLatin1Char('\n'));
    QList<QList<int>> r;
    for (const Texte &t : textes) {
        QList<int> l;
        for (int i = t.ligneSource; i < lignes.size(); ++i) {
            if (lignes.at(i).startsWith(QLatin1String("==")))
                break;
            if (lignes.at(i).startsWith(QLatin1Char('>')))
                l.append(i + 1);
        }
        r.append(l);
    }
    return r;
}

graphelo::Ensembles ensemblesDuProgramme(const Ensembles &e)
{
    graphelo::Ensembles g;
    // Only shared sets are copied, numbers 1 to kEnsemblesCommuns, and never past the end of the
    // list.
    for (int n = 1; n <= kEnsemblesCommuns && n <= e.liste.size(); ++n)
        g.definit(n, e.numero(n).choix);
    return g;
}

void orthographe(ControleMaitre &c, const QString &source, const QStringList &admis)
{
    const QStringList lignes = source.split(QLatin1Char('\n'));
    const QList<QList<int>> sourcesDe = lignesDesTextes(source, c.textes);
    QStringList phrases;
    for (const Texte &t : std::as_const(c.textes))
        phrases += t.phrases;
    QString erreur;
    const QStringList inconnus = motsInconnus(phrases, admis, erreur);
    if (!erreur.isEmpty()) {
        c.remarques.append({0, erreur, true});
        return;
    }
    // Suggestions are fetched once for the whole list of unknown words, then looked up for each
    // occurrence.
    const QHash<QString, QStringList> s = suggestions(inconnus, erreur);
    // Words keep ASCII or typographic apostrophes and hyphens, so "aujourd'hui" is matched whole.
    static const QRegularExpression motRe(QStringLiteral("[\\w'’-]+"));
    for (int k = 0; k < c.textes.size(); ++k) {
        const Texte &t = c.textes.at(k);
        // Both bounds keep the phrase and its source line from running past either list.
        for (int j = 0; j < t.phrases.size() && j < sourcesDe.at(k).size(); ++j) {
            const int no = sourcesDe.at(k).at(j);
            for (auto it = motRe.globalMatch(t.phrases.at(j)); it.hasNext();) {
                const QString mot = it.next().captured();
                if (!inconnus.contains(mot))
                    continue;
                // First place the word appears in the raw source line, marks included; -1 when a
                // gap's marks split it there.
                const int colonne = int(lignes.value(no - 1).indexOf(mot));
                c.inconnus.append({no, colonne, mot, s.value(mot)});
                // The remark shows at most four suggestions, while MotInconnu keeps them all.
                const QStringList prop = s.value(mot).mid(0, 4);
                c.remarques.append({no,
                                    prop.isEmpty()
                                        ? QStringLiteral("« %1 » : mot inconnu du dictionnaire.").arg(mot)
                                        : QStringLiteral("« %1 » : mot inconnu du dictionnaire ; peut-être : %2.")
                                              .arg(mot, prop.join(QStringLiteral(", "))),
                                    true});
            }
        }
    }
}

// The text written as the program's level file, read back by its reader
// and checked as the validator checks every installed text.
void relecture(ControleMaitre &c, const Ensembles &ensembles)
{
    // The texts turned into the lines of the level file, kept in c.valeurs for the caller.
    c.valeurs = valeursNiveau(c.textes);
    const graphelo::Ensembles g = ensemblesDuProgramme(ensembles);
    for (const Texte &t : std::as_const(c.textes)) {
        const ValeurFichier titre = valeurFichier(t.titre);
        // Each text is checked by its title as written to the file; every defect is an error on
        // that text's title line.
        const Verification v = verifieTexteNiveau(QStringLiteral("texte"), c.valeurs, titre.valeur, g);
        for (const QString &d : v.defauts)
            c.remarques.append({t.ligneSource, d});
    }
}

} // namespace

QList<Remarque> caracteresRefuses(const QString &source)
{
    QList<Remarque> r;
    const QStringList lignes = source.split(QLatin1Char('\n'));
    // At most 20 remarks in all, and the break below gives at most one per line.
    for (int i = 0; i < lignes.size() && r.size() < 20; ++i)
        for (QChar c : lignes.at(i)) {
            if (c == QLatin1Char('\t'))
                continue;
            // Refused: C0 controls except tab, DEL and the C1 controls 0x7F to 0x9F, and anything
            // code1252 cannot encode.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || cadre::code1252(c) < 0) {
                // Four upper-case hex digits: 0x1B is shown as "001B".
                const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
                r.append({i + 1, QStringLiteral("le caractère U+%1 ne peut pas être enregistré dans un texte.").arg(code)});
                break;
            }
        }
    return r;
}

bool ControleMaitre::ok() const
{
    // True when every remark is a warning, and so also when there is none.
    return std::none_of(remarques.cbegin(), remarques.cend(), [](const Remarque &r) { return !r.avertissement; });
}

QStringList ControleMaitre::messages() const
{
    QList<Remarque> triees = remarques;
    std::stable_sort(triees.begin(), triees.end(), [](const Remarque &a, const Remarque &b) { return a.ligne < b.ligne; });
    QStringList m;
    for (const Remarque &r : triees)
        m.append(QStringLiteral("ligne %1 : %2%3").arg(r.ligne).arg(r.avertissement ? QStringLiteral("(à vérifier) ") : QString(), r.message));
    return m;
}

QList<Texte> revisionsNommees(const Ensembles &ensembles)
{
    QList<Texte> r;
    QSet<QString> vus;
    // One title-only text per distinct revision title, in first-seen order; having no terms, they
    // add nothing to the used sets in verifieLiens and only meet its check that each named
    // revision exists.
    for (const Ensemble &s : ensembles.liste)
        if (!s.revision.isEmpty() && !vus.contains(s.revision)) {
            vus.insert(s.revision);
            Texte t;
            t.titre = s.revision;
            r.append(t);
        }
    return r;
}

ControleMaitre controleMaitre(const QString &source, const Ensembles &ensembles, const QStringList &motsAdmis,
                              OutilsControle outils)
{
    ControleMaitre c;
    c.remarques = caracteresRefuses(source);
    // The checks stop at this first stage when it finds anything.
    if (!c.remarques.isEmpty())
        return c;
    QList<Erreur> erreurs;
    // With revisions false, each text must have at least one "*" word.
    c.textes = litNiveau(source, kFichierMaitre, ensembles, false, erreurs);
    // No text and no error means the source held only blank or "%" lines.
    if (c.textes.isEmpty() && erreurs.isEmpty())
        erreurs.append({kFichierMaitre, 0, QStringLiteral("aucun texte (une ligne « == titre » attendue)")});
    verifieLiens(ensembles, {c.textes}, revisionsNommees(ensembles), erreurs);
    const int premiere = c.textes.isEmpty() ? 0 : c.textes.first().ligneSource;
    for (const Erreur &e : std::as_const(erreurs))
        c.remarques.append({e.fichier == kFichierMaitre ? e.ligne : premiere, e.message});
    // Spelling reads the completed lines: it helps while the gaps are not all marked.
    if (outils.orthographe)
        orthographe(c, source, motsAdmis);
    if (!erreurs.isEmpty())
        return c; // positions unsound: the other checks would mislead
    relecture(c, ensembles);
    if (outils.morphologie) {
        QList<TexteControle> tc;
        // tc holds pointers into c.textes, so c.textes must not change while tc is in use.
        for (const Texte &t : std::as_const(c.textes))
            tc.append({kFichierMaitre, &t});
        Morphologie m;
        QString erreur;
        if (!m.analyse(motsDesTrous(ensembles, tc), erreur)) {
            c.remarques.append({0, erreur, true});
        } else {
            QList<Erreur> fautes;
            // What controle returns stays a warning; what it puts in fautes becomes an error.
            for (const Avertissement &a : controle(ensembles, tc, m, fautes))
                c.remarques.append({a.ligne, a.message, true});
            for (const Erreur &e : std::as_const(fautes))
                c.remarques.append({e.ligne, e.message});
        }
    }
    return c;
}
}
