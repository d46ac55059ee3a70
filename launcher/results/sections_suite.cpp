// Sections of the four programs of the suite: drawer game, dictations,
// mental arithmetic, reading and vocabulary. Each result string is first
// decoded into Chiffres (shared with the CSV export), then written out; a
// decoding that stops keeps what it read, which is written before the
// section stops, as far as it went.
#include "chiffres.h"
#include "sections_outils.h"

#include <functional>
#include <optional>

namespace resultats::detail {
namespace {

// Runs one decoding step; the stop it raised, if any, is given back to be
// raised again once the figures read before it are written.
std::optional<ArretSection> essaie(const std::function<void()> &etape)
{
    try {
        etape();
    } catch (const ArretSection &a) {
        return a;
    }
    return std::nullopt;
}

void relance(const std::optional<ArretSection> &arret)
{
    if (arret)
        throw *arret;
}

struct NiveauDictee {
    const char *cle;      // section of the text catalogue
    const char16_t *nom;  // label in the report
    int bit;              // done mark of the level
};

const NiveauDictee kNiveaux[kNiveauxDictees] = {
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

// --- decoding ---

void decodeBahutex(Chiffres &c, const QString &r) { c.niveau = valeur1(r, 1); }

// Texts done, level after level: a level is kept once read whole.
void decodeTextesGraphelo(Chiffres &c, const QString &r)
{
    for (const NiveauDictee &niveau : kNiveaux) {
        const QStringList titres = titresDictees(QLatin1String(niveau.cle));
        QStringList faits;
        for (int k = 1; k <= titres.size(); ++k) {
            const int marque = valeur0(r, k);
            if (marque >= 1 && marque <= 15 && (marque & niveau.bit))
                faits.append(titres.at(k - 1));
        }
        c.textes.append(faits);
        c.textesNiveau.append(int(titres.size()));
    }
}

void decodeEtiquettesGraphelo(Chiffres &c)
{
    FichierDonnees f(QStringLiteral("data.grp"));
    const int n = f.litEntier();
    for (int k = 1; k <= n; ++k) {
        if (k > kCategoriesErreurs)
            arrete(kHorsLimites, QStringLiteral("data.grp"));
        c.etiquettes.append(f.lit());
    }
}

void decodeErreursGraphelo(Chiffres &c, const QString &r)
{
    for (int k = 1; k <= kCategoriesErreurs; ++k)
        c.erreurs.append(valeur0(r, 45 + k));
}

// Level of each operation type, type after type (the four operations of a
// type read together, as the report lists them), then the points.
void decodePrestix(Chiffres &c, const QString &r)
{
    for (int i = 1; i <= kTypesParOperation; ++i) {
        std::array<int, kOperations> ligne{};
        for (int o = 0; o < kOperations; ++o)
            ligne[o] = valeur0(r, o * kTypesParOperation + i);
        for (int o = 0; o < kOperations; ++o)
            c.vitesses[o].append(ligne[o]);
    }
    c.points = r.size() >= 105 ? nombreEcrit(r, 104) : QStringLiteral("0");
}

void decodeLexo(Chiffres &c, const QString &r)
{
    c.themes = QStringList();
    FichierDonnees f(QStringLiteral("titres.lxo"));
    for (int i = 1; i <= 20; ++i) {
        const QString titre = converti(f.lit());
        f.saute(1);
        c.etatsThemes += i <= r.size() ? r.at(i - 1) : QChar(u'A');
        if (est(r, i, 'B'))
            c.themes->append(titre);
    }
}
}

// --- sections ---

void sectionBahutex(QString &t, const QString &r)
{
    Chiffres c;
    decodeBahutex(c, r);
    t += CRLF + CRLF + QStringLiteral(" BAHUTEX :") + CRLF + TAB + QStringLiteral("Le niveau ")
        + NUM(*c.niveau) + QStringLiteral(" a été atteint.") + CRLF + CRLF + R(65, u'_');
}

void sectionGraphelo(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral(" GRAPHELOTES   - Les textes suivants ont été faits :") + CRLF
        + TAB;

    Chiffres c;
    std::optional<ArretSection> arret = essaie([&] { decodeTextesGraphelo(c, r); });
    for (int n = 0; n < c.textes.size(); ++n) {
        QString liste;
        int ajoutes = 0;
        for (const QString &titre : c.textes.at(n)) {
            liste += colonne(titre, 11);
            if (++ajoutes % 5 == 0)
                liste += CRLF + TAB;
        }
        if (!liste.isEmpty())
            t += CRLF + CRLF + TAB + QString::fromUtf16(kNiveaux[n].nom) + CRLF + TAB + liste;
    }
    relance(arret);

    t += CRLF + R(65, u'-');
    decodeEtiquettesGraphelo(c);

    t += CRLF + TAB + QStringLiteral("Nombres d'erreurs classées par sortes :") + CRLF + TAB;
    arret = essaie([&] { decodeErreursGraphelo(c, r); });
    for (int k = 1; k <= c.erreurs.size(); ++k) {
        const QString etiquette = k <= c.etiquettes.size() ? converti(c.etiquettes.at(k - 1)) : QString();
        t += colonne(etiquette, 20) + NUM(c.erreurs.at(k - 1)) + TAB;
        if (k % 2 == 0)
            t += CRLF + TAB;
    }
    relance(arret);
    t += CRLF + R(65, u'=');
}

void sectionPrestix(QString &t, const QString &r)
{
    t += CRLF + CRLF + QStringLiteral("  PRESTIX  -  Les nombres sont les niveaux atteints.") + CRLF
        + QStringLiteral("              0 --> opération non commencée.") + CRLF + CRLF;
    t += QStringLiteral("     ADDITIONS") + TAB + QStringLiteral("   SOUSTRACTIONS")
        + QStringLiteral("   MULTIPLICATIONS") + QStringLiteral("   DIVISIONS");
    Chiffres c;
    const std::optional<ArretSection> arret = essaie([&] { decodePrestix(c, r); });
    for (int i = 1; i <= c.vitesses[0].size(); ++i) {
        const auto v = [&](int o) { return NUM(c.vitesses[o].at(i - 1)); };
        t += CRLF + QStringLiteral("No ") + NUM(i) + TAB + QStringLiteral("  ") + v(0) + TAB + TAB + v(1)
            + TAB + TAB + v(2) + TAB + TAB + v(3);
    }
    relance(arret);
    t += CRLF + CRLF + TAB + QStringLiteral("TOTAL DES POINTS OBTENUS : ") + *c.points;
    t += CRLF + R(65, u'_');
}

void sectionLexo(QString &t, const QString &r)
{
    t += CRLF + CRLF
        + QStringLiteral("  LEXO    -   Les thèmes suivants ont été faits entièrement : ") + CRLF
        + CRLF + TAB;
    Chiffres c;
    const std::optional<ArretSection> arret = essaie([&] { decodeLexo(c, r); });
    int listes = 0;
    for (const QString &titre : c.themes.value_or(QStringList())) {
        t += colonne(titre, 19);
        if (++listes % 3 == 0)
            t += CRLF + TAB;
    }
    relance(arret);
    if (listes == 0)
        t += QStringLiteral("    Aucun thème n'a été achevé.") + CRLF + R(65, u'_');
    else
        t += CRLF + R(65, u'_');
}
}

namespace resultats {

Chiffres chiffresDe(const QString &nomProg, const QString &chaine)
{
    using namespace detail;
    Chiffres c;
    const std::optional<ArretSection> arret = essaie([&] {
        if (nomProg == QLatin1String("BAHUTEX")) {
            decodeBahutex(c, chaine);
        } else if (nomProg == QLatin1String("GRAPHELO")) {
            decodeTextesGraphelo(c, chaine);
            decodeEtiquettesGraphelo(c);
            decodeErreursGraphelo(c, chaine);
        } else if (nomProg == QLatin1String("PRESTIX")) {
            decodePrestix(c, chaine);
        } else if (nomProg == QLatin1String("LEXO")) {
            decodeLexo(c, chaine);
        }
    });
    if (arret) {
        c.echec = arret->echec;
        c.erreur = arret->erreur;
        c.fichier = arret->fichier;
    }
    return c;
}
}
