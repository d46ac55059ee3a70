#include "commande.h"
#include "options.h"

#include "classe.h"
#include "code1252.h"
#include "lecteurs.h"
#include "fichierlignes.h"
#include "rapport.h"
#include "enregistrements.h"
#include "surmesure.h"
#include "tableur.h"
#include "inscrits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace outil {
namespace {

void ecrit(const QByteArray &octets)
{
    std::fwrite(octets.constData(), 1, size_t(octets.size()), stdout);
    std::fflush(stdout);
}

void ecrit(const QString &texte, bool windows1252)
{
    QString t = texte;
#ifndef Q_OS_WIN
    if (!windows1252)
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    ecrit(windows1252 ? cadre::vers1252(t) : t.toUtf8());
}

void signale(const QList<resultats::Avis> &avis)
{
    for (const resultats::Avis &a : avis)
        erreur(a.titre + QStringLiteral(" : ") + a.texte);
}

// Writes the messages of a report and tells whether it is usable.
int signaleAvis(const resultats::Rapport &r)
{
    signale(r.avis);
    if (!r.affiche) {
        erreur(QStringLiteral("Rapport impossible à établir : ")
               + (r.detail.isEmpty() ? QStringLiteral("fichier illisible") : r.detail) + QLatin1Char('.'));
        return DonneesAbsentes;
    }
    if (r.erreur) {
        erreur(QStringLiteral("Rapport incomplet : ") + r.detail + QLatin1Char('.'));
        return DonneesAbsentes;
    }
    return Reussite;
}

// The registered name matching what the teacher typed (capitals or not).
bool trouveEleve(QString &nom)
{
    const cadre::Inscrits l = cadre::litInscrits(cadre::Decoupage::Lignes);
    if (l.erreur) {
        if (l.erreur == cadre::erreur::FichierIntrouvable)
            erreur(QStringLiteral("PAS DE RESULTATS : Aucun résultat n'est encore enregistré (fichier « listelv.res » absent)."));
        else
            erreur(QStringLiteral("Le fichier « listelv.res » est illisible."));
        return false;
    }
    QString proche;
    for (const QString &n : l.tousLesNoms()) {
        if (n == nom)
            return true;
        if (proche.isEmpty() && n.compare(nom, Qt::CaseInsensitive) == 0)
            proche = n;
    }
    if (!proche.isEmpty()) {
        nom = proche;
        return true;
    }
    erreur(QStringLiteral("Élève inconnu : « %1 » n'est pas dans la liste des élèves (listelv.res). "
                          "Voir la liste avec : tremplin-resultats --eleves")
               .arg(nom));
    return false;
}

// The file that an output path finally names: symbolic links followed, a
// dangling one included (the file would be created where it points). Empty
// when the links loop.
QString cibleFinale(const QString &chemin)
{
    QString c = QFileInfo(chemin).absoluteFilePath();
    for (int i = 0; i < 40; ++i) {
        const QFileInfo fi(c);
        if (!fi.isSymLink()) {
            // The folder itself may be reached through links.
            const QString dossier = QDir(fi.absolutePath()).canonicalPath();
            return dossier.isEmpty() ? c : QDir(dossier).filePath(fi.fileName());
        }
        c = fi.symLinkTarget();
    }
    return {};
}

// Whether `dossier` is `protege` or one of its subfolders (canonical paths).
bool dans(const QString &dossier, const QString &protege)
{
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity casse = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity casse = Qt::CaseSensitive;
#endif
    return !dossier.isEmpty() && !protege.isEmpty()
        && (dossier.compare(protege, casse) == 0 || dossier.startsWith(protege + QLatin1Char('/'), casse));
}

// The final path of an output file typed by the teacher (already made
// absolute), or an empty text after an error message: the class folder
// (the current folder) and the programs' folder never receive one, not
// even through a link that points there.
QString sortieAutorisee(const QString &option, const QString &chemin, int &code)
{
    const QString fichier = cibleFinale(chemin);
    code = ErreurUsage;
    if (fichier.isEmpty()) {
        usage(QStringLiteral("le nom donné après %1 mène à une boucle de liens.").arg(option));
        return {};
    }
    const QString cible = QDir(QFileInfo(fichier).absolutePath()).canonicalPath();
    const QString exemple = QDir::toNativeSeparators(
        QDir::home().filePath(option == QLatin1String("--csv") ? QStringLiteral("resultats.csv")
                                                                : QStringLiteral("resultats.pdf")));
    if (dans(cible, QDir::current().canonicalPath())) {
        usage(QStringLiteral("le fichier de %1 ne peut pas être écrit dans le dossier de la classe ; "
                             "donnez un fichier ailleurs, par exemple %1 %2.")
                  .arg(option, exemple));
        return {};
    }
    if (dans(cible, QDir(cadre::classe::dossierProgrammes()).canonicalPath())) {
        usage(QStringLiteral("le fichier de %1 ne peut pas être écrit dans le dossier des programmes ; "
                             "donnez un fichier ailleurs, par exemple %1 %2.")
                  .arg(option, exemple));
        return {};
    }
    code = Reussite;
    return fichier;
}

// Writes the CSV table, to the standard output or to `fichier`.
int ecritCsv(const resultats::tableur::Tableau &t, const QString &fichier, bool windows1252)
{
    const QString texte = resultats::tableur::texte(t);
    if (fichier.isEmpty()) {
        ecrit(windows1252 ? cadre::vers1252(texte) : texte.toUtf8());
        return Reussite;
    }
    // A file opened by a spreadsheet: the byte order mark tells it UTF-8.
    const QByteArray octets = windows1252 ? cadre::vers1252(texte) : "\xEF\xBB\xBF" + texte.toUtf8();
    const bool ok = remplaceFichier(fichier, [&](const QString &provisoire) {
        QFile f(provisoire);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size() && f.flush();
    });
    if (!ok) {
        erreur(QStringLiteral("Impossible d'écrire le tableau « %1 ».").arg(fichier));
        return ErreurFichier;
    }
    erreur(QStringLiteral("Tableau écrit dans « %1 » (%2 ligne(s) de résultats).").arg(fichier).arg(t.lignes.size()));
    return Reussite;
}
}

void erreur(const QString &texte)
{
    std::fputs(texte.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

bool demandePdf(const QStringList &args)
{
    for (const QString &a : args) {
        if (a == QLatin1String("--pdf") || a.startsWith(QLatin1String("--pdf=")))
            return true;
    }
    return false;
}

bool remplaceFichier(const QString &fichier, const std::function<bool(const QString &)> &ecrit)
{
    QString provisoire;
    {
        QTemporaryFile t(fichier + QStringLiteral(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open())
            return false;
        provisoire = t.fileName();
    }
    if (!ecrit(provisoire)
        || std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(fichier).constData()) != 0) {
        QFile::remove(provisoire);
        return false;
    }
    return true;
}

namespace {

// --eleves: the registered pupils, one a line.
int listeEleves(bool windows1252)
{
    const cadre::Inscrits l = cadre::litInscrits(cadre::Decoupage::Lignes);
    if (l.erreur) {
        erreur(QStringLiteral("PAS DE RESULTATS : Aucun résultat n'est encore enregistré (fichier « listelv.res » absent)."));
        return DonneesAbsentes;
    }
    QString s;
    for (const QString &nom : l.tousLesNoms())
        s += nom + QStringLiteral("\r\n");
    ecrit(s, windows1252);
    return Reussite;
}

// --exercices: the programs marked installed, one a line.
int listeExercices(bool windows1252)
{
    const resultats::ProgrammesInstalles c = resultats::programmesInstalles();
    if (c.erreur) {
        erreur(c.erreur == cadre::erreur::FichierIntrouvable
                   ? QStringLiteral("Le catalogue des programmes « depart.fic » est absent.")
                   : QStringLiteral("Le catalogue des programmes « depart.fic » est incomplet ou illisible."));
        return DonneesAbsentes;
    }
    ecrit(c.installes.isEmpty() ? QString() : c.installes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
          windows1252);
    return Reussite;
}

int disquetteAbsente()
{
    erreur(QStringLiteral("DISQUETTE ABSENTE OU NON FORMATEE : le lecteur A (« %1 ») n'est pas prêt. "
                          "Insérez la disquette de l'élève et relancez la commande.")
               .arg(QDir::toNativeSeparators(cadre::lecteurs::dossierA())));
    return DonneesAbsentes;
}

// --disquette: the report or the table row of the floppy's pupil; kSuite
// when it is ready to be written out.
int disquette(bool tableau, resultats::Rapport &r, resultats::tableur::Tableau &t)
{
    const resultats::EleveDisquette e = resultats::litEleveDisquette();
    if (e.erreur == cadre::erreur::DisqueNonPret)
        return disquetteAbsente();
    if (e.erreur) {
        const resultats::Avis a = resultats::avisDisquetteVide();
        erreur(a.titre + QStringLiteral(" : ") + a.texte);
        return DonneesAbsentes;
    }
    if (tableau) {
        resultats::tableur::ajouteEleve(t, QStringLiteral("a:"), e.nom);
        return t.erreur == cadre::erreur::DisqueNonPret ? disquetteAbsente() : kSuite;
    }
    r = resultats::rapportDisquette(e);
    // Taken out between the two readings.
    if (!r.affiche && r.erreur == cadre::erreur::DisqueNonPret)
        return disquetteAbsente();
    return kSuite;
}

// Output paths made absolute from the folder where the command runs, the
// class folder made current, the output files checked. kSuite when the
// command goes on, else its exit code.
int prepare(Options &o)
{
    // Output paths are the ones typed, from the folder where the command runs.
    if (!o.pdf.isEmpty())
        o.pdf = QFileInfo(o.pdf).absoluteFilePath();
    if (!o.csv.isEmpty())
        o.csv = QFileInfo(o.csv).absoluteFilePath();
    if (!o.vueClasse.isEmpty())
        o.vueClasse = QFileInfo(o.vueClasse).absoluteFilePath();
    // The class folder: the one given, else the programs' own choice. It is
    // only read: a folder not laid out yet is not created.
    const QString classe = o.dossier.isEmpty()
        ? cadre::classe::resout(cadre::classe::sourcesDuSysteme()).dossier
        : o.dossier;
    if (classe.isEmpty() || !QFileInfo(classe).isDir() || !QDir::setCurrent(classe)) {
        erreur(QStringLiteral("Dossier de la classe introuvable : « %1 ». "
                              "Donnez-le avec --dossier ou la variable TREMPLIN_CLASSE.")
                   .arg(QDir::toNativeSeparators(classe)));
        return DonneesAbsentes;
    }
    int code = Reussite;
    if (!o.pdf.isEmpty() && (o.pdf = sortieAutorisee(QStringLiteral("--pdf"), o.pdf, code)).isEmpty())
        return code;
    if (!o.csv.isEmpty() && (o.csv = sortieAutorisee(QStringLiteral("--csv"), o.csv, code)).isEmpty())
        return code;
    if (!o.vueClasse.isEmpty() && (o.vueClasse = sortieAutorisee(QStringLiteral("--classe"), o.vueClasse, code)).isEmpty())
        return code;
    return kSuite;
}

// The report or the table that the options ask for, written out.
int produit(const Options &o, const EcrivainPdf &ecritPdf)
{
    resultats::Rapport r;
    resultats::tableur::Tableau t;
    switch (o.quoi) {
    case Quoi::Rien:
        t = resultats::tableur::tableauClasse();
        break;
    case Quoi::SurMesure:
        return sortieSurMesure({o.parOperation, o.tableau, o.csv, o.pdf, o.windows1252}, ecritPdf,
                               [](const QString &texte, bool w) { ecrit(texte, w); });
    case Quoi::Eleves:
        return listeEleves(o.windows1252);
    case Quoi::Exercices:
        return listeExercices(o.windows1252);
    case Quoi::Eleve: {
        QString nom = o.nom;
        if (!trouveEleve(nom))
            return DonneesAbsentes;
        if (o.tableau)
            resultats::tableur::ajouteEleve(t, QString(), nom);
        else
            r = resultats::rapportEleve(nom);
        break;
    }
    case Quoi::Exercice:
        if (o.tableau)
            t = resultats::tableur::tableauClasse(o.nom);
        else
            r = resultats::rapportExercice(o.nom);
        break;
    case Quoi::Disquette:
        if (const int code = disquette(o.tableau, r, t); code != kSuite)
            return code;
        break;
    }

    if (o.tableau) {
        // Whatever could be read is written; what could not is said.
        signale(t.avis);
        for (const QString &d : t.details)
            erreur(QStringLiteral("Tableau incomplet : ") + d + QLatin1Char('.'));
        const int e = ecritCsv(t, o.csv, o.windows1252);
        return e != Reussite ? e : (t.erreur ? DonneesAbsentes : Reussite);
    }

    const int etat = signaleAvis(r);
    if (!r.affiche)
        return etat;
    if (!o.pdf.isEmpty()) {
        const int p = ecritPdf(o.pdf, r.texte);
        return p != Reussite ? p : etat;
    }
    ecrit(r.texte + QStringLiteral("\r\n"), o.windows1252);
    return etat;
}
} // namespace

int execute(const QStringList &args, const EcrivainPdf &ecritPdf)
{
    Options o;
    if (const int code = litOptions(args, o); code != kSuite)
        return code;
    if (const int code = prepare(o); code != kSuite)
        return code;
    if (!o.vueClasse.isEmpty())
        return ecritClasse(o.vueClasse, o.joursClasse);
    return produit(o, ecritPdf);
}
}
