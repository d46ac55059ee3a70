// The sections of the teacher's own content: "GRAPHELO-MAITRE", the
// dictation texts the pupil worked, with the errors and letter aids of his
// last work on each; "LEXO-MAITRE", each theme the pupil has worked, with
// its title from "maitre.lxo" of the class folder.
#include "sections_outils.h"
#include "textesmaitre.h"
#include "themesmaitre.h"

namespace resultats::detail {
namespace {

QString etatTheme(QChar lettre)
{
    if (lettre == QLatin1Char('B'))
        return QStringLiteral("réussi");
    if (lettre == QLatin1Char('C'))
        return QStringLiteral("à refaire");
    if (lettre >= QLatin1Char('D') && lettre <= QLatin1Char('J'))
        return QStringLiteral("fait jusqu'à l'étape %1/8").arg(lettre.unicode() - 'C');
    return QStringLiteral("pas fait");
}
} // namespace

void sectionGrapheloMaitre(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral(" GRAPHELOTES   - Textes du maître faits :") + CRLF;
    const QList<graphelo::SuiviMaitre> suivi = graphelo::litSuivi(r);
    for (const graphelo::SuiviMaitre &s : suivi)
        t += TAB + colonne(s.titre, graphelo::kLongueurTitre) + QStringLiteral("   erreurs :") + NUM(s.erreurs)
            + QStringLiteral("   aides :") + NUM(s.aides) + CRLF;
    if (suivi.isEmpty())
        t += TAB + QStringLiteral("Aucun.") + CRLF;
    t += CRLF + R(65, u'_');
}

void sectionLexoMaitre(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  LEXO    -   Thèmes du maître :") + CRLF;
    const QMap<int, QChar> progres = lexo::maitre::decodeProgres(r);
    lexo::maitre::Liste liste;
    lexo::maitre::litListe(liste);
    int lignes = 0;
    for (auto it = progres.cbegin(); it != progres.cend(); ++it) {
        if (it.value() == QLatin1Char('A'))
            continue;
        const int i = liste.index(it.key());
        const QString titre = i >= 0 ? liste.themes.at(i).titre : QStringLiteral("(thème %1 effacé)").arg(it.key());
        t += CRLF + TAB + titre.leftJustified(22) + etatTheme(it.value());
        ++lignes;
    }
    if (lignes == 0)
        t += CRLF + TAB + QStringLiteral("Aucun thème du maître n'a été commencé.");
    t += CRLF + R(65, u'_');
}
}
