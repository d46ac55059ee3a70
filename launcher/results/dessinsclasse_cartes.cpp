// The dictation error map, the class's error totals and the speed map of
// the mental-arithmetic operations.
#include "dessinsclasse_outils.h"

#include <QPainter>

#include <algorithm>

namespace resultats::classe {
namespace {

// Error-map geometry: pupil rows start 200 units down to leave room for the upright labels, each
// row 17 high; the revisions column closes the row and the categories share the rest equally.
constexpr double kHautErreurs = 200;   // first pupil row of the error map
constexpr double kLigneErreurs = 17;
constexpr double kNomErreurs = 150;
constexpr double kRevisions = 170;     // last column: the revisions due
constexpr double kColonneErreur = (kLargeurPage - 2 * kMarge - kNomErreurs - kRevisions) / kCategoriesErreurs;

// Speed-map geometry: one 46-unit row per operation and one equal column per type across the width
// left of the name column.
constexpr double kHautVitesses = 118;  // first row of the speed map
constexpr double kLigneVitesse = 46;
constexpr double kNomVitesse = 150;
constexpr double kColonneVitesse = (kLargeurPage - 2 * kMarge - kNomVitesse) / kTypesParOperation;

// Indexed by operation number from 0 to kOperations - 1, in the order addition, subtraction,
// multiplication, division.
const char16_t *const kOperationsTitres[kOperations] = {u"Additions", u"Soustractions", u"Multiplications",
                                                         u"Divisions"};
const char16_t *const kOperationsNoms[kOperations] = {u"addition", u"soustraction", u"multiplication", u"division"};

QString etiquette(const VueClasse &v, int k)
{
    // A missing or blank label falls back to a numbered one: category 0 becomes "sorte 1".
    return k < v.etiquettes.size() && !v.etiquettes.at(k).trimmed().isEmpty() ? v.etiquettes.at(k).trimmed()
                                                                                : QStringLiteral("sorte %1").arg(k + 1);
}

// The scale of the counters: the largest of the page's counters, at least 5.
int maximumErreurs(const VueClasse &v)
{
    // Scans every pupil of the view, not only the page's, so the same count has the same shade on
    // every page; the floor of 5 keeps small counts light, a class whose worst count is 2 shading
    // it at 2 / 5 = 0.4.
    int m = 5;
    for (const EleveClasse &e : v.eleves) {
        for (int n : e.erreurs)
            m = std::max(m, n);
    }
    return m;
}
}

// (905 - 200 - 34 - 60) / 17 = 35.9, so 35 pupil rows, leaving two rows for the class total line
// and 60 units for the key.
int lignesErreurs() { return int((kHauteurPage - kHautErreurs - 2 * kLigneErreurs - 60) / kLigneErreurs); }

QRectF rectErreur(const Page &page, int eleve, int categorie)
{
    return QRectF(kMarge + kNomErreurs + categorie * kColonneErreur, kHautErreurs + (eleve - page.premier) * kLigneErreurs,
                  kColonneErreur, kLigneErreurs);
}

QRectF rectTotalErreur(const Page &page, int categorie)
{
    // The total line sits in the row after the page's last pupil, pushed half a row down: for
    // premier 35 and nombre 10, its top is 200 + 10 × 17 + 8.5 = 378.5.
    return rectErreur(page, page.premier + page.nombre, categorie).translated(0, kLigneErreurs / 2);
}

bool trouveEleveErreurs(const Page &page, QPointF pt, int &eleve)
{
    // Counts rows from the first pupil row: a point at y = 240 gives 40 / 17 ≈ 2.35, the page's
    // third pupil.
    const double y = (pt.y() - kHautErreurs) / kLigneErreurs;
    if (page.sorte != Sorte::Erreurs || y < 0 || y >= page.nombre || pt.x() < kMarge || pt.x() > kLargeurPage - kMarge)
        return false;
    eleve = page.premier + int(y);
    return true;
}

void dessineErreurs(QPainter &p, const VueClasse &v, const Page &page)
{
    titre(p, QStringLiteral("GRAPHELO : les erreurs de dictée par sorte"),
          QStringLiteral("Une ligne par élève, une colonne par sorte d'erreur ; le chiffre est le nombre d'erreurs "
                         "enregistrées, la dernière ligne le total de la classe."));
    // The labels, upwards above their columns.
    p.setPen(Qt::black);
    p.setFont(police(9));
    for (int k = 0; k < kCategoriesErreurs; ++k) {
        const QRectF r = rectErreur(page, page.premier, k);
        // Each label's translate and rotate are undone by the matching restore before the next
        // label.
        p.save();
        // Rotating -90° about a point just above the column makes the label read upward; it is cut
        // to 128 units (kHautErreurs - 72) so it stays below the subtitle.
        p.translate(r.center().x() + 4, kHautErreurs - 4);
        p.rotate(-90);
        p.drawText(QRectF(0, -kColonneErreur, kHautErreurs - 70, kColonneErreur), Qt::AlignLeft | Qt::AlignVCenter,
                   elide(p, etiquette(v, k), kHautErreurs - 72));
        p.restore();
    }
    // The revisions column starts where a category one past the last would stand, plus a 6-unit
    // margin.
    const double xRevisions = rectErreur(page, page.premier, kCategoriesErreurs).left() + 6;
    p.setFont(police(10, true));
    p.drawText(QRectF(xRevisions, kHautErreurs - 22, kRevisions - 6, 20), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Révisions à faire"));
    const int maximum = maximumErreurs(v);
    for (int i = page.premier; i < page.premier + page.nombre; ++i) {
        const EleveClasse &e = v.eleves.at(i);
        p.setPen(Qt::black);
        p.setFont(police(10));
        const QRectF nom(kMarge, rectErreur(page, i, 0).top(), kNomErreurs - 4, kLigneErreurs);
        p.drawText(nom, Qt::AlignLeft | Qt::AlignVCenter, elide(p, e.nom, nom.width()));
        const QRectF revisions(xRevisions, nom.top(), kRevisions - 6, kLigneErreurs);
        p.drawText(revisions, Qt::AlignLeft | Qt::AlignVCenter, elide(p, revisionsAFaire(v, e), revisions.width()));
        for (int k = 0; k < kCategoriesErreurs; ++k) {
            const QRectF r = rectErreur(page, i, k);
            // A pupil with fewer counters than categories shows '?' in the missing cells, while
            // one with no counter at all shows blank cells.
            if (k >= e.erreurs.size()) {
                dessineCase(p, r, Qt::white, e.erreurs.isEmpty() ? QString() : QStringLiteral("?"), QString(), false);
                continue;
            }
            const int n = e.erreurs.at(k);
            // A zero count stays white and blank; others are shaded by their share of the
            // class-wide maximum.
            dessineCase(p, r, n == 0 ? Qt::white : couleurErreurs(double(n) / maximum),
                        n == 0 ? QString() : QString::number(n), QString(), false);
        }
    }
    // The total line is shaded against the largest total, at least 1 so an error-free class does
    // not divide by zero.
    const int totalMax = std::max(1, *std::max_element(v.totaux.cbegin(), v.totaux.cend()));
    p.setPen(Qt::black);
    p.setFont(police(10, true));
    p.drawText(QRectF(kMarge, rectTotalErreur(page, 0).top(), kNomErreurs, kLigneErreurs), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Classe"));
    for (int k = 0; k < kCategoriesErreurs; ++k) {
        // value(k) gives 0 for a category that the totals don't reach.
        const int n = v.totaux.value(k);
        dessineCase(p, rectTotalErreur(page, k), n == 0 ? Qt::white : couleurErreurs(double(n) / totalMax),
                    QString::number(n), QString(), false);
    }
    dessineRampe(p, QRectF(kMarge, kHauteurPage - 60, 220, 14), couleurErreurs, QStringLiteral("peu d'erreurs"),
                 QStringLiteral("beaucoup"));
    p.setFont(police(10));
    p.drawText(QRectF(kMarge + 240, kHauteurPage - 62, 900, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Case vide : aucune erreur.   ? : compteur non lu.   Les totaux de la classe, triés, "
                              "sont sur la page suivante."));
}

void dessineTotaux(QPainter &p, const VueClasse &v)
{
    titre(p, QStringLiteral("GRAPHELO : ce que la classe réussit le moins"),
          QStringLiteral("Les sortes d'erreurs de la classe, de la plus fréquente à la moins fréquente (erreurs de "
                         "tous les élèves)."));
    QList<int> sortes;
    // Keeps the order of v.ordreTotaux and drops categories with no error; the bar scale below is
    // taken from the first kept category.
    for (int k : v.ordreTotaux) {
        if (v.totaux.value(k) > 0)
            sortes << k;
    }
    p.setPen(Qt::black);
    if (sortes.isEmpty()) {
        p.setFont(police(13));
        p.drawText(QRectF(kMarge, 90, 900, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Aucune erreur de dictée n'est enregistrée pour la classe."));
        return;
    }
    // Up to 26 lines per column, in two columns, each line (905 - 140) / 26 ≈ 29.4 units high; the
    // 27th entry (j = 26) starts the second column.
    const int parColonne = 26;
    const double hauteur = (kHauteurPage - 90 - 50) / parColonne;
    const double largeurColonne = (kLargeurPage - 2 * kMarge) / 2;
    const int maximum = v.totaux.value(sortes.first());
    for (int j = 0; j < sortes.size(); ++j) {
        const int k = sortes.at(j);
        const double x = kMarge + (j / parColonne) * largeurColonne;
        const double y = 80 + (j % parColonne) * hauteur;
        p.setPen(Qt::black);
        // The first three entries are bold.
        p.setFont(police(11, j < 3));
        const QRectF libelle(x, y, 200, hauteur);
        p.drawText(libelle, Qt::AlignLeft | Qt::AlignVCenter, elide(p, QStringLiteral("%1. %2").arg(j + 1).arg(etiquette(v, k)), 196));
        // Bar length is the total's share of the first entry's total, times the column width less
        // the 240 units of label; at least 24 units so the figure still fits.
        const double l = (largeurColonne - 240) * v.totaux.at(k) / maximum;
        const QRectF barre(x + 204, y + 3, std::max(l, 24.0), hauteur - 6);
        dessineCase(p, barre, couleurErreurs(double(v.totaux.at(k)) / maximum), QString::number(v.totaux.at(k)), QString(),
                    false);
    }
}

QRectF rectVitesse(int op, int type)
{
    return QRectF(kMarge + kNomVitesse + type * kColonneVitesse, kHautVitesses + op * kLigneVitesse, kColonneVitesse,
                  kLigneVitesse);
}

bool trouveVitesse(QPointF pt, int &op, int &type)
{
    // Converts to fractional cell coordinates; a point left of or above the map is negative and
    // rejected, as is one past the last type or operation.
    const double x = (pt.x() - kMarge - kNomVitesse) / kColonneVitesse;
    const double y = (pt.y() - kHautVitesses) / kLigneVitesse;
    if (x < 0 || y < 0 || x >= kTypesParOperation || y >= kOperations)
        return false;
    op = int(y);
    type = int(x);
    return true;
}

void dessineVitesses(QPainter &p, const VueClasse &v)
{
    titre(p, QStringLiteral("PRESTIX : la vitesse de calcul de la classe"),
          QStringLiteral("Les 104 opérations comme sur la grille de choix ; le chiffre est le niveau médian de la "
                         "classe (0 : pas commencée, 10 : vitesse maximum)."));
    p.setPen(Qt::black);
    p.setFont(police(10, true));
    // Type numbers sit in a 22-unit band just above the first row: the first row's cells moved up
    // 22 and cut to 22 high.
    for (int t = 0; t < kTypesParOperation; ++t)
        p.drawText(rectVitesse(0, t).translated(0, -22).adjusted(0, 0, 0, 22 - kLigneVitesse), Qt::AlignCenter,
                   QString::number(t + 1));
    for (int o = 0; o < kOperations; ++o) {
        p.setPen(Qt::black);
        p.setFont(police(12, true));
        p.drawText(QRectF(kMarge, rectVitesse(o, 0).top(), kNomVitesse - 6, kLigneVitesse), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf16(kOperationsTitres[o]));
        for (int t = 0; t < kTypesParOperation; ++t) {
            // A type with no median reads -1 and gets a grey dash; a median m is shaded at m / 10,
            // so level 5 sits mid-ramp.
            const double m = v.medianes[o].value(t, -1);
            if (m < 0)
                dessineCase(p, rectVitesse(o, t), Qt::white, QStringLiteral("–"), QString(), false, QColor(0xA0, 0xA0, 0xA0));
            else
                dessineCase(p, rectVitesse(o, t), couleurProgres(m / 10.0), decimal(m), QString(), false);
        }
    }
    // The types the class is slowest on, with their slowest pupils.
    QList<std::pair<int, int>> types;
    for (int o = 0; o < kOperations; ++o) {
        for (int t = 0; t < kTypesParOperation; ++t) {
            if (v.medianes[o].value(t, -1) >= 0)
                types.append({o, t});
        }
    }
    // Slowest first; the stable sort keeps ties in operation-then-type order, the order in which
    // they were collected.
    std::stable_sort(types.begin(), types.end(), [&](const auto &a, const auto &b) {
        return v.medianes[a.first].at(a.second) < v.medianes[b.first].at(b.second);
    });
    // The list starts 30 units under the map: with four operations, 118 + 4 × 46 + 30 = 332.
    double y = kHautVitesses + kOperations * kLigneVitesse + 30;
    p.setPen(Qt::black);
    p.setFont(police(13, true));
    p.drawText(QRectF(kMarge, y, 1000, 22), Qt::AlignLeft | Qt::AlignVCenter,
               types.isEmpty() ? QStringLiteral("Aucun élève n'a fait PRESTIX.")
                               : QStringLiteral("Les opérations les plus lentes de la classe et les élèves les plus lents :"));
    p.setFont(police(11));
    // At most the 12 slowest types are listed, each with the names plusFaibles returns for a limit
    // of 4.
    for (int j = 0; j < types.size() && j < 12; ++j) {
        y += 22;
        const auto [o, t] = types.at(j);
        const QString ligne = QStringLiteral("%1 %2 (médiane %3) : %4")
                                  .arg(QString::fromUtf16(kOperationsNoms[o]))
                                  .arg(t + 1)
                                  .arg(decimal(v.medianes[o].at(t)))
                                  .arg(plusFaibles(v, o, t, 4).join(QStringLiteral(", ")));
        p.drawText(QRectF(kMarge + 10, y, kLargeurPage - 2 * kMarge - 10, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   elide(p, ligne, kLargeurPage - 2 * kMarge - 10));
    }
    dessineRampe(p, QRectF(kMarge, kHauteurPage - 60, 220, 14), couleurProgres, QStringLiteral("niveau 0"),
                 QStringLiteral("niveau 10"));
}
}
