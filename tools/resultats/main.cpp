// tremplin-resultats: writes the results report of the launcher's results
// window on the standard output, or as a PDF paginated like its printout.
// Run in the installation folder; it only reads there.

#include "codepage.h"
#include "drives.h"
#include "echelle.h"
#include "impression.h"
#include "linefile.h"
#include "rapport.h"
#include "records.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <string_view>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

enum Sortie { Reussite = 0, ErreurUsage = 1, DonneesAbsentes = 2, ErreurPdf = 3 };

const char *kAide =
    "Usage : tremplin-resultats [OPTIONS] (--eleve NOM | --exercice PROGRAMME | --disquette)\n"
    "\n"
    "Écrit le rapport des résultats des élèves, le même que celui de la fenêtre\n"
    "« Résultats des élèves » du lanceur, sur la sortie standard ou dans un PDF.\n"
    "À lancer dans le dossier d'installation (ou avec --dossier) : rien n'y est écrit.\n"
    "\n"
    "Rapport (un seul à la fois) :\n"
    "  --eleve NOM            tous les résultats d'un élève inscrit\n"
    "  --exercice PROGRAMME   les résultats d'un programme pour toute la classe\n"
    "                         (par exemple : --exercice bahutex)\n"
    "  --disquette            les résultats de l'élève dont la disquette est dans le\n"
    "                         lecteur A (dossier donné par TREMPLIN_LECTEUR_A, sinon\n"
    "                         le dossier « disquette » du dossier d'installation)\n"
    "\n"
    "Listes :\n"
    "  --eleves               les élèves inscrits, un par ligne\n"
    "  --exercices            les programmes installés, un par ligne\n"
    "\n"
    "Options :\n"
    "  --pdf FICHIER          écrit le rapport dans FICHIER au format PDF, paginé\n"
    "                         comme à l'impression (60 lignes par page), hors du\n"
    "                         dossier d'installation\n"
    "  --windows-1252         écrit le texte en Windows-1252, lignes terminées par\n"
    "                         CR LF (par défaut : UTF-8, lignes terminées par LF)\n"
    "  --dossier DOSSIER      dossier d'installation (par défaut : le dossier courant)\n"
    "  -h, --aide, --help     affiche cette aide\n"
    "\n"
    "Code de sortie : 0 réussi, 1 erreur dans la commande, 2 fichier absent ou\n"
    "illisible, 3 PDF impossible à écrire.\n";

void erreur(const QString &texte)
{
    std::fputs(texte.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void ecrit(const QString &texte, bool windows1252)
{
    QString t = texte;
#ifndef Q_OS_WIN
    if (!windows1252)
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    const QByteArray octets = windows1252 ? cadre::vers1252(t) : t.toUtf8();
    std::fwrite(octets.constData(), 1, size_t(octets.size()), stdout);
    std::fflush(stdout);
}

int usage(const QString &message)
{
    erreur(QStringLiteral("tremplin-resultats : ") + message);
    erreur(QStringLiteral("Pour l'aide : tremplin-resultats --aide"));
    return ErreurUsage;
}

// Writes the messages of a report and tells whether it is usable.
int signaleAvis(const resultats::Rapport &r)
{
    for (const resultats::Avis &a : r.avis)
        erreur(a.titre + QStringLiteral(" : ") + a.texte);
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

// The file that a PDF path finally names: symbolic links followed, a
// dangling one included (the PDF would be created where it points). Empty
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

// Writes the PDF beside its target, then puts it in place in one step: the
// target is replaced, never written through (it is not a link: cibleFinale).
int ecritPdf(const QString &fichier, const QString &texte)
{
    QString provisoire;
    {
        QTemporaryFile t(fichier + QStringLiteral(".XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open()) {
            erreur(QStringLiteral("Impossible d'écrire le PDF « %1 ».").arg(fichier));
            return ErreurPdf;
        }
        provisoire = t.fileName();
    }
    int pages = 0;
    bool ecrit = false;
    {
        resultats::ImprimantePdf pdf(provisoire);
        ecrit = resultats::envoieTexte(texte, pdf, [] { return false; });
        pages = pdf.pages();
    }
    if (!ecrit || std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(fichier).constData()) != 0) {
        QFile::remove(provisoire);
        erreur(QStringLiteral("Impossible d'écrire le PDF « %1 ».").arg(fichier));
        return ErreurPdf;
    }
    erreur(QStringLiteral("Rapport écrit dans « %1 » (%2 page(s)).").arg(fichier).arg(pages));
    return Reussite;
}
}

// Whether the command asks for a PDF, the only output that needs fonts and
// so a graphical application.
bool demandePdf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--pdf" || a.starts_with("--pdf="))
            return true;
    }
    return false;
}

// The application the command runs in: a console one for text output,
// which starts several times faster than a graphical one.
std::unique_ptr<QCoreApplication> application(int &argc, char **argv)
{
    if (!demandePdf(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // A terminal without a display: the PDF needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

int main(int argc, char **argv)
{
    // Only the tool's own messages reach the terminal.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            erreur(m);
    });
    const std::unique_ptr<QCoreApplication> appli = application(argc, argv);
    QCoreApplication &app = *appli;
#ifdef Q_OS_WIN
    // The report's own CR LF, unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (qobject_cast<QGuiApplication *>(&app))
        cadre::installeSubstitutionsPolices();

    enum class Quoi { Rien, Eleve, Exercice, Disquette, Eleves, Exercices };
    Quoi quoi = Quoi::Rien;
    QString nom, pdf, dossier;
    bool windows1252 = false;
    QStringList args = app.arguments();
    args.removeFirst();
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
        } else if (a == QLatin1String("--pdf")) {
            if (!prendValeur(pdf) || pdf.isEmpty())
                return usage(QStringLiteral("il manque le nom du fichier après --pdf."));
        } else if (a == QLatin1String("--dossier")) {
            if (!prendValeur(dossier) || dossier.isEmpty())
                return usage(QStringLiteral("il manque le dossier après --dossier."));
        } else if (a == QLatin1String("--windows-1252") || a == QLatin1String("--cp1252")) {
            windows1252 = true;
        } else {
            return usage(QStringLiteral("option inconnue « %1 ».").arg(args.at(i)));
        }
    }
    if (quoi == Quoi::Rien)
        return usage(QStringLiteral("choisissez un rapport : --eleve NOM, --exercice PROGRAMME ou --disquette."));

    // The PDF path is the one typed, from the folder where the command runs.
    if (!pdf.isEmpty())
        pdf = QFileInfo(pdf).absoluteFilePath();
    if (!dossier.isEmpty() && !QDir::setCurrent(dossier)) {
        erreur(QStringLiteral("Dossier d'installation introuvable : « %1 ».").arg(dossier));
        return DonneesAbsentes;
    }
    if (!pdf.isEmpty()) {
        // The installation folder is the class's: nothing is ever added to
        // it, not even through a link that points there.
        pdf = cibleFinale(pdf);
        if (pdf.isEmpty())
            return usage(QStringLiteral("le nom donné après --pdf mène à une boucle de liens."));
        const QString installation = QDir::current().canonicalPath();
        const QString cible = QDir(QFileInfo(pdf).absolutePath()).canonicalPath();
#ifdef Q_OS_WIN
        const Qt::CaseSensitivity casse = Qt::CaseInsensitive;
#else
        const Qt::CaseSensitivity casse = Qt::CaseSensitive;
#endif
        if (!cible.isEmpty()
            && (cible.compare(installation, casse) == 0
                || cible.startsWith(installation + QLatin1Char('/'), casse)))
            return usage(QStringLiteral("le PDF ne peut pas être écrit dans le dossier d'installation ; "
                                        "donnez un fichier ailleurs, par exemple --pdf %1.")
                             .arg(QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral("resultats.pdf")))));
    }

    resultats::Rapport r;
    switch (quoi) {
    case Quoi::Eleves: {
        const cadre::Lecture l = cadre::litLignes(cadre::kFichierListeElv);
        if (!l.ok()) {
            erreur(QStringLiteral("PAS DE RESULTATS : Aucun résultat n'est encore enregistré (fichier « listelv.res » absent)."));
            return DonneesAbsentes;
        }
        QString t;
        for (int i = 0; i < l.valeurs.size(); i += 2)
            t += l.valeurs.at(i) + QStringLiteral("\r\n");
        ecrit(t, windows1252);
        return Reussite;
    }
    case Quoi::Exercices: {
        const resultats::Catalogue c = resultats::programmesInstalles();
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
        r = resultats::rapportEleve(nom);
        break;
    case Quoi::Exercice:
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
        r = resultats::rapportDisquette(e);
        // Taken out between the two readings.
        if (!r.affiche && r.erreur == cadre::erreur::DisqueNonPret)
            return disquetteAbsente();
        break;
    }
    default:
        break;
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
