// The section "GRAPHELO MAITRE": the teacher's own dictation texts that the
// pupil worked, with the errors and letter aids of his last work on each.
#include "sections_outils.h"
#include "textesmaitre.h"

namespace resultats::detail {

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
}
