// Build tool of the themes: checks a readable source of data/lexo/ (UTF-8)
// and writes the installed file (Windows-1252, CR LF).
//   lexo-themes theme  SOURCE DEST   a theme, checked by lexo_verification
//                                    (characters, the program's reader, the
//                                    content rules); every fault is printed
//   lexo-themes titres SOURCE DEST   the titles file "titres.lxo", titles in
//                                    the DOS code page
// On a fault it prints "file, line N: message" and fails the build.
#include "code1252.h"
#include "fichierlignes.h"
#include "theme.h"
#include "verificationtheme.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTextStream>

namespace {

QTextStream &erreurs()
{
    static QTextStream s(stderr);
    return s;
}

bool litSource(const QString &chemin, QStringList &lignes)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        erreurs() << chemin << " : fichier illisible\n";
        return false;
    }
    lignes = lexo::verification::lignesSource(f.readAll());
    return true;
}

bool ecrit(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        erreurs() << chemin << " : écriture impossible\n";
        return false;
    }
    return f.write(contenu) >= 0;
}

int compileTheme(const QString &source, const QString &dest)
{
    QStringList lignes;
    if (!litSource(source, lignes))
        return 1;
    const QList<lexo::verification::Faute> fautes = lexo::verification::verifie(lignes);
    for (const lexo::verification::Faute &f : fautes)
        erreurs() << lexo::verification::texteFaute(source, f) << "\n";
    if (!fautes.isEmpty())
        return 1;
    // A theme is read line by line: its lines are written as they are.
    return ecrit(dest, cadre::composeLignes(lignes)) ? 0 : 1;
}

// The accented letters of the titles, as the DOS code page writes them.
// "û" (150) is left out: the launcher's report does not convert it.
int codeDos(QChar c)
{
    static const QString lettres = QStringLiteral("üéâäàçêëèïîôù");
    static const int codes[] = {129, 130, 131, 132, 133, 135, 136, 137, 138, 139, 140, 147, 151};
    const int i = int(lettres.indexOf(c));
    return i < 0 ? -1 : codes[i];
}

// Source: one theme a line, "base: Title" (base: the data file's name
// without ".lxo"); comments "#" and blank lines skipped; exactly 20 themes.
int compileTitres(const QString &source, const QString &dest)
{
    QStringList lignes;
    if (!litSource(source, lignes))
        return 1;
    QStringList valeurs;
    for (int i = 0; i < lignes.size(); ++i) {
        const QString t = lignes.at(i).trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        auto faute = [&](const QString &m) {
            erreurs() << source << ", ligne " << i + 1 << " : " << m << "\n";
            return 1;
        };
        const int deuxPoints = t.indexOf(QLatin1Char(':'));
        if (deuxPoints <= 0)
            return faute(QStringLiteral("forme attendue : « fichier: Titre »"));
        const QString base = t.left(deuxPoints).trimmed();
        const QString titre = t.mid(deuxPoints + 1).trimmed();
        if (lexo::nomFichierTheme(base).isEmpty())
            return faute(QStringLiteral("nom de fichier de 1 à 8 caractères parmi a-z 0-9 _ -"));
        if (titre.isEmpty() || titre.size() > lexo::limites::kTitreMax)
            return faute(QStringLiteral("titre de 1 à %1 caractères").arg(lexo::limites::kTitreMax));
        QString dos;
        for (QChar c : titre) {
            if (c == QLatin1Char(',') || c == QLatin1Char('"'))
                return faute(QStringLiteral("ni virgule ni guillemet dans un titre"));
            if (c.unicode() >= 32 && c.unicode() < 127) {
                dos += c;
            } else if (codeDos(c) > 0) {
                dos += cadre::depuisCode1252(codeDos(c));
            } else {
                return faute(QStringLiteral("lettre « %1 » sans code DOS").arg(c));
            }
        }
        valeurs << dos << base;
    }
    if (valeurs.size() != 2 * lexo::limites::kNombreThemes) {
        erreurs() << source << " : " << valeurs.size() / 2 << " thèmes au lieu de " << lexo::limites::kNombreThemes
                  << "\n";
        return 1;
    }
    return ecrit(dest, cadre::composeValeurs(valeurs)) ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("theme"))
        return compileTheme(args[2], args[3]);
    if (args.size() == 4 && args[1] == QLatin1String("titres"))
        return compileTitres(args[2], args[3]);
    erreurs() << "usage : lexo-themes theme|titres SOURCE DESTINATION\n";
    return 2;
}
