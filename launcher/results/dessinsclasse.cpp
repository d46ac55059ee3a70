// The class grid, the page layout and what every picture shares (ramps,
// titles, cells, footers).
#include "dessinsclasse.h"
#include "dessinsclasse_outils.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace resultats::classe {
namespace {

// Grid geometry in logical page units: the first pupil row starts 112 units down, each row is 20
// high, and the name column is 190 wide.
constexpr double kHautGrille = 112;    // first pupil row of the grid
constexpr double kLigneGrille = 20;
constexpr double kNomGrille = 190;     // pupil name column
constexpr double kMaxColonne = 170;

// Shares the width left of the name column between the programs, capped at 170 each; with no
// program the count is taken as 1, so nothing divides by zero.
double largeurColonne(const VueClasse &v)
{
    const double libre = kLargeurPage - 2 * kMarge - kNomGrille;
    return std::min(kMaxColonne, libre / std::max<qsizetype>(1, v.programmes.size()));
}

// Interpolates a ramp given by its stops.
QColor rampe(const QList<QColor> &arrets, double t)
{
    // Scales t to a stop index: with the seven progress stops, t = 0.5 gives 3.0, so i = 3 and f =
    // 0, exactly the fourth stop; t = 1 gives 6.0, which i caps at 5 with f = 1, the last stop, so
    // i + 1 stays in range.
    t = std::clamp(t, 0.0, 1.0) * double(arrets.size() - 1);
    const int i = std::min(int(t), int(arrets.size()) - 2);
    const double f = t - i;
    const QColor &a = arrets.at(i), &b = arrets.at(i + 1);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f), float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
}

void dessineEnteteGrille(QPainter &p, const VueClasse &v)
{
    const double l = largeurColonne(v);
    p.setFont(police(11, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(kMarge, kHautGrille - 30, kNomGrille, 28), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Élève"));
    for (int c = 0; c < v.programmes.size(); ++c) {
        const QRectF r(kMarge + kNomGrille + c * l, kHautGrille - 30, l, 28);
        // Narrow columns, under 80 units, take a 9-pixel heading so program names still wrap into
        // the 28-unit band.
        p.setFont(police(l < 80 ? 9 : 11, true));
        p.drawText(r, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, v.programmes.at(c));
    }
}

// The pupil's name; a file left unchanged is hatched and says since when.
void dessineNom(QPainter &p, const EleveClasse &e, const QRectF &r, const Options &o)
{
    // A hatched row shows the days from e.modifie to today and returns early, so the error suffix
    // below is not added in that case.
    if (inchange(e, o.aujourdhui, o.jours)) {
        p.fillRect(r, QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
        p.setFont(police(11, false, true));
        p.setPen(Qt::black);
        const QString texte = QStringLiteral("%1 (%2 j)").arg(e.nom).arg(e.modifie.daysTo(o.aujourdhui));
        p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, elide(p, texte, r.width() - 6));
        return;
    }
    p.setFont(police(11));
    p.setPen(Qt::black);
    QString texte = e.nom;
    // Code 53 gets the absent-file suffix; every other non-zero code gets the unreadable-file one.
    if (e.erreur)
        texte += e.erreur == 53 ? QStringLiteral(" (fichier absent)") : QStringLiteral(" (fichier illisible)");
    p.drawText(r.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, elide(p, texte, r.width() - 6));
}

void dessineLegendeGrille(QPainter &p, const Options &o)
{
    const double y = kHauteurPage - 78;
    dessineRampe(p, QRectF(kMarge, y, 220, 14), couleurProgres, QStringLiteral("début"), QStringLiteral("avancé"));
    p.setFont(police(10));
    p.setPen(Qt::black);
    const QString texte = QStringLiteral(
        "BAHUTEX : niveau atteint.   GRAPHELO : textes faits (CE-CM1-CM2-Sixième).   "
        "PRESTIX : vitesse moyenne ± écart type.   LEXO : thèmes achevés (R à refaire, C en cours).\n"
        "Autres programmes : gris, le chiffre qu'ils gardent ou « fait ».   ? : résultats incomplets.   "
        "Un clic sur une case ouvre le rapport de l'élève.");
    p.drawText(QRectF(kMarge + 240, y - 4, kLargeurPage - 2 * kMarge - 240, 40), Qt::AlignLeft | Qt::TextWordWrap, texte);
    // The hatch key is drawn only when o.jours is above zero.
    if (o.jours > 0) {
        const QRectF h(kMarge, y + 22, 30, 12);
        p.fillRect(h, QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
        p.drawRect(h);
        p.drawText(QRectF(kMarge + 36, y + 18, 600, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Fichier de résultats inchangé depuis %1 jour(s) ou plus.").arg(o.jours));
    }
}

void dessineGrille(QPainter &p, const VueClasse &v, const Page &page, const Options &o)
{
    titre(p, QStringLiteral("Vue de la classe : où en est chaque élève"),
          QStringLiteral("Une ligne par élève, une colonne par programme ; la couleur et le chiffre disent l'avancée."));
    dessineEnteteGrille(p, v);
    // Draws only the page's slice of pupils, premier to premier + nombre - 1; y counts rows from
    // the top of this page.
    for (int i = page.premier; i < page.premier + page.nombre; ++i) {
        const EleveClasse &e = v.eleves.at(i);
        const double y = kHautGrille + (i - page.premier) * kLigneGrille;
        const QRectF nom(kMarge, y, kNomGrille, kLigneGrille);
        dessineNom(p, e, nom, o);
        for (int c = 0; c < v.programmes.size(); ++c) {
            const QRectF r = rectCellule(v, page, i, c);
            const auto k = e.cellules.constFind(v.programmes.at(c));
            // A program with no cell for this pupil gets a white cell with a grey dash.
            if (k == e.cellules.cend()) {
                dessineCase(p, r, Qt::white, QStringLiteral("–"), QString(), false, QColor(0xA0, 0xA0, 0xA0));
                continue;
            }
            // A negative progres marks a cell without a ramp value, drawn light grey; an
            // incomplete cell gets a '?' after its figure and a dashed border.
            const QColor fond = k->progres < 0 ? QColor(0xDD, 0xDD, 0xDD) : couleurProgres(k->progres);
            dessineCase(p, r, fond, k->incomplet ? k->chiffre + u'?' : k->chiffre, k->ligne2, k->incomplet);
        }
        p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0.5));
        // The separator runs under the name column only; cells have their own borders.
        p.drawLine(QPointF(kMarge, y + kLigneGrille), QPointF(kMarge + kNomGrille, y + kLigneGrille));
    }
    if (v.eleves.isEmpty()) {
        p.setFont(police(12));
        p.drawText(QRectF(kMarge, kHautGrille, 800, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Aucun élève n'est inscrit."));
    }
    dessineLegendeGrille(p, o);
}
}

// --- shared by the pictures ---

QFont police(double pixels, bool gras, bool italique)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Rounded to whole pixels and never below 1, so a size such as 0.4 still gives a 1-pixel font.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

QString elide(QPainter &p, const QString &texte, double largeur)
{
    // Uses the painter's current font, so that font must be set before the call.
    return p.fontMetrics().elidedText(texte, Qt::ElideRight, int(largeur));
}

void titre(QPainter &p, const QString &texte, const QString &sousTitre)
{
    p.setPen(Qt::black);
    p.setFont(police(20, true));
    p.drawText(QRectF(kMarge, 14, kLargeurPage - 2 * kMarge, 28), Qt::AlignLeft | Qt::AlignVCenter, texte);
    p.setFont(police(11));
    p.drawText(QRectF(kMarge, 42, kLargeurPage - 2 * kMarge, 18), Qt::AlignLeft | Qt::AlignVCenter, sousTitre);
}

// Weighs the channels by the Rec. 709 luminance coefficients; below 0.45 the background counts as
// dark and dessineCase writes white on it.
bool fonce(const QColor &c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF() < 0.45; }

void dessineCase(QPainter &p, const QRectF &r, const QColor &fond, const QString &chiffre, const QString &ligne2,
                 bool pointille, const QColor &encre)
{
    p.fillRect(r, fond);
    // A dashed black border marks incomplete cells; the others get a thin white border that
    // separates neighbours.
    p.setPen(QPen(pointille ? Qt::black : QColor(0xFF, 0xFF, 0xFF), pointille ? 1.2 : 1.0,
                  pointille ? Qt::DashLine : Qt::SolidLine));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // A valid encre wins; an invalid one lets the background's darkness choose white or black.
    const QColor texte = encre.isValid() ? encre : (fonce(fond) ? Qt::white : Qt::black);
    p.setPen(texte);
    // For a 20-unit grid row the size is min(13, 12.4) = 12.4, rounded to 12 pixels, and the
    // second line uses 12.4 × 0.78 ≈ 9.7, so 10 pixels.
    const double taille = std::min(13.0, r.height() * 0.62);
    p.setFont(police(taille, true));
    const double lc = p.fontMetrics().horizontalAdvance(chiffre);
    QFont petite = police(taille * 0.78);
    const double l2 = ligne2.isEmpty() ? 0 : QFontMetricsF(petite).horizontalAdvance(ligne2) + 5;
    // When the figure and the second line with its 5-unit gap don't fit within 4 units of the
    // width, only the figure is drawn, centred.
    if (lc + l2 > r.width() - 4) {
        p.drawText(r, Qt::AlignCenter, chiffre);
        return;
    }
    // Centres the figure and the second line together as one run.
    const double x = r.center().x() - (lc + l2) / 2;
    p.drawText(QRectF(x, r.top(), lc + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, chiffre);
    if (!ligne2.isEmpty()) {
        p.setFont(petite);
        p.drawText(QRectF(x + lc + 5, r.top(), l2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, ligne2);
    }
}

void dessineRampe(QPainter &p, const QRectF &r, QColor (*couleur)(double), const QString &bas, const QString &haut)
{
    // Twenty bands, each coloured at its midpoint, the first at 0.025 and the last at 0.975; each
    // is widened by half a unit so no gap shows between neighbours.
    const int pas = 20;
    for (int i = 0; i < pas; ++i)
        p.fillRect(QRectF(r.left() + r.width() * i / pas, r.top(), r.width() / pas + 0.5, r.height()), couleur((i + 0.5) / pas));
    p.setPen(Qt::black);
    p.drawRect(r);
    p.setFont(police(9));
    p.drawText(QRectF(r.left(), r.bottom() + 1, r.width() / 2, 14), Qt::AlignLeft | Qt::AlignTop, bas);
    p.drawText(QRectF(r.center().x(), r.bottom() + 1, r.width() / 2, 14), Qt::AlignRight | Qt::AlignTop, haut);
}

QColor couleurProgres(double t)
{
    // Viridis, read from its light end: the lightness falls steadily.
    static const QList<QColor> arrets{QColor(0xFD, 0xE7, 0x25), QColor(0x90, 0xD7, 0x43), QColor(0x35, 0xB7, 0x79),
                                      QColor(0x21, 0x91, 0x8C), QColor(0x31, 0x68, 0x8E), QColor(0x44, 0x39, 0x83),
                                      QColor(0x44, 0x01, 0x54)};
    return rampe(arrets, t);
}

QColor couleurErreurs(double t)
{
    // White to the orange and vermilion of the Okabe-Ito palette, then dark brown.
    static const QList<QColor> arrets{QColor(0xFF, 0xF7, 0xE6), QColor(0xF5, 0xC4, 0x5A), QColor(0xE6, 0x9F, 0x00),
                                      QColor(0xD5, 0x5E, 0x00), QColor(0x7A, 0x2A, 0x00)};
    return rampe(arrets, t);
}

// --- layout ---

int lignesParPage(Sorte s)
{
    switch (s) {
    case Sorte::Grille:
        // (905 - 112 - 80) / 20 = 35.65, so 35 pupil rows per grid page.
        return int((kHauteurPage - kHautGrille - 80) / kLigneGrille);
    case Sorte::Erreurs:
        return lignesErreurs();
    default:
        return 0;
    }
}

QList<Page> pages(const VueClasse &v, Sorte s)
{
    QList<Page> l;
    // Totaux and Vitesses always take one page with no pupil range.
    if (s == Sorte::Totaux || s == Sorte::Vitesses)
        return {Page{s, 0, 0}};
    const int n = lignesParPage(s);
    // Cuts the pupils into runs of n: with 80 pupils and n = 35, pages start at 0, 35 and 70, the
    // last holding 10.
    for (int premier = 0; premier < v.eleves.size(); premier += n)
        l.append(Page{s, premier, int(std::min<qsizetype>(n, v.eleves.size() - premier))});
    // With no pupil at all, one empty page is still made, so the picture appears with its
    // empty-class message.
    if (l.isEmpty())
        l.append(Page{s, 0, 0});
    return l;
}

QList<Page> pages(const VueClasse &v)
{
    QList<Page> l;
    for (Sorte s : {Sorte::Grille, Sorte::Erreurs, Sorte::Totaux, Sorte::Vitesses})
        l += pages(v, s);
    return l;
}

QRectF rectCellule(const VueClasse &v, const Page &page, int eleve, int colonne)
{
    const double l = largeurColonne(v);
    return QRectF(kMarge + kNomGrille + colonne * l, kHautGrille + (eleve - page.premier) * kLigneGrille, l, kLigneGrille);
}

bool trouveCellule(const VueClasse &v, const Page &page, QPointF pt, int &eleve, int &colonne)
{
    const double l = largeurColonne(v);
    // floor rather than truncation keeps points just left of or above the grid negative instead of
    // rounding them to cell 0; the bounds test below then rejects them.
    const int c = int(std::floor((pt.x() - kMarge - kNomGrille) / l));
    const int i = int(std::floor((pt.y() - kHautGrille) / kLigneGrille));
    if (pt.x() < kMarge + kNomGrille || pt.y() < kHautGrille || c >= v.programmes.size() || i >= page.nombre)
        return false;
    // The row index is relative to the page, so adding premier turns it into the pupil's index in
    // v.eleves.
    eleve = page.premier + i;
    colonne = c;
    return true;
}

void dessinePage(QPainter &p, const VueClasse &v, const Page &page, const Options &o, int numero, int total)
{
    // Saves the painter so the caller's transform, pen and font come back unchanged after the
    // page.
    p.save();
    // Shapes are drawn without antialiasing, text with it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRectF(0, 0, kLargeurPage, kHauteurPage), Qt::white);
    switch (page.sorte) {
    case Sorte::Grille:
        dessineGrille(p, v, page, o);
        break;
    case Sorte::Erreurs:
        dessineErreurs(p, v, page);
        break;
    case Sorte::Totaux:
        dessineTotaux(p, v);
        break;
    case Sorte::Vitesses:
        dessineVitesses(p, v);
        break;
    }
    // The footer date is left blank when aujourdhui is not a valid date.
    if (total > 0) {
        p.setPen(Qt::black);
        p.setFont(police(9));
        const QString date = o.aujourdhui.isValid() ? o.aujourdhui.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        p.drawText(QRectF(kMarge, kHauteurPage - 24, kLargeurPage - 2 * kMarge, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Vue de la classe   %1   page %2/%3").arg(date).arg(numero).arg(total));
    }
    p.restore();
}
}
