/*
 * Builds the figures of the class grid from each registered pupil's report sections. The first
 * section of each known program becomes one cell: the four programs of the suite are decoded into
 * figures, and the others are reduced to a figure or a "fait" mark. Along the way each pupil keeps
 * its GRAPHELO error counters and revisions due, and its complete PRESTIX levels. Once every pupil
 * has been added, calculeClasse derives what depends on the whole class: the columns, the error
 * totals in decreasing order, and the median speed level of each type. The remaining functions
 * format these figures for display.
 */
#include "vueclasse.h"

#include "catalogue.h"
#include "fichierlignes.h"
#include "enregistrements.h"
#include "resultat.h"
#include "sections.h"
#include "sections_outils.h"
#include "inscrits.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace resultats::classe {
namespace {

// The four programs decoded with chiffresDe; they always open the column list in this order, and
// every other known program goes to celluleFrere.
const QStringList &programmesSuite()
{
    static const QStringList p{QStringLiteral("BAHUTEX"), QStringLiteral("GRAPHELO"), QStringLiteral("PRESTIX"),
                               QStringLiteral("LEXO")};
    return p;
}

// The other programs with a report section, in the order of their columns.
const QStringList &programmesFreres()
{
    static const QStringList p{QStringLiteral("MYSTRA"), QStringLiteral("ENIGLO"), QStringLiteral("ZORB"),
                               QStringLiteral("TIVU"),   QStringLiteral("CHIFRALO"), QStringLiteral("TESSEL"),
                               QStringLiteral("FABRO"),  QStringLiteral("VORTILLE"), QStringLiteral("KIPO"),
                               QStringLiteral("ENOZ"),   QStringLiteral("INDA"), QStringLiteral("MOZA")};
    return p;
}

// Maps level 1..10 onto the colour scale: level 1 gives 0, level 10 gives 1, and level 5 gives 4/9
// ≈ 0.44. Without a level the cell stays empty with progres -1.
Cellule celluleBahutex(const Chiffres &c)
{
    Cellule k;
    if (!c.niveau)
        return k;
    k.chiffre = QString::number(*c.niveau);
    k.progres = std::clamp((*c.niveau - 1) / 9.0, 0.0, 1.0);
    k.detail = QStringLiteral("Niveau %1 atteint sur 10.").arg(*c.niveau);
    return k;
}

// Per level n, adds the texts done and that level's catalogue size (0 when textesNiveau is
// shorter). With sizes 3,5,0,2 against a catalogue of 10 per level, the figure is "10", ligne2 is
// "3-5-0-2" and progres is 0.25. An unknown catalogue gives progres 0.
Cellule celluleGraphelo(const Chiffres &c)
{
    Cellule k;
    int faits = 0, catalogue = 0;
    QStringList parNiveau;
    for (int n = 0; n < c.textes.size(); ++n) {
        faits += int(c.textes.at(n).size());
        catalogue += n < c.textesNiveau.size() ? c.textesNiveau.at(n) : 0;
        parNiveau << QString::number(c.textes.at(n).size());
    }
    if (c.textes.isEmpty())
        return k;
    k.chiffre = QString::number(faits);
    k.ligne2 = parNiveau.join(u'-');
    k.progres = catalogue > 0 ? std::clamp(double(faits) / catalogue, 0.0, 1.0) : 0.0;
    // Only four levels are named; a level absent from textes shows "?".
    k.detail = QStringLiteral("%1 texte(s) fait(s) : CE %2, CM1 %3, CM2 %4, Sixième %5.")
                   .arg(faits)
                   .arg(parNiveau.value(0, QStringLiteral("?")), parNiveau.value(1, QStringLiteral("?")),
                        parNiveau.value(2, QStringLiteral("?")), parNiveau.value(3, QStringLiteral("?")));
    return k;
}

// Flattens every operation's levels into one list, then takes the mean and the population standard
// deviation (divided by the count). Levels 2 and 4 give the figure "3", ligne2 "± 1" and progres
// 0.3. Only strictly positive levels count as begun.
Cellule cellulePrestix(const Chiffres &c)
{
    Cellule k;
    QList<int> tous;
    for (const QList<int> &o : c.vitesses)
        tous += o;
    if (tous.isEmpty())
        return k;
    double somme = 0;
    for (int v : tous)
        somme += v;
    const double moyenne = somme / tous.size();
    double ecarts = 0;
    for (int v : tous)
        ecarts += (v - moyenne) * (v - moyenne);
    const double ecart = std::sqrt(ecarts / tous.size());
    const auto commencees = std::count_if(tous.cbegin(), tous.cend(), [](int v) { return v > 0; });
    k.chiffre = decimal(moyenne);
    k.ligne2 = QStringLiteral("± ") + decimal(ecart);
    k.progres = std::clamp(moyenne / 10.0, 0.0, 1.0);
    k.detail = QStringLiteral("Vitesse moyenne %1 (écart type %2) sur les 104 opérations, %3 commencée(s).")
                   .arg(decimal(moyenne), decimal(ecart))
                   .arg(commencees);
    return k;
}

// Letter states: B counts as achieved, C as to redo, and D through J as in progress; any other
// letter is ignored. Ten achieved themes give progres 0.5. When c.themes is unset, the cell stays
// empty.
Cellule celluleLexo(const Chiffres &c)
{
    Cellule k;
    if (!c.themes)
        return k;
    int acheves = 0, aRefaire = 0, enCours = 0;
    for (QChar e : c.etatsThemes) {
        if (e == u'B')
            ++acheves;
        else if (e == u'C')
            ++aRefaire;
        else if (e >= u'D' && e <= u'J')
            ++enCours;
    }
    k.chiffre = QString::number(acheves);
    // R is the count to redo and C the count in progress.
    k.ligne2 = QStringLiteral("R%1 C%2").arg(aRefaire).arg(enCours);
    k.progres = std::clamp(acheves / 20.0, 0.0, 1.0);
    k.detail = QStringLiteral("%1 thème(s) achevé(s), %2 à refaire, %3 en cours.").arg(acheves).arg(aRefaire).arg(enCours);
    return k;
}

// The other programs: the figure when the result string is one, else a mark.
Cellule celluleFrere(const QString &programme, const QString &chaine)
{
    Cellule k;
    const QString r = chaine.left(8);
    if (programme == QLatin1String("ZORB") && !r.isEmpty() && r.at(0) >= u'A' && r.at(0) <= u'Z') {
        k.chiffre = QString::number(r.at(0).unicode() - 64);
        k.detail = QStringLiteral("Niveau %1 atteint.").arg(k.chiffre);
    } else if ((programme == QLatin1String("MYSTRA") || programme == QLatin1String("VORTILLE"))
               && !r.isEmpty() && std::all_of(r.cbegin(), r.cend(), [](QChar ch) { return ch.isDigit(); })) {
        k.chiffre = r;
        k.detail = programme == QLatin1String("MYSTRA") ? QStringLiteral("Prochain jeu : %1.").arg(r)
                                                        : QStringLiteral("Niveau maximum atteint : %1.").arg(r);
    } else {
        k.chiffre = QStringLiteral("fait");
        k.detail = QStringLiteral("Des résultats sont enregistrés.");
    }
    return k;
}

// The revision exercises named by the categories that call for theirs.
QList<int> revisionsDues(const QString &chaine, const graphelo::Donnees &d)
{
    QList<int> r;
    for (int c = 1; c <= graphelo::kCategories; ++c) {
        const int n = d.revision(c);
        if (n >= 1 && graphelo::aReviser(chaine, d.seuils, c) && !r.contains(n))
            r << n;
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Any read error is recorded on the pupil and on the view, so v.erreur ends up holding the last
// failing pupil's error. Only a missing file adds a notice. The pupil is appended even with no
// cells.
void ajouteEleve(VueClasse &v, const EleveLu &lu, const graphelo::Donnees &d)
{
    EleveClasse e;
    e.nom = lu.nom;
    e.modifie = lu.modifie;
    e.erreur = lu.sections.erreur;
    if (e.erreur == cadre::erreur::FichierIntrouvable) {
        v.avis.append(avisResultatsIntrouvables(lu.nom));
        v.erreur = e.erreur;
    } else if (e.erreur) {
        v.erreur = e.erreur;
    }
    for (const SectionEleve &s : lu.sections.sections) {
        // Only the first section of a program, as in the by-exercise report.
        if (!sectionConnue(s.programme) || e.cellules.contains(s.programme))
            continue;
        if (!programmesSuite().contains(s.programme)) {
            e.cellules.insert(s.programme, celluleFrere(s.programme, s.chaine));
            continue;
        }
        const Chiffres c = chiffresDe(s.programme, s.chaine);
        // Built even from incomplete figures; celluleDe then marks the cell.
        Cellule k = celluleDe(s.programme, c);
        if (s.programme == QLatin1String("GRAPHELO")) {
            e.erreurs = c.erreurs;
            e.revisions = revisionsDues(s.chaine, d);
            // The labels come from the first pupil whose GRAPHELO section carries any.
            if (v.etiquettes.isEmpty() && !c.etiquettes.isEmpty()) {
                for (const QString &et : c.etiquettes)
                    v.etiquettes << detail::converti(et);
            }
        }
        // Levels are kept only from a complete decoding, so medians and rankings, which test
        // aPrestix, ignore partial data.
        if (s.programme == QLatin1String("PRESTIX") && c.ok())
            e.vitesses = c.vitesses;
        e.cellules.insert(s.programme, k);
    }
    v.eleves.append(e);
}

// Must run after every pupil has been added. Each other program becomes a column, in
// programmesFreres order, when at least one pupil has a cell for it. Error counters beyond
// kCategoriesErreurs are ignored.
void calculeClasse(VueClasse &v)
{
    v.programmes = programmesSuite();
    for (const QString &p : programmesFreres()) {
        if (std::any_of(v.eleves.cbegin(), v.eleves.cend(), [&](const EleveClasse &e) { return e.cellules.contains(p); }))
            v.programmes << p;
    }
    v.totaux = QList<int>(kCategoriesErreurs, 0);
    for (const EleveClasse &e : v.eleves) {
        for (int k = 0; k < e.erreurs.size() && k < kCategoriesErreurs; ++k)
            v.totaux[k] += e.erreurs.at(k);
    }
    v.ordreTotaux.clear();
    for (int k = 0; k < kCategoriesErreurs; ++k)
        v.ordreTotaux << k;
    // A stable sort, so equal totals keep category order: totals 4, 9, 4 give the order 1, 0, 2.
    std::stable_sort(v.ordreTotaux.begin(), v.ordreTotaux.end(),
                     [&](int a, int b) { return v.totaux.at(a) > v.totaux.at(b); });
    // One median per operation and type, over pupils with PRESTIX levels; mediane gives -1 when
    // there are none.
    for (int o = 0; o < kOperations; ++o) {
        v.medianes[o].clear();
        for (int t = 0; t < kTypesParOperation; ++t) {
            QList<int> niveaux;
            for (const EleveClasse &e : v.eleves) {
                if (e.aPrestix())
                    niveaux << e.vitesses[o].at(t);
            }
            v.medianes[o] << mediane(niveaux);
        }
    }
}
}

// Any program outside the four gives an empty cell. When the decoding stopped early, the cell is
// marked incomplete, gets "?" if it has no figure, and its sentence gains a notice naming the file
// when it is known.
Cellule celluleDe(const QString &programme, const Chiffres &c)
{
    Cellule k;
    if (programme == QLatin1String("BAHUTEX"))
        k = celluleBahutex(c);
    else if (programme == QLatin1String("GRAPHELO"))
        k = celluleGraphelo(c);
    else if (programme == QLatin1String("PRESTIX"))
        k = cellulePrestix(c);
    else if (programme == QLatin1String("LEXO"))
        k = celluleLexo(c);
    if (!c.ok()) {
        k.incomplet = true;
        if (k.chiffre.isEmpty())
            k.chiffre = QStringLiteral("?");
        k.detail = (k.detail.isEmpty() ? QString() : k.detail + u' ')
            + (c.fichier.isEmpty() ? QStringLiteral("Résultats incomplets.")
                                   : QStringLiteral("Résultats incomplets (fichier « %1 »).").arg(c.fichier));
    }
    return k;
}

// The dictation data and revision titles are read once for the whole class. All pupils are added
// before calculeClasse runs.
VueClasse construit(const QList<EleveLu> &eleves)
{
    VueClasse v;
    // Read once for the class; a damaged file gives the thresholds read, or none.
    const graphelo::Donnees d = graphelo::litDonnees().donnees;
    v.titresRevisions = graphelo::litTitres(QStringLiteral("Revisions")).titres;
    for (const EleveLu &e : eleves)
        ajouteEleve(v, e, d);
    calculeClasse(v);
    return v;
}

// When the list cannot be read, calculeClasse still runs on an empty class. The view then has the
// four suite columns, zero totals and -1 medians, and a notice only when the list is missing.
VueClasse construit()
{
    const cadre::Inscrits liste = cadre::litInscrits(cadre::Decoupage::Lignes);
    if (liste.erreur) {
        VueClasse v;
        if (liste.erreur == cadre::erreur::FichierIntrouvable)
            v.avis.append(avisPasDeResultats());
        v.erreur = liste.erreur;
        calculeClasse(v);
        return v;
    }
    QList<EleveLu> lus;
    // A name left without its code is shown too.
    for (const QString &nom : liste.tousLesNoms()) {
        EleveLu e;
        e.nom = nom;
        // The empty prefix reads from the current folder. The date is taken only after a clean
        // read, so a failed pupil keeps an invalid date and inchange is false for him.
        e.sections = litSectionsEleve(QString(), e.nom);
        if (!e.sections.erreur)
            e.modifie = QFileInfo(e.sections.fichier).lastModified().date();
        lus.append(e);
    }
    return construit(lus);
}

// Revision n is 1-based in titresRevisions. A number beyond the list, or a blank title, is written
// alone: revisions [2, 5] with three titles give "2 Titre ; 5".
QString revisionsAFaire(const VueClasse &v, const EleveClasse &e)
{
    QStringList l;
    for (int n : e.revisions) {
        const QString t = n <= v.titresRevisions.size() ? v.titresRevisions.at(n - 1).trimmed() : QString();
        l << (t.isEmpty() ? QString::number(n) : QStringLiteral("%1 %2").arg(n).arg(t));
    }
    return l.join(QStringLiteral(" ; "));
}

// False when jours ≤ 0 or either date is invalid. A file changed on the 1st, checked on the 8th
// with jours 7, gives 7 ≥ 7, so true.
bool inchange(const EleveClasse &e, const QDate &aujourdhui, int jours)
{
    return jours > 0 && e.modifie.isValid() && aujourdhui.isValid() && e.modifie.daysTo(aujourdhui) >= jours;
}

// Only pupils with PRESTIX levels are ranked. The stable ascending sort keeps ties in list order,
// at most n names are returned, and n ≤ 0 gives none.
QStringList plusFaibles(const VueClasse &v, int op, int type, int n)
{
    QList<int> indices;
    for (int i = 0; i < v.eleves.size(); ++i) {
        if (v.eleves.at(i).aPrestix())
            indices << i;
    }
    const auto niveau = [&](int i) { return v.eleves.at(i).vitesses[op].at(type); };
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) { return niveau(a) < niveau(b); });
    QStringList noms;
    for (int k = 0; k < indices.size() && k < n; ++k)
        noms << QStringLiteral("%1 (%2)").arg(v.eleves.at(indices.at(k)).nom).arg(niveau(indices.at(k)));
    return noms;
}

// The list is taken by value, so sorting leaves the caller's list alone. [3,1,2] gives 2 and
// [4,1,3,2] gives 2.5.
double mediane(QList<int> valeurs)
{
    if (valeurs.isEmpty())
        return -1;
    std::sort(valeurs.begin(), valeurs.end());
    const qsizetype m = valeurs.size() / 2;
    return valeurs.size() % 2 ? valeurs.at(m) : (valeurs.at(m - 1) + valeurs.at(m)) / 2.0;
}

// Rounds to one decimal with std::round, which rounds halves away from zero, and then drops a
// trailing ".0": 4.04 gives "4" and 4.46 gives "4,5".
QString decimal(double x)
{
    QString s = QString::number(std::round(x * 10) / 10, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    return s.replace(u'.', u',');
}
}
