#include "textesmaitre.h"

#include "fichierlignes.h"

#include <QUrl>

#include <algorithm>

namespace graphelo {

const Niveau &niveauMaitre()
{
    static const Niveau n{QStringLiteral("      Textes du maître"), kSectionMaitre, kFichierTextesMaitre, 0};
    return n;
}

const Niveau &niveauDe(int index) { return index == kNiveauMaitre ? niveauMaitre() : niveaux().at(index); }

int nombreNiveaux() { return int(niveaux().size()) + 1; }

LectureTitres litTitresMaitre()
{
    if (!cadre::existe(kFichierTitresMaitre))
        return {};
    return litTitres(kSectionMaitre, kFichierTitresMaitre);
}

QList<SuiviMaitre> litSuivi(const QString &chaine)
{
    QList<SuiviMaitre> r;
    for (const QString &entree : chaine.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const qsizetype egal = entree.lastIndexOf(QLatin1Char('='));
        if (egal <= 0)
            continue;
        const QString compte = entree.mid(egal + 1);
        bool okE = false, okA = false;
        const int e = compte.section(QLatin1Char('.'), 0, 0).toInt(&okE);
        const int a = compte.section(QLatin1Char('.'), 1, 1).toInt(&okA);
        const QString titre = QUrl::fromPercentEncoding(entree.left(egal).toLatin1());
        // A title the workshop cannot have given (a control character, bytes
        // that are not UTF-8) is no teacher's text either.
        const bool titreValable = std::none_of(titre.cbegin(), titre.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter;
        });
        if (!okE || !okA || e < 0 || a < 0 || titre.isEmpty() || titre.size() > kLongueurTitre || !titreValable)
            continue; // an entry that does not read is left out
        r.append({titre, e, a});
    }
    return r;
}

QString ecritSuivi(const QList<SuiviMaitre> &suivi)
{
    QStringList entrees;
    for (const SuiviMaitre &s : suivi)
        // Joined, not through arg(): an encoded title holds "%3E"-like
        // sequences that a later arg() would take for its own markers.
        entrees.append(QString::fromLatin1(QUrl::toPercentEncoding(s.titre)) + QLatin1Char('=')
                       + QString::number(s.erreurs) + QLatin1Char('.') + QString::number(s.aides));
    return entrees.join(QLatin1Char('/'));
}

void noteSuivi(QString &chaine, const SuiviMaitre &s)
{
    QList<SuiviMaitre> suivi = litSuivi(chaine);
    suivi.removeIf([&](const SuiviMaitre &x) { return x.titre == s.titre; });
    suivi.append(s);
    chaine = ecritSuivi(suivi);
}

bool suiviFait(const QString &chaine, const QString &titre)
{
    const QList<SuiviMaitre> suivi = litSuivi(chaine);
    return std::any_of(suivi.cbegin(), suivi.cend(), [&](const SuiviMaitre &s) { return s.titre == titre; });
}
}
