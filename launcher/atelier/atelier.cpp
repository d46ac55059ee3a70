/*
 * Builds the workshop's menu page and holds the file chooser used for import and export. choix()
 * keeps one function-local ChoixFichier, a file dialog by default. definitChoixFichier replaces it
 * and choisitFichier calls it, so every later import or export goes through the chooser set last.
 * The page's buttons either open the texts page as a maximized window that deletes itself on
 * close, or hand over to PageAtelierThemes::ouvre. Retour closes the page, which is also deleted
 * on close.
 */
#include "atelier.h"

#include "controles.h"
#include "echelle.h"
#include "pagetextes.h"
#include "pagethemes.h"
#include "plateforme.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace lanceur::atelier {
namespace {
ChoixFichier &choix()
{
    // Initialised on the first call only. Export passes the proposed name to the save dialog;
    // import ignores it. A cancelled dialog gives an empty path.
    static ChoixFichier f = [](QWidget *parent, bool enregistrer, const QString &nom) {
        const QString filtre = QStringLiteral("Textes de dictée (*.txt)");
        return enregistrer ? QFileDialog::getSaveFileName(parent, QStringLiteral("Exporter"), nom, filtre)
                           : QFileDialog::getOpenFileName(parent, QStringLiteral("Importer"), QString(), filtre);
    };
    return f;
}

// Sets the object name and the accessible name together. The buttons below get the object name
// from bouton as well, so only the accessible name is new.
void nomme(QWidget *w, const QString &nom, const QString &accessible)
{
    w->setObjectName(nom);
    w->setAccessibleName(accessible);
}
} // namespace

// The chooser given here stays in force for every later call until it is replaced again.
void definitChoixFichier(const ChoixFichier &f) { choix() = f; }
QString choisitFichier(QWidget *parent, bool enregistrer, const QString &nomPropose)
{
    return choix()(parent, enregistrer, nomPropose);
}

PageAtelier::PageAtelier(QWidget *accueil)
    : QWidget(accueil, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PageAtelier"));
    setWindowTitle(QStringLiteral("Atelier du maître"));
    setAttribute(Qt::WA_DeleteOnClose);
    // While this page is open, the welcome page and the teacher zone take no input.
    setWindowModality(Qt::ApplicationModal);
    cadre::couleurs(this, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x80));
    setAutoFillBackground(true);
    using namespace cadre::controles;

    auto *titre = etiquette(this, QStringLiteral("lblTitre"), QStringLiteral("Atelier du maître"), 1200, 480, 7200, 960);
    titre->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(titre, QStringLiteral("MS Sans Serif"), 24, true);
    auto *texte = etiquette(this, QStringLiteral("lblExplication"),
                            QStringLiteral("Écrivez vos propres exercices : la classe les trouve aussitôt sur chaque poste."),
                            1200, 1560, 7200, 600);
    texte->setAlignment(Qt::AlignCenter);
    texte->setWordWrap(true);
    cadre::echelle::police(texte, QStringLiteral("MS Sans Serif"), 12);

    auto *textes = bouton(this, QStringLiteral("cmdTextes"), QStringLiteral("&Textes de dictée"), 2400, 2640, 4800, 960);
    nomme(textes, QStringLiteral("cmdTextes"), QStringLiteral("Textes de dictée de GRAPHELO"));
    auto *themesBouton = bouton(this, QStringLiteral("cmdThemes"), QStringLiteral("T&hèmes de vocabulaire"), 2400, 3840, 4800, 960);
    nomme(themesBouton, QStringLiteral("cmdThemes"), QStringLiteral("Thèmes de vocabulaire de LEXO"));
    auto *retour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("&Retour"), 240, 6240, 1575, 615);
    nomme(retour, QStringLiteral("cmdRetour"), QStringLiteral("Retour au menu de l'enseignant"));
    for (QPushButton *b : {textes, themesBouton, retour})
        cadre::echelle::police(b, QStringLiteral("MS Sans Serif"), 12, true);
    connect(textes, &QPushButton::clicked, this, &PageAtelier::cmdTextes_Click);
    connect(themesBouton, &QPushButton::clicked, this, &PageAtelier::cmdThemes_Click);
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
    cadre::echelle::redimensionne(this, 1);
}

// Each subpage is deleted when it closes. raise() and activateWindow() bring it in front of this
// modal page.
void PageAtelier::ouvre(QWidget *page)
{
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->showMaximized();
    page->raise();
    page->activateWindow();
}

// The texts page is a child of this page, so closing the workshop also deletes any texts page left
// open.
void PageAtelier::cmdTextes_Click() { ouvre(new PageAtelierTextes(this)); }

void PageAtelier::cmdThemes_Click() { PageAtelierThemes::ouvre(this); }

// The page deletes itself when it closes, so the returned pointer is only valid until then.
PageAtelier *ouvreAtelier(QWidget *accueil)
{
    auto *page = new PageAtelier(accueil);
    page->showMaximized();
    return page;
}
}
