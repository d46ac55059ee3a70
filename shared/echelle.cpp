#include "echelle.h"

#include "plateforme.h"
#include "affichage.h"
#include "plateforme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

namespace cadre {
namespace {
const char *kProprieteTwips = "cadre_twips";
const char *kProprietePoints = "cadre_points";

enum class Genre { Minuterie, ListeLecteurs, Combo, Texte, Etiquette, Liste, Bouton, Autre };

Genre genreDe(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w))
        return Genre::Combo;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w))
        return Genre::Texte;
    if (qobject_cast<const QLabel *>(w))
        return Genre::Etiquette;
    if (qobject_cast<const QAbstractItemView *>(w))
        return Genre::Liste;
    if (qobject_cast<const QPushButton *>(w))
        return Genre::Bouton;
    return Genre::Autre;
}

// A selected option button reads "-1" as its value.
bool valeurMoinsUn(const QWidget *w)
{
    auto *r = qobject_cast<const QRadioButton *>(w);
    return r && r->isChecked();
}

// The room left to a control up to the page's right and bottom edges, in
// pixels at these factors, from the control's parent. A page, or the
// surface that fills a page below its menu bar, spans the whole grid; a
// control inside placed frames has their offsets taken off. An empty size
// when the control does not sit on the design grid of a page.
QSize placeDansLaPage(const QWidget *w, const echelle::Facteurs &f)
{
    QPoint decalage;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const bool place = p->property(kProprieteTwips).isValid();
        if (p->isWindow() || (!place && p->parentWidget() && p->parentWidget()->isWindow()))
            return {echelle::enPixels(kLargeurGrille, f.horizontal) - decalage.x(),
                    echelle::enPixels(kHauteurGrille, f.vertical) - decalage.y()};
        if (!place)
            return {};
        decalage += p->pos();
    }
    return {};
}

// Keeps the control's place; its right and bottom edges are brought back
// inside the page, so that no control ends past the screen.
QRect rogne(const QWidget *w, QRect r, const echelle::Facteurs &f)
{
    const QSize place = placeDansLaPage(w, f);
    if (place.isEmpty())
        return r;
    if (r.x() < place.width() && r.x() + r.width() > place.width())
        r.setWidth(place.width() - r.x());
    if (r.y() < place.height() && r.y() + r.height() > place.height())
        r.setHeight(place.height() - r.y());
    return r;
}

void appliquePlace(QWidget *w, const QRect &t, const echelle::Facteurs &f, bool hauteurFixe)
{
    const int h = hauteurFixe ? w->height() : echelle::enPixels(t.height(), f.vertical);
    w->setGeometry(rogne(w,
                         QRect(echelle::enPixels(t.x(), f.horizontal), echelle::enPixels(t.y(), f.vertical),
                               echelle::enPixels(t.width(), f.horizontal), h),
                         f));
}

void parcourt(QWidget *parent, int polices, const echelle::Facteurs &f);

// One control at these factors: its design place, and its design font
// scaled as its kind of control wants; then the controls it holds.
void ajuste(QWidget *w, int polices, const echelle::Facteurs &f)
{
    const QVariant v = w->property(kProprieteTwips);
    if (v.isValid() && !valeurMoinsUn(w)) {
        const QRect t = v.toRect();
        const Genre g = genreDe(w);
        appliquePlace(w, t, f, g == Genre::Combo);
        if (polices) {
            double facteur = 0;
            switch (g) {
            case Genre::Texte:
            case Genre::Liste:
            case Genre::Bouton: facteur = f.horizontal; break;
            case Genre::Etiquette: facteur = f.horizontal * 0.9; break;
            default: break;
            }
            if (facteur > 0) {
                QFont font = w->font();
                font.setPointSizeF(echelle::pointsDesign(w) * facteur);
                w->setFont(font);
            }
        }
    }
    parcourt(w, polices, f);
}

void parcourt(QWidget *parent, int polices, const echelle::Facteurs &f)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            ajuste(w, polices, f);
    }
}
} // namespace

namespace echelle {

Facteurs &facteurs()
{
    static Facteurs f;
    return f;
}

int enPixels(double twips, double facteur) { return int(std::lround(twips * facteur / kTwipsParPixel)); }

double enPixelsExacts(double twips, double facteur) { return twips * facteur / kTwipsParPixel; }

double enTwips(int pixels) { return double(pixels) * kTwipsParPixel; }

int caracteresEnPixels(double n) { return enPixels(n * kTwipsParCaractere); }

int lignesEnPixels(double n) { return enPixels(n * kTwipsParLigne); }

int pointsEnPixels(double points) { return qMax(1, enPixels(points * 20.0)); }

void place(QWidget *w, int gauche, int haut, int largeur, int hauteur)
{
    const QRect t(gauche, haut, largeur, hauteur);
    w->setProperty(kProprieteTwips, t);
    appliquePlace(w, t, facteurs(), false);
}

QRect placeDesign(const QWidget *w) { return w->property(kProprieteTwips).toRect(); }

void police(QWidget *w, const QString &famille, double points, bool gras)
{
    w->setProperty(kProprietePoints, points);
    w->setFont(fontDesign(famille, points, gras));
}

double pointsDesign(const QWidget *w)
{
    const QVariant v = w->property(kProprietePoints);
    if (v.isValid())
        return v.toDouble();
    const double p = w->font().pointSizeF();
    const_cast<QWidget *>(w)->setProperty(kProprietePoints, p);
    return p;
}

void redimensionne(QWidget *page, int polices)
{
    const QSize ecran = plateforme::ecran().taillePixels();
    Facteurs f;
    f.horizontal = enTwips(ecran.width()) / kLargeurGrille;
    f.vertical = enTwips(ecran.height()) / kHauteurGrille;
    facteurs() = f;
    // The page itself fills the screen.
    page->resize(ecran);
    if (f.horizontal != 1.0 || f.vertical != 1.0)
        parcourt(page, polices, f);
    // The pupil's reading-friendly display, over the fitted fonts.
    affichage::applique(page);
}

void redimensionneControle(QWidget *w, int polices)
{
    const Facteurs &f = facteurs();
    if (f.horizontal != 1.0 || f.vertical != 1.0)
        ajuste(w, polices, f);
    affichage::applique(w);
}
} // namespace echelle

QString familleInstallee(const QString &famille)
{
    if (famille == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (famille == QLatin1String("Arial") || famille == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (famille == QLatin1String("Courier New"))
        return QStringLiteral("Liberation Mono");
    return famille;
}

QFont fontDesign(const QString &famille, double points, bool gras)
{
    QFont f(familleInstallee(famille));
    f.setPointSizeF(points);
    f.setBold(gras);
    if (famille == QLatin1String("Courier New"))
        f.setStyleHint(QFont::Monospace);
    return f;
}

void installeSubstitutionsPolices()
{
    for (const char *nom : {"Times New Roman", "Arial", "MS Sans Serif", "Courier New"}) {
        const QString n = QString::fromLatin1(nom);
        QFont::insertSubstitution(n, familleInstallee(n));
    }
}

QColor couleurPalette(int numero)
{
    static const char *palette[16] = {"#000000", "#000080", "#008000", "#008080", "#800000", "#800080",
                                      "#808000", "#C0C0C0", "#808080", "#0000FF", "#00FF00", "#00FFFF",
                                      "#FF0000", "#FF00FF", "#FFFF00", "#FFFFFF"};
    return QColor(QString::fromLatin1(palette[numero & 15]));
}

namespace {
// The palette of couleurs(); the high contrast then corrects it, unless
// the widget's colours are marked as named by a text.
void poseCouleurs(QWidget *w, const QColor &fond, const QColor &texte)
{
    QPalette p = w->palette();
    if (fond.isValid()) {
        p.setColor(QPalette::Window, fond);
        p.setColor(QPalette::Base, fond);
        p.setColor(QPalette::Button, fond);
        w->setAutoFillBackground(true);
    }
    if (texte.isValid()) {
        p.setColor(QPalette::WindowText, texte);
        p.setColor(QPalette::Text, texte);
        p.setColor(QPalette::ButtonText, texte);
    }
    affichage::corrigeCouleurs(w, p);
    w->setPalette(p);
}
} // namespace

void couleursQuiParlent(QWidget *w, const QColor &fond, const QColor &texte)
{
    w->setProperty(affichage::kCouleursQuiParlent, true);
    poseCouleurs(w, fond, texte);
}

void couleurs(QWidget *w, const QColor &fond, const QColor &texte)
{
    w->setProperty(affichage::kCouleursQuiParlent, QVariant());
    poseCouleurs(w, fond, texte);
}
}
