/*
 * Runs hunspell in ispell pipe mode over a list of words and reads its answers into suggestions
 * per word. suggestions writes each word on its own line and hands the whole output to
 * litSuggestions, which keeps only the answers for words hunspell does not know.
 */
#include "orthographe.h"

#include <QProcess>

namespace textes {

QHash<QString, QStringList> litSuggestions(const QString &sortie)
{
    QHash<QString, QStringList> s;
    for (const QString &ligne : sortie.split(QLatin1Char('\n'))) {
        if (ligne.startsWith(QLatin1String("& "))) {
            const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
            // The word is the first token after "& ": "& mot 2 0: a, b" gives mot with a and b.
            const QString mot = ligne.mid(2).section(QLatin1Char(' '), 0, 0);
            QStringList liste;
            for (const QString &p : ligne.mid(deuxPoints + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                liste.append(p.trimmed());
            s.insert(mot, liste);
        } else if (ligne.startsWith(QLatin1String("# "))) {
            // The word maps to an empty list, so it is still present.
            s.insert(ligne.mid(2).section(QLatin1Char(' '), 0, 0), {});
        }
    }
    return s;
}

QHash<QString, QStringList> suggestions(const QStringList &mots, QString &erreur)
{
    // Returns at once without starting hunspell.
    if (mots.isEmpty())
        return {};
    QProcess p;
    p.start(QStringLiteral("hunspell"), {QStringLiteral("-a"), QStringLiteral("-d"), QStringLiteral("fr_FR"),
                                         QStringLiteral("-i"), QStringLiteral("UTF-8")});
    if (!p.waitForStarted()) {
        erreur = QStringLiteral("hunspell ne démarre pas (paquets hunspell et hunspell-fr).");
        return {};
    }
    // "^" keeps a word from being read as a pipe command.
    QByteArray entree;
    for (const QString &m : mots)
        entree += '^' + m.toUtf8() + '\n';
    p.write(entree);
    p.closeWriteChannel();
    // Thirty seconds at most; only the exit code is checked.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        erreur = QStringLiteral("hunspell a échoué.");
        return {};
    }
    return litSuggestions(QString::fromUtf8(p.readAllStandardOutput()));
}
}
