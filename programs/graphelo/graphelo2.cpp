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

    auto *niveau = cadre::controles::cadre(this, QStringLiteral("fraNiveau"), QStringLiteral("Choisis ton niveau de travail"), 600, 120, 2295, 2175);
    cadre::couleurs(niveau, QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF));
    m_niveaux = liste(niveau, QStringLiteral("lstNiveau"), 120, 480, 2055, 1500);
    m_niveaux->setAccessibleName(QStringLiteral("Niveau des textes"));
    cadre::echelle::police(m_niveaux, QStringLiteral("MS Sans Serif"), 9.75);
    cadre::couleurs(m_niveaux, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));

    m_choixTexte = cadre::controles::cadre(this, QStringLiteral("fraChoixTexte"), QStringLiteral("Choisis le texte que tu veux faire ou refaire"),
                         3120, 120, 6255, 5655);
    cadre::couleurs(m_choixTexte, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    m_choixTexte->hide();
    m_textes = liste(m_choixTexte, QStringLiteral("lstChoixtexte"), 120, 480, 6015, 4860);
    m_textes->setAccessibleName(QStringLiteral("Liste des textes"));
    cadre::echelle::police(m_textes, QStringLiteral("MS Sans Serif"), 9.75);
    cadre::couleurs(m_textes, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    // Three columns, filled from top to bottom.
    m_textes->setFlow(QListView::TopToBottom);
    m_textes->setWrapping(true);
    m_textes->setResizeMode(QListView::Adjust);
    m_textes->setUniformItemSizes(true);

    m_selection = cadre::controles::cadre(this, QStringLiteral("fraSélection"), QStringLiteral("Ton Choix est..."), 600, 2400, 2295, 1575);
    cadre::couleurs(m_selection, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF));
    m_selection->hide();
    m_titreChoisi = etiquette(m_selection, QStringLiteral("lblSélection"), QString(), 120, 360, 2055, 375);
    cadre::couleurs(m_titreChoisi, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF));
    cadre::echelle::police(m_titreChoisi, QStringLiteral("MS Sans Serif"), 12);
    m_titreChoisi->setWordWrap(false);
    m_oui = bouton(m_selection, QStringLiteral("cmdOuiSélection"), QStringLiteral("O U I"), 120, 960, 975, 495);
    // The focus is put on it: Enter confirms.
    m_oui->setAutoDefault(true);
    auto *non = bouton(m_selection, QStringLiteral("cmdNonSélection"), QStringLiteral("Retour"), 1200, 960, 975, 495);
    for (QPushButton *b : {m_oui, non})
        cadre::couleurs(b, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));

    m_niveaux->installEventFilter(this);
    m_textes->installEventFilter(this);
    connect(m_niveaux, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstNiveau_Click(m_niveaux->row(i)); });
    connect(m_textes, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstChoixtexte_Click(m_textes->row(i)); });
    connect(m_oui, &QPushButton::clicked, this, &Graphelo2::cmdOuiSelection_Click);
    connect(non, &QPushButton::clicked, this, &Graphelo2::cmdNonSelection_Click);
}

void Graphelo2::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    m_niveaux->clear();
    for (int k = 0; k < nombreNiveaux(); ++k)
        m_niveaux->addItem(niveauDe(k).entree);
    // The keyboard starts on the first level, highlighted but not chosen.
    m_niveaux->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_niveaux->setFocus();
}

bool Graphelo2::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && cadre::estEntree(static_cast<QKeyEvent *>(e)->key())) {
        if (o == m_niveaux) {
            lstNiveau_Click(m_niveaux->currentRow());
            if (m_textes->count() > 0) {
                m_textes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
                m_textes->setFocus();
            }
            return true;
        }
        if (o == m_textes) {
            lstChoixtexte_Click(m_textes->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Graphelo2::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ajusteColonnes();
}

void Graphelo2::ajusteColonnes()
{
    // One third of the list for each column (the list may still be hidden:
    // its own width is the one placed on the grid). On a wide screen the
    // scaled font is made smaller until the texts of the level fit their
    // three columns without scrolling.
    const int largeur = (m_textes->width() - 2 * m_textes->frameWidth() - 3) / 3;
    const int hauteurListe = m_textes->height() - 2 * m_textes->frameWidth() - 3;
    const int lignes = qMax(1, int((m_textes->count() + 2) / 3));
    QFont f = m_textes->font();
    f.setPointSizeF(cadre::echelle::pointsDesign(m_textes) * cadre::echelle::facteurs().horizontal);
    auto tient = [&]() {
        const QFontMetrics m(f);
        // Half a row to spare: the list keeps a little room of its own.
        if ((m.height() + 2) * lignes + m.height() / 2 > hauteurListe)
            return false;
        for (int i = 0; i < m_textes->count(); ++i)
            if (m.horizontalAdvance(m_textes->item(i)->text()) + 6 > largeur)
                return false;
        return true;
    };
    while (f.pointSizeF() > 6.0 && !tient())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    m_textes->setFont(f);
    m_textes->setGridSize(QSize(qMax(20, largeur), QFontMetrics(f).height() + 2));
}

void Graphelo2::lstNiveau_Click(int index)
{
    if (index < 0 || index >= nombreNiveaux())
        return;
    EtatGraphelo &g = etatGraphelo();
    m_textes->clear();
    m_selection->hide();
    m_choixTexte->show();
    g.niveau = index;
    if (index == kNiveauMaitre) {
        listeMaitre();
        return;
    }
    const LectureTitres l = litTitres(niveaux().at(index).section);
    m_titres = l.titres;
    if (!l.ok())
        cadre::plateforme::messages().montre(l.message + QStringLiteral("\nPréviens ton maître."),
                                             QStringLiteral("LISTE DES TEXTES"), cadre::Boutons::OK);
    // The done marks only hold 45 texts a level.
    if (index != kNiveauRevisions && m_titres.size() > kMaxTextesNiveau)
        m_titres = m_titres.mid(0, kMaxTextesNiveau);
    const QString &r = cadre::coquille::etat().resultat;
    for (int t = 1; t <= m_titres.size(); ++t)
        m_textes->addItem(prefixeTitre(r, t, index) + m_titres.at(t - 1));
    ajusteColonnes();
}

void Graphelo2::listeMaitre()
{
    const LectureTitres l = litTitresMaitre();
    m_titres = l.titres.mid(0, kMaxTextesNiveau);
    if (!l.ok())
        cadre::plateforme::messages().montre(l.message + QStringLiteral("\nPréviens ton maître."),
                                             QStringLiteral("LISTE DES TEXTES"), cadre::Boutons::OK);
    const QString suivi = litSuiviEleve();
    for (const QString &t : std::as_const(m_titres))
        m_textes->addItem((suiviFait(suivi, t) ? kPrefixeFait : kPrefixeAFaire) + t);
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
    const int n = index + 1;
    g.numeroTexte = n;
    const Niveau &niveau = niveauDe(g.niveau);
    if (m_textes->item(index)->text().startsWith(QLatin1Char('F')) && niveau.bit) {
        // Done again: the mark is cleared and stored at once; the entry
        // keeps its prefix.
        if (estFait(e.resultat, n, niveau.bit)) {
            effaceFait(e.resultat, n, niveau.bit);
            stockeResultat();
        }
    }
    m_selection->show();
    m_oui->setFocus();
    m_titreChoisi->setText(m_titres.at(index));
    g.titre = m_titres.at(index);
    if (g.niveau == kNiveauRevisions)
        g.cleTexte = n <= g.donnees.clesRevision.size() ? g.donnees.clesRevision.at(n - 1) : QString();
    else
        g.cleTexte = m_titres.at(index);
    g.fichierTexte = niveau.fichier;
}

void Graphelo2::cmdOuiSelection_Click()
{
    close();
    ouvrePage(PageTravail);
}

void Graphelo2::cmdNonSelection_Click() { close(); }
}
