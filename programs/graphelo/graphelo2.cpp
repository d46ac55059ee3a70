/*
 * Lets the pupil choose a level, then a text, and confirm the choice before the work page opens.
 * chargement fills the level list; a click or Enter on a level fills the text list with each title
 * behind its done prefix. A click or Enter on a text writes the number, title, key and file into
 * the shared EtatGraphelo and shows the confirmation frame. OUI closes the page and opens
 * PageTravail, Retour only closes it; the level itself is stored at the level click.
 * ajusteColonnes keeps the three columns of texts within the list whenever it is filled or the
 * page changes size.
 */
#include "graphelo2.h"

#include "catalogue.h"
#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatgraphelo.h"
#include "graphelo1.h"
#include "navigation.h"
#include "plateforme.h"
#include "resultat.h"
#include "touches.h"
#include "travailmaitre.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace graphelo {

Graphelo2::Graphelo2(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("graphelo2"), QStringLiteral("GRAPHELOTES - 2 - Choix du texte"));
    cadre::coquille::fondDePage(this);
    cadre::couleurs(this, QColor(), QColor(0x00, 0x00, 0xFF));

    // Positions and sizes are in the design units of the placing helpers.
    auto *niveau = cadre::controles::cadre(this, QStringLiteral("fraNiveau"), QStringLiteral("Choisis ton niveau de travail"), 600, 120, 2295, 2175);
    cadre::couleurs(niveau, QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF));
    lstNiveau = liste(niveau, QStringLiteral("lstNiveau"), 120, 480, 2055, 1500);
    lstNiveau->setAccessibleName(QStringLiteral("Niveau des textes"));
    cadre::echelle::police(lstNiveau, QStringLiteral("MS Sans Serif"), 9.75);
    cadre::couleurs(lstNiveau, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));

    fraChoixTexte = cadre::controles::cadre(this, QStringLiteral("fraChoixTexte"), QStringLiteral("Choisis le texte que tu veux faire ou refaire"),
                         3120, 120, 6255, 5655);
    cadre::couleurs(fraChoixTexte, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    // Hidden until a level has been chosen.
    fraChoixTexte->hide();
    lstChoixtexte = liste(fraChoixTexte, QStringLiteral("lstChoixtexte"), 120, 480, 6015, 4860);
    lstChoixtexte->setAccessibleName(QStringLiteral("Liste des textes"));
    cadre::echelle::police(lstChoixtexte, QStringLiteral("MS Sans Serif"), 9.75);
    cadre::couleurs(lstChoixtexte, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    // Three columns, filled from top to bottom.
    lstChoixtexte->setFlow(QListView::TopToBottom);
    lstChoixtexte->setWrapping(true);
    lstChoixtexte->setResizeMode(QListView::Adjust);
    lstChoixtexte->setUniformItemSizes(true);

    fraSelection = cadre::controles::cadre(this, QStringLiteral("fraSélection"), QStringLiteral("Ton Choix est..."), 600, 2400, 2295, 1575);
    cadre::couleurs(fraSelection, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF));
    // Hidden until a text has been chosen.
    fraSelection->hide();
    lblSelection = etiquette(fraSelection, QStringLiteral("lblSélection"), QString(), 120, 360, 2055, 375);
    cadre::couleurs(lblSelection, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF));
    cadre::echelle::police(lblSelection, QStringLiteral("MS Sans Serif"), 12);
    lblSelection->setWordWrap(false);
    cmdOuiSelection =
        bouton(fraSelection, QStringLiteral("cmdOuiSélection"), QStringLiteral("O U I"), 120, 960, 975, 495);
    // The focus is put on it: Enter confirms.
    cmdOuiSelection->setAutoDefault(true);
    auto *non = bouton(fraSelection, QStringLiteral("cmdNonSélection"), QStringLiteral("Retour"), 1200, 960, 975, 495);
    for (QPushButton *b : {cmdOuiSelection, non})
        cadre::couleurs(b, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));

    // The filter turns Enter in either list into the same call as a click.
    lstNiveau->installEventFilter(this);
    lstChoixtexte->installEventFilter(this);
    // The row of the clicked item is passed, the same path the Enter key takes.
    connect(lstNiveau, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstNiveau_Click(lstNiveau->row(i)); });
    connect(lstChoixtexte, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstChoixtexte_Click(lstChoixtexte->row(i)); });
    connect(cmdOuiSelection, &QPushButton::clicked, this, &Graphelo2::cmdOuiSelection_Click);
    connect(non, &QPushButton::clicked, this, &Graphelo2::cmdNonSelection_Click);
}

void Graphelo2::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    // Emptied first, so loading the page again does not repeat the levels.
    lstNiveau->clear();
    for (int k = 0; k < nombreNiveaux(); ++k)
        lstNiveau->addItem(niveauDe(k).entree);
    // The keyboard starts on the first level, highlighted but not chosen.
    lstNiveau->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    lstNiveau->setFocus();
}

bool Graphelo2::eventFilter(QObject *o, QEvent *e)
{
    // Any other key or event goes on to the base filter.
    if (e->type() == QEvent::KeyPress && cadre::estEntree(static_cast<QKeyEvent *>(e)->key())) {
        if (o == lstNiveau) {
            // currentRow may be -1; lstNiveau_Click ignores rows out of range.
            lstNiveau_Click(lstNiveau->currentRow());
            if (lstChoixtexte->count() > 0) {
                lstChoixtexte->setCurrentRow(0, QItemSelectionModel::NoUpdate);
                // When the level has texts, the keyboard moves to the first one, highlighted
                // without being selected.
                lstChoixtexte->setFocus();
            }
            // The key is consumed, so the list does not handle Enter itself.
            return true;
        }
        if (o == lstChoixtexte) {
            lstChoixtexte_Click(lstChoixtexte->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Graphelo2::resizeEvent(QResizeEvent *e)
{
    // Every change of size reruns the column fitting.
    QWidget::resizeEvent(e);
    ajusteColonnes();
}

void Graphelo2::ajusteColonnes()
{
    // One third of the list for each column (the list may still be hidden:
    // its own width is the one placed on the grid). On a wide screen the
    // scaled font is made smaller until the texts of the level fit their
    // three columns without scrolling.
    const int largeur = (lstChoixtexte->width() - 2 * lstChoixtexte->frameWidth() - 3) / 3;
    const int hauteurListe = lstChoixtexte->height() - 2 * lstChoixtexte->frameWidth() - 3;
    // Rows needed for three columns, rounded up and at least 1: 7 texts need 3 rows.
    const int lignes = qMax(1, int((lstChoixtexte->count() + 2) / 3));
    QFont f = lstChoixtexte->font();
    // The fitting starts from the design size scaled by the horizontal factor, so a smaller screen
    // also starts smaller.
    f.setPointSizeF(cadre::echelle::pointsDesign(lstChoixtexte) * cadre::echelle::facteurs().horizontal);
    auto tient = [&]() {
        const QFontMetrics m(f);
        // Half a row to spare: the list keeps a little room of its own.
        if ((m.height() + 2) * lignes + m.height() / 2 > hauteurListe)
            return false;
        for (int i = 0; i < lstChoixtexte->count(); ++i)
            if (m.horizontalAdvance(lstChoixtexte->item(i)->text()) + 6 > largeur)
                return false;
        return true;
    };
    // The size drops by half a point at a time and stops at 6 points even when the texts still do
    // not fit.
    while (f.pointSizeF() > 6.0 && !tient())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    lstChoixtexte->setFont(f);
    // The grid cell is at least 20 pixels wide and as high as the rows counted in tient.
    lstChoixtexte->setGridSize(QSize(qMax(20, largeur), QFontMetrics(f).height() + 2));
}

void Graphelo2::lstNiveau_Click(int index)
{
    // Rows out of range, such as -1 from a list with no current row, change nothing.
    if (index < 0 || index >= nombreNiveaux())
        return;
    EtatGraphelo &g = etatGraphelo();
    lstChoixtexte->clear();
    // A previous choice is hidden, so the frame never shows a text of another level.
    fraSelection->hide();
    fraChoixTexte->show();
    g.niveau = index;
    // The teacher's level is listed from its own file and follow-up instead of the sections of the
    // levels.
    if (index == kNiveauMaitre) {
        listeMaitre();
        return;
    }
    const LectureTitres l = litTitres(niveaux().at(index).section);
    m_titres = l.titres;
    // On a reading error the message is shown and whatever titles were read are still listed.
    if (!l.ok())
        cadre::plateforme::messages().montre(l.message + QStringLiteral("\nPréviens ton maître."),
                                             QStringLiteral("LISTE DES TEXTES"), cadre::Boutons::OK);
    // The done marks only hold 45 texts a level.
    if (index != kNiveauRevisions && m_titres.size() > kMaxTextesNiveau)
        m_titres = m_titres.mid(0, kMaxTextesNiveau);
    const QString &r = cadre::coquille::etat().resultat;
    // Texts are numbered from 1; the prefix is worked out from the result string, the text number
    // and the level.
    for (int t = 1; t <= m_titres.size(); ++t)
        lstChoixtexte->addItem(prefixeTitre(r, t, index) + m_titres.at(t - 1));
    ajusteColonnes();
}

void Graphelo2::listeMaitre()
{
    const LectureTitres l = litTitresMaitre();
    // Cut to the same limit as the other levels.
    m_titres = l.titres.mid(0, kMaxTextesNiveau);
    if (!l.ok())
        cadre::plateforme::messages().montre(l.message + QStringLiteral("\nPréviens ton maître."),
                                             QStringLiteral("LISTE DES TEXTES"), cadre::Boutons::OK);
    const QString suivi = litSuiviEleve();
    for (const QString &t : std::as_const(m_titres))
        lstChoixtexte->addItem((suiviFait(suivi, t) ? kPrefixeFait : kPrefixeAFaire) + t);
    // Shown even after a reading error message, so both may appear.
    if (m_titres.isEmpty())
        cadre::plateforme::messages().montre(QStringLiteral("Ton maître n'a pas encore écrit de texte."),
                                             QStringLiteral("TEXTES DU MAITRE"), cadre::Boutons::OK);
    ajusteColonnes();
}

void Graphelo2::lstChoixtexte_Click(int index)
{
    if (index < 0 || index >= m_titres.size())
        return;
    EtatGraphelo &g = etatGraphelo();
    cadre::EtatCoquille &e = cadre::coquille::etat();
    // The text number counts from 1, the row from 0.
    const int n = index + 1;
    g.numeroTexte = n;
    const Niveau &niveau = niveauDe(g.niveau);
    // Only entries shown as done, on a level that has a mark bit, take part; the teacher's texts
    // have no bit.
    if (lstChoixtexte->item(index)->text().startsWith(QLatin1Char('F')) && niveau.bit) {
        // Done again: the mark is cleared and stored at once; the entry
        // keeps its prefix.
        if (estFait(e.resultat, n, niveau.bit)) {
            effaceFait(e.resultat, n, niveau.bit);
            stockeResultat();
        }
    }
    fraSelection->show();
    cmdOuiSelection->setFocus();
    lblSelection->setText(m_titres.at(index));
    g.titre = m_titres.at(index);
    if (g.niveau == kNiveauRevisions)
        g.cleTexte = n <= g.donnees.clesRevision.size() ? g.donnees.clesRevision.at(n - 1) : QString();
    else
        g.cleTexte = m_titres.at(index);
    g.fichierTexte = niveau.fichier;
}

void Graphelo2::cmdOuiSelection_Click()
{
    // The page is closed before the work page is opened.
    close();
    ouvrePage(PageTravail);
}

// Nothing in the shared state is reset: the choice made stays there until another one.
void Graphelo2::cmdNonSelection_Click() { close(); }
}
