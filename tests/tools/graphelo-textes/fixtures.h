// Small source folders for the tests of the text compiler.
#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace fixtures {

// "ensembles.txt" with a few real sets; every other set gets choices of
// its own ("c7", ...), so that no bracketed word is ambiguous by chance.
inline QString ensembles()
{
    // Thirteen sets get real labels, choices and aids. The tests rely on these numbers and keys:
    // pn is 1, pa is 2, v3 is 5, a is 21, ces is 26 and cet is 47. Because QMap orders by key, the
    // order of this list does not matter.
    const QMap<int, QString> reels = {
        {1, QStringLiteral("ENSEMBLE 1 pn\nLIBELLE: Pluriel des noms\nCHOIX: s | x | rien\n"
                           "AIDE1: Regarde le petit mot devant le nom.\nAIDE2: Combien y en a-t-il ?\n"
                           "REVISION: le pluriel\nSEUIL: 6\n")},
        {2, QStringLiteral("ENSEMBLE 2 pa\nLIBELLE: Pluriel adjectifs\nCHOIX: s | x | rien\nAIDE1: Cherche le nom.\n")},
        {5, QStringLiteral("ENSEMBLE 5 v3\nLIBELLE: Verbe : il ou ils\nCHOIX: e | ent\n"
                           "AIDE1: Cherche le sujet.\nAIDE2: Remplace-le par il ou ils.\n"
                           "REVISION: il ou ils\nSEUIL: 5\n")},
        {4, QStringLiteral("ENSEMBLE 4 aa\nLIBELLE: Accord adjectif\nCHOIX: e | s | es | rien\nAIDE1: Cherche le nom.\n"
                           "REVISION: le pluriel\nSEUIL: 6\n")},
        {6, QStringLiteral("ENSEMBLE 6 pr\nLIBELLE: Présent en -er\nCHOIX: e | es | ent | ons | ez\nAIDE1: Cherche le sujet.\n"
                           "REVISION: le pluriel\nSEUIL: 6\n")},
        {9, QStringLiteral("ENSEMBLE 9 fu\nLIBELLE: Futur\nCHOIX: ai | as | a | ons | ez | ont\nAIDE1: Cherche le sujet.\n"
                           "REVISION: le pluriel\nSEUIL: 6\n")},
        {13, QStringLiteral("ENSEMBLE 13 pv\nLIBELLE: Participe avec avoir\nCHOIX: é | ée | és | ées\nAIDE1: Quoi ?\n"
                            "REVISION: le pluriel\nSEUIL: 6\n")},
        {15, QStringLiteral("ENSEMBLE 15 al\nLIBELLE: Pluriel en al, ail\nCHOIX: al | als | aux | ail | ails\nAIDE1: Un ou plusieurs ?\n"
                            "REVISION: le pluriel\nSEUIL: 6\n")},
        {21, QStringLiteral("ENSEMBLE 21 a\nLIBELLE: a ou à\nCHOIX: a | à\n"
                            "AIDE1: On peut dire avait : c'est le verbe avoir.\nAIDE2: Essaie avait.\n"
                            "REVISION: a ou à\nSEUIL: 4\n")},
        {29, QStringLiteral("ENSEMBLE 29 leur\nLIBELLE: leur ou leurs\nCHOIX: leur | leurs\nAIDE1: Un nom ou un verbe ?\n"
                            "REVISION: le pluriel\nSEUIL: 6\n")},
        {26, QStringLiteral("ENSEMBLE 26 ces\nLIBELLE: ces ou ses\nCHOIX: ces | ses | c'est | s'est\n"
                            "AIDE1: Ceux-là ou les siens ?\nREVISION: a ou à\nSEUIL: 7\n")},
        {38, QStringLiteral("ENSEMBLE 38 tout\nLIBELLE: tout, tous, toute\nCHOIX: tout | toute | tous | toutes\n"
                            "AIDE1: Un nom, un adjectif ?\nREVISION: le pluriel\nSEUIL: 6\n")},
        {47, QStringLiteral("ENSEMBLE 47 cet\nLIBELLE: cet ou ces\nCHOIX: cet | cette | ces\nAIDE1: Masculin ou féminin ?\n")},
    };
    // The line starting with % comes first, then the VERSION value; the catalogue test expects
    // that version text back from systeme.grp.
    QString s = QStringLiteral("% fixture\nVERSION: 1er décembre\n\n");
    // Sets are written from 1 to 60 in order, taking the real one where the map has that number.
    for (int n = 1; n <= 60; ++n) {
        if (reels.contains(n)) {
            s += reels.value(n) + QLatin1Char('\n');
            continue;
        }
        // A filler set n gets the key en and the choices cn | dn. For example, set 7 gives
        // "ENSEMBLE 7 e7" and "CHOIX: c7 | d7".
        s += QStringLiteral("ENSEMBLE %1 e%1\n").arg(n);
        // Only sets up to 51 get a label, and 52 to 60 have none; the catalogue test expects
        // data.grp to start with a label count of 51.
        if (n <= 51)
            s += QStringLiteral("LIBELLE: Catégorie %1\n").arg(n);
        // Filler sets have no REVISION or SEUIL line. Like set 2, which the catalogue test expects
        // to give a threshold of 19, they are left to the compiler's defaults.
        s += QStringLiteral("CHOIX: c%1 | d%1\nAIDE1: Aide %1.\n\n").arg(n);
    }
    // A category numbered past the 60 sets carries only a revision and a threshold; the catalogue
    // test reads them back as 1 and 3 at index 60.
    s += QStringLiteral("CATEGORIE 61\nREVISION: a ou à\nSEUIL: 3\n");
    return s;
}

// Two short revision texts naming the revisions of the fixture sets.
inline QString revisions()
{
    // The three headings appear in the order a ou à, il ou ils, le pluriel. The catalogue test
    // expects that order in titres.grp, and revision numbers 1 to 3 index into it. The first text
    // has two heading lines.
    return QStringLiteral("== a ou à\nENTETE: 2\n> On écrit « a » quand on peut dire « avait ».\n> Sinon, on écrit « à ».\n"
                          "> Il [a] faim.\n> Il va [à] l'école.\n\n"
                          "== il ou ils\n> Le chat jou{v3:e}.\n> Les chats jou{v3:ent}.\n"
                          "== le pluriel\n> Des chat{pn:s}.\n");
}

// Writes a source folder; `fichiers` replaces or adds files by name.
inline void ecrit(const QTemporaryDir &dir, const QMap<QString, QString> &fichiers)
{
    // Each level file defaults to empty, so a test names only the file it cares about.
    QMap<QString, QString> tous = {
        {QStringLiteral("ensembles.txt"), ensembles()},
        {QStringLiteral("ce.txt"), QString()},
        {QStringLiteral("cm1.txt"), QString()},
        {QStringLiteral("cm2.txt"), QString()},
        {QStringLiteral("six.txt"), QString()},
        {QStringLiteral("rev.txt"), revisions()},
    };
    // insert overwrites a default of the same name, so passing ce.txt replaces the empty one, and
    // an unknown name adds a file.
    for (auto it = fichiers.cbegin(); it != fichiers.cend(); ++it)
        tous.insert(it.key(), it.value());
    for (auto it = tous.cbegin(); it != tous.cend(); ++it) {
        // Files are written as UTF-8; a file that fails to open is skipped without a report.
        QFile f(QDir(dir.path()).filePath(it.key()));
        if (f.open(QIODevice::WriteOnly))
            f.write(it.value().toUtf8());
    }
}
}
