/*
 * Builds the operation-choice page: a grid of operation types coloured by the pupil's levels,
 * explanatory texts and buttons. Hovering over a cell or clicking it calls PrecisionOp, which
 * shows the type's description, level and time per calculation. A click also selects the cell and
 * enables "Opération OK". OK stores the chosen type in the shared state and opens the work page;
 * the custom button marks a custom series instead. Both close this page before opening the work
 * page.
 */
#include "chop.h"

#include "classe.h"
#include "controles.h"
#include "coquille.h"
#include "lecteurs.h"
#include "echelle.h"
#include "etatprestix.h"
#include "grille.h"
#include "navigation.h"
#include "plateforme.h"
#include "texte.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace prestix {
namespace {
// Makes a label centred horizontally and aligned to the top, in MS Sans Serif at the given size
// and weight.
QLabel *texte(QWidget *parent, const QString &nom, const QString &t, int g, int h, int l, int ht, double points,
              bool gras)
{
    QLabel *e = cadre::controles::etiquette(parent, nom, t, g, h, l, ht);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(e, QStringLiteral("MS Sans Serif"), points, gras);
    return e;
}

// The legend of the colours: "Vitesse 0 1 2 ... 10" in their colours.
QString legende()
{
    QString t = QStringLiteral("Vitesse de calcul : ");
    // Eleven levels, 0 to 10, each number wrapped in a span of its couleurNiveau colour. That is
    // why the label is later switched to rich text.
    for (int n = 0; n <= 10; ++n)
        t += QStringLiteral("&nbsp;<span style=\"color:%1\">%2</span>").arg(couleurNiveau(n).name()).arg(n);
    return t + QStringLiteral("&nbsp;&nbsp;&nbsp;(0 : opération pas encore faite)");
}
} // namespace

ChOp::ChOp(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("ChOp"), QStringLiteral("PRESTIX - 2 - Choix de l'opération"));
    cadre::coquille::fondDePage(this);
    const EtatPrestix &e = etatPrestix();

    picGrille = new Grille(this);
    picGrille->setObjectName(QStringLiteral("picGrille"));
    cadre::echelle::place(picGrille, 0, 0, 9600, 1335);
    // The grid gets its levels from the shared state once, when the page is built.
    picGrille->definitNiveaux(e.progres.niveaux);
    connect(picGrille, &Grille::clic, this, &ChOp::picGrille_Click);
    connect(picGrille, &Grille::survol, this, &ChOp::PrecisionOp);
    // The keyboard starts on the grid.
    picGrille->setFocus();

    auto *consigne = texte(this, QStringLiteral("lblConsigne"), QStringLiteral("Clique sur l'opération de ton choix."),
                           0, 1800, 9600, 495, 13.5, true);
    cadre::couleurs(consigne, QColor(), QColor(0x00, 0x00, 0x80));
    texte(this, QStringLiteral("lblCouleurs"),
          QStringLiteral("(Les chiffres colorés représentent la vitesse de calcul que tu as atteinte.)"), 0, 2400, 9600,
          375, 9.75, false);
    auto *l = texte(this, QStringLiteral("lblLegende"), legende(), 0, 2880, 9600, 375, 9.75, true);
    l->setTextFormat(Qt::RichText);

    lblVitesse = texte(this, QStringLiteral("lblVitesse"), QString(), 1080, 5760, 6975, 495, 9.75, true);
    cadre::couleurs(lblVitesse, QColor(), QColor(0x00, 0x00, 0x80));
    lblPrecision = texte(this, QStringLiteral("lblPrecision"), QString(), 1080, 6480, 6975, 495, 9.75, true);
    lblPrecision->setAlignment(Qt::AlignCenter);
    lblPrecision->setWordWrap(true);
    cadre::couleurs(lblPrecision, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    bordure(lblPrecision);

    cmdChoixOk = bouton(this, QStringLiteral("cmdChoixOk"), QStringLiteral("Opération OK"), 8040, 6480, 1560, 495);
    auto *annuler = bouton(this, QStringLiteral("cmdAnnuler"), QStringLiteral("Annuler"), 0, 6480, 1095, 495);
    cmdChoixOk->setEnabled(false);
    connect(cmdChoixOk, &QPushButton::clicked, this, &ChOp::cmdChoixOk_Click);
    connect(annuler, &QPushButton::clicked, this, &ChOp::cmdAnnuler_Click);

    // surMesure is read through "->" below. This relies on offre giving GrilleEtSurMesure only
    // when a custom operation is set.
    if (offre(e.mode, e.surMesure.has_value()) == Offre::GrilleEtSurMesure) {
        auto *surMesure = bouton(this, QStringLiteral("cmdSurMesure"),
                                 QStringLiteral("OPERATION SUR MESURE : %1\n(%2 secondes par calcul)")
                                     .arg(e.surMesure->nom)
                                     .arg(e.surMesure->secondes),
                                 1800, 3840, 6015, 735);
        cadre::echelle::police(surMesure, QStringLiteral("MS Sans Serif"), 9.75, true);
        connect(surMesure, &QPushButton::clicked, this, &ChOp::cmdSurMesure_Click);
    }

    cadre::echelle::redimensionne(this, 1);

    // The grid picture; without it the levels are written on white.
    const QString chemin = cadre::classe::cheminLecture(kFichierGrille);
    const QImage image(chemin, "BMP");
    // A missing or unreadable image only brings up a message. The grid then receives a null image
    // and the page still opens.
    if (image.isNull()) {
        cadre::plateforme::messages().montre(QStringLiteral("L'image \"%1\" est absente ou illisible.").arg(kFichierGrille),
                                             QStringLiteral("IMAGE ABSENTE"), cadre::Boutons::OK);
    }
    picGrille->definitImage(image);
}

void ChOp::PrecisionOp(int numero)
{
    // A hover value of 0 means no cell is under the pointer, so the selected cell is shown
    // instead. With no selection either, both labels are cleared.
    if (numero == 0)
        numero = picGrille->selection();
    if (numero == 0) {
        lblPrecision->clear();
        lblVitesse->clear();
        return;
    }
    const TypeOperation &t = typeOperation(numero);
    lblPrecision->setText(t.description.trimmed());
    // Levels are stored from index 0 for type 1. value gives 0 for an index beyond the list. The
    // time shown is worked out from the type's adjustment and from niveauJoue(niveau), not from
    // the raw level.
    const int niveau = etatPrestix().progres.niveaux.value(numero - 1);
    lblVitesse->setText(QStringLiteral("Opération n° %1   -   vitesse atteinte :%2   -   temps pour un calcul :%3 s")
                            .arg(numero)
                            .arg(cadre::texteSigne(niveau))
                            .arg(cadre::texteSigne(tempsAccorde(t.ajustement(), niveauJoue(niveau)))));
}

void ChOp::picGrille_Click(int numero)
{
    // Numbers outside 1..kNombreTypes, such as a click outside the cells, change nothing.
    if (numero < 1 || numero > kNombreTypes)
        return;
    picGrille->selectionne(numero);
    cmdChoixOk->setEnabled(true);
    // The keyboard goes on to "Opération OK" (Space starts the series).
    if (picGrille->hasFocus())
        cmdChoixOk->setFocus();
    PrecisionOp(numero);
}

void ChOp::cmdChoixOk_Click()
{
    const int n = picGrille->selection();
    // Nothing happens without a selection, although the button is only enabled after one.
    if (n == 0)
        return;
    EtatPrestix &e = etatPrestix();
    e.typeChoisi = n;
    // The flag is cleared so that a grid choice does not keep a custom series set earlier.
    e.serieSurMesure = false;
    close();
    ouvrePage(PageTravail);
}

void ChOp::cmdAnnuler_Click() { close(); }

void ChOp::cmdSurMesure_Click()
{
    etatPrestix().serieSurMesure = true;
    close();
    ouvrePage(PageTravail);
}
}
