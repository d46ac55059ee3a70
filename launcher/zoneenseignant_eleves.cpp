// The pupil tools of the teacher zone: codes list, deletion list, reset of
// all results, and a pupil's floppy (code, reset).
#include "zoneenseignant.h"

#include "disquette.h"
#include "echelle.h"
#include "gestioneleves.h"
#include "fichierlignes.h"
#include "listeeleves.h"
#include "plateforme.h"
#include "enregistrements.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace lanceur {
namespace {
using cadre::Bouton;
using cadre::Boutons;

cadre::Boite &boites() { return cadre::plateforme::messages(); }

// The welcome page measures what its code sizes in character cells:
// 120 twips across, 240 down, at 15 twips a pixel.
int caracteres(double n) { return cadre::echelle::caracteresEnPixels(n); }
int lignes(double n) { return cadre::echelle::lignesEnPixels(n); }

// Height of a list showing n entries: n lines of the page (times the
// page's vertical factor where asked), or more when the list's own rows are
// taller, so that every entry shows whole. The rows already follow the
// rescaled font: the factor does not apply to them again.
int hauteurListe(QListWidget *l, int n, double facteur = 1.0)
{
    if (n <= 0)
        return 0;
    const int rangee = qMax(l->sizeHintForRow(0), l->fontMetrics().height());
    return qMax(lignes(n * facteur), n * rangee + 2 * l->frameWidth());
}

// Width of the heading: n characters, or its text's width when that is more.
void largeurEnTete(QLabel *l, int n)
{
    const int texte = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 6;
    l->resize(qMax(caracteres(n), texte), l->height());
}

void messagePasDEleve()
{
    boites().montre(QStringLiteral("Aucun élève ne s'est encore inscrit."), QStringLiteral("PAS D'ELEVE"), Boutons::OK);
}

} // namespace

void ZoneEnseignant::mnuLireCodSHD_Click()
{
    const resultats::ListeEleves liste = resultats::ChargeListElv();
    if (liste.erreur == cadre::erreur::FichierIntrouvable) {
        messagePasDEleve();
        return;
    }
    lstListElv->hide();
    fraEffElv->hide();
    lstLireCodSHD->resize(caracteres(35), lstLireCodSHD->height());
    lstLireCodSHD->clear();
    lstLireCodSHD->addItems(entreesCodes(liste));
    const int n = liste.nombre();
    lstLireCodSHD->resize(lstLireCodSHD->width(), hauteurListe(lstLireCodSHD, qMin(n, 20)));
    if (n > 0) {
        lblEnTete->setText(QStringLiteral("NOM       et codes"));
        lstLireCodSHD->show();
        lstLireCodSHD->raise();
    } else {
        lblEnTete->setText(QStringLiteral(" La liste des élèves est vide."));
        lstLireCodSHD->hide();
    }
    largeurEnTete(lblEnTete, 35);
    lblEnTete->show();
    lblEnTete->raise();
}

void ZoneEnseignant::lstLireCodSHD_Click()
{
    lstLireCodSHD->hide();
    lblEnTete->hide();
}

void ZoneEnseignant::mnuEffElvHD_Click()
{
    lstListElv->clear();
    const resultats::ListeEleves liste = resultats::ChargeListElv();
    if (liste.erreur == cadre::erreur::FichierIntrouvable) {
        messagePasDEleve();
        return;
    }
    lstLireCodSHD->hide();
    lstListElv->addItems(liste.noms);
    const int n = liste.nombre();
    lblEnTete->setText(n > 0 ? QStringLiteral("Cliquez 2 fois sur le nom à supprimer.")
                             : QStringLiteral("La liste des élèves est vide."));
    largeurEnTete(lblEnTete, 23);
    lblEnTete->show();
    lblEnTete->raise();
    NomsSupp = liste.noms;
    NomsSupp.append(QString());
    const double vertical = cadre::echelle::facteurs().vertical;
    lstListElv->setGeometry(0, lstListElv->y(), caracteres(23), hauteurListe(lstListElv, qMin(n, 20), vertical));
    if (n > 0) {
        lstListElv->show();
        lstListElv->raise();
        fraEffElv->show();
        fraEffElv->raise();
    } else {
        lstListElv->hide();
        fraEffElv->hide();
    }
}

void ZoneEnseignant::lstListElv_DblClick(int index)
{
    // A blank entry is a pupil marked for deletion; NomsSupp keeps his name.
    if (QListWidgetItem *it = lstListElv->item(index))
        it->setText(QString());
}

void ZoneEnseignant::cmdAnnulSupp_Click()
{
    for (int i = 0; i < lstListElv->count(); ++i)
        if (lstListElv->item(i)->text().isEmpty() && i < NomsSupp.size())
            lstListElv->item(i)->setText(NomsSupp.at(i));
}

void ZoneEnseignant::cmdSuppElv_Click()
{
    QList<bool> marques;
    for (int i = 0; i < lstListElv->count(); ++i)
        marques.append(lstListElv->item(i)->text().isEmpty());
    // A failure stops the saving there: the list stays on show, and a
    // second save never touches a pupil who is no longer at his place.
    if (enregistreSuppressions(NomsSupp, marques) != 0) {
        boites().montre(QStringLiteral("Les suppressions n'ont pas pu être toutes enregistrées."),
                        QStringLiteral("SUPPRESSION INCOMPLETE"), Boutons::OK);
        return;
    }
    lstListElv->hide();
    lblEnTete->hide();
    fraEffElv->hide();
}

void ZoneEnseignant::mnuRazHD_Click()
{
    if (!cadre::existe(cadre::kFichierListeElv)) {
        messagePasDEleve();
        return;
    }
    if (boites().montre(QStringLiteral("Confirmez-vous cet effacement général?"),
                        QStringLiteral("Remise à zéro de tous les résultats "), Boutons::OuiNonDefautNon)
        != Bouton::Oui)
        return;
    if (boites().montre(QStringLiteral("Etes-vous bien sûr de tout vouloir effacer?"),
                        QStringLiteral("ATTENTION - ATTENTION - ATTENTION - ATTENTION"), Boutons::OuiNonDefautNon)
        != Bouton::Oui)
        return;
    // Success is told only once the files are gone.
    if (effaceTousLesResultats() != 0) {
        boites().montre(QStringLiteral("Certains résultats n'ont pas pu être effacés."),
                        QStringLiteral("Remise à zéro de tous les résultats "), Boutons::OK);
        return;
    }
    boites().montre(QStringLiteral("Tout est effacé."), QStringLiteral("Et voilà..."), Boutons::OK);
}

void ZoneEnseignant::mnuLireCodSElv_Click()
{
    ProprietaireDisquette p;
    const int err = cadre::disquette::avecReprise(cadre::disquette::kInviteEnseignant, [&] {
        p = litProprietaireDisquette(true);
        return p.erreur;
    });
    if (err == cadre::erreur::FichierIntrouvable)
        boites().montre(QStringLiteral("Il n'y a aucun résultat sur cette disquette."),
                        QStringLiteral("PAS DE RESULTATS"), Boutons::OK);
    else if (err == 0)
        boites().montre(p.code, QStringLiteral("Code secret de ") + p.nom, Boutons::OK);
}

void ZoneEnseignant::mnuRazD_Click()
{
    const QString invite = QStringLiteral("Placez une disquette et cliquez sur OK.");
    auto aucunFichier = [] {
        boites().montre(QStringLiteral("Il n'y avait aucun fichier de résultats sur cette disquette."), QString(),
                        Boutons::OK);
    };
    ProprietaireDisquette p;
    int err = cadre::disquette::avecReprise(invite, [&] {
        p = litProprietaireDisquette(false);
        return p.erreur;
    });
    if (err == cadre::erreur::FichierIntrouvable)
        aucunFichier();
    if (err)
        return;
    if (boites().montre(QStringLiteral("Voulez-vous vraiment effacer les résultats de ") + p.nom + QStringLiteral("?"),
                        QStringLiteral("ATTENTION, ATTENTION"), Boutons::OuiNon)
        != Bouton::Oui)
        return;
    // Only the owner's results file: a name that is not a pupil's names no
    // file to delete.
    err = cadre::disquette::avecReprise(invite, [&] {
        return nomEleveSur(p.nom) ? cadre::efface(QStringLiteral("a:") + p.nom + QStringLiteral(".res"))
                                  : cadre::erreur::FichierIntrouvable;
    });
    if (err == 0)
        err = cadre::disquette::avecReprise(invite, [] { return cadre::efface(QStringLiteral("a:") + cadre::kFichierElvActif); });
    if (err == cadre::erreur::FichierIntrouvable)
        aucunFichier();
    if (err)
        return;
    boites().montre(QStringLiteral("Les résultats de ") + p.nom + QStringLiteral(" sont effacés."),
                    QStringLiteral("EFFACEMENT TERMINE."), Boutons::OK);
}
}
