/*
 * Parses the arguments of tremplin-resultats into an Options structure and then checks which
 * combinations are allowed. litOptions walks the list and hands each position to litOption.
 * litOption moves the shared index past any value it uses, and returns kSuite to go on or an exit
 * code to stop. Once every argument is read, verifie refuses incompatible options and a command
 * that asks for nothing. Each refusal goes through usage, which writes two lines on the error
 * output and returns ErreurUsage.
 */
#include "options.h"

#include "commande.h"

#include <QFileInfo>

#include <cstdio>

namespace outil {
namespace {

// Kept as UTF-8 bytes and turned into the local 8-bit encoding only when it is printed.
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

// One option (and its value) at args[i]; kSuite, or the exit code.
int litOption(const QStringList &args, int &i, Options &o)
{
    // Copied because, for the "--name=value" form, it is cut down to the name before it is
    // compared.
    QString a = args.at(i);
    QString valeur;
    bool avecValeur = false;
    // Only arguments starting with "--" are split, at the first '='. So "--dossier=a=b" gives the
    // name "--dossier" and the value "a=b", while "-h=x" stays whole and is refused as unknown.
    if (a.startsWith(QLatin1String("--")) && a.contains(u'=')) {
        valeur = a.mid(a.indexOf(u'=') + 1);
        a = a.left(a.indexOf(u'='));
        avecValeur = true;
    }
    // Uses the inline value if there is one. Otherwise it takes the next argument and advances i,
    // so the loop in litOptions skips it. It fails only when the option is last, and it takes the
    // next argument even when that starts with '-': "--pdf --csv" names the PDF "--csv".
    auto prendValeur = [&](QString &cible) {
        if (!avecValeur) {
            if (i + 1 >= args.size())
                return false;
            valeur = args.at(++i);
        }
        cible = valeur;
        return true;
    };
    // Allows one kind of report. Repeating the same kind is accepted: "--eleve A --eleve B" keeps
    // B, but "--eleve A --disquette" is refused.
    auto choisit = [&](Quoi q) {
        if (o.quoi != Quoi::Rien && o.quoi != q)
            return false;
        o.quoi = q;
        return true;
    };
    if (a == QLatin1String("-h") || a == QLatin1String("--aide") || a == QLatin1String("--help")) {
        // Returns at once with Reussite, so later arguments are not read and verifie never runs:
        // "--aide --inconnue" exits with success.
        std::fputs(QString::fromUtf8(kAide).toLocal8Bit().constData(), stdout);
        return Reussite;
    } else if (a == QLatin1String("--eleve") || a == QLatin1String("--exercice")) {
        if (!choisit(a == QLatin1String("--eleve") ? Quoi::Eleve : Quoi::Exercice))
            return usage(QStringLiteral("un seul rapport à la fois."));
        // An empty value such as "--eleve=" gets the same message as a missing one.
        if (!prendValeur(o.nom) || o.nom.isEmpty())
            return usage(QStringLiteral("il manque le nom après %1.").arg(a));
    } else if (a == QLatin1String("--disquette") || a == QLatin1String("--eleves")
               || a == QLatin1String("--exercices")) {
        const Quoi q = a == QLatin1String("--disquette") ? Quoi::Disquette
            : a == QLatin1String("--eleves")            ? Quoi::Eleves
                                                         : Quoi::Exercices;
        // These options take no value. The "=value" check comes first, so "--eleves=x" is told it
        // takes no value and is not told about a second report.
        if (avecValeur || !choisit(q))
            return usage(avecValeur ? QStringLiteral("%1 ne prend pas de valeur.").arg(a)
                                    : QStringLiteral("un seul rapport à la fois."));
    } else if (a == QLatin1String("--sur-mesure")) {
        if (!choisit(Quoi::SurMesure))
            return usage(QStringLiteral("un seul rapport à la fois."));
        // A bare "--sur-mesure" or "=eleve" sorts by pupil. Only "operation" sets parOperation.
        if (avecValeur && valeur != QLatin1String("operation") && valeur != QLatin1String("eleve"))
            return usage(QStringLiteral("--sur-mesure se classe par « eleve » ou par « operation »."));
        o.parOperation = valeur == QLatin1String("operation");
    } else if (a == QLatin1String("--csv")) {
        // The tableau flag, not csv, detects a second --csv, because csv can stay empty when the
        // table goes to the standard output.
        if (o.tableau)
            return usage(QStringLiteral("--csv est donné deux fois."));
        o.tableau = true;
        // The file is optional: the next argument when it is no option.
        if (avecValeur)
            o.csv = valeur;
        else if (i + 1 < args.size() && !args.at(i + 1).startsWith(u'-'))
            o.csv = args.at(++i);
        else if (i + 1 < args.size() && args.at(i + 1) == QLatin1String("-"))
            ++i;
        // Only "--csv=" with nothing after it is an error. A bare "--csv" followed by an option or
        // by nothing leaves csv empty, which means the standard output. In "--csv - --eleve X",
        // the "-" is consumed and csv stays empty.
        if (avecValeur && o.csv.isEmpty())
            return usage(QStringLiteral("il manque le nom du fichier après --csv=."));
        // Reached with "-" only from "--csv=-", since "--csv -" skips the dash without storing it.
        // Clearing it gives the standard output too.
        if (o.csv == QLatin1String("-"))
            o.csv.clear();
    } else if (a == QLatin1String("--pdf")) {
        if (!prendValeur(o.pdf) || o.pdf.isEmpty())
            return usage(QStringLiteral("il manque le nom du fichier après --pdf."));
    } else if (a == QLatin1String("--classe")) {
        if (!prendValeur(o.vueClasse) || o.vueClasse.isEmpty())
            return usage(QStringLiteral("il manque le nom du fichier après --classe."));
    } else if (a == QLatin1String("--jours")) {
        // Kept as text here. verifie converts it and checks its range, and only when --classe is
        // given.
        if (!prendValeur(o.jours) || o.jours.isEmpty())
            return usage(QStringLiteral("il manque le nombre de jours après --jours."));
    } else if (a == QLatin1String("--dossier")) {
        if (!prendValeur(o.dossier) || o.dossier.isEmpty())
            return usage(QStringLiteral("il manque le dossier après --dossier."));
    } else if (a == QLatin1String("--windows-1252") || a == QLatin1String("--cp1252")) {
        // Both spellings set the same flag, and repeating it changes nothing.
        o.windows1252 = true;
    } else {
        // Quotes the whole argument, with any "=value", and not just the cut name.
        return usage(QStringLiteral("option inconnue « %1 ».").arg(args.at(i)));
    }
    return kSuite;
}

// The options that do not go together.
int verifie(Options &o)
{
    // The checks run in order, and the first one that fails gives the only message.
    if (o.tableau && !o.pdf.isEmpty())
        return usage(QStringLiteral("--csv et --pdf ne vont pas ensemble : un seul fichier à la fois."));
    if (o.tableau && (o.quoi == Quoi::Eleves || o.quoi == Quoi::Exercices))
        return usage(QStringLiteral("--csv donne des résultats, pas une liste : retirez %1.")
                         .arg(o.quoi == Quoi::Eleves ? QStringLiteral("--eleves") : QStringLiteral("--exercices")));
    if (!o.vueClasse.isEmpty()) {
        // --classe must stand alone: no table, no PDF and no report kind with it.
        if (o.tableau || !o.pdf.isEmpty() || o.quoi != Quoi::Rien)
            return usage(QStringLiteral("--classe dessine toute la classe : il ne va avec aucun autre rapport ni fichier."));
        // The suffix is taken after the last dot and lowercased, so "Vue.PDF" and "a.tar.svg" are
        // accepted.
        const QString ext = QFileInfo(o.vueClasse).suffix().toLower();
        if (ext != QLatin1String("pdf") && ext != QLatin1String("png") && ext != QLatin1String("svg"))
            return usage(QStringLiteral("le fichier de --classe doit finir par .pdf, .png ou .svg."));
        // An empty --jours keeps the default of 7. Otherwise toInt must read the whole string:
        // "10j" fails, "-1" is out of range and "3650" is the largest value allowed.
        bool ok = o.jours.isEmpty();
        if (!ok)
            o.joursClasse = o.jours.toInt(&ok);
        if (!ok || o.joursClasse < 0 || o.joursClasse > 3650)
            return usage(QStringLiteral("--jours attend un nombre de jours de 0 à 3650."));
    } else if (!o.jours.isEmpty()) {
        return usage(QStringLiteral("--jours ne va qu'avec --classe."));
    }
    // --csv, --classe or a report kind must be chosen. "--pdf f.pdf" or "--dossier D" on its own
    // is refused.
    if (o.quoi == Quoi::Rien && !o.tableau && o.vueClasse.isEmpty())
        return usage(QStringLiteral("choisissez un rapport : --eleve NOM, --exercice PROGRAMME, --disquette ou --csv."));
    return kSuite;
}
} // namespace

// Returns ErreurUsage so that a caller can write "return usage(...)" in one step.
int usage(const QString &message)
{
    erreur(QStringLiteral("tremplin-resultats : ") + message);
    erreur(QStringLiteral("Pour l'aide : tremplin-resultats --aide"));
    return ErreurUsage;
}

int litOptions(const QStringList &args, Options &o)
{
    // i is passed by reference so that litOption can move it past a consumed value, and the ++i
    // then reaches the next option.
    for (int i = 0; i < args.size(); ++i) {
        if (const int code = litOption(args, i, o); code != kSuite)
            return code;
    }
    // The combinations are checked only after every argument is read, so the order of the options
    // does not matter to them.
    return verifie(o);
}
}
