/*
 * Builds the report text of the results window and of the export: a header, then one section per
 * program result, each built by construitSection. Pupil reports, from the hard disk or with the
 * floppy prefix "a:", go through litSectionsEleve and AfficheResElv. The by-exercise report walks
 * the pupil list and takes, in each pupil's file, the line after the first line equal to the
 * program name. Failures do not throw: they are recorded in the Rapport (erreur, detail, affiche
 * false), and messages pile up in r.avis for the caller to show. programmesInstalles reads the
 * program catalogue apart from the reports.
 */
#include "rapport.h"

#include "catalogueprogrammes.h"
#include "inscrits.h"
#include "fichierlignes.h"
#include "plateforme_noyau.h"
#include "enregistrements.h"
#include "sections.h"

namespace resultats {
namespace {

const QString kExtension = QStringLiteral(".res");

// Every rule is 65 copies of c, the width of the header lines.
QString regle(QChar c) { return QString(65, c); }

// Appends one section (what was built of it, when it failed) and makes the
// whole report the print text; returns the error that stopped the section
// (0 when none, 53 for a missing data file) and what failed in `detail`.
int ajouteSectionAuRapport(Rapport &r, const QString &nomProg, const QString &chaine, QString &detail)
{
    // The partial text of a failed section is still appended, so the report ends where the section
    // stopped; texteImp is then reset to the whole report.
    const Section s = construitSection(nomProg, chaine);
    r.texte += s.texte;
    r.texteImp = r.texte;
    if (s.ok())
        return 0;
    if (s.echec == EchecSection::FichierAbsent) {
        // The detail names the data file when the section knows it, otherwise only the program.
        detail = s.fichier.isEmpty() ? QStringLiteral("un fichier de données de %1 est absent").arg(nomProg)
                                     : QStringLiteral("le fichier « %1 » de %2 est absent").arg(s.fichier, nomProg);
        return cadre::erreur::FichierIntrouvable;
    }
    detail = s.fichier.isEmpty()
        ? QStringLiteral("la section %1 n'a pas pu être établie (chaîne « %2 »)").arg(nomProg, chaine)
        : QStringLiteral("la section %1 n'a pas pu être établie (fichier « %2 »)").arg(nomProg, s.fichier);
    // Any other failure returns the section's own error, or LectureApresFin when it carried none,
    // so a failed section never returns 0.
    return s.erreur ? s.erreur : cadre::erreur::LectureApresFin;
}

void abandonne(Rapport &r, int erreur, const QString &detail)
{
    // Marks the report as not to be shown; erreur and detail overwrite any recorded earlier.
    r.affiche = false;
    r.erreur = erreur;
    r.detail = detail;
}
}

QString dateDuJour()
{
    // Two-digit day and month, four-digit year, separated by slashes.
    return cadre::plateforme::horloge().aujourdhui().toString(QStringLiteral("dd/MM/yyyy"));
}

QString enteteEleve(const QString &nom)
{
    // Three CR LF lines: a rule, the date with the pupil's name, and a rule.
    return regle(u'=') + kCRLF + dateDuJour() + QStringLiteral(" =======") + QStringLiteral(" RESULTATS  DE  ")
        + nom + kCRLF + regle(u'=') + kCRLF;
}

QString enteteProgramme(const QString &p)
{
    const QString sep = QStringLiteral(" ====== ");
    // Opens with a blank line, unlike the pupil header, and repeats the program name three times
    // between " ====== " separators.
    return kCRLF + regle(u'=') + kCRLF + dateDuJour() + QStringLiteral("   ====== ") + p + sep + p + sep + p
        + QStringLiteral(" ======") + kCRLF + regle(u'=') + kCRLF;
}

bool nomFichierSur(const QString &nom)
{
    // Empty, "." and "..", and any name holding '/', '\\', ':' or a control character are refused,
    // so prefix + name + ".res" cannot name another folder or a drive.
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    for (QChar c : nom) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            return false;
    }
    return true;
}

Avis avisPasDeResultats()
{
    return {QStringLiteral("Aucun résultat n'est encore enregistré."), QStringLiteral("PAS DE RESULTATS")};
}

Avis avisFichierIntrouvable()
{
    return {QStringLiteral("Les résultats de cet élève sont introuvables. Supprimez ce nom de la liste."),
            QStringLiteral("FICHIER INTROUVABLE")};
}

Avis avisResultatsIntrouvables(const QString &nom)
{
    return {QStringLiteral("Les résultats de ") + nom + QStringLiteral(" sont absents. Supprimez son nom de la liste."),
            QStringLiteral("RESULTATS INTROUVABLES")};
}

Avis avisDisquetteVide()
{
    return {QStringLiteral("Il n'y a aucun résultat sur cette disquette."), QStringLiteral("PAS DE RESULTATS")};
}

Avis avisPasDeTravail(const QString &nom, bool disquette, const QString &code)
{
    QString texte = nom + QStringLiteral(" n'a encore rien fait.");
    if (disquette)
        texte += QStringLiteral(" Son code est ") + code;
    return {texte, QStringLiteral("PAS DE TRAVAIL")};
}

SectionsEleve litSectionsEleve(const QString &prefixe, const QString &nom)
{
    SectionsEleve e;
    // The path is built even for a refused name, so the caller's message can quote it.
    e.fichier = prefixe + nom + kExtension;
    cadre::Lecture lu;
    if (nomFichierSur(nom))
        lu = cadre::litValeurs(e.fichier);
    else
        lu.erreur = cadre::erreur::FichierIntrouvable;
    if (!lu.ok()) {
        e.erreur = lu.erreur;
        return e;
    }
    const QStringList &v = lu.valeurs;
    e.vide = v.isEmpty();
    for (int i = 0; i < v.size(); ++i) {
        // Only marker lines open a section; other lines between sections are passed over.
        if (v.at(i) != cadre::kMarqueSection)
            continue;
        if (i == 0)
            e.premiereLigneSection = true;
        // A marker needs two values after it. With 5 values and a marker at index 3, i + 2 = 5 is
        // past the end, so the file is marked cut and the scan stops, keeping the sections found
        // before.
        if (i + 2 >= v.size()) {
            e.coupee = true;
            break;
        }
        e.sections.append({v.at(i + 1), v.at(i + 2)});
        // The name and result lines are skipped, so a result string equal to the marker never
        // opens a section.
        i += 2;
    }
    return e;
}

void AfficheResElv(Rapport &r, const QString &prefixe, const QString &nom, bool disquette, const QString &code)
{
    const SectionsEleve e = litSectionsEleve(prefixe, nom);
    const QString &fichier = e.fichier;
    // A missing results file adds its message and appends nothing after the header.
    if (e.erreur == cadre::erreur::FichierIntrouvable) {
        r.avis.append(avisFichierIntrouvable());
        abandonne(r, e.erreur, QStringLiteral("fichier « %1 » introuvable").arg(fichier));
        return;
    }
    if (e.erreur) {
        abandonne(r, e.erreur, QStringLiteral("fichier « %1 » illisible (erreur %2)").arg(fichier).arg(e.erreur));
        return;
    }
    r.premiereLigneSection = e.premiereLigneSection;
    // Sections go in file order. A missing data file only adds a message and records the error,
    // and the next sections follow; any other failure stops the report.
    for (const SectionEleve &s : e.sections) {
        QString detail;
        const int err = ajouteSectionAuRapport(r, s.programme, s.chaine, detail);
        if (err == cadre::erreur::FichierIntrouvable) {
            // The section stops where it was; the next sections follow.
            r.avis.append(avisFichierIntrouvable());
            r.erreur = err;
            r.detail = detail;
        } else if (err) {
            abandonne(r, err, detail);
            return;
        }
    }
    // The cut last section is checked after the whole ones are appended, so the text holds them
    // but the report is not shown.
    if (e.coupee) {
        abandonne(r, cadre::erreur::LectureApresFin,
                  QStringLiteral("fichier « %1 » incomplet : sa dernière section est coupée").arg(fichier));
        return;
    }
    // Reached even when a data file was missing; erreur and detail stay set beside a shown report.
    r.affiche = true;
    if (e.vide) {
        r.rienFait = true;
        r.avis.append(avisPasDeTravail(nom, disquette, code));
        // Only on the hard disk is the pupil list shown again after "nothing done".
        r.montreListe = !disquette;
    }
}

Rapport rapportEleve(const QString &nom)
{
    Rapport r;
    r.texte = enteteEleve(nom);
    // An empty prefix reads the results file from the current folder.
    AfficheResElv(r, QString(), nom, false);
    return r;
}

Rapport rapportExercice(const QString &programme)
{
    Rapport r;
    // File lines are compared exactly, so the program name is put into capitals first.
    const QString p = programme.toUpper();
    r.texte = enteteProgramme(p);

    // The list is split by lines here, where the pupil lists use values.
    const cadre::Inscrits liste = cadre::litInscrits(cadre::Decoupage::Lignes);
    if (liste.erreur == cadre::erreur::FichierIntrouvable) {
        r.avis.append(avisPasDeResultats());
        abandonne(r, liste.erreur, QStringLiteral("fichier « %1 » introuvable").arg(cadre::kFichierListeElv));
        return r;
    }
    if (liste.erreur) {
        abandonne(r, liste.erreur, QStringLiteral("fichier « %1 » illisible").arg(cadre::kFichierListeElv));
        return r;
    }

    // A name left without its code is reported on, then the list is told cut short.
    const QStringList noms = liste.tousLesNoms();
    for (int i = 0; i < noms.size(); ++i) {
        const QString nom = noms.at(i);
        const QString fichier = nom + kExtension;
        cadre::Lecture lu;
        if (nomFichierSur(nom))
            lu = cadre::litLignes(fichier);
        else
            lu.erreur = cadre::erreur::FichierIntrouvable;
        // Here a missing pupil file stops the whole report, unlike the by-pupil report, which goes
        // on.
        if (lu.erreur == cadre::erreur::FichierIntrouvable) {
            r.avis.append(avisResultatsIntrouvables(nom));
            abandonne(r, lu.erreur, QStringLiteral("fichier « %1 » introuvable").arg(fichier));
            return r;
        }
        if (!lu.ok()) {
            abandonne(r, lu.erreur, QStringLiteral("fichier « %1 » illisible").arg(fichier));
            return r;
        }
        // First line equal to the program name, wherever it stands.
        const int j = int(lu.valeurs.indexOf(p));
        if (j >= 0) {
            // A program line that ends the file has no result string after it, and that stops the
            // report.
            if (j + 1 >= lu.valeurs.size()) {
                abandonne(r, cadre::erreur::LectureApresFin,
                          QStringLiteral("fichier « %1 » incomplet : la ligne %2 n'est suivie d'aucun résultat")
                              .arg(fichier, p));
                return r;
            }
            // Each pupil with a result gets a CR LF line with their name and the date before their
            // section.
            r.texte += kCRLF + QStringLiteral("    RESULTATS DE ") + nom + QStringLiteral(" ===== ") + dateDuJour();
            QString detail;
            const int err = ajouteSectionAuRapport(r, p, lu.valeurs.at(j + 1), detail);
            // A missing data file adds the pupil's message and, like any error, stops the report.
            if (err == cadre::erreur::FichierIntrouvable)
                r.avis.append(avisResultatsIntrouvables(nom));
            if (err) {
                abandonne(r, err, detail + QStringLiteral(" pour ") + nom);
                return r;
            }
        }
        if (i >= liste.nombre()) {
            // The pupil's code line is missing: the list is cut short.
            abandonne(r, cadre::erreur::LectureApresFin,
                      QStringLiteral("fichier « %1 » incomplet").arg(cadre::kFichierListeElv));
            return r;
        }
    }
    r.affiche = true;
    return r;
}

EleveDisquette litEleveDisquette()
{
    EleveDisquette e;
    // The file is read from drive A as three values: name, code, and a third value that is read
    // and dropped. The || stops at the first failed read, whose error is kept.
    cadre::LecteurValeurs f(QStringLiteral("a:") + cadre::kFichierElvActif);
    QString cntr;
    if (!f.lit(e.nom) || !f.lit(e.code) || !f.lit(cntr))
        e.erreur = f.erreur();
    return e;
}

Rapport rapportDisquette(const EleveDisquette &eleve)
{
    Rapport r;
    r.texte = enteteEleve(eleve.nom);
    AfficheResElv(r, QStringLiteral("a:"), eleve.nom, true, eleve.code);
    return r;
}

Rapport rapportDisquette(const EleveDisquette &eleve, const std::function<bool()> &reprendre)
{
    Rapport r = rapportDisquette(eleve);
    // Reads again only while the report failed with a drive not ready and reprendre answers true;
    // success or any other error is returned at once.
    while (!r.affiche && r.erreur == cadre::erreur::DisqueNonPret && reprendre())
        r = rapportDisquette(eleve);
    return r;
}

ProgrammesInstalles programmesInstalles()
{
    // Strict: the reading stops at the first fault, keeping what came before.
    ProgrammesInstalles c;
    const cadre::CatalogueProgrammes l = cadre::litCatalogueProgrammes();
    // An error from reading the catalogue is kept in preference to an error in its program count.
    c.erreur = l.erreur ? l.erreur : l.erreurNombre;
    if (c.erreur)
        return c;
    for (int i = 0; i < l.nombre; ++i) {
        // Fewer entries than the announced count means the catalogue is cut short; the programs
        // found before stay in installes.
        if (i >= l.programmes.size()) {
            c.erreur = cadre::erreur::LectureApresFin;
            return c;
        }
        const cadre::CatalogueProgrammes::Programme &p = l.programmes.at(i);
        if (p.erreurDrapeau) {
            c.erreur = p.erreurDrapeau;
            return c;
        }
        // Only flag 1 counts as installed; any other flag is passed over without error.
        if (p.drapeau == 1)
            c.installes.append(p.nom);
    }
    return c;
}
}
