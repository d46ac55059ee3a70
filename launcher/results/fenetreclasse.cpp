/*
 * Shows the class pictures in a modal dialog with three tabs, each a scroll area holding a
 * PlancheClasse built from the pages of one or two picture kinds, with the whole window laid out
 * in twips at the screen's scale. A sheet paints its pages one under another, each scaled from the
 * logical page to the sheet's width with a kEcart gap between them. pageSous maps a mouse point
 * back to a page and a logical point, so clicks and hovers can find the cell, pupil row or speed
 * bar under them. Clicks reach the dialog, which either opens a pupil's section through its
 * callback or lists the slowest pupils, and the day spin box pushes fresh options to every sheet.
 * envoieClasse sends every page to the printer, one per sheet, wrapping each printer step in
 * essaieImpression with the reprendre callback.
 */
#include "fenetreclasse.h"

#include "echelle.h"
#include "impression.h"
#include "plateforme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>

namespace resultats {
namespace {

using namespace classe;

constexpr double kEcart = 10; // pixels between two pages of a sheet

// Twips become pixels with the current scale factors: horizontal for left and width, vertical for
// top and height.
void placeTwips(QWidget *w, int gauche, int haut, int largeur, int hauteur)
{
    const auto f = cadre::echelle::facteurs();
    using cadre::echelle::enPixels;
    w->setGeometry(enPixels(gauche, f.horizontal), enPixels(haut, f.vertical), enPixels(largeur, f.horizontal),
                   enPixels(hauteur, f.vertical));
}

// Indexed by the op number that vitesseChoisie carries; the speed texts show the type one-based
// next to this name.
const char16_t *const kNomsOperations[kOperations] = {u"addition", u"soustraction", u"multiplication", u"division"};
}

// --- the sheet ---

PlancheClasse::PlancheClasse(const VueClasse &v, QList<Page> pages, QWidget *parent)
    : QWidget(parent), m_v(v), m_pages(std::move(pages))
{
    // Mouse tracking makes mouseMoveEvent fire with no button held, which the hover tooltips need.
    setMouseTracking(true);
    setAutoFillBackground(true);
    // This grey shows in the kEcart gaps between pages.
    setPalette(QPalette(QColor(0x90, 0x90, 0x90)));
}

// Each sheet keeps its own copy of the options, so the dialog has to call this on every sheet when
// they change.
void PlancheClasse::definitOptions(const Options &o)
{
    m_options = o;
    update();
}

// Pixels per logical unit: the sheet's width over the page's logical width, so it is 0 until the
// sheet has a width.
double PlancheClasse::echelle() const { return width() / kLargeurPage; }

void PlancheClasse::ajuste(int largeur)
{
    const double e = largeur / kLargeurPage;
    // Each page takes its scaled height plus the gap. For example, 3 pages at e = 2 give a height
    // of 3 × (2 × kHauteurPage + 10).
    setFixedSize(largeur, int(m_pages.size() * (kHauteurPage * e + kEcart)));
}

QPoint PlancheClasse::versEcran(int page, QPointF logique) const
{
    const double e = echelle();
    // The inverse of pageSous: the y value is the page's stride offset plus the scaled logical y.
    return QPointF(logique.x() * e, page * (kHauteurPage * e + kEcart) + logique.y() * e).toPoint();
}

int PlancheClasse::pageSous(QPointF pt, QPointF &logique) const
{
    const double e = echelle();
    // The page comes from dividing by one page's stride, which is its scaled height plus the gap.
    const int page = int(pt.y() / (kHauteurPage * e + kEcart));
    if (e <= 0 || page < 0 || page >= m_pages.size())
        return -1;
    logique = QPointF(pt.x() / e, (pt.y() - page * (kHauteurPage * e + kEcart)) / e);
    // A point in the gap below a page has a logical y above kHauteurPage, so it counts as no page.
    return logique.y() <= kHauteurPage ? page : -1;
}

void PlancheClasse::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double e = echelle();
    for (int i = 0; i < m_pages.size(); ++i) {
        p.save();
        // Each page is moved down by its stride and then scaled, so dessinePage draws in logical
        // units; save and restore keep the transforms from piling up from page to page.
        p.translate(0, i * (kHauteurPage * e + kEcart));
        p.scale(e, e);
        dessinePage(p, m_v, m_pages.at(i), m_options);
        p.restore();
    }
}

void PlancheClasse::mousePressEvent(QMouseEvent *ev)
{
    QPointF l;
    const int i = pageSous(ev->position(), l);
    if (i < 0)
        return;
    int a = -1, b = -1;
    // Only grid and speed pages answer a click; a click on an error or totals page does nothing,
    // even though hovering a pupil row there shows text.
    if (m_pages.at(i).sorte == Sorte::Grille && trouveCellule(m_v, m_pages.at(i), l, a, b))
        emit celluleChoisie(a, b);
    else if (m_pages.at(i).sorte == Sorte::Vitesses && trouveVitesse(l, a, b))
        emit vitesseChoisie(a, b);
}

QString PlancheClasse::texteSous(QPointF pt, bool &trouve) const
{
    // Reset first, so that every early return leaves trouve false.
    trouve = false;
    QPointF l;
    const int i = pageSous(pt, l);
    if (i < 0)
        return {};
    int a = -1, b = -1;
    if (m_pages.at(i).sorte == Sorte::Grille && trouveCellule(m_v, m_pages.at(i), l, a, b)) {
        trouve = true;
        const EleveClasse &e = m_v.eleves.at(a);
        const QString &p = m_v.programmes.at(b);
        const auto k = e.cellules.constFind(p);
        // Text shown: pupil, program, and then the cell's detail, or "rien d'enregistré." when the
        // pupil has no cell for that program.
        return QStringLiteral("%1, %2 : %3").arg(e.nom, p, k == e.cellules.cend() ? QStringLiteral("rien d'enregistré.") : k->detail);
    }
    // The error-row lookup is tried on any page kind and is handed the page itself.
    if (trouveEleveErreurs(m_pages.at(i), l, a)) {
        trouve = true;
        const QString r = revisionsAFaire(m_v, m_v.eleves.at(a));
        return r.isEmpty() ? QStringLiteral("%1 : aucune révision à faire.").arg(m_v.eleves.at(a).nom)
                           : QStringLiteral("%1, révisions à faire : %2.").arg(m_v.eleves.at(a).nom, r);
    }
    if (m_pages.at(i).sorte == Sorte::Vitesses && trouveVitesse(l, a, b)) {
        trouve = true;
        const QStringList faibles = plusFaibles(m_v, a, b, 5);
        return QStringLiteral("%1 %2, médiane %3. Les plus lents : %4")
            .arg(QString::fromUtf16(kNomsOperations[a]))
            .arg(b + 1)
            .arg(m_v.medianes[a].at(b) < 0 ? QStringLiteral("–") : decimal(m_v.medianes[a].at(b)))
            .arg(faibles.isEmpty() ? QStringLiteral("aucun élève.") : faibles.join(QStringLiteral(", ")));
    }
    return {};
}

void PlancheClasse::mouseMoveEvent(QMouseEvent *ev)
{
    bool trouve = false;
    const QString t = texteSous(ev->position(), trouve);
    setCursor(trouve ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Off any target, the tooltip is hidden and survol is not sent, so the label keeps its last
    // text.
    if (!trouve) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(ev->globalPosition().toPoint(), t, this);
    emit survol(t);
}

// --- the window ---

FenetreClasse::FenetreClasse(VueClasse vue, OuvreSection ouvreSection, QWidget *parent)
    : QDialog(parent), m_vue(std::move(vue)), m_ouvreSection(std::move(ouvreSection))
{
    // Set before construit, so that every sheet receives it through definitOptions.
    m_options.aujourdhui = cadre::plateforme::horloge().aujourdhui();
    construit();
}

void FenetreClasse::construit()
{
    setObjectName(QStringLiteral("VueClasse"));
    setWindowTitle(QStringLiteral("Vue de la classe"));
    setModal(true);
    placeTwips(this, 0, 0, 9600, 7200);

    tabVues = new QTabWidget(this);
    tabVues->setObjectName(QStringLiteral("tabVues"));
    placeTwips(tabVues, 0, 0, 9600, 6600);
    // Each tab has a title, an object name, and the picture kinds whose pages are joined in order;
    // the error tab shows error pages first, then totals.
    const struct {
        const char16_t *titre;
        const char *nom;
        QList<Sorte> sortes;
    } onglets[] = {{u"Où en est chaque élève", "plancheGrille", {Sorte::Grille}},
                   {u"Erreurs de dictée", "plancheErreurs", {Sorte::Erreurs, Sorte::Totaux}},
                   {u"Vitesses PRESTIX", "plancheVitesses", {Sorte::Vitesses}}};
    for (const auto &o : onglets) {
        QList<Page> l;
        for (Sorte s : o.sortes)
            l += pages(m_vue, s);
        auto *defile = new QScrollArea(tabVues);
        // mid(7) drops the leading "planche", so "plancheGrille" gives the scroll area
        // "defileGrille".
        defile->setObjectName(QStringLiteral("defile") + QString::fromLatin1(o.nom).mid(7));
        // The sheet keeps a reference to m_vue, the dialog's own copy, not to the constructor's
        // argument.
        auto *planche = new PlancheClasse(m_vue, l, defile);
        planche->setObjectName(QString::fromLatin1(o.nom));
        planche->definitOptions(m_options);
        defile->setWidget(planche);
        // Sheets are sized to the viewport's width, so a horizontal bar is never needed.
        defile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tabVues->addTab(defile, QString::fromUtf16(o.titre));
        // The order here is the order of onglets (0 grid, 1 errors, 2 speeds), and planche()
        // relies on it.
        m_planches.append(planche);
        connect(planche, &PlancheClasse::celluleChoisie, this, &FenetreClasse::cellule_Click);
        connect(planche, &PlancheClasse::vitesseChoisie, this, &FenetreClasse::vitesse_Click);
        connect(planche, &PlancheClasse::survol, this, [this](const QString &t) { lblPrecision->setText(t); });
    }

    // Switching tabs resizes the sheets to the new current viewport.
    connect(tabVues, &QTabWidget::currentChanged, this, &FenetreClasse::ajustePlanches);

    auto *lblJours = new QLabel(QStringLiteral("Marquer l'élève dont le fichier n'a pas changé depuis (jours) :"), this);
    lblJours->setObjectName(QStringLiteral("lblJours"));
    placeTwips(lblJours, 120, 6660, 4200, 300);
    spnJours = new QSpinBox(this);
    spnJours->setObjectName(QStringLiteral("spnJours"));
    spnJours->setRange(0, 365);
    spnJours->setValue(m_options.jours);
    // Value 0 shows the word "jamais" instead of a number.
    spnJours->setSpecialValueText(QStringLiteral("jamais"));
    placeTwips(spnJours, 4320, 6660, 900, 300);
    connect(spnJours, &QSpinBox::valueChanged, this, &FenetreClasse::spnJours_Change);

    lblPrecision = new QLabel(this);
    lblPrecision->setObjectName(QStringLiteral("lblPrecision"));
    lblPrecision->setWordWrap(true);
    placeTwips(lblPrecision, 120, 6960, 6400, 240);

    cmdImprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    cmdImprimer->setObjectName(QStringLiteral("cmdImprimer"));
    placeTwips(cmdImprimer, 6720, 6680, 1335, 420);
    cmdRetour = new QPushButton(QStringLiteral("Retour"), this);
    cmdRetour->setObjectName(QStringLiteral("cmdRetour"));
    placeTwips(cmdRetour, 8160, 6680, 1335, 420);
    // With autoDefault off, Enter does not press either button.
    for (QPushButton *b : {cmdImprimer, cmdRetour})
        b->setAutoDefault(false);
    connect(cmdImprimer, &QPushButton::clicked, this, &FenetreClasse::cmdImprimer_Click);
    connect(cmdRetour, &QPushButton::clicked, this, &QDialog::reject);
}

PlancheClasse *FenetreClasse::planche(Sorte s) const
{
    // Errors and Totaux share index 1, because both are on the second tab's sheet.
    return m_planches.value(s == Sorte::Grille ? 0 : s == Sorte::Vitesses ? 2 : 1);
}

void FenetreClasse::ajustePlanches()
{
    // A hidden tab's viewport keeps its first size: the shown tab's width
    // serves for all.
    auto *defile = qobject_cast<QScrollArea *>(tabVues->currentWidget());
    const int largeur = defile ? defile->viewport()->width() : tabVues->width();
    for (PlancheClasse *p : m_planches)
        p->ajuste(std::max(320, largeur));
}

void FenetreClasse::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    const auto f = cadre::echelle::facteurs();
    // The tabs take the window's room above the bottom bar.
    tabVues->setGeometry(0, 0, width(), std::max(100, height() - cadre::echelle::enPixels(600, f.vertical)));
    ajustePlanches();
}

void FenetreClasse::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // By the time the dialog is shown, the viewports have their real size, so the sheets can be
    // sized from it.
    ajustePlanches();
}

void FenetreClasse::cellule_Click(int eleve, int colonne)
{
    // Indices outside the view are ignored.
    if (eleve < 0 || eleve >= m_vue.eleves.size() || colonne < 0 || colonne >= m_vue.programmes.size())
        return;
    const EleveClasse &e = m_vue.eleves.at(eleve);
    if (e.erreur) {
        // No file to show: the report would only repeat the message.
        lblPrecision->setText(QStringLiteral("Les résultats de %1 sont introuvables.").arg(e.nom));
        return;
    }
    // The callback may be empty; in that case the dialog still closes with accept.
    if (m_ouvreSection)
        m_ouvreSection(e.nom, m_vue.programmes.at(colonne));
    accept();
}

void FenetreClasse::vitesse_Click(int op, int type)
{
    // A click lists the five slowest pupils in the label, which the hover tooltip would otherwise
    // only show briefly.
    const QStringList faibles = plusFaibles(m_vue, op, type, 5);
    lblPrecision->setText(QStringLiteral("%1 %2 : les plus lents : %3")
                                .arg(QString::fromUtf16(kNomsOperations[op]))
                                .arg(type + 1)
                                .arg(faibles.isEmpty() ? QStringLiteral("aucun élève.") : faibles.join(QStringLiteral(", "))));
}

void FenetreClasse::spnJours_Change(int jours)
{
    // Stored in the dialog as well, so that printing uses the same day count as the screen.
    m_options.jours = jours;
    for (PlancheClasse *p : m_planches)
        p->definitOptions(m_options);
}

void FenetreClasse::cmdImprimer_Click()
{
    const FinImpression fin = imprime([this](cadre::Imprimante &p, const std::function<bool()> &reprendre) {
        return envoieClasse(m_vue, m_options, p, reprendre);
    });
    // Only an abandoned print closes the dialog; a cancelled one leaves it open.
    if (fin == FinImpression::Abandonnee)
        reject();
}

bool envoieClasse(const VueClasse &v, const Options &o, cadre::Imprimante &p, const std::function<bool()> &reprendre)
{
    // The page list is built once, and its size gives the page total passed with each page number.
    const QList<Page> l = pages(v);
    if (!essaieImpression([&] { return p.debut(QStringLiteral("Vue de la classe")); }, p, reprendre))
        return false;
    for (int i = 0; i < l.size(); ++i) {
        // A new sheet is asked for before every page except the first, so the printout does not
        // start with a blank sheet.
        if (i > 0 && !essaieImpression([&] { return p.nouvellePage(); }, p, reprendre))
            return false;
        const auto dessin = [&](QPainter &painter, const QRectF &zone) {
            // placePage fits the logical page into the printable zone before drawing.
            placePage(painter, zone);
            dessinePage(painter, v, l.at(i), o, i + 1, int(l.size()));
        };
        if (!essaieImpression([&] { return p.dessinePage(dessin); }, p, reprendre))
            return false;
    }
    // The job ends with finDocument, whose outcome is returned.
    return essaieImpression([&] { return p.finDocument(); }, p, reprendre);
}
}
