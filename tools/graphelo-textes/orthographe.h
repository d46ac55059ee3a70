// Suggestions for the words that hunspell-fr does not know: `hunspell -a`
// (the ispell pipe) started once for a list of words.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace textes {

// For each word given, hunspell's suggestions (none when it knows none);
// `erreur` is set when hunspell cannot be run.
QHash<QString, QStringList> suggestions(const QStringList &mots, QString &erreur);
// hunspell -a's answer read: "& mot n k: s1, s2" and "# mot k" lines.
QHash<QString, QStringList> litSuggestions(const QString &sortie);
}
