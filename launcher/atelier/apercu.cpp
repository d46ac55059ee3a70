/*
 * Builds a modal tool window that previews the first text of a teacher control as the pupil will
 * see it. The constructor reads that text's values from c.valeurs, using the key taken from its
 * title, and applies the first common sets' choices to it. It then numbers the brackets and lays
 * out the controls on the design grid: one label per text line, the list of bracket choices, the
 * words to rewrite and a close button. The window is rescaled once, at the end.
 */
#include "apercu.h"

#include "compilation.h"
#include "controles.h"
#include "echelle.h"
#include "textes.h"

#include <QLabel>
#include <QPushButton>

namespace lanceur::atelier {
namespace {
const QColor kVertFonce(0x00, 0x80, 0x00);
const QColor kJaune(0xFF, 0xFF, 0x00);
constexpr int kHauteurRangee = 240; // twips of a screen row of the work page
} // namespace

ApercuTexte::ApercuTexte(const textes::ControleMaitre &c, const textes::Ensembles &ensembles, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ApercuTexte"));
    setWindowTitle(QStringLiteral("Aperçu : le texte comme l'élève le verra"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    cadre::couleurs(this, kVertFonce, kJaune);
    // c.textes must not be empty: first() is called on it here and again for the title label.
    const QString cle = textes::valeurFichier(c.textes.first().titre).valeur;
    graphelo::LectureTexte l = graphelo::litTexteValeurs(c.valeurs, cle);
    graphelo::Texte t = l.texte;
    graphelo::Ensembles g;
    // Copies the choices of sets 1 up to the smaller of kEnsemblesCommuns and the number of listed
    // sets; with 3 listed sets, only 1 to 3 are copied.
    for (int n = 1; n <= graphelo::kEnsemblesCommuns && n <= ensembles.liste.size(); ++n)
        g.definit(n, ensembles.numero(n).choix);
    g.appliqueTexte(t);
    // Bracket numbering only runs when the text has words in t.mots.
    if (!t.mots.isEmpty())
        graphelo::ecritNumerosCrochets(t);
    using namespace cadre::controles;
    auto *titre = etiquette(this, QStringLiteral("lblTitreApercu"), c.textes.first().titre, 120, 0, 9360, 360);
    cadre::echelle::police(titre, QStringLiteral("MS Sans Serif"), 12, true);
    for (int k = 0; k < t.lignesTexte.size(); ++k) {
        auto *ligne = etiquette(this, QStringLiteral("lblLigne_%1").arg(k), t.lignesTexte.at(k), 120,
                                360 + (t.interligne * k) * kHauteurRangee, 9360, kHauteurRangee);
        cadre::echelle::police(ligne, QStringLiteral("Courier New"), 9.75, true);
        ligne->setAccessibleName(QStringLiteral("Ligne %1 du texte").arg(k + 1));
    }
    // The choices listed for each bracket come from the sets built above, so they match what the
    // work page would offer.
    const QStringList crochets = graphelo::listeCrochets(t, g);
    auto *liste = etiquette(this, QStringLiteral("lblCrochets"), crochets.join(QLatin1Char('\n')), 120, 4440, 6000, 1680);
    cadre::echelle::police(liste, QStringLiteral("Courier New"), 8.25);
    liste->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QStringList mots;
    for (const graphelo::MotUsage &m : t.mots)
        mots.append(m.mot);
    auto *usage = etiquette(this, QStringLiteral("lblMotsUsage"),
                            QStringLiteral("Après les choix, l'élève réécrira : ") + mots.join(QStringLiteral(", ")),
                            120, 6180, 7200, 480);
    usage->setWordWrap(true);
    cadre::echelle::police(usage, QStringLiteral("MS Sans Serif"), 9.75, true);
    auto *fermer = bouton(this, QStringLiteral("cmdFermer"), QStringLiteral("&Fermer"), 7680, 6240, 1575, 480);
    fermer->setAccessibleName(QStringLiteral("Fermer l'aperçu"));
    cadre::couleurs(fermer, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    // Comes after every control is created, as on the other workshop pages.
    cadre::echelle::redimensionne(this, 1);
}
}
