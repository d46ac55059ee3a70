/*
 * Shows the custom results table in a list, with two radio buttons choosing its order, and offers
 * printing and clearing it. The constructor lays out and connects the widgets, then loads the file
 * once. The loaded series stay in m_series; each redraw, print or change of order rebuilds the
 * lines from them through lignesTableau. Clearing empties the file first and the memory copy
 * after.
 */
#include "resultatssurmesurepage.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "impressiontexte.h"
#include "fichierlignes.h"
#include "plateforme.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace prestix {
namespace {
using cadre::Bouton;
using cadre::Boutons;

// The height is fixed at 300 in the same units as the position and width.
QRadioButton *option(QWidget *parent, const QString &nom, const QString &texte, int gauche, int haut, int largeur)
{
    auto *o = new QRadioButton(texte, parent);
    o->setObjectName(nom);
    cadre::echelle::place(o, gauche, haut, largeur, 300);
    return o;
}
} // namespace

ResultatsSurMesure::ResultatsSurMesure(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("ResultatsSurMesure"),
                                       QStringLiteral("PRESTIX - Résultats des opérations sur mesure"));
    cadre::coquille::fondDePage(this);
    auto *titre = etiquette(this, QStringLiteral("lblTitre"), QStringLiteral("RESULTATS DES OPERATIONS SUR MESURE"), 1200,
                            120, 7200, 495);
    titre->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(titre, QStringLiteral("Times New Roman"), 18, true);
    cadre::couleurs(titre, QColor(0x00, 0x00, 0x80), QColor(0xFF, 0xFF, 0x00));
    etiquette(this, QStringLiteral("lblClassement"), QStringLiteral("Classés :"), 120, 750, 1080, 285);
    optParEleve = option(this, QStringLiteral("optParEleve"), QStringLiteral("par élève"), 1200, 735, 1800);
    optParOperation = option(this, QStringLiteral("optParOperation"), QStringLiteral("par opération"), 3120, 735, 2160);
    // "par élève" is checked at start, so the first table is by pupil.
    optParEleve->setChecked(true);
    for (QRadioButton *o : {optParEleve, optParOperation})
        connect(o, &QRadioButton::clicked, this, &ResultatsSurMesure::optClassement_Click);
    etiquette(this, QStringLiteral("lblNouveaux"), QStringLiteral("(les plus récents d'abord)"), 5400, 750, 3000, 285);
    lstResultats = liste(this, QStringLiteral("lstResultats"), 120, 1140, 9375, 5175);
    lstResultats->setAccessibleName(QStringLiteral("Résultats des opérations sur mesure"));
    cadre::echelle::police(lstResultats, QStringLiteral("Courier New"), 9.75);
    // Both buttons share the same top and size; each is connected directly to its member function.
    const struct {
        const char *nom;
        QString texte;
        int gauche;
        void (ResultatsSurMesure::*clic)();
    } boutons[] = {{"cmdImprimer", QStringLiteral("Imprimer"), 120, &ResultatsSurMesure::cmdImprimer_Click},
                   {"cmdEffacer", QStringLiteral("Effacer les résultats"), 2040, &ResultatsSurMesure::cmdEffacer_Click}};
    for (const auto &b : boutons) {
        auto *c = bouton(this, QString::fromLatin1(b.nom), b.texte, b.gauche, 6480, 1800, 495);
        connect(c, &QPushButton::clicked, this, b.clic);
    }
    auto *retour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("Retour"), 8040, 6480, 1455, 495);
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
    cadre::echelle::redimensionne(this, 1);
    // Must come last: charge fills lstResultats and reads the radio buttons created above.
    charge();
}

Classement ResultatsSurMesure::classement() const
{
    // Any state other than "par opération" checked gives the order by pupil.
    return optParOperation->isChecked() ? Classement::ParOperation : Classement::ParEleve;
}

void ResultatsSurMesure::charge()
{
    const LectureSeries l = litSeriesSurMesure();
    m_series = l.series;
    // The notice does not stop the display: the series that could be read are still shown.
    if (!l.avis.isEmpty())
        cadre::plateforme::messages().montre(l.avis, QStringLiteral("RESULTATS SUR MESURE"), Boutons::OK);
    optClassement_Click();
}

void ResultatsSurMesure::optClassement_Click()
{
    lstResultats->clear();
    lstResultats->addItems(lignesTableau(m_series, classement()));
}

void ResultatsSurMesure::cmdImprimer_Click()
{
    // The lines are joined with CR LF for printing.
    cadre::impression::ImprimeRes(lignesTableau(m_series, classement()).join(QStringLiteral("\r\n")),
                                  QStringLiteral("Résultats des opérations sur mesure"));
}

void ResultatsSurMesure::cmdEffacer_Click()
{
    cadre::Boite &boites = cadre::plateforme::messages();
    // No is the default button, and any answer other than Oui cancels.
    if (boites.montre(QStringLiteral("Voulez-vous vraiment effacer tous les résultats des opérations sur mesure de "
                                     "cet ordinateur ?"),
                      QStringLiteral("EFFACER LES RESULTATS"), Boutons::OuiNonDefautNon)
        != Bouton::Oui)
        return;
    // Emptied under its lock, so that a series being added is not lost half-way.
    if (const int err = cadre::ecritTout(kFichierResultatsSurMesure, {})) {
        // On failure the memory copy and the list are kept, so the table still shows what the file
        // holds.
        boites.montre(cadre::texteErreurEcriture(err, QStringLiteral("résult.prx")),
                      QStringLiteral("EFFACEMENT IMPOSSIBLE"), Boutons::OK);
        return;
    }
    m_series.clear();
    optClassement_Click();
}
}
