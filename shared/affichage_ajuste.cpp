/*
 * Shrinks a control's font at paint time until its text holds, and keeps repeated paints from
 * redoing that work. suitLeTexte installs one shared event filter on the control, or on a list's
 * viewport. On each paint the filter calls ajuste, which first applies the contrast when a text is
 * shown, then steps the font down from a remembered starting size until texteTient accepts it. The
 * state lives in dynamic properties on the controls: the starting size, the size set here, and a
 * key of the text and size last fitted. Stopping the follow puts the starting size back.
 */
#include "affichage_ajuste.h"

#include "affichage.h"
#include "ajustement.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

namespace cadre::affichage {
namespace {
// Property names stored on the controls: kSuivi marks a followed control, kVue marks a list's
// viewport so its paints reach the list, kBase is the size fitting starts from, kFixe the size
// this code last set, kCle the key of what it was fitted for.
const char *kSuivi = "cadre_affichage_suivi";
const char *kBase = "cadre_affichage_base";
const char *kFixe = "cadre_affichage_fixe";
const char *kCle = "cadre_affichage_cle";
const char *kVue = "cadre_affichage_vue";

// Qt reports a point size of -1 for a font sized in pixels, so a non-positive point size means
// pixels.
bool enPixels(const QFont &f) { return f.pointSizeF() <= 0; }
double taille(const QFont &f) { return enPixels(f) ? f.pixelSize() : f.pointSizeF(); }
void fixeTaille(QFont &f, double t, bool pixels)
{
    if (pixels)
        f.setPixelSize(qRound(t));
    else
        f.setPointSizeF(t);
}

// In AutoText a label shows rich text when Qt::mightBeRichText guesses so, and it is then measured
// as HTML.
bool texteRiche(const QLabel *l)
{
    return l->textFormat() == Qt::RichText
           || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The height of a label left visible by the controls laid over it (a
// control built after it, so drawn above it, that starts below its top).
int hauteurLibre(const QLabel *l)
{
    int hauteur = l->height();
    const QWidget *parent = l->parentWidget();
    if (!parent)
        return hauteur;
    // children() runs in creation order, so only the siblings after the label, which are drawn
    // over it, can hide its lower part.
    bool apres = false;
    for (const QObject *o : parent->children()) {
        if (o == l) {
            apres = true;
            continue;
        }
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!apres || !w || w->isWindow() || !w->isVisibleTo(parent) || !w->geometry().intersects(l->geometry()))
            continue;
        // A sibling starting at or above the label's top is skipped. Example: a label at y 10, 60
        // high, with a later sibling at y 40 keeps 30 pixels.
        if (w->y() > l->y())
            hauteur = qMin(hauteur, w->y() - l->y());
    }
    return hauteur;
}

bool etiquetteTient(const QLabel *l, const QFont &f)
{
    // Title labels shrink their own drawing, and an empty label or a picture has nothing to fit,
    // so none of these is ever shrunk.
    if (qobject_cast<const echelle::EtiquetteTitre *>(l) || l->text().isEmpty() || !l->pixmap().isNull())
        return true;
    QRect place = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // The free height counts from the label's own top, so the bottom row is that height minus 1,
    // less the margin.
    place.setBottom(qMin(place.bottom(), hauteurLibre(l) - 1 - l->margin()));
    if (texteRiche(l)) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(f);
        doc.setHtml(l->text());
        if (l->wordWrap())
            doc.setTextWidth(place.width());
        const QSizeF s(doc.idealWidth(), doc.size().height());
        // Without word wrap the document keeps its natural width, so idealWidth shows an overflow;
        // the half-pixel allows for fractional sizes.
        return s.width() <= place.width() + 0.5 && s.height() <= place.height() + 0.5;
    }
    const int drapeaux = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The very tall rectangle lets the wrapped height grow freely, so the height can be compared
    // with the space available.
    const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, place.width(), 100000), drapeaux, l->text());
    return r.width() <= place.width() && r.height() <= place.height();
}

bool boutonTient(const QAbstractButton *b, const QFont &f)
{
    if (b->text().isEmpty())
        return true;
    const QFontMetrics m(f);
    // TextShowMnemonic keeps an '&' shortcut marker from counting in the width.
    QSize texte = m.size(Qt::TextShowMnemonic, b->text());
    int devant = 0;
    if (qobject_cast<const QRadioButton *>(b))
        devant = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
                 + b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    else if (qobject_cast<const QCheckBox *>(b))
        devant = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
                 + b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else {
        // A push button: its frame and margins on both sides.
        devant = 8;
        // A multi-line push button wraps its caption within its width less the frame, so its
        // wrapped height is what must hold.
        if (b->property("cadre_multiligne").toBool())
            texte = m.boundingRect(QRect(0, 0, b->width() - devant, 100000), Qt::AlignCenter | Qt::TextWordWrap,
                                   b->text())
                        .size();
    }
    if (!b->icon().isNull())
        devant += b->iconSize().width() + 4;
    // Example: a check box 120 wide, with an indicator of 16 and a spacing of 6, fails with a text
    // 100 wide (122 > 120).
    return devant + texte.width() <= b->width() && texte.height() <= b->height();
}

// The widest row of a list, in this font, within its viewport.
bool listeTient(const QAbstractItemView *v, const QFont &f)
{
    const QAbstractItemModel *m = v->model();
    // With no model or a viewport not yet sized there is nothing to measure, so the list counts as
    // fitting.
    if (!m || v->viewport()->width() <= 0)
        return true;
    const QFontMetrics fm(f);
    int plusLarge = 0;
    // Only column 0 of each row under the root index is measured, with 8 pixels kept free.
    for (int i = 0; i < m->rowCount(v->rootIndex()); ++i)
        plusLarge = qMax(plusLarge, fm.horizontalAdvance(m->index(i, 0, v->rootIndex()).data().toString()));
    return plusLarge + 8 <= v->viewport()->width();
}

// What the fitting of a control depends on, besides its font.
QString cle(const QWidget *w)
{
    QString texte;
    if (auto *l = qobject_cast<const QLabel *>(w))
        texte = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        texte = b->text();
    else if (auto *g = qobject_cast<const QGroupBox *>(w))
        texte = g->title();
    else if (auto *v = qobject_cast<const QAbstractItemView *>(w)) {
        const QAbstractItemModel *m = v->model();
        const int n = m ? m->rowCount(v->rootIndex()) : 0;
        texte = QString::number(n);
        for (int i = 0; i < n; ++i)
            texte += QChar(1) + m->index(i, 0, v->rootIndex()).data().toString();
    }
    // The text, or for a list its row count and rows, is joined to the size, so a change of either
    // fits the control again. Example: "Bonjour" at 200x30 gives "Bonjour" then \2 then "200x30".
    return texte + QChar(2) + QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height());
}

void ajuste(QWidget *w)
{
    // Applied on every paint, so a text that appears later also gets the contrast.
    if (courant().contraste && montreUnTexte(w))
        appliqueContraste(w, true);
    QFont f = w->font();
    const double actuelle = taille(f);
    const QVariant fixe = w->property(kFixe);
    // The current size still equals the one set here, so no other code changed the font since.
    const bool parNous = fixe.isValid() && qFuzzyCompare(fixe.toDouble(), actuelle);
    const QString c = cle(w);
    if (parNous && w->property(kCle).toString() == c)
        return;
    // A size that another hand set is the new starting size.
    const double base = parNous ? w->property(kBase).toDouble() : actuelle;
    const bool pixels = enPixels(f);
    // Steps of 1 pixel down to 7, or 0.5 point down to 5. Example: from a base of 12 points, a
    // text that first holds at 10.5 tries 11.5, 11, then 10.5 is kept. Starting from the base lets
    // a text that got shorter grow back.
    const double pas = pixels ? 1.0 : 0.5, minimum = pixels ? 7.0 : 5.0;
    double t = base;
    fixeTaille(f, t, pixels);
    while (!texteTient(w, f) && t - pas >= minimum) {
        t -= pas;
        fixeTaille(f, t, pixels);
    }
    w->setProperty(kBase, base);
    w->setProperty(kFixe, taille(f));
    w->setProperty(kCle, c);
    // setFont is called only when the size changed.
    if (!qFuzzyCompare(taille(f), actuelle))
        w->setFont(f);
}

class Ajusteur : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // m_enCours stops ajuste from running again while one fitting is under way.
        if (e->type() == QEvent::Paint && !m_enCours) {
            auto *w = qobject_cast<QWidget *>(o);
            // A paint of a list's viewport fits the list itself.
            if (w && w->property(kVue).toBool())
                w = w->parentWidget();
            if (w) {
                m_enCours = true;
                ajuste(w);
                m_enCours = false;
            }
        }
        // The paint is never swallowed: it goes on with the fitted font.
        return false;
    }

private:
    bool m_enCours = false;
};

Ajusteur &ajusteur()
{
    // One filter, built on first use, serves every followed control.
    static Ajusteur a;
    return a;
}
} // namespace

bool texteTient(const QWidget *w, const QFont &f)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return etiquetteTient(l, f);
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return boutonTient(b, f);
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title().isEmpty() || QFontMetrics(f).horizontalAdvance(g->title()) + 16 <= g->width();
    if (auto *v = qobject_cast<const QAbstractItemView *>(w))
        return listeTient(v, f);
    return true;
}

void suitLeTexte(QWidget *w, bool suivre)
{
    auto *vue = qobject_cast<QAbstractItemView *>(w);
    // A list paints through its viewport, so the filter goes there and kVue lets it find the list.
    QWidget *peint = vue ? vue->viewport() : w;
    if (vue)
        peint->setProperty(kVue, true);
    // kSuivi on the control keeps the filter from being installed twice.
    if (suivre && !w->property(kSuivi).toBool()) {
        w->setProperty(kSuivi, true);
        peint->installEventFilter(&ajusteur());
        // The update forces a first paint, so the control is fitted at once.
        peint->update();
    } else if (!suivre && w->property(kSuivi).toBool()) {
        w->setProperty(kSuivi, QVariant());
        peint->removeEventFilter(&ajusteur());
        // The size the page gave, when the fitting made it smaller.
        QFont f = w->font();
        // The starting size is put back only if the font is still the one set here, leaving a size
        // set by other code alone.
        if (w->property(kFixe).isValid() && qFuzzyCompare(w->property(kFixe).toDouble(), taille(f))) {
            fixeTaille(f, w->property(kBase).toDouble(), enPixels(f));
            w->setFont(f);
        }
        w->setProperty(kBase, QVariant());
        w->setProperty(kFixe, QVariant());
        w->setProperty(kCle, QVariant());
    } else if (suivre) {
        // The display changed: fitted again from the page's size.
        w->setProperty(kCle, QVariant());
        peint->update();
    }
}
}
