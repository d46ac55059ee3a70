/*
 * Creates, replaces and closes the launcher's three pages, keeping them in guarded pointers so
 * that a destroyed page reads as null. Opening a page first closes any earlier page of the same
 * kind. demarreLanceur and a printing abandoned in the results window both go through the splash
 * page, where PageSuiv picks the choice page or the welcome page. A missing file shows a message
 * and ends the launcher.
 */
#include "navigation.h"

#include "accueil.h"
#include "identification.h"
#include "choix.h"
#include "etat.h"
#include "fondecran.h"
#include "fenetreresultats.h"
#include "plateforme.h"

#include <QTimer>

#include <QPointer>

namespace lanceur {
namespace {

// QPointer becomes null when its widget is destroyed, so ferme returns early for a page already
// gone.
struct Pages {
    QPointer<Depart1> accueil;
    QPointer<Depart2> identification;
    QPointer<Depart3> choix;
};

Pages &pages()
{
    static Pages p;
    return p;
}

void ferme(QWidget *page)
{
    if (!page)
        return;
    page->close();
    // A page that was never shown is not closed by close(): drop it too.
    page->deleteLater();
}

QWidget *chargeChoix()
{
    // The old choice page is closed before the new one takes its slot.
    ferme(pages().choix);
    auto *p = new Depart3;
    pages().choix = p;
    p->charge();
    return p;
}

QWidget *chargeAccueil()
{
    ferme(pages().accueil);
    auto *p = new Depart1;
    pages().accueil = p;
    // Each outcome decides what the splash page receives: the welcome page itself, the choice page
    // instead, or null once the launcher has ended.
    switch (p->charge()) {
    case Depart1::Chargement::Afficher:
        return p;
    case Depart1::Chargement::VersChoix:
        // The welcome page is not shown on this way back.
        ferme(p);
        return chargeChoix();
    case Depart1::Chargement::Echec: {
        const QString fichier = p->fichierManquant();
        ferme(p);
        termineSurFichierManquant(fichier);
        return nullptr;
    }
    }
    return nullptr;
}
} // namespace

void demarreLanceur()
{
    // A printing abandoned in the results window leads back to a fresh
    // welcome page through the splash page.
    resultats::definitRetourAccueil([] {
        // Deferred to the event loop, so the results window's callback has returned before the
        // pages are rebuilt.
        QTimer::singleShot(0, [] {
            etat().PageSuiv = 0;
            ouvreParEcranAttente();
        });
    });
    etat().PageSuiv = 0;
    ouvreParEcranAttente();
}

void ouvreParEcranAttente()
{
    cadre::FondEcran::afficheEtCharge([]() -> QWidget * {
        // PageSuiv 2 goes straight to the choice page; any other value loads the welcome page.
        return etat().PageSuiv == 2 ? chargeChoix() : chargeAccueil();
    });
}

void ouvreAccueil()
{
    // Null means the launcher has ended; a page already visible is not shown again.
    if (QWidget *p = chargeAccueil(); p && !p->isVisible())
        p->showMaximized();
}

void ouvreIdentification()
{
    // The welcome page is closed before identification loads, which is why Retour has to load it
    // again.
    ferme(pages().accueil);
    ferme(pages().identification);
    auto *p = new Depart2;
    pages().identification = p;
    switch (p->charge()) {
    case Depart2::Chargement::Pret:
        p->showMaximized();
        return;
    case Depart2::Chargement::Retour:
        ferme(p);
        ouvreAccueil();
        return;
    case Depart2::Chargement::Fin:
        ferme(p);
        return;
    }
}

Depart1 *pageAccueil() { return pages().accueil; }
Depart2 *pageIdentification() { return pages().identification; }
Depart3 *pageChoix() { return pages().choix; }

void fermePages()
{
    ferme(pages().choix);
    ferme(pages().identification);
    ferme(pages().accueil);
}

void termineSurFichierManquant(const QString &fichier)
{
    cadre::plateforme::messages().montre(
        QStringLiteral("Le fichier « %1 » est absent ou incomplet dans le dossier des Logiciels SORBEL.\n"
                       "Le programme ne peut pas continuer. Prévenez l'enseignant : ce fichier doit être "
                       "remis en place (réinstallation des logiciels).")
            .arg(fichier),
        QStringLiteral("FICHIER MANQUANT"), cadre::Boutons::OK);
    termineLanceur();
}

// Pages are closed before the programs' termination is called.
void termineLanceur()
{
    fermePages();
    cadre::plateforme::programmes().termine();
}
}
