#include "commande.h"

#include "classe.h"
#include "code1252.h"
#include "lecteurs.h"
#include "fichierlignes.h"
#include "rapport.h"
#include "enregistrements.h"
#include "surmesure.h"
#include "tableur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace outil {
namespace {

const char *kAide =
    "Usage : tremplin-resultats [OPTIONS] (--eleve NOM | --exercice PROGRAMME | --disquette)\n"
    "        tremplin-resultats --csv [FICHIER] [--eleve NOM | --exercice PROGRAMME | --disquette]\n"
    "        tremplin-resultats --sur-mesure[=operation] [--csv [FICHIER]]\n"
    "\n"
    "Écrit le rapport des résultats des élèves, le même que celui de la fenêtre\n"
    "« Résultats des élèves » du lanceur, sur la sortie standard ou dans un PDF ;\n"
    "ou bien, avec --csv, un tableau des résultats pour un tableur.\n"
    "Les fichiers sont lus dans le dossier de la classe, trouvé comme par les\n"
    "programmes (voir --dossier) : rien n'y est écrit.\n"
    "\n"
    "Rapport (un seul à la fois) :\n"
    "  --eleve NOM            tous les résultats d'un élève inscrit\n"
    "  --exercice PROGRAMME   les résultats d'un programme pour toute la classe\n"
    "                         (par exemple : --exercice bahutex)\n"
    "  --sur-mesure[=operation]\n"
    "                         les résultats des opérations sur mesure de PRESTIX\n"
    "                         enregistrés sur cet ordinateur (« résult.prx ») : par\n"
    "                         élève, ou par opération, les plus récents d'abord\n"
    "  --disquette            les résultats de l'élève dont la disquette est dans le\n"
    "                         lecteur A (dossier donné par TREMPLIN_LECTEUR_A, sinon\n"
    "                         le dossier « disquette » du dossier de la classe)\n"
    "\n"
    "Tableau :\n"
    "  --csv [FICHIER]        une ligne par élève et par programme, en UTF-8, colonnes\n"
    "                         séparées par « ; », avec une ligne d'en-tête : niveau\n"
    "                         atteint, textes faits par niveau, erreurs par sorte,\n"
    "                         vitesses et points, thèmes achevés ; toute la classe, ou\n"
    "                         l'élève ou le programme choisi ci-dessus. Sans FICHIER\n"
    "                         (ou avec « - ») : sur la sortie standard\n"
    "\n"
    "Listes :\n"
    "  --eleves               les élèves inscrits, un par ligne\n"
    "  --exercices            les programmes installés, un par ligne\n"
    "\n"
    "Vue de la classe :\n"
    "  --classe FICHIER       dessine la grille de la classe (où en est chaque élève),\n"
    "                         la carte des erreurs de dictée et celle des vitesses de\n"
    "                         PRESTIX dans FICHIER : .pdf (pages A4 à l'italienne),\n"
    "                         .png ou .svg (les pages l'une sous l'autre)\n"
    "  --jours N              avec --classe : marque l'élève dont le fichier n'a pas\n"
    "                         changé depuis N jours (7 par défaut, 0 : jamais)\n"
    "\n"
    "Options :\n"
    "  --pdf FICHIER          écrit le rapport dans FICHIER au format PDF, paginé\n"
    "                         comme à l'impression (60 lignes par page)\n"
    "  --windows-1252         écrit le texte en Windows-1252, lignes terminées par\n"
    "                         CR LF (par défaut : UTF-8, lignes terminées par LF)\n"
    "  --dossier DOSSIER      dossier de la classe (par défaut : TREMPLIN_CLASSE, sinon\n"
    "                         la première ligne de /etc/tremplin/classe, sinon le\n"
    "                         dossier des programmes s'il contient « systeme.gen »,\n"
    "                         sinon ~/.local/share/tremplin/classe)\n"
    "  -h, --aide, --help     affiche cette aide\n"
    "\n"
    "Un FICHIER de --pdf ou --csv n'est jamais écrit dans le dossier de la classe ni\n"
    "dans celui des programmes, même à travers un lien.\n"
    "\n"
    "Code de sortie : 0 réussi, 1 erreur dans la commande, 2 fichier absent ou\n"
    "illisible, 3 fichier de sortie impossible à écrire.\n";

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

int usage(const QString &message)
{
    erreur(QStringLiteral("tremplin-resultats : ") + message);
    erreur(QStringLiteral("Pour l'aide : tremplin-resultats --aide"));
    return ErreurUsage;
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
    const cadre::Lecture l = cadre::litLignes(cadre::kFichierListeElv);
    if (!l.ok()) {
        if (l.erreur == cadre::erreur::FichierIntrouvable)
            erreur(QStringLiteral("PAS DE RESULTATS : Aucun résultat n'est encore enregistré (fichier « listelv.res » absent)."));
        else
            erreur(QStringLiteral("Le fichier « listelv.res » est illisible."));
        return false;
    }
    QString proche;
    for (int i = 0; i < l.valeurs.size(); i += 2) {
        const QString &n = l.valeurs.at(i);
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

int execute(const QStringList &args, const EcrivainPdf &ecritPdf)
{
    enum class Quoi { Rien, Eleve, Exercice, Disquette, Eleves, Exercices, SurMesure };
    Quoi quoi = Quoi::Rien;
    QString nom, pdf, dossier, csv, vueClasse, jours;
    bool tableau = false;
    bool windows1252 = false;
    bool parOperation = false;
    for (int i = 0; i < args.size(); ++i) {
        QString a = args.at(i);
        QString valeur;
        bool avecValeur = false;
        if (a.startsWith(QLatin1String("--")) && a.contains(u'=')) {
            valeur = a.mid(a.indexOf(u'=') + 1);
            a = a.left(a.indexOf(u'='));
            avecValeur = true;
        }
        auto prendValeur = [&](QString &cible) {
            if (!avecValeur) {
                if (i + 1 >= args.size())
                    return false;
                valeur = args.at(++i);
            }
            cible = valeur;
            return true;
        };
        auto choisit = [&](Quoi q) {
            if (quoi != Quoi::Rien && quoi != q)
                return false;
            quoi = q;
            return true;
        };
        if (a == QLatin1String("-h") || a == QLatin1String("--aide") || a == QLatin1String("--help")) {
            std::fputs(QString::fromUtf8(kAide).toLocal8Bit().constData(), stdout);
            return Reussite;
        } else if (a == QLatin1String("--eleve") || a == QLatin1String("--exercice")) {
            if (!choisit(a == QLatin1String("--eleve") ? Quoi::Eleve : Quoi::Exercice))
                return usage(QStringLiteral("un seul rapport à la fois."));
            if (!prendValeur(nom) || nom.isEmpty())
                return usage(QStringLiteral("il manque le nom après %1.").arg(a));
        } else if (a == QLatin1String("--disquette") || a == QLatin1String("--eleves")
                   || a == QLatin1String("--exercices")) {
            const Quoi q = a == QLatin1String("--disquette") ? Quoi::Disquette
                : a == QLatin1String("--eleves")            ? Quoi::Eleves
                                                             : Quoi::Exercices;
            if (avecValeur || !choisit(q))
                return usage(avecValeur ? QStringLiteral("%1 ne prend pas de valeur.").arg(a)
                                        : QStringLiteral("un seul rapport à la fois."));
        } else if (a == QLatin1String("--sur-mesure")) {
            if (!choisit(Quoi::SurMesure))
                return usage(QStringLiteral("un seul rapport à la fois."));
            if (avecValeur && valeur != QLatin1String("operation") && valeur != QLatin1String("eleve"))
                return usage(QStringLiteral("--sur-mesure se classe par « eleve » ou par « operation »."));
            parOperation = valeur == QLatin1String("operation");
        } else if (a == QLatin1String("--csv")) {
            if (tableau)
                return usage(QStringLiteral("--csv est donné deux fois."));
            tableau = true;
            // The file is optional: the next argument when it is no option.
            if (avecValeur)
                csv = valeur;
            else if (i + 1 < args.size() && !args.at(i + 1).startsWith(u'-'))
                csv = args.at(++i);
            else if (i + 1 < args.size() && args.at(i + 1) == QLatin1String("-"))
                ++i;
            if (avecValeur && csv.isEmpty())
                return usage(QStringLiteral("il manque le nom du fichier après --csv=."));
            if (csv == QLatin1String("-"))
                csv.clear();
        } else if (a == QLatin1String("--pdf")) {
            if (!prendValeur(pdf) || pdf.isEmpty())
                return usage(QStringLiteral("il manque le nom du fichier après --pdf."));
        } else if (a == QLatin1String("--classe")) {
            if (!prendValeur(vueClasse) || vueClasse.isEmpty())
                return usage(QStringLiteral("il manque le nom du fichier après --classe."));
        } else if (a == QLatin1String("--jours")) {
            if (!prendValeur(jours) || jours.isEmpty())
                return usage(QStringLiteral("il manque le nombre de jours après --jours."));
        } else if (a == QLatin1String("--dossier")) {
            if (!prendValeur(dossier) || dossier.isEmpty())
                return usage(QStringLiteral("il manque le dossier après --dossier."));
        } else if (a == QLatin1String("--windows-1252") || a == QLatin1String("--cp1252")) {
            windows1252 = true;
        } else {
            return usage(QStringLiteral("option inconnue « %1 ».").arg(args.at(i)));
        }
    }
    if (tableau && !pdf.isEmpty())
        return usage(QStringLiteral("--csv et --pdf ne vont pas ensemble : un seul fichier à la fois."));
    if (tableau && (quoi == Quoi::Eleves || quoi == Quoi::Exercices))
        return usage(QStringLiteral("--csv donne des résultats, pas une liste : retirez %1.")
                         .arg(quoi == Quoi::Eleves ? QStringLiteral("--eleves") : QStringLiteral("--exercices")));
    int joursClasse = 7;
    if (!vueClasse.isEmpty()) {
        if (tableau || !pdf.isEmpty() || quoi != Quoi::Rien)
            return usage(QStringLiteral("--classe dessine toute la classe : il ne va avec aucun autre rapport ni fichier."));
        const QString ext = QFileInfo(vueClasse).suffix().toLower();
        if (ext != QLatin1String("pdf") && ext != QLatin1String("png") && ext != QLatin1String("svg"))
            return usage(QStringLiteral("le fichier de --classe doit finir par .pdf, .png ou .svg."));
        bool ok = jours.isEmpty();
        if (!ok)
            joursClasse = jours.toInt(&ok);
        if (!ok || joursClasse < 0 || joursClasse > 3650)
            return usage(QStringLiteral("--jours attend un nombre de jours de 0 à 3650."));
    } else if (!jours.isEmpty()) {
        return usage(QStringLiteral("--jours ne va qu'avec --classe."));
    }
    if (quoi == Quoi::Rien && !tableau && vueClasse.isEmpty())
        return usage(QStringLiteral("choisissez un rapport : --eleve NOM, --exercice PROGRAMME, --disquette ou --csv."));

    // Output paths are the ones typed, from the folder where the command runs.
    if (!pdf.isEmpty())
        pdf = QFileInfo(pdf).absoluteFilePath();
    if (!csv.isEmpty())
        csv = QFileInfo(csv).absoluteFilePath();
    if (!vueClasse.isEmpty())
        vueClasse = QFileInfo(vueClasse).absoluteFilePath();
    // The class folder: the one given, else the programs' own choice. It is
    // only read: a folder not laid out yet is not created.
    const QString classe = dossier.isEmpty()
        ? cadre::classe::resout(cadre::classe::sourcesDuSysteme()).dossier
        : dossier;
    if (classe.isEmpty() || !QFileInfo(classe).isDir() || !QDir::setCurrent(classe)) {
        erreur(QStringLiteral("Dossier de la classe introuvable : « %1 ». "
                              "Donnez-le avec --dossier ou la variable TREMPLIN_CLASSE.")
                   .arg(QDir::toNativeSeparators(classe)));
        return DonneesAbsentes;
    }
    int code = Reussite;
    if (!pdf.isEmpty() && (pdf = sortieAutorisee(QStringLiteral("--pdf"), pdf, code)).isEmpty())
        return code;
    if (!csv.isEmpty() && (csv = sortieAutorisee(QStringLiteral("--csv"), csv, code)).isEmpty())
        return code;
    if (!vueClasse.isEmpty()) {
        if ((vueClasse = sortieAutorisee(QStringLiteral("--classe"), vueClasse, code)).isEmpty())
            return code;
        return ecritClasse(vueClasse, joursClasse);
    }

    resultats::Rapport r;
    resultats::tableur::Tableau t;
    switch (quoi) {
    case Quoi::Rien:
        t = resultats::tableur::tableauClasse();
        break;
    case Quoi::SurMesure:
        return sortieSurMesure({parOperation, tableau, csv, pdf, windows1252}, ecritPdf,
                               [](const QString &texte, bool w) { ecrit(texte, w); });
    case Quoi::Eleves: {
        const cadre::Lecture l = cadre::litLignes(cadre::kFichierListeElv);
        if (!l.ok()) {
            erreur(QStringLiteral("PAS DE RESULTATS : Aucun résultat n'est encore enregistré (fichier « listelv.res » absent)."));
            return DonneesAbsentes;
        }
        QString s;
        for (int i = 0; i < l.valeurs.size(); i += 2)
            s += l.valeurs.at(i) + QStringLiteral("\r\n");
        ecrit(s, windows1252);
        return Reussite;
    }
    case Quoi::Exercices: {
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
    case Quoi::Eleve:
        if (!trouveEleve(nom))
            return DonneesAbsentes;
        if (tableau)
            resultats::tableur::ajouteEleve(t, QString(), nom);
        else
            r = resultats::rapportEleve(nom);
        break;
    case Quoi::Exercice:
        if (tableau)
            t = resultats::tableur::tableauClasse(nom);
        else
            r = resultats::rapportExercice(nom);
        break;
    case Quoi::Disquette: {
        const auto disquetteAbsente = [] {
            erreur(QStringLiteral("DISQUETTE ABSENTE OU NON FORMATEE : le lecteur A (« %1 ») n'est pas prêt. "
                                  "Insérez la disquette de l'élève et relancez la commande.")
                       .arg(QDir::toNativeSeparators(cadre::lecteurs::dossierA())));
            return DonneesAbsentes;
        };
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
            if (t.erreur == cadre::erreur::DisqueNonPret)
                return disquetteAbsente();
            break;
        }
        r = resultats::rapportDisquette(e);
        // Taken out between the two readings.
        if (!r.affiche && r.erreur == cadre::erreur::DisqueNonPret)
            return disquetteAbsente();
        break;
    }
    }

    if (tableau) {
        // Whatever could be read is written; what could not is said.
        signale(t.avis);
        for (const QString &d : t.details)
            erreur(QStringLiteral("Tableau incomplet : ") + d + QLatin1Char('.'));
        const int e = ecritCsv(t, csv, windows1252);
        return e != Reussite ? e : (t.erreur ? DonneesAbsentes : Reussite);
    }

    const int etat = signaleAvis(r);
    if (!r.affiche)
        return etat;
    if (!pdf.isEmpty()) {
        const int p = ecritPdf(pdf, r.texte);
        return p != Reussite ? p : etat;
    }
    ecrit(r.texte + QStringLiteral("\r\n"), windows1252);
    return etat;
}
}
