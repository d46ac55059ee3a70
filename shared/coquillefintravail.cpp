#include "coquillefintravail.h"

#include "ajustement.h"
#include "controles.h"
#include "disquette.h"
#include "coquille.h"
#include "lecteurs.h"
#include "echelle.h"
#include "plateforme.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace cadre {

CadreFinTravail::CadreFinTravail(QWidget *page, const PlacesFinTravail &places)
    : QGroupBox(QStringLiteral("Que souhaites-tu faire ?"), page), m_page(page)
{
    const ParametresProgramme &p = coquille::parametres();
    setObjectName(QStringLiteral("fraFinTrav"));
    echelle::place(this, places.cadre.x(), places.cadre.y(), places.cadre.width(), places.cadre.height());
    auto placeBouton = [this](const QString &nom, const QString &texte, const QRect &r) {
        return controles::bouton(this, nom, texte, r.x(), r.y(), r.width(), r.height());
    };
    auto *rester = placeBouton(QStringLiteral("cmdAutrTxt"), p.titreBoutonRester, places.rester);
    auto *autre = placeBouton(QStringLiteral("cmdAutrEx"), QStringLiteral("Un  exercice autre que ") + p.nomProgramme,
                              places.autreEx);
    auto *stop = placeBouton(QStringLiteral("cmdStop"), QStringLiteral("Arrêter et laisser la place à un autre."),
                             places.stop);
    connect(rester, &QPushButton::clicked, this, &CadreFinTravail::cmdAutrTxt_Click);
    connect(autre, &QPushButton::clicked, this, &CadreFinTravail::cmdAutrEx_Click);
    connect(stop, &QPushButton::clicked, this, &CadreFinTravail::cmdStop_Click);
}

void CadreFinTravail::showEvent(QShowEvent *e)
{
    QGroupBox::showEvent(e);
    // A frame keeps its design font at every scale: its title is set at the
    // page's scale here, 10 points bold, so that it reads as the buttons do;
    // the buttons keep the font they have.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        QFont propre = b->font();
        propre.setResolveMask(QFont::AllPropertiesResolved);
        b->setFont(propre);
    }
    // The keyboard is ready on the first choice.
    if (auto *premier = findChild<QPushButton *>(QStringLiteral("cmdAutrTxt")))
        premier->setFocus();
    const echelle::Facteurs &f = echelle::facteurs();
    QFont titre = font();
    titre.setBold(true);
    titre.setPixelSize(qMax(13, int(echelle::pointsEnPixels(10) * qMin(f.horizontal, f.vertical))));
    if (titre != font())
        setFont(titre);
    // The captions are long for their buttons: one that does not fit, its
    // margins included, gets a slightly smaller font rather than being cut.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        const int marges = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        QFont f = b->font();
        f.setPointSizeF(echelle::tailleQuiTient(f, b->text(), f.pointSizeF(), 6.0, 0.25, b->width() - marges));
        if (f != b->font())
            b->setFont(f);
    }
}

void CadreFinTravail::cmdAutrTxt_Click()
{
    m_page->close();
    if (m_apresRester)
        m_apresRester();
}

void CadreFinTravail::cmdAutrEx_Click()
{
    // The launcher, finding the return flag "1", opens on its exercise
    // choice for the same pupil.
    disquette::avecReprise({coquille::kTexteDisquette, coquille::kTitreDisquette},
                           [] { return coquille::sauveEleveActif(QStringLiteral("1")); });
    m_page->close();
    coquille::demarreLanceur();
}

void CadreFinTravail::cmdStop_Click()
{
    m_page->close();
    coquille::demarreLanceur();
}
}
