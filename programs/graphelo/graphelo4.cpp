/*
 * Results page, shown after a text. The constructor lays out the summary label, the detail and
 * return buttons and the end-of-work frame. chargement fills the summary from the pupil's error
 * and aid counts. AfficheDetail hides the summary and fills m_detail from the counters in the
 * shell's result string, and paintEvent draws those entries on a character grid. cmdRetour_Click
 * empties m_detail, so paintEvent draws nothing extra, and shows the summary again.
 */
#include "graphelo4.h"

#include "controles.h"
#include "coquille.h"
#include "coquillefintravail.h"
#include "echelle.h"
#include "etatgraphelo.h"
#include "navigation.h"
#include "resultat.h"
#include "texte.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace graphelo {

Graphelo4::Graphelo4(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    // No close box: the pupil leaves through the end-of-work frame.
    setObjectName(QStringLiteral("graphelo4"));
    setWindowTitle(QStringLiteral("GRAPHELOTES - 4 - Résultats"));
    // Title bar without close or other system buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    cadre::coquille::fondDePage(this);

    lblResult = etiquette(this, QStringLiteral("lblRésult"), QString(), 960, 240, 7575, 1935);
    bordure(lblResult);
    lblResult->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::couleurs(lblResult, QColor(0x80, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(lblResult, QStringLiteral("MS Sans Serif"), 9.75, true);

    cmdResultDetail = bouton(this, QStringLiteral("cmdRésultDétail"), QStringLiteral("Résultats détaillés"), 0, 5640, 1695, 855);
    cmdRetour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("Retour"), 7680, 5760, 1695, 735);
    for (QPushButton *b : {cmdResultDetail, cmdRetour})
        cadre::couleurs(b, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    cmdRetour->hide();

    // End-of-work frame, given its own rectangle and three inner ones in design twips.
    m_finTravail = new cadre::CadreFinTravail(this, {QRect(2640, 2520, 4335, 1575), QRect(120, 360, 1215, 375),
                                                     QRect(1440, 360, 2775, 360), QRect(720, 960, 2895, 375)});
    // "Un autre texte": the welcome page starts afresh.
    m_finTravail->definitApresRester([]() {
        if (QWidget *accueil = cadre::coquille::pageAccueil())
            accueil->close();
        // The shell's record of the welcome page is reset to null after that page is closed, and
        // only then is the welcome code opened again.
        cadre::coquille::definitPageAccueil(nullptr);
        ouvrePage(PageAccueil);
    });

    connect(cmdResultDetail, &QPushButton::clicked, this, &Graphelo4::AfficheDetail);
    connect(cmdRetour, &QPushButton::clicked, this, &Graphelo4::cmdRetour_Click);
}

void Graphelo4::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const EtatGraphelo &g = etatGraphelo();
    QString r = resume(g.erreurs, g.aides);
    // Carriage returns in the summary become newlines, which the label breaks on.
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblResult->setText(r);
}

void Graphelo4::AfficheDetail()
{
    EtatGraphelo &g = etatGraphelo();
    cmdResultDetail->hide();
    m_finTravail->hide();
    lblResult->hide();
    cmdRetour->show();
    m_detail.clear();
    const QString &r = cadre::coquille::etat().resultat;
    // From now on the counts are the pupil's counters, this text included.
    for (int i = 1; i <= kCategoriesAffichees; ++i)
        g.erreursCategorie[i] = compteur(r, i);
    const int n = g.donnees.etiquettes.size();
    for (int i = 1; i <= kCategoriesAffichees; ++i) {
        // Four categories to a row, each 20 columns wide: category 6 goes to row 1, column 20, and
        // its counter to column 33.
        const int ligne = (i - 1) / 4;
        const int colonne = 20 * ((i - 1) % 4);
        m_detail.append({g.donnees.etiquette(i), ligne, colonne, cadre::couleurPalette(1)});
    }
    // Counters appear only for categories with an etiquette (n), while every category up to
    // kCategoriesAffichees gets a label. A counter is drawn in palette colour 12 when it is
    // non-zero and in 14 otherwise.
    for (int i = 1; i <= n && i <= kCategoriesAffichees; ++i) {
        const int v = g.erreursCategorie.at(i);
        m_detail.append({cadre::texteSigne(v), (i - 1) / 4, 20 * ((i - 1) % 4) + 13,
                         cadre::couleurPalette(v != 0 ? 12 : 14)});
    }
    update();
}

void Graphelo4::cmdRetour_Click()
{
    cmdResultDetail->show();
    m_finTravail->show();
    lblResult->show();
    cmdRetour->hide();
    m_detail.clear();
    update();
}

void Graphelo4::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (m_detail.isEmpty())
        return;
    const cadre::echelle::Facteurs &f = cadre::echelle::facteurs();
    QPainter p(this);
    // One character cell and one text row in pixels, both scaled by the screen factors.
    const int cellule = cadre::echelle::enPixels(cadre::echelle::kTwipsParCaractere, f.horizontal);
    const int rangee = cadre::echelle::enPixels(cadre::echelle::kTwipsParLigne, f.vertical);
    // The longest label should hold in the 13 cells before its counter: the
    // font is made a little smaller when it does not (down to 6 points).
    QFont police = cadre::fontDesign(QStringLiteral("MS Sans Serif"), 8.25 * f.horizontal, true);
    auto plusLongue = [this](const QFont &font) {
        int largeur = 0;
        for (const Inscription &i : std::as_const(m_detail))
            if (i.colonne % 20 == 0)
                largeur = qMax(largeur, QFontMetrics(font).horizontalAdvance(i.texte));
        return largeur;
    };
    // The font shrinks 0.5 point at a time. With 8-pixel cells the widest label must fit in 13 × 8
    // − 4 = 100 pixels.
    while (police.pointSizeF() > 6.0 * f.horizontal && plusLongue(police) > 13 * cellule - 4)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    p.setFont(police);
    const QFontMetrics m(police);
    for (const Inscription &i : std::as_const(m_detail)) {
        // A label longer than its 13 cells is cut short rather than run
        // under its counter.
        const bool etiquette = i.colonne % 20 == 0;
        const QString texte = etiquette ? m.elidedText(i.texte, Qt::ElideRight, 13 * cellule - 2) : i.texte;
        p.setPen(i.couleur);
        // Text is drawn on the baseline, so the ascent is added to the top of the row.
        p.drawText(i.colonne * cellule, i.ligne * rangee + m.ascent(), texte);
    }
}
}
