/*
 * Builds the class results as spreadsheet text. Each pupil on the class list has their result file
 * read, and each known program section is decoded by chiffresDe() into figures, giving one row per
 * pupil and program under a fixed header. Problems do not stop the table: they are gathered in
 * Tableau as notices, an error number and one detail line each, while the rows already built stay.
 * texte() then writes the header and the rows, with kSeparateur between cells and kCRLF at the end
 * of each line.
 */
#include "tableur.h"

#include "fichierlignes.h"
#include "enregistrements.h"
#include "sections.h"
#include "inscrits.h"

namespace resultats::tableur {
namespace {

const QString kNiveauxTextes[kNiveauxDictees] = {
    QStringLiteral("Textes CE"), QStringLiteral("Textes CM1"), QStringLiteral("Textes CM2"),
    QStringLiteral("Textes Sixième")};
const QString kOperationsTitres[kOperations] = {
    QStringLiteral("addition"), QStringLiteral("soustraction"), QStringLiteral("multiplication"),
    QStringLiteral("division")};

QString nombre(int n) { return QString::number(n); }
}

// The column order here must match the order in which ligne() appends its cells, since neither
// function names the other's columns.
QStringList entete()
{
    QStringList e{QStringLiteral("Élève"), QStringLiteral("Logiciel"), QStringLiteral("Niveau atteint")};
    for (const QString &n : kNiveauxTextes)
        e << n;
    e << QStringLiteral("Erreurs en tout");
    for (int k = 1; k <= kCategoriesErreurs; ++k)
        e << QStringLiteral("Erreurs sorte %1").arg(k);
    for (const QString &o : kOperationsTitres) {
        for (int i = 1; i <= kTypesParOperation; ++i)
            e << QStringLiteral("Vitesse %1 %2").arg(o).arg(i);
    }
    e << QStringLiteral("Points") << QStringLiteral("Thèmes achevés") << QStringLiteral("Titres des thèmes achevés");
    return e;
}

// Each loop appends a fixed number of cells, left empty where a figure was not decoded, so every
// row has exactly as many cells as entete() whatever the program.
QStringList ligne(const QString &eleve, const QString &programme, const Chiffres &c)
{
    QStringList l{eleve, programme, c.niveau ? nombre(*c.niveau) : QString()};
    for (int n = 0; n < kNiveauxDictees; ++n)
        l << (n < c.textes.size() ? nombre(int(c.textes.at(n).size())) : QString());
    // The total only once every category is read.
    int total = 0;
    for (int e : c.erreurs)
        total += e;
    l << (c.erreurs.size() == kCategoriesErreurs ? nombre(total) : QString());
    for (int k = 0; k < kCategoriesErreurs; ++k)
        l << (k < c.erreurs.size() ? nombre(c.erreurs.at(k)) : QString());
    for (int o = 0; o < kOperations; ++o) {
        for (int i = 0; i < kTypesParOperation; ++i)
            l << (i < c.vitesses[o].size() ? nombre(c.vitesses[o].at(i)) : QString());
    }
    // The points text is kept as it was read, with only the padding around the number trimmed.
    l << (c.points ? c.points->trimmed() : QString());
    l << (c.themes ? nombre(int(c.themes->size())) : QString());
    l << (c.themes ? c.themes->join(QStringLiteral(", ")) : QString());
    return l;
}

QString cellule(const QString &texte)
{
    // A text a spreadsheet would take for a formula (a pupil named
    // "=LIEN(...)") is written as text, behind an apostrophe; figures are
    // never touched.
    QString valeur = texte;
    // Anything that reads as a number is left alone, so "-3" stays a figure while "=SOMME(A1)"
    // becomes "'=SOMME(A1)".
    bool nombre = false;
    valeur.toDouble(&nombre);
    if (!nombre && !valeur.isEmpty() && QStringLiteral("=+-@\t\r").contains(valeur.front()))
        valeur.prepend(u'\'');
    // Only a cell holding the separator, a quote or a line break is wrapped in quotes, with each
    // quote doubled, so a"b becomes "a""b".
    if (!valeur.contains(kSeparateur) && !valeur.contains(u'"') && !valeur.contains(u'\r')
        && !valeur.contains(u'\n'))
        return valeur;
    QString v = valeur;
    v.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

QString texteLigne(const QStringList &cellules)
{
    QString t;
    for (int i = 0; i < cellules.size(); ++i) {
        if (i > 0)
            t += kSeparateur;
        t += cellule(cellules.at(i));
    }
    return t + kCRLF;
}

void ajouteEleve(Tableau &t, const QString &prefixe, const QString &nom, const QString &programme)
{
    // A missing file gives a notice and no rows for this pupil. Any other read error gives only a
    // detail line.
    const SectionsEleve e = litSectionsEleve(prefixe, nom);
    if (e.erreur == cadre::erreur::FichierIntrouvable) {
        t.avis.append(avisResultatsIntrouvables(nom));
        t.erreur = e.erreur;
        t.details << QStringLiteral("fichier « %1 » introuvable").arg(e.fichier);
        return;
    }
    if (e.erreur) {
        t.erreur = e.erreur;
        t.details << QStringLiteral("fichier « %1 » illisible (erreur %2)").arg(e.fichier).arg(e.erreur);
        return;
    }
    // The filter is upper-cased, and an empty filter keeps every known program.
    const QString p = programme.toUpper();
    for (const SectionEleve &s : e.sections) {
        if (!sectionConnue(s.programme) || (!p.isEmpty() && s.programme != p))
            continue;
        const Chiffres c = chiffresDe(s.programme, s.chaine);
        // The row is added even when decoding stopped early, and it holds what was read before the
        // stop.
        t.lignes.append(ligne(nom, s.programme, c));
        if (!c.ok()) {
            // A failed decoding that carries no error number of its own is counted as a read past
            // the end.
            t.erreur = c.erreur ? c.erreur : cadre::erreur::LectureApresFin;
            t.details << (c.fichier.isEmpty()
                ? QStringLiteral("les résultats %1 de %2 sont incomplets (chaîne « %3 »)").arg(s.programme, nom, s.chaine)
                : QStringLiteral("les résultats %1 de %2 sont incomplets (fichier « %3 »)").arg(s.programme, nom, c.fichier));
        }
    }
    // A cut-off last section is reported after the rows of the sections that were read whole.
    if (e.coupee) {
        t.erreur = cadre::erreur::LectureApresFin;
        t.details << QStringLiteral("fichier « %1 » incomplet : sa dernière section est coupée").arg(e.fichier);
    }
}

Tableau tableauClasse(const QString &programme)
{
    Tableau t;
    const cadre::Inscrits liste = cadre::litInscrits(cadre::Decoupage::Lignes);
    // Without the class list there is nothing to read, so the table stays empty apart from a
    // notice.
    if (liste.erreur == cadre::erreur::FichierIntrouvable) {
        t.avis.append(avisPasDeResultats());
        t.erreur = liste.erreur;
        t.details << QStringLiteral("fichier « %1 » introuvable").arg(cadre::kFichierListeElv);
        return t;
    }
    if (liste.erreur) {
        t.erreur = liste.erreur;
        t.details << QStringLiteral("fichier « %1 » illisible").arg(cadre::kFichierListeElv);
        return t;
    }
    // A name left without its code has its row too.
    for (const QString &nom : liste.tousLesNoms())
        ajouteEleve(t, QString(), nom, programme);
    return t;
}

QString texte(const Tableau &t)
{
    // The header is written first even when no row was built.
    QString s = texteLigne(entete());
    for (const QStringList &l : t.lignes)
        s += texteLigne(l);
    return s;
}
}
