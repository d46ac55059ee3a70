/*
 * Reads the dictation catalogue files value by value through cadre::LecteurValeurs and turns each
 * failure into a French message. litDonnees reads data.grp in a fixed order: a count and the
 * category labels, a count and the revision keys, one revision number per category, each common
 * choice set with its own count, then one threshold per category. It stops at the first failure
 * and returns what it had already read. litTitres scans titres.grp for the value equal to a
 * section name, then reads a count and that many titles. niveaux holds the fixed level table, and
 * the Donnees accessors map 1-based category numbers to list indexes.
 */
#include "catalogue.h"

#include "lecteurs.h"
#include "fichierlignes.h"
#include "texte.h"

namespace graphelo {
namespace {

// Upper bound of the counts that announce a list in the catalogue files:
// beyond it the count is taken as a damaged file.
constexpr int kMaxCompte = 10000;

// File-missing, path-missing and read-past-end errors get their own wording. Any other error
// number is shown as it is.
QString messageErreur(const QString &fichier, int err)
{
    if (err == cadre::erreur::FichierIntrouvable || err == cadre::erreur::CheminIntrouvable)
        return QStringLiteral("Le fichier « %1 » est introuvable.").arg(fichier);
    if (err == cadre::erreur::LectureApresFin)
        return QStringLiteral("Le fichier « %1 » s'arrête trop tôt.").arg(fichier);
    return QStringLiteral("Le fichier « %1 » n'a pas pu être lu (erreur %2).").arg(fichier).arg(err);
}

// Reads a whole number; a value that is not one ends the reading.
bool litNombre(cadre::LecteurValeurs &r, int &n, QString &message, const QString &fichier, const QString &quoi)
{
    QString v;
    if (!r.lit(v)) {
        message = messageErreur(fichier, r.erreur());
        return false;
    }
    bool ok = false;
    // Surrounding blanks are dropped before parsing, so " 12 " reads as 12. An empty or
    // non-numeric value fails.
    n = v.trimmed().toInt(&ok);
    if (!ok) {
        message = QStringLiteral("Le fichier « %1 » : « %2 » se trouve là où un nombre est attendu (%3).")
                      .arg(fichier, cadre::citation(v, cadre::CodeTexte::Dos), quoi);
        return false;
    }
    return true;
}

bool litCompte(cadre::LecteurValeurs &r, int &n, int max, QString &message, const QString &fichier,
               const QString &quoi)
{
    if (!litNombre(r, n, message, fichier, quoi))
        return false;
    // Example: with max 10000, a count of -1 or 10001 stops the reading with a message naming both
    // bounds.
    if (n < 0 || n > max) {
        message = QStringLiteral("Le fichier « %1 » : %2 %3, alors qu'il en faut de 0 à %4.").arg(fichier).arg(n).arg(quoi).arg(max);
        return false;
    }
    return true;
}
} // namespace

const QList<Niveau> &niveaux()
{
    static const QList<Niveau> n = {
        {QStringLiteral("      Niveau ") + cadre::texteSigne(1), QStringLiteral("CoursE"), QStringLiteral("graphelo.ce"), 1},
        {QStringLiteral("      Niveau ") + cadre::texteSigne(2), QStringLiteral("CoursM1"), QStringLiteral("graphelo.cm1"), 2},
        {QStringLiteral("      Niveau ") + cadre::texteSigne(3), QStringLiteral("CoursM2"), QStringLiteral("graphelo.cm2"), 4},
        {QStringLiteral("      Niveau ") + cadre::texteSigne(4), QStringLiteral("Sixieme"), QStringLiteral("graphelo.six"), 8},
        {QStringLiteral("      Révisions"), QStringLiteral("Revisions"), QStringLiteral("graphelo.rev"), 0},
    };
    return n;
}

int Donnees::revision(int c) const
{
    // Category c is 1-based, so c = 1 reads index 0. A c of 0, a negative c or one past the values
    // read gives 0.
    return c >= 1 && c <= revisionDeCategorie.size() ? revisionDeCategorie.at(c - 1) : 0;
}

int Donnees::seuil(int c) const { return c >= 1 && c <= seuils.size() ? seuils.at(c - 1) : 0; }

QString Donnees::etiquette(int c) const
{
    return c >= 1 && c <= etiquettes.size() ? cadre::ascii_ansi_copie(etiquettes.at(c - 1)) : QString();
}

LectureDonnees litDonnees(const QString &fichier)
{
    LectureDonnees l;
    Donnees &d = l.donnees;
    cadre::LecteurValeurs r(fichier);
    if (r.erreur()) {
        l.erreur = r.erreur();
        l.message = messageErreur(fichier, r.erreur());
        return l;
    }
    // A failure that left no reader error, such as a bad number or an out-of-range count, is
    // reported as reading past the end. erreur is therefore non-zero whenever a message is set
    // here.
    auto echec = [&l, &r]() {
        l.erreur = r.erreur() ? r.erreur() : cadre::erreur::LectureApresFin;
        return l;
    };
    QString v;
    int n = 0;
    if (!litCompte(r, n, kMaxCompte, l.message, fichier, QStringLiteral("étiquettes de catégories")))
        return echec();
    for (int c = 0; c < n; ++c) {
        if (!r.lit(v)) {
            l.message = messageErreur(fichier, r.erreur());
            return echec();
        }
        // Labels are kept unconverted; etiquette converts them on each call.
        d.etiquettes.append(v);
    }
    if (!litCompte(r, n, kMaxCompte, l.message, fichier, QStringLiteral("exercices de révision")))
        return echec();
    for (int k = 0; k < n; ++k) {
        if (!r.lit(v)) {
            l.message = messageErreur(fichier, r.erreur());
            return echec();
        }
        d.clesRevision.append(cadre::ascii_ansi_copie(v));
    }
    // Exactly kCategories numbers follow, with no count in the file, and their values are not
    // range-checked.
    for (int c = 0; c < kCategories; ++c) {
        if (!litNombre(r, n, l.message, fichier, QStringLiteral("numéro de révision d'une catégorie")))
            return echec();
        d.revisionDeCategorie.append(n);
    }
    for (int e = 0; e < kEnsemblesCommuns; ++e) {
        // Each common set announces its own count, from 0 to kMaxChoix.
        if (!litCompte(r, n, kMaxChoix, l.message, fichier,
                       QStringLiteral("choix dans l'ensemble %1").arg(e + 1)))
            return echec();
        QStringList choix;
        for (int j = 0; j < n; ++j) {
            if (!r.lit(v)) {
                l.message = messageErreur(fichier, r.erreur());
                return echec();
            }
            choix.append(cadre::ascii_ansi_copie(v));
        }
        d.ensembles.append(choix);
    }
    for (int c = 0; c < kCategories; ++c) {
        if (!litNombre(r, n, l.message, fichier, QStringLiteral("seuil de révision")))
            return echec();
        d.seuils.append(n);
    }
    return l;
}

void chargeEnsembles(const Donnees &d, Ensembles &e)
{
    // Sets are numbered from 1 in Ensembles. Sets beyond those read are left unchanged.
    for (int k = 0; k < d.ensembles.size() && k < kEnsemblesCommuns; ++k)
        e.definit(k + 1, d.ensembles.at(k));
}

LectureTitres litTitres(const QString &section, const QString &fichier)
{
    LectureTitres l;
    cadre::LecteurValeurs r(fichier);
    if (r.erreur()) {
        l.erreur = r.erreur();
        l.message = messageErreur(fichier, r.erreur());
        return l;
    }
    QString v;
    // Values are read one by one until one equals the section name exactly. Reaching the end first
    // means the section is missing.
    for (;;) {
        if (!r.lit(v)) {
            l.erreur = r.erreur();
            l.message = QStringLiteral("La liste « %1 » manque dans le fichier « %2 ».").arg(section, fichier);
            return l;
        }
        if (v == section)
            break;
    }
    int n = 0;
    if (!litCompte(r, n, kMaxCompte, l.message, fichier, QStringLiteral("titres dans la liste « %1 »").arg(section))) {
        // A bad or out-of-range count leaves no reader error, so it is recorded as reading past
        // the end.
        l.erreur = r.erreur() ? r.erreur() : cadre::erreur::LectureApresFin;
        return l;
    }
    for (int k = 0; k < n; ++k) {
        if (!r.lit(v)) {
            l.erreur = r.erreur();
            l.message = messageErreur(fichier, r.erreur());
            return l;
        }
        l.titres.append(cadre::ascii_ansi_copie(v));
    }
    return l;
}
}
