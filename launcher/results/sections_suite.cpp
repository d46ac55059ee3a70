// Sections of the four programs of the suite: drawer game, dictations,
// mental arithmetic, reading and vocabulary.
#include "sections_outils.h"

namespace resultats::detail {

void sectionBahutex(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral(" BAHUTEX :") + CRLF + TAB + QStringLiteral("Le niveau ")
        + NUM(valeur1(r, 1)) + QStringLiteral(" a été atteint.") + CRLF + CRLF + R(65, u'_');
}

namespace {

struct NiveauDictee {
    const char *cle;      // section of the text catalogue
    const char16_t *nom;  // label in the report
    int bit;              // done mark of the level
};

const NiveauDictee kNiveaux[] = {
    {"CoursE", u"NIVEAU 1 (CE)", 1},
    {"CoursM1", u"NIVEAU 2 (CM1)", 2},
    {"CoursM2", u"NIVEAU 3 (CM2)", 4},
    {"Sixieme", u"NIVEAU 4 (Sixième)", 8},
};

// Titles of one level of the dictation catalogue, converted.
QStringList titresDictees(const QString &cle)
{
    FichierDonnees f(QStringLiteral("titres.grp"));
    while (f.lit() != cle) {
    }
    const int n = f.litEntier();
    QStringList titres;
    for (int k = 0; k < n; ++k)
        titres.append(converti(f.lit()));
    return titres;
}

// The data file holds room for this many error-category labels.
constexpr int kCategories = 51;
}

void sectionGraphelo(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral(" GRAPHELOTES   - Les textes suivants ont été faits :") + CRLF
        + TAB;

    for (const NiveauDictee &niveau : kNiveaux) {
        const QStringList titres = titresDictees(QLatin1String(niveau.cle));
        QString liste;
        int ajoutes = 0;
        for (int k = 1; k <= titres.size(); ++k) {
            const int marque = valeur0(r, k);
            if (marque < 1 || marque > 15 || !(marque & niveau.bit))
                continue;
            liste += colonne(titres.at(k - 1), 11);
            if (++ajoutes % 5 == 0)
                liste += CRLF + TAB;
        }
        if (!liste.isEmpty())
            t += CRLF + CRLF + TAB + QString::fromUtf16(niveau.nom) + CRLF + TAB + liste;
    }

    t += CRLF + R(65, u'-');

    QStringList etiquettes;
    {
        FichierDonnees f(QStringLiteral("data.grp"));
        const int n = f.litEntier();
        for (int c = 1; c <= n; ++c) {
            if (c > kCategories)
                arrete(kHorsLimites, QStringLiteral("data.grp"));
            etiquettes.append(f.lit());
        }
    }

    t += CRLF + TAB + QStringLiteral("Nombres d'erreurs classées par sortes :") + CRLF + TAB;
    for (int c = 1; c <= kCategories; ++c) {
        const QString etiquette = c <= etiquettes.size() ? converti(etiquettes.at(c - 1)) : QString();
        t += colonne(etiquette, 20) + NUM(valeur0(r, 45 + c)) + TAB;
        if (c % 2 == 0)
            t += CRLF + TAB;
    }
    t += CRLF + R(65, u'=');
}

void sectionPrestix(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  PRESTIX  -  Les nombres sont les niveaux atteints.") + CRLF
        + QStringLiteral("              0 --> opération non commencée.") + CRLF + CRLF;
    t += QStringLiteral("     ADDITIONS") + TAB + QStringLiteral("   SOUSTRACTIONS")
        + QStringLiteral("   MULTIPLICATIONS") + QStringLiteral("   DIVISIONS");
    for (int i = 1; i <= 26; ++i) {
        const int a = valeur0(r, i);
        const int s = valeur0(r, 26 + i);
        const int m = valeur0(r, 52 + i);
        const int d = valeur0(r, 78 + i);
        t += CRLF + QStringLiteral("No ") + NUM(i) + TAB + QStringLiteral("  ") + NUM(a) + TAB + TAB
            + NUM(s) + TAB + TAB + NUM(m) + TAB + TAB + NUM(d);
    }
    t += CRLF + CRLF + TAB + QStringLiteral("TOTAL DES POINTS OBTENUS : ")
        + (r.size() >= 105 ? nombreEcrit(r, 104) : QStringLiteral("0"));
    t += CRLF + R(65, u'_');
}

void sectionLexo(QString &t, const QString &r)
{
    t += CRLF + CRLF
        + QStringLiteral("  LEXO    -   Les thèmes suivants ont été faits entièrement : ") + CRLF
        + CRLF + TAB;
    FichierDonnees f(QStringLiteral("titres.lxo"));
    int listes = 0;
    for (int i = 1; i <= 20; ++i) {
        const QString titre = converti(f.lit());
        f.saute(1);
        if (!est(r, i, 'B'))
            continue;
        t += colonne(titre, 19);
        if (++listes % 3 == 0)
            t += CRLF + TAB;
    }
    if (listes == 0)
        t += QStringLiteral("    Aucun thème n'a été achevé.") + CRLF + R(65, u'_');
    else
        t += CRLF + R(65, u'_');
}
}
