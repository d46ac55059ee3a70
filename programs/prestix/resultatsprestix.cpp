/*
 * Builds the drill's results page, and on each load closes the series held in the shared
 * EtatPrestix. A custom series is judged without changing any level and appended to the custom
 * results file. A regular series updates the type's level and the capped total, rewrites and saves
 * the pupil's result string, updates the shared record and shows the record phrase. The
 * constructor only lays out the widgets and the end-of-work frame; chargement reads the score and
 * level from the state, so it must run after the series ends.
 */
#include "resultatsprestix.h"

#include "controles.h"
#include "coquille.h"
#include "coquillefintravail.h"
#include "lecteurs.h"
#include "echelle.h"
#include "etatprestix.h"
#include "navigation.h"
#include "plateforme.h"

#include <QLabel>

namespace prestix {

ResultatsPrestix::ResultatsPrestix(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("Resultats"), QStringLiteral("PRESTIX - Résultats"));
    cadre::coquille::fondDePage(this);

    auto *titre = etiquette(this, QStringLiteral("lblTitre"), QStringLiteral("RESULTATS "), 2640, 120, 4815, 855);
    cadre::couleurs(titre, QColor(0x00, 0x00, 0x80), QColor(0xFF, 0xFF, 0x00));
    titre->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(titre, QStringLiteral("Times New Roman"), 36, true);

    // chargement finds this label by its object name, so the name must not change.
    auto *resultat = etiquette(this, QStringLiteral("lblResult"), QString(), 120, 1200, 9375, 2655);
    resultat->setTextFormat(Qt::PlainText);
    resultat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    resultat->setWordWrap(true);
    cadre::couleurs(resultat, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    cadre::echelle::police(resultat, QStringLiteral("MS Sans Serif"), 9.75, true);
    bordure(resultat);

    auto *fin = new cadre::CadreFinTravail(this, {QRect(2160, 4200, 5535, 1575), QRect(120, 360, 2055, 375),
                                                  QRect(2280, 360, 3135, 360), QRect(1440, 960, 2775, 375)});
    // "Continuer PRESTIX": choose another operation.
    fin->definitApresRester([]() { ouvreTravailSuivant(); });
}

void ResultatsPrestix::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    EtatPrestix &e = etatPrestix();
    cadre::EtatCoquille &coquille = cadre::coquille::etat();
    QString texte;
    // A custom series is only handled as one when its operation is still present; otherwise the
    // regular branch runs.
    if (e.serieSurMesure && e.surMesure) {
        const Appreciation a = apprecie(e.score, e.niveauSerie, true);
        // The save is passed as a callable with the label used in messages; it appends the pupil,
        // the operation title, today's date, the seconds and the score.
        cadre::coquille::sauveAvecReprise(
            [&e, &coquille]() {
                return ajouteResultatSurMesure(coquille.nomEleve, e.surMesure->nom,
                                               cadre::plateforme::horloge().aujourdhui(), e.surMesure->secondes,
                                               e.score);
            },
            QStringLiteral("Ton résultat"));
        // The total shown is the one stored, since a custom series adds nothing to it.
        texte = texteResultats(e.surMesure->nom, true, e.niveauSerie, e.score, e.progres.total, a, QString());
    } else {
        // typeChoisi counts from 1, the levels list from 0.
        const int index = e.typeChoisi - 1;
        const Appreciation a = apprecie(e.score, e.progres.niveaux.value(index), false);
        e.progres.niveaux[index] = a.nouveauNiveau;
        const qint64 total = ajouteAuTotal(e.progres.total, e.score);
        // Fewer points added than scored means the cap was hit; worked: total 999999990 and score
        // 20 add only 9, so the notice is shown.
        if (total - e.progres.total < e.score)
            cadre::plateforme::messages().montre(texteTotalPlafonne(), kTitreTotal, cadre::Boutons::OK);
        e.progres.total = total;
        // The result string is rebuilt from the updated level and total before it is saved.
        coquille.resultat = chaineResultat(e.progres);
        cadre::coquille::sauveAvecReprise([]() { return cadre::coquille::sauveResultat(); }, QStringLiteral("Ton résultat"));
        // SauveSysCme is given the new total and may replace recordAvant with the shared record; a
        // nonzero return means that record was not read.
        qint64 recordAvant = e.record;
        if (SauveSysCme(e.progres.total, recordAvant))
            recordAvant = e.record; // the shared record could not be read: the one known at start
        // The stored record never goes down, while the phrase compares with the record from before
        // this series.
        e.record = std::max(recordAvant, e.progres.total);
        texte = texteResultats(typeOperation(e.typeChoisi).description, false, e.niveauSerie, e.score,
                               e.progres.total, a, phraseRecord(e.progres.total, recordAvant));
    }
    findChild<QLabel *>(QStringLiteral("lblResult"))->setText(texte);
}
}
