// graphelo-textes: compiles the source of the dictation texts into the
// files that the dictation program reads.
// Usage: graphelo-textes <source folder> <output folder>
//        graphelo-textes --statistiques <source folder>  (gaps per category, words per text;
//        also --bilan)
#include "compilation.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage : graphelo-textes <dossier des sources> <dossier de sortie>\n"
               "        graphelo-textes --statistiques <dossier des sources>\n";
        return 2;
    }
    const bool bilan = args.at(1) == QLatin1String("--bilan") || args.at(1) == QLatin1String("--statistiques");
    const textes::Compilation c = textes::compile(args.at(bilan ? 2 : 1));
    for (const textes::Erreur &e : c.erreurs)
        err << e.texte() << '\n';
    for (const textes::Avertissement &a : c.avertissements)
        err << a.texte() << '\n';
    if (!c.ok())
        return 1;
    if (bilan) {
        QTextStream(stdout) << textes::bilan(c);
        return 0;
    }
    QString message;
    if (!textes::ecrit(c, args.at(2), message)) {
        err << message << '\n';
        return 1;
    }
    return 0;
}
