// The reviewed exceptions file: the warnings of the content checks that
// a teacher read and accepted, each with its reason.
#include "controle.h"

#include <algorithm>

namespace textes {

QString Avertissement::texte() const
{
    return QStringLiteral("%1:%2: avertissement (%3) « %4 », « %5 » : %6").arg(fichier).arg(ligne).arg(regle, titre, mot, message);
}

// Blank lines and lines starting with '%' are skipped, and line numbers in errors count from 1. A
// reason that itself holds a '|' gives six fields and is an error.
QList<Exception> litExceptions(const QString &contenu, const QString &fichier, QList<Erreur> &erreurs)
{
    QList<Exception> liste;
    const QStringList lignes = contenu.split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i) {
        const QString l = lignes.at(i).trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('%')))
            continue;
        const QStringList champs = l.split(QLatin1Char('|'));
        if (champs.size() != 5) {
            erreurs.append({fichier, i + 1, QStringLiteral("écrire « fichier | titre | règle | mot | raison »")});
            continue;
        }
        Exception e{champs.at(0).trimmed(), champs.at(1).trimmed(), champs.at(2).trimmed(), champs.at(3).trimmed(),
                    champs.at(4).trimmed(), i + 1};
        // A reason under ten characters is an error, but the exception is still kept, so it does
        // not also show up as matching no warning.
        if (e.raison.size() < 10)
            erreurs.append({fichier, i + 1, QStringLiteral("exception sans raison : dire pourquoi elle est acceptée")});
        liste.append(e);
    }
    return liste;
}

QList<Avertissement> retireExceptions(const QList<Avertissement> &avertissements, const QList<Exception> &exceptions,
                                      QList<Erreur> &erreurs)
{
    // The file, title and rule must be equal, and the word is compared without case. The line is
    // not compared, so one exception can remove several warnings.
    auto correspond = [](const Avertissement &a, const Exception &e) {
        return a.fichier == e.fichier && a.titre == e.titre && a.regle == e.regle && a.mot.compare(e.mot, Qt::CaseInsensitive) == 0;
    };
    QList<Avertissement> restent;
    for (const Avertissement &a : avertissements) {
        if (std::none_of(exceptions.cbegin(), exceptions.cend(), [&](const Exception &e) { return correspond(a, e); }))
            restent.append(a);
    }
    // Each exception that removes no warning is an error, reported against "exceptions.txt"
    // whatever file it was read from.
    for (const Exception &e : exceptions)
        if (std::none_of(avertissements.cbegin(), avertissements.cend(), [&](const Avertissement &a) { return correspond(a, e); }))
            erreurs.append({QStringLiteral("exceptions.txt"), e.ligne,
                            QStringLiteral("exception « %1 » / « %2 » / « %3 » : aucun avertissement ne lui correspond")
                                .arg(e.titre, e.regle, e.mot)});
    return restent;
}
}
