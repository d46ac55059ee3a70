/*
 * Reads what the conjugator and hunspell say about a list of words into two tables keyed by the
 * lower-cased word, and answers questions about one hunspell reading. analyse deduplicates the
 * words and runs french-deconjugator first. It then adds the infinitives found and runs hunspell
 * -m over the whole list. Both runs go through lance, which feeds the words one per line and
 * returns standard output. litVerbiste pairs the conjugator's blocks with the words by counting
 * blank lines, while litHunspell keys each reading by the word the tool echoes.
 */
#include "morphologie.h"

#include <QProcess>
#include <QSet>

#include <algorithm>

namespace textes {

bool Analyse::estDeterminant() const
{
    // Any part of speech starting with "det" counts, so det and detpos alike.
    for (const QString &p : po)
        if (p.startsWith(QLatin1String("det")))
            return true;
    return false;
}

QString Analyse::genre() const
{
    // A reading carrying both gives "mas"; neither, as with epi alone, gives empty.
    if (is.contains(QLatin1String("mas")))
        return QStringLiteral("mas");
    if (is.contains(QLatin1String("fem")))
        return QStringLiteral("fem");
    return {};
}

QString Analyse::nombre() const
{
    // Both present gives "sg"; neither, as with inv alone, gives empty.
    if (is.contains(QLatin1String("sg")))
        return QStringLiteral("sg");
    if (is.contains(QLatin1String("pl")))
        return QStringLiteral("pl");
    return {};
}

int Analyse::groupe() const
{
    for (const QString &p : po)
        if (p.size() >= 2 && p.at(0) == QLatin1Char('v') && p.at(1) >= QLatin1Char('1') && p.at(1) <= QLatin1Char('3'))
            return p.at(1).digitValue();
    return 0;
}

namespace {

// Runs a tool over one word a line; its standard output, or empty and a message.
QString lance(const QString &programme, const QStringList &arguments, const QStringList &mots, const QString &paquet,
              QString &erreur)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForStarted()) {
        // erreur is only ever set, never cleared: analyse reads any non-empty erreur as failure,
        // so it must come in empty.
        erreur = QStringLiteral("%1 ne démarre pas (paquet %2).").arg(programme, paquet);
        return {};
    }
    // Closing the write channel lets the tool see end of input and finish.
    p.write(mots.join(QLatin1Char('\n')).toUtf8() + '\n');
    p.closeWriteChannel();
    // Waits two minutes at most; a crash or a non-zero exit code is a failure reported with the
    // tool's standard error.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        erreur = QStringLiteral("%1 a échoué : %2").arg(programme, QString::fromUtf8(p.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QHash<QString, QList<FormeVerbale>> Morphologie::litVerbiste(const QStringList &mots, const QString &sortie)
{
    QHash<QString, QList<FormeVerbale>> resultat;
    // k is the index of the word whose block is being read; each blank or all-space line moves to
    // the next word, so a word without forms still takes one line.
    int k = 0;
    for (const QString &ligne : sortie.split(QLatin1Char('\n'))) {
        // Anything after the last word's block is ignored.
        if (k >= mots.size())
            break;
        if (ligne.trimmed().isEmpty()) {
            ++k;
            continue;
        }
        const QStringList champs = ligne.split(QLatin1Char(','));
        // Other lines are skipped without ending the block; "sortir, indicative, present, 3,
        // singular" gives personne 3 and pluriel false.
        if (champs.size() != 5)
            continue;
        FormeVerbale f;
        f.infinitif = champs.at(0).trimmed();
        f.mode = champs.at(1).trimmed();
        f.temps = champs.at(2).trimmed();
        f.personne = champs.at(3).trimmed().toInt();
        f.pluriel = champs.at(4).trimmed() == QLatin1String("plural");
        resultat[mots.at(k)].append(f);
    }
    return resultat;
}

QHash<QString, QList<Analyse>> Morphologie::litHunspell(const QString &sortie)
{
    QHash<QString, QList<Analyse>> resultat;
    for (const QString &ligne : sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList champs = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (champs.size() < 2)
            continue; // an unknown word is echoed alone
        Analyse a;
        // Only st:, po: and is: fields are kept; po and is may repeat.
        for (const QString &c : champs.mid(1)) {
            if (c.startsWith(QLatin1String("st:")))
                a.lemme = c.mid(3);
            else if (c.startsWith(QLatin1String("po:")))
                a.po.append(c.mid(3));
            else if (c.startsWith(QLatin1String("is:")))
                a.is.append(c.mid(3));
        }
        // Keyed by the lower-cased echoed word, so several lines for one word give several
        // readings.
        resultat[champs.first().toLower()].append(a);
    }
    return resultat;
}

bool Morphologie::analyse(const QStringList &liste, QString &erreur)
{
    QStringList uniques;
    QSet<QString> vus;
    for (const QString &m : liste) {
        const QString b = m.toLower();
        // Empty words and multi-word entries are dropped; the rest is lower-cased and kept once,
        // in first-seen order.
        if (!b.isEmpty() && !b.contains(QLatin1Char(' ')) && !vus.contains(b)) {
            vus.insert(b);
            uniques.append(b);
        }
    }
    // The conjugator answers one block per word: only plain words go to it.
    QStringList simples;
    for (const QString &m : std::as_const(uniques))
        if (std::all_of(m.cbegin(), m.cend(), [](QChar c) { return c.isLetter(); }))
            simples.append(m);
    const QString conjugaisons = lance(QStringLiteral("french-deconjugator"), {}, simples, QStringLiteral("verbiste"), erreur);
    if (!erreur.isEmpty())
        return false;
    // The blocks are matched to simples by position, so the same list must be given to both the
    // tool and the reader.
    verbes = litVerbiste(simples, conjugaisons);
    // The infinitives too, for their group.
    for (const auto &formes : std::as_const(verbes))
        for (const FormeVerbale &f : formes)
            if (!vus.contains(f.infinitif)) {
                vus.insert(f.infinitif);
                uniques.append(f.infinitif);
            }
    // hunspell runs second because its list includes the infinitives found by the conjugator.
    const QString morpho = lance(QStringLiteral("hunspell"),
                                 {QStringLiteral("-m"), QStringLiteral("-d"), QStringLiteral("fr_FR"), QStringLiteral("-i"),
                                  QStringLiteral("UTF-8")},
                                 uniques, QStringLiteral("hunspell-fr"), erreur);
    if (!erreur.isEmpty())
        return false;
    mots = litHunspell(morpho);
    return true;
}
}
