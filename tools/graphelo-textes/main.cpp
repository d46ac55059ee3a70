// graphelo-textes: compiles the source of the dictation texts into the
// files that the dictation program reads.
// Usage: graphelo-textes <source folder> <output folder>
#include "compilation.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage : graphelo-textes <dossier des sources> <dossier de sortie>\n";
        return 2;
    }
    const textes::Compilation c = textes::compile(args.at(1));
    for (const textes::Erreur &e : c.erreurs)
        err << e.texte() << '\n';
    if (!c.ok())
        return 1;
    QString message;
    if (!textes::ecrit(c, args.at(2), message)) {
        err << message << '\n';
        return 1;
    }
    return 0;
}
