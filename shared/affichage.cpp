/*
 * Applies a pupil's reading display to the widgets of open pages: a reading font family, wider
 * letter spacing and high contrast. It also stores these settings by name in a file of values. The
 * first time a widget changes, its original font family, palette and background fill are saved in
 * dynamic properties, so turning a setting off can put them back. g_courant holds the setting in
 * force. definitCourant walks every top-level window with applique, and g_dejaApplique keeps later
 * walks going after the setting becomes ordinary, so the changes are undone. Fixed-pitch widgets
 * keep their font and spacing.
 */
#include "affichage.h"

#include "affichage_ajuste.h"
#include "fichierlignes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace cadre::affichage {
namespace {
// Names of the dynamic properties that hold a widget's original family, palette and background
// fill.
const char *kFamille = "cadre_affichage_famille";
const char *kPalette = "cadre_affichage_palette";
const char *kRemplit = "cadre_affichage_remplit";

Reglage g_courant;
// Set once a display other than the ordinary one was in force: from then
// on, pages are walked to put back what it changed.
bool g_dejaApplique = false;

bool estUn(const QString &v) { return v == QLatin1String("1"); }
// Only "0" and "1" are read; any other value makes the whole entry be skipped.
bool choixLisible(const QString &v) { return v == QLatin1String("0") || v == QLatin1String("1"); }

// The controls that show text to read. A label or button shows its text
// only when it has one: those are handled as they are painted.
bool estZoneTexte(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QGroupBox *>(w);
}

// A fixed-pitch text is laid out by columns (a report's columns, the
// dictation's lines with their answer boxes over the words): it keeps its
// font, its spacing and its size.
bool chasseFixe(const QWidget *w)
{
    // The saved original family is used when there is one, so a widget already switched to the
    // reading family is still seen as fixed-pitch.
    const QVariant origine = w->property(kFamille);
    return QFontInfo(origine.isValid() ? QFont(origine.toString()) : w->font()).fixedPitch();
}

void appliquePolice(QWidget *w, const Reglage &r)
{
    QFont f = w->font();
    // A widget never touched while the setting is ordinary is left alone and stores nothing.
    // Otherwise its family is saved once and is not overwritten later.
    if (!w->property(kFamille).isValid()) {
        if (!r.actif())
            return;
        w->setProperty(kFamille, f.family());
    }
    const QString origine = w->property(kFamille).toString();
    const bool colonnes = chasseFixe(w);
    f.setFamily(r.police && !colonnes ? familleLecture() : origine);
    f.setLetterSpacing(QFont::PercentageSpacing, r.espacement && !colonnes ? kEspacement : 100.0);
    // setFont runs only when the font really differs, so walks that change nothing do not reset
    // fonts.
    if (f != w->font())
        w->setFont(f);
}

} // namespace

// A label with an empty text or with a picture, and a button without text, are false. Any other
// widget counts as showing text.
bool montreUnTexte(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().isEmpty() && l->pixmap().isNull();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return !b->text().isEmpty();
    return true;
}

namespace {
// Values come in groups of four: name, font, spacing, contrast. An incomplete last group is
// ignored. An unreadable or ordinary entry is dropped, and a later entry with the same name
// replaces an earlier one.
QMap<QString, Reglage> depuisValeurs(const QStringList &valeurs)
{
    QMap<QString, Reglage> tous;
    for (int i = 0; i + 3 < valeurs.size(); i += 4) {
        const QString nom = valeurs.at(i);
        const QString p = valeurs.at(i + 1), e = valeurs.at(i + 2), c = valeurs.at(i + 3);
        if (nom.isEmpty() || !choixLisible(p) || !choixLisible(e) || !choixLisible(c))
            continue;
        const Reglage r{estUn(p), estUn(e), estUn(c)};
        if (r.actif())
            tous.insert(nom, r);
    }
    return tous;
}

// An ordinary setting is left out, so saving one removes that pupil from the file. Entries come
// out sorted by name, as QMap keeps them.
QStringList versValeurs(const QMap<QString, Reglage> &reglages)
{
    QStringList valeurs;
    const auto un = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    for (auto it = reglages.cbegin(); it != reglages.cend(); ++it) {
        if (it.key().isEmpty() || !it.value().actif())
            continue;
        valeurs << it.key() << un(it.value().police) << un(it.value().espacement) << un(it.value().contraste);
    }
    return valeurs;
}
} // namespace

QMap<QString, Reglage> litTous() { return depuisValeurs(litValeurs(kFichierAffichage).valeurs); }

// An empty or unknown name gives the ordinary setting.
Reglage litPour(const QString &nom) { return nom.isEmpty() ? Reglage() : litTous().value(nom); }

// A nonzero code from creeVide is returned at once. The changes are merged into the file's content
// read at rewrite time, so other pupils' entries are kept.
int enregistre(const QMap<QString, Reglage> &changes)
{
    if (!existe(kFichierAffichage)) {
        if (const int err = creeVide(kFichierAffichage))
            return err;
    }
    return reecrit(kFichierAffichage, [&changes](const QStringList &valeurs) {
        QMap<QString, Reglage> tous = depuisValeurs(valeurs);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            tous.insert(it.key(), it.value());
        return versValeurs(tous);
    });
}

const Reglage &courant() { return g_courant; }

void definitCourant(const Reglage &r)
{
    g_courant = r;
    for (QWidget *w : QApplication::topLevelWidgets())
        applique(w);
}

void chargePourEleve(const QString &nom) { definitCourant(litPour(nom)); }

QString familleLecture() { return QStringLiteral("DejaVu Sans"); }

// Sets the font and palette straight from the current setting, without saving the originals, so
// nothing here can put them back later.
void appliqueBoite(QWidget *boite)
{
    const Reglage &r = g_courant;
    QFont f = boite->font();
    if (r.police)
        f.setFamily(familleLecture());
    if (r.espacement)
        f.setLetterSpacing(QFont::PercentageSpacing, kEspacement);
    if (f != boite->font())
        boite->setFont(f);
    if (!r.contraste)
        return;
    QPalette p = boite->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(groupe, role, kFondContraste);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(groupe, role, kTexteContraste);
    }
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, kFondContraste);
    boite->setPalette(p);
}

// The palette and fill are saved only the first time contrast is turned on, and put back only if
// they were saved. The properties are then cleared, so the next time contrast is turned on the
// current palette is saved again.
void appliqueContraste(QWidget *w, bool contraste)
{
    if (contraste && !w->property(kPalette).isValid()) {
        w->setProperty(kPalette, QVariant::fromValue(w->palette()));
        w->setProperty(kRemplit, w->autoFillBackground());
        QPalette p = w->palette();
        corrigeCouleurs(w, p);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    } else if (!contraste && w->property(kPalette).isValid()) {
        w->setPalette(w->property(kPalette).value<QPalette>());
        w->setAutoFillBackground(w->property(kRemplit).toBool());
        w->setProperty(kPalette, QVariant());
        w->setProperty(kRemplit, QVariant());
    }
}

void appliqueA(QWidget *w)
{
    const Reglage &r = g_courant;
    appliquePolice(w, r);
    // With contrast on, a label or button without text keeps its palette. With contrast off, every
    // widget passes, so saved palettes come back.
    if (!r.contraste || montreUnTexte(w))
        appliqueContraste(w, r.contraste);
    suitLeTexte(w, r.actif() && !chasseFixe(w));
}

void applique(QWidget *page)
{
    if (!page)
        return;
    // Before any setting other than the ordinary one, there is nothing to undo, so the walk is
    // skipped.
    if (!g_courant.actif() && !g_dejaApplique)
        return;
    g_dejaApplique = true;
    if (estZoneTexte(page))
        appliqueA(page);
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // Child windows are skipped here.
        if (!w->isWindow() && estZoneTexte(w))
            appliqueA(w);
    }
}

void corrigeCouleurs(const QWidget *w, QPalette &p)
{
    // Widgets marked with kCouleursQuiParlent keep their colours. So do widgets that neither show
    // text nor were already switched to contrast.
    if (!g_courant.contraste || !estZoneTexte(w) || !(montreUnTexte(w) || w->property(kPalette).isValid())
        || w->property(kCouleursQuiParlent).toBool())
        return;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(QPalette::Active, role, kFondContraste), p.setColor(QPalette::Inactive, role, kFondContraste);
    // Dark text colours are kept; only light or see-through ones are replaced by the contrast text
    // colour.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
            const QColor c = p.color(groupe, role);
            // A colour lighter than mid-grey would not read on white.
            if (c.lightnessF() > 0.45 || c.alpha() < 255)
                p.setColor(groupe, role, kTexteContraste);
        }
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, kFondContraste);
}
}
