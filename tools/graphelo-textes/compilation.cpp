/*
 * Builds every installed file of the dictation texts in memory from a source folder, summarizes a
 * build, and saves it to disk. compile reads ensembles.txt and each level source through one
 * reading lambda, checks links, runs the content checks only when reading left no error, then
 * serializes each level and the three shared files. Every text value passes through the Valeurs
 * appender, which calls valeurFichier and collects the values that cannot read back the same as
 * errors. Indexes into the levels line up with niveauxFichiers, whose last entry is the revisions;
 * bilan and ecrit take the resulting Compilation.
 */
#include "compilation.h"

#include "code1252.h"
#include "fichierlignes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace textes {

// One static list built on first call; its order is relied on: compile takes the last entry as the
// revisions and pairs every other index with the same index of its level list.
const QList<NiveauFichier> &niveauxFichiers()
{
    static const QList<NiveauFichier> n = {
        {QStringLiteral("ce.txt"), QStringLiteral("graphelo.ce"), QStringLiteral("CoursE")},
        {QStringLiteral("cm1.txt"), QStringLiteral("graphelo.cm1"), QStringLiteral("CoursM1")},
        {QStringLiteral("cm2.txt"), QStringLiteral("graphelo.cm2"), QStringLiteral("CoursM2")},
        {QStringLiteral("six.txt"), QStringLiteral("graphelo.six"), QStringLiteral("Sixieme")},
        {QStringLiteral("rev.txt"), QStringLiteral("graphelo.rev"), QStringLiteral("Revisions")},
    };
    return n;
}

namespace {

// Windows-1252 code -> DOS code of the accented letters that the program's
// conversion turns back. "û" stays in Windows-1252: the launcher's
// conversion does not know its DOS code.
int codeDos(int code1252)
{
    switch (code1252) {
    case 252: return 129; // ü
    case 233: return 130; // é
    case 226: return 131; // â
    case 228: return 132; // ä
    case 224: return 133; // à
    case 231: return 135; // ç
    case 234: return 136; // ê
    case 235: return 137; // ë
    case 232: return 138; // è
    case 239: return 139; // ï
    case 238: return 140; // î
    case 244: return 147; // ô
    case 249: return 151; // ù
    // Any other code gets -1, and valeurFichier then keeps the character unchanged.
    default: return -1;
    }
}

// Windows-1252 codes that the conversion would change: a character with
// one of them would not read back as itself.
bool changeParConversion(int code)
{
    return (code >= 129 && code <= 133) || (code >= 135 && code <= 140) || code == 147 || code == 150 || code == 151;
}

QByteArray contenu(const QStringList &valeurs) { return cadre::composeValeurs(valeurs); }

} // namespace

// Refuses the first character that cannot be written, leaving valeur empty and erreur set.
// Otherwise it maps accented letters to DOS codes when dos is set and quotes the result when
// needed. For example, in dos mode "é" has code 233, is not refused, and codeDos turns it into the
// character whose Windows-1252 code is 130. "a,b" comes back as "a,b" inside double quotes.
ValeurFichier valeurFichier(const QString &texte, bool dos)
{
    ValeurFichier v;
    QString sortie;
    for (QChar c : texte) {
        const int code = cadre::code1252(c);
        // Double quotes are refused because they delimit quoted values. In dos mode the test runs
        // on the source code, before mapping, so a character that already sits on a code the
        // conversion changes is refused.
        if (code < 32 || c == QLatin1Char('"') || (dos && changeParConversion(code))) {
            v.erreur = QStringLiteral("caractère « %1 » impossible dans les fichiers installés").arg(c);
            return v;
        }
        const int enDos = dos ? codeDos(code) : -1;
        sortie += enDos > 0 ? cadre::depuisCode1252(enDos) : c;
    }
    // Empty text is never quoted; a blank at either end or any comma anywhere wraps the whole
    // value in quotes.
    const bool blancAuBord = !texte.isEmpty() && (texte.front().isSpace() || texte.back().isSpace());
    if (blancAuBord || texte.contains(QLatin1Char(',')))
        sortie = QLatin1Char('"') + sortie + QLatin1Char('"');
    v.valeur = sortie;
    return v;
}

namespace {

// Appends text values, noting the ones that cannot be written.
class Valeurs {
public:
    // Holds references to the caller's lists, which must outlive it; dos defaults to true, so only
    // valeursSysteme writes plain Windows-1252.
    Valeurs(QStringList &liste, QStringList &defauts, bool dos = true)
        : m_liste(liste), m_defauts(defauts), m_dos(dos) {}
    void texte(const QString &t)
    {
        const ValeurFichier v = valeurFichier(t, m_dos);
        // The value is still appended, empty on error, so every later value keeps its position in
        // the file; the defect goes to the caller's list.
        if (!v.erreur.isEmpty())
            m_defauts.append(QStringLiteral("« %1 » : %2").arg(t, v.erreur));
        m_liste.append(v.valeur);
    }
    void nombre(int n) { m_liste.append(QString::number(n)); }

private:
    QStringList &m_liste;
    QStringList &m_defauts;
    bool m_dos;
};

// Per text, in this order: title, packed counts, line spacing, lines, gaps with their seven
// values, the text's own choice sets, the capitalised gaps, and the words to rewrite.
QStringList valeursNiveauDefauts(const QList<Texte> &textes, QStringList &defauts)
{
    QStringList liste;
    Valeurs v(liste, defauts);
    for (const Texte &t : textes) {
        v.texte(t.titre);
        // Packs two counts into one number: 2 header rows and 15 lines give 215. A line count of
        // 100 or more would spill into the hundreds digit.
        v.nombre(t.rangeesEntete() * 100 + int(t.lignes.size()));
        v.nombre(t.interligne);
        for (const QString &l : t.lignes)
            v.texte(l);
        v.nombre(int(t.termes.size()));
        for (const Terme &terme : t.termes) {
            v.nombre(terme.ensemble);
            v.nombre(terme.bonChoix);
            v.nombre(terme.colonne);
            v.nombre(terme.rangee);
            v.nombre(terme.largeur);
            v.texte(terme.aide1);
            v.texte(terme.aide2);
        }
        v.nombre(int(t.ensemblesDefinis.size()));
        for (const QStringList &choix : t.ensemblesDefinis) {
            v.nombre(int(choix.size()));
            for (const QString &c : choix)
                v.texte(c);
        }
        // 1-based indexes of the gaps flagged majuscule, written as a count followed by the
        // indexes.
        QList<int> majuscules;
        for (int k = 0; k < t.termes.size(); ++k)
            if (t.termes.at(k).majuscule)
                majuscules.append(k + 1);
        v.nombre(int(majuscules.size()));
        for (int k : majuscules)
            v.nombre(k);
        v.nombre(int(t.mots.size()));
        for (const Mot &m : t.mots) {
            v.texte(m.mot);
            v.nombre(m.colonne);
            v.nombre(m.rangee);
            // The fourth value of every word is always 0 here.
            v.nombre(0);
        }
    }
    return liste;
}

} // namespace

// Same values as the level file, with the defects dropped.
QStringList valeursNiveau(const QList<Texte> &textes)
{
    QStringList defauts;
    return valeursNiveauDefauts(textes, defauts);
}

namespace {

// The content checks with the conjugator and the dictionary, then the
// reviewed exceptions.
void controleContenu(Compilation &c, const QDir &dossier)
{
    // Pairs each text with the source file of its level; the pointers go into c.niveaux, which
    // must not change while this list is in use.
    QList<TexteControle> textes;
    for (int k = 0; k < c.niveaux.size(); ++k)
        for (const Texte &t : std::as_const(c.niveaux.at(k)))
            textes.append({niveauxFichiers().at(k).source, &t});
    Morphologie m;
    QString erreur;
    if (!m.analyse(motsDesTrous(c.ensembles, textes), erreur)) {
        c.erreurs.append({QString(), 0, erreur});
        return;
    }
    const QList<Avertissement> avertissements = controle(c.ensembles, textes, m, c.erreurs);
    QList<Exception> exceptions;
    QFile f(dossier.filePath(QStringLiteral("exceptions.txt")));
    // exceptions.txt is optional: when it cannot be opened, every warning is kept.
    if (f.open(QIODevice::ReadOnly))
        exceptions = litExceptions(QString::fromUtf8(f.readAll()), QStringLiteral("exceptions.txt"), c.erreurs);
    c.avertissements = retireExceptions(avertissements, exceptions, c.erreurs);
}

// Catalogue of titles: each level's section, its number of texts, their titles.
QStringList valeursTitres(const QList<QList<Texte>> &niveaux, const QList<Texte> &revisions, QStringList &defauts)
{
    QStringList liste;
    Valeurs v(liste, defauts);
    for (int k = 0; k < niveauxFichiers().size(); ++k) {
        // Indexes past the given levels take the revisions, so the caller must pass the levels
        // without the revisions.
        const QList<Texte> &textes = k < niveaux.size() ? niveaux.at(k) : revisions;
        // The section name is appended directly, not through Valeurs, so it is neither checked nor
        // quoted.
        liste.append(niveauxFichiers().at(k).section);
        v.nombre(int(textes.size()));
        for (const Texte &t : textes)
            v.texte(t.titre);
    }
    return liste;
}

// Data file: labels, revision keys and numbers, common sets, thresholds.
QStringList valeursData(const Ensembles &ensembles, const QList<Texte> &revisions, QStringList &defauts)
{
    QStringList liste;
    Valeurs v(liste, defauts);
    v.nombre(kEtiquettes);
    for (int n = 1; n <= kEtiquettes; ++n)
        v.texte(ensembles.numero(n).etiquette);
    v.nombre(int(revisions.size()));
    QStringList titresRevision;
    for (const Texte &t : revisions) {
        titresRevision.append(t.titre);
        v.texte(t.titre);
    }
    for (int n = 1; n <= kCategories; ++n) {
        const QString &r = ensembles.numero(n).revision;
        // 1-based position of the category's revision title, 0 when it has none. A title that is
        // not found gives indexOf -1, which also ends as 0. A revision set to the second title is
        // written as 2.
        v.nombre(r.isEmpty() ? 0 : int(titresRevision.indexOf(r)) + 1);
    }
    for (int n = 1; n <= kEnsemblesCommuns; ++n) {
        const QStringList &choix = ensembles.numero(n).choix;
        v.nombre(int(choix.size()));
        for (const QString &ch : choix)
            v.texte(ch);
    }
    for (int n = 1; n <= kCategories; ++n)
        v.nombre(ensembles.numero(n).seuil);
    return liste;
}

// Version file: a number, the version date, two texts, a number. The
// program shows the date as read: Windows-1252.
QStringList valeursSysteme(const Ensembles &ensembles, QStringList &defauts)
{
    QStringList liste;
    // dos is off: this file is read and shown as Windows-1252 throughout.
    Valeurs v(liste, defauts, false);
    v.nombre(1);
    v.texte(ensembles.version);
    v.texte(QStringLiteral("GRAPHELOTES"));
    v.texte(QStringLiteral("Textes de dictée"));
    v.nombre(0);
    return liste;
}

} // namespace

Compilation compile(const QString &dossierSource)
{
    Compilation c;
    const QDir dossier(dossierSource);
    auto lit = [&](const QString &nom) {
        QFile f(dossier.filePath(nom));
        if (!f.open(QIODevice::ReadOnly)) {
            c.erreurs.append({nom, 0, QStringLiteral("fichier illisible")});
            return QString();
        }
        return QString::fromUtf8(f.readAll());
    };

    const Ensembles ensembles = litEnsembles(lit(QStringLiteral("ensembles.txt")), QStringLiteral("ensembles.txt"), c.erreurs);
    QList<QList<Texte>> niveaux;
    for (const NiveauFichier &n : niveauxFichiers())
        niveaux.append(litNiveau(lit(n.source), n.source, ensembles, n.fichier.endsWith(QLatin1String(".rev")), c.erreurs));
    // The revisions leave niveaux here, so that the link check and the shared files see them
    // apart; c.niveaux gets them back at the end.
    const QList<Texte> revisions = niveaux.takeLast();
    verifieLiens(ensembles, niveaux, revisions, c.erreurs);
    c.ensembles = ensembles;
    c.niveaux = niveaux;
    c.niveaux.append(revisions);
    if (c.erreurs.isEmpty()) // a text that did not read has no sound positions to check
        controleContenu(c, dossier);

    // Level files.
    for (int k = 0; k < niveauxFichiers().size(); ++k) {
        const NiveauFichier &n = niveauxFichiers().at(k);
        const QList<Texte> &textes = k < niveaux.size() ? niveaux.at(k) : revisions;
        QStringList defauts;
        const QStringList valeurs = valeursNiveauDefauts(textes, defauts);
        for (const QString &d : defauts)
            c.erreurs.append({n.source, 0, d});
        // Files are built even when errors exist; callers check c.ok() before ecrit, which does
        // not check it.
        c.fichiers.insert(n.fichier, contenu(valeurs));
    }

    // One defect list for the three shared files; every defect is reported against ensembles.txt,
    // including titles that come from level sources.
    QStringList defauts;
    c.fichiers.insert(QStringLiteral("titres.grp"), contenu(valeursTitres(niveaux, revisions, defauts)));
    c.fichiers.insert(QStringLiteral("data.grp"), contenu(valeursData(ensembles, revisions, defauts)));
    c.fichiers.insert(QStringLiteral("systeme.grp"), contenu(valeursSysteme(ensembles, defauts)));
    for (const QString &d : std::as_const(defauts))
        c.erreurs.append({QStringLiteral("ensembles.txt"), 0, d});
    return c;
}

namespace {

// Words of a text as a reader counts them: the rule lines of a revision
// text left out.
int motsDuTexte(const Texte &t)
{
    // Skips the first lignesEntete sentences and counts space-separated tokens holding at least
    // one letter: "Il a 3 ans ." counts 3.
    int n = 0;
    for (int k = t.lignesEntete; k < t.phrases.size(); ++k)
        for (const QString &m : t.phrases.at(k).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            n += std::any_of(m.cbegin(), m.cend(), [](QChar ch) { return ch.isLetter(); });
    return n;
}

// The points taught in Sixième, by set short name; "pv" counts only its
// agreements (the object written before the participle).
struct PointSixieme {
    QString nom;
    QString libelle;
};
const QList<PointSixieme> &pointsSixieme()
{
    static const QList<PointSixieme> p = {
        {QStringLiteral("ps"), QStringLiteral("passé simple")},
        {QStringLiteral("pv"), QStringLiteral("participe avec avoir, complément placé avant (accordé)")},
        {QStringLiteral("tout"), QStringLiteral("tout, tous : déterminant, pronom, adverbe")},
        {QStringLiteral("quelque"), QStringLiteral("quelque, quel que")},
        {QStringLiteral("demi"), QStringLiteral("demi")},
        {QStringLiteral("leur"), QStringLiteral("leur, leurs")},
        {QStringLiteral("er"), QStringLiteral("finales é, er, ez, temps mêlés")},
    };
    return p;
}

// Only common sets have a name to compare. For "pv", a gap whose answer is exactly "é" is not
// counted, while "ées" is.
bool surPoint(const Ensembles &e, const Terme &terme, const QString &point)
{
    if (terme.ensemble > kEnsemblesCommuns || e.numero(terme.ensemble).nom != point)
        return false;
    return point != QLatin1String("pv") || terme.reponse != QStringLiteral("é");
}

} // namespace

// Each gap adds at most one, as a set's name can match at most one point name of the list.
bool texteDeSixieme(const Ensembles &e, const Texte &t)
{
    int n = 0;
    for (const Terme &terme : t.termes)
        for (const PointSixieme &p : pointsSixieme())
            n += surPoint(e, terme, p.nom);
    return n >= kTrousSixieme;
}

QString bilan(const Compilation &c)
{
    QString s;
    // Stops at the shorter of the built levels and the file list.
    for (int k = 0; k < c.niveaux.size() && k < niveauxFichiers().size(); ++k) {
        const QList<Texte> &textes = c.niveaux.at(k);
        // A QMap, so the table lists categories in ascending order.
        QMap<int, int> trous;
        int mots = 0, ecrits = 0;
        for (const Texte &t : textes) {
            for (const Terme &terme : t.termes)
                ++trous[terme.ensemble];
            mots += int(t.mots.size());
            ecrits += motsDuTexte(t);
        }
        int total = 0;
        for (int n : std::as_const(trous))
            total += n;
        s += QStringLiteral("### %1 (%2) : %3 textes, %4 trous, %5 mots à réécrire, %6 mots par texte en moyenne\n\n")
                 .arg(niveauxFichiers().at(k).fichier, niveauxFichiers().at(k).section)
                 .arg(textes.size()).arg(total).arg(mots)
                 .arg(textes.isEmpty() ? 0 : qRound(double(ecrits) / textes.size()));
        s += QStringLiteral("| Catégorie | Libellé | Trous |\n|---|---|---|\n");
        for (auto it = trous.cbegin(); it != trous.cend(); ++it) {
            // Only keys up to kCategories get a label; value() gives an empty label when the key
            // is past the list.
            const QString libelle = it.key() <= kCategories ? c.ensembles.liste.value(it.key() - 1).etiquette : QString();
            s += QStringLiteral("| %1 | %2 | %3 |\n").arg(it.key()).arg(libelle).arg(it.value());
        }
        s += QLatin1Char('\n');
        // Only the Sixième level gets the table of points.
        if (niveauxFichiers().at(k).fichier != QLatin1String("graphelo.six"))
            continue;
        int batis = 0;
        for (const Texte &t : textes)
            batis += texteDeSixieme(c.ensembles, t);
        s += QStringLiteral("Points de Sixième : %1 textes sur %2 en ont au moins %3 trous.\n\n"
                            "| Point | Trous | Textes |\n|---|---|---|\n")
                 .arg(batis).arg(textes.size()).arg(kTrousSixieme);
        for (const PointSixieme &p : pointsSixieme()) {
            int n = 0, avec = 0;
            for (const Texte &t : textes) {
                const int ici = int(std::count_if(t.termes.cbegin(), t.termes.cend(),
                                                  [&](const Terme &terme) { return surPoint(c.ensembles, terme, p.nom); }));
                n += ici;
                // avec counts the texts with at least one gap on the point; n counts the gaps.
                avec += ici > 0;
            }
            s += QStringLiteral("| %1 | %2 | %3 |\n").arg(p.libelle).arg(n).arg(avec);
        }
        s += QLatin1Char('\n');
    }
    return s;
}

// Creates the folder, then saves each file through QSaveFile so that a failed file is not left
// half written. Stops at the first failure, and files already saved stay in place.
bool ecrit(const Compilation &c, const QString &dossier, QString &message)
{
    if (!QDir().mkpath(dossier)) {
        message = QStringLiteral("dossier %1 impossible à créer").arg(dossier);
        return false;
    }
    for (auto it = c.fichiers.cbegin(); it != c.fichiers.cend(); ++it) {
        QSaveFile f(QDir(dossier).filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size() || !f.commit()) {
            message = QStringLiteral("écriture de %1 impossible").arg(f.fileName());
            return false;
        }
    }
    return true;
}
}
