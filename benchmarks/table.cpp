/*
 * Reads the table of programs line by line, skipping blank lines and lines starting with '#'. Each
 * other line is split on '|' into name, floor, launch words and kind; every field after the fourth
 * is one list of steps, separated by ';', each parsed by litEtape. The first malformed line stops
 * the read, and `erreur` gets its line number. bascules then lists the switches that a round
 * times, in step order.
 */
#include "table.h"

#include <QFile>
#include <QRegularExpression>

QStringList Programme::bascules() const
{
    QStringList r;
    for (const Etape &e : tour) {
        if (e.verbe == QLatin1String("peinte") || e.verbe == QLatin1String("lance"))
            r << e.etiquette;
    }
    return r;
}

namespace {

// One step of a round, from its words; nothing when it is not understood.
std::optional<Etape> litEtape(const QStringList &m)
{
    Etape e;
    e.verbe = m[0];
    const auto est = [&e](const char *v) { return e.verbe == QLatin1String(v); };
    // The word count is checked for each verb, and a known verb with the wrong count falls through
    // to nothing. For example, "clic Page 4800 3600" gives title "Page" and twips (4800, 3600).
    // The caller never passes an empty list, so m[0] is always there.
    if ((est("clic") || est("double")) && m.size() == 4) {
        e.titre = m[1];
        e.twips = QPoint(m[2].toInt(), m[3].toInt());
    } else if (est("touche") && m.size() >= 3) {
        e.titre = m[1];
        e.touche = m.mid(2).join(u' ');
    } else if (est("ecrit") && m.size() == 3) {
        e.titre = m[1];
        e.touche = m[2];
    } else if (est("sivient") && m.size() >= 4) {
        e.titre = m[1];
        e.ms = m[2].toInt();
        e.touche = m.mid(3).join(u' ');
    } else if ((est("attend") || est("attendfin")) && m.size() == 2) {
        e.titre = m[1];
    } else if (est("jusqua") && m.size() >= 4) {
        e.etiquette = m[1];
        e.titre = m[2];
        e.touche = m.mid(3).join(u' ');
    } else if (est("termine") && m.size() == 2) {
        e.touche = m[1];
    } else if (est("pause") && m.size() == 2) {
        e.ms = m[1].toInt();
    } else if ((est("peinte") || est("lance")) && (m.size() == 3 || m.size() == 4)) {
        e.titre = m[1];
        e.etiquette = m[2];
        e.ms = m.size() == 4 ? m[3].toInt() : 0;
    } else {
        return std::nullopt;
    }
    return e;
}
} // namespace

QStringList mots(const QString &ligne)
{
    QStringList r;
    // The quoted alternative is tried first, so `a "b c" d` gives a, b c and d. Group 1 starting
    // at or after 0 marks a quoted match, so "" yields an empty word rather than being dropped.
    static const QRegularExpression re(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (auto it = re.globalMatch(ligne); it.hasNext();) {
        const auto m = it.next();
        r << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return r;
}

std::optional<QList<Programme>> litTable(const QString &fichier, QString &erreur)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erreur = QStringLiteral("table introuvable : ") + fichier;
        return std::nullopt;
    }
    QList<Programme> table;
    // The counter goes up for skipped lines too, so error messages give the line's number in the
    // file.
    int no = 0;
    while (!f.atEnd()) {
        ++no;
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        const QStringList champs = ligne.split(u'|');
        if (champs.size() < 4) {
            erreur = QStringLiteral("ligne %1 : quatre champs attendus").arg(no);
            return std::nullopt;
        }
        Programme p;
        p.nom = champs[0].trimmed();
        p.plancher = champs[1].trimmed();
        const QStringList lancement = mots(champs[2]);
        const QString genre = champs[3].trimmed();
        if (lancement.isEmpty()) {
            erreur = QStringLiteral("ligne %1 : exécutable absent").arg(no);
            return std::nullopt;
        }
        p.executable = lancement.first();
        p.console = lancement.mid(1);
        // Leaving `titre` empty for "console" is what makes estConsole() true. Any other kind must
        // be exactly two words, fenetre and a title.
        if (genre != QLatin1String("console")) {
            const QStringList g = mots(genre);
            if (g.size() != 2 || g[0] != QLatin1String("fenetre")) {
                erreur = QStringLiteral("ligne %1 : « console » ou « fenetre \"titre\" » attendu").arg(no);
                return std::nullopt;
            }
            p.titre = g[1];
        }
        // The fields from the fifth on are joined again with '|', so a '|' inside the steps
        // survives. Empty parts are skipped, so a trailing ';' adds no step.
        for (const QString &texte : champs.mid(4).join(u'|').split(u';', Qt::SkipEmptyParts)) {
            const QStringList m = mots(texte);
            if (m.isEmpty())
                continue;
            const auto e = litEtape(m);
            if (!e) {
                erreur = QStringLiteral("ligne %1 : étape incomprise « %2 »").arg(no).arg(texte.trimmed());
                return std::nullopt;
            }
            p.tour << *e;
        }
        table << p;
    }
    return table;
}
