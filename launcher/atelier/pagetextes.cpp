/*
 * Builds the workshop page for dictation texts. On the left is the list of the teacher's texts;
 * beside it are a title box, a no-wrap text editor, a frame for marking gaps and rewrite words,
 * and lists of remarks and spelling suggestions. The constructor reads the referential and the
 * teacher's dictations, fills the list and records the title and text as loaded.
 * abandonneChangements compares against that record before a switch of text, a new text or
 * closing. Every edit restarts a 700 ms single-shot timer, so verifie runs once typing pauses.
 * m_courant is the index in m_blocs of the text being edited (-1 for a new one), and m_entete
 * keeps its other source lines for writing back.
 */
#include "pagetextes.h"

#include "controles.h"
#include "echelle.h"
#include "plateforme.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace lanceur::atelier {
namespace {
// Returns the widget, so a control can be created, named and stored in one expression.
template <class W> W *nomme(W *w, const QString &nom, const QString &accessible)
{
    w->setObjectName(nom);
    w->setAccessibleName(accessible);
    return w;
}

// A standard button on the page's design grid, with its accessible name and the bold 9.75-point
// font shared by the workshop's buttons.
QPushButton *boutonAtelier(QWidget *p, const QString &nom, const QString &texte, const QString &accessible, int x, int y,
                           int l, int h)
{
    auto *b = cadre::controles::bouton(p, nom, texte, x, y, l, h);
    b->setAccessibleName(accessible);
    cadre::echelle::police(b, QStringLiteral("MS Sans Serif"), 9.75, true);
    return b;
}

QLabel *etiquetteAtelier(QWidget *p, const QString &nom, const QString &texte, int x, int y, int l, int h)
{
    auto *e = cadre::controles::etiquette(p, nom, texte, x, y, l, h);
    cadre::echelle::police(e, QStringLiteral("MS Sans Serif"), 9.75, true);
    return e;
}
} // namespace

PageAtelierTextes::PageAtelierTextes(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PageAtelierTextes"));
    setWindowTitle(QStringLiteral("Atelier du maître - Textes de dictée"));
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    cadre::couleurs(this, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x80));
    // Must come before construitMarques, which fills the category box from m_ref.ensembles.
    m_ref = textes::litReferentiel();
    construitListe();
    construitEditeur();
    construitMarques();
    construitRemarques();
    // A new keystroke before the timer fires starts it again, so verifie runs once, 700 ms after
    // the last change to the text or the title.
    m_minuterie = new QTimer(this);
    m_minuterie->setSingleShot(true);
    m_minuterie->setInterval(700);
    connect(m_minuterie, &QTimer::timeout, this, &PageAtelierTextes::verifie);
    connect(txtTexte, &QPlainTextEdit::textChanged, m_minuterie, qOverload<>(&QTimer::start));
    connect(txtTitre, &QLineEdit::textChanged, m_minuterie, qOverload<>(&QTimer::start));
    connect(txtTexte, &QPlainTextEdit::cursorPositionChanged, this, &PageAtelierTextes::suggestionsAuCurseur);
    // When both reads report something, the dictations message set below replaces the referential
    // one.
    if (!m_ref.ok())
        lblEtat->setText(m_ref.message);
    const textes::DicteesMaitre d = textes::litDicteesMaitre();
    if (!d.message.isEmpty())
        lblEtat->setText(d.message);
    m_blocs = d.blocs;
    // The list's signals are blocked while it is filled, so selecting the current row does not
    // load a text here. retientCharge then records this state as unchanged, so closing at once
    // asks nothing.
    remplitListe();
    retientCharge();
    // The categories were added before their handler was connected, so the handler is run once
    // here for the first category.
    cboCategorie_Change();
    cadre::echelle::redimensionne(this, 1);
    // The lists of choices take the scaled font of the text boxes.
    for (QComboBox *c : {cboCategorie, cboBonChoix})
        c->setFont(txtAide->font());
}

void PageAtelierTextes::construitListe()
{
    auto *titre = etiquetteAtelier(this, QStringLiteral("lblTitrePage"), QStringLiteral("Textes de dictée de GRAPHELO"),
                                   120, 120, 9360, 480);
    titre->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(titre, QStringLiteral("MS Sans Serif"), 13.5, true);
    etiquetteAtelier(this, QStringLiteral("lblListe"), QStringLiteral("Vos textes :"), 120, 720, 2280, 300);
    lstTextes = nomme(cadre::controles::liste(this, QStringLiteral("lstTextes"), 120, 1020, 2280, 2880),
                      QStringLiteral("lstTextes"), QStringLiteral("Vos textes de dictée"));
    connect(lstTextes, &QListWidget::currentRowChanged, this, &PageAtelierTextes::lstTextes_Click);
    // One entry per button: its name, caption, accessible name, handler and top; the buttons sit
    // 480 twips apart.
    const struct {
        const char *nom;
        QString texte, accessible;
        void (PageAtelierTextes::*action)();
        int y;
    } boutons[] = {
        {"cmdNouveau", QStringLiteral("&Nouveau texte"), QStringLiteral("Écrire un nouveau texte"), &PageAtelierTextes::cmdNouveau_Click, 4020},
        {"cmdSupprimer", QStringLiteral("&Supprimer"), QStringLiteral("Supprimer le texte choisi"), &PageAtelierTextes::cmdSupprimer_Click, 4500},
        {"cmdImporter", QStringLiteral("&Importer..."), QStringLiteral("Importer un fichier de textes"), &PageAtelierTextes::cmdImporter_Click, 4980},
        {"cmdExporter", QStringLiteral("E&xporter..."), QStringLiteral("Exporter le texte choisi dans un fichier"), &PageAtelierTextes::cmdExporter_Click, 5460},
    };
    for (const auto &b : boutons)
        connect(boutonAtelier(this, QString::fromLatin1(b.nom), b.texte, b.accessible, 120, b.y, 2280, 420),
                &QPushButton::clicked, this, b.action);
    // Retour goes through close(), so closeEvent still asks about unsaved changes.
    connect(boutonAtelier(this, QStringLiteral("cmdRetour"), QStringLiteral("&Retour"), QStringLiteral("Retour à l'atelier"), 120, 6480, 2280, 480),
            &QPushButton::clicked, this, &QWidget::close);
}

void PageAtelierTextes::construitEditeur()
{
    etiquetteAtelier(this, QStringLiteral("lblTitreTexte"), QStringLiteral("Titre :"), 2520, 720, 720, 300);
    txtTitre = nomme(cadre::controles::zoneTexte(this, QStringLiteral("txtTitre"), 3240, 690, 2040, 360),
                     QStringLiteral("txtTitre"), QStringLiteral("Titre du texte, 11 caractères au plus"));
    txtTitre->setMaxLength(textes::kLongueurTitre);
    txtTitre->setPlaceholderText(QStringLiteral("11 caractères au plus"));
    txtTexte = nomme(new QPlainTextEdit(this), QStringLiteral("txtTexte"), QStringLiteral("Le texte de la dictée"));
    // Without wrapping, each editor line is one screen line, the same unit that texteEdite splits
    // on "\n".
    txtTexte->setLineWrapMode(QPlainTextEdit::NoWrap);
    cadre::echelle::place(txtTexte, 2520, 1140, 6960, 2340);
    // 80 columns of the work page fit the editor's width.
    cadre::echelle::police(txtTexte, QStringLiteral("Courier New"), 7);
    txtTexte->setPlaceholderText(QStringLiteral("Tapez ou collez le texte ici, une ligne de l'écran par ligne (80 caractères au plus)."));
}

void PageAtelierTextes::construitMarques()
{
    using namespace cadre::controles;
    auto *fra = cadre::controles::cadre(this, QStringLiteral("fraTrou"), QStringLiteral("Marquer un trou : sélectionnez des lettres du texte"),
                                        2520, 3600, 3600, 2280);
    cadre::echelle::police(fra, QStringLiteral("MS Sans Serif"), 9.75, true);
    etiquetteAtelier(fra, QStringLiteral("lblCategorie"), QStringLiteral("Catégorie :"), 120, 300, 1080, 300)->setWordWrap(false);
    cboCategorie = nomme(new QComboBox(fra), QStringLiteral("cboCategorie"), QStringLiteral("Catégorie du trou"));
    cadre::echelle::place(cboCategorie, 1200, 270, 2280, 360);
    // Only sets numbered up to kEtiquettes that have both a name and a label are offered. Each
    // item carries its set number as data.
    for (const textes::Ensemble &e : m_ref.ensembles.liste)
        if (e.numero <= textes::kEtiquettes && !e.nom.isEmpty() && !e.etiquette.isEmpty())
            cboCategorie->addItem(QStringLiteral("%1 (%2)").arg(e.etiquette, e.nom), e.numero);
    lblChoix = etiquetteAtelier(fra, QStringLiteral("lblChoix"), QString(), 120, 690, 3360, 300);
    etiquetteAtelier(fra, QStringLiteral("lblBonChoix"), QStringLiteral("Bonne réponse :"), 120, 1080, 1500, 300);
    cboBonChoix = nomme(new QComboBox(fra), QStringLiteral("cboBonChoix"), QStringLiteral("Bonne réponse du trou"));
    cadre::echelle::place(cboBonChoix, 1620, 1050, 1860, 360);
    etiquetteAtelier(fra, QStringLiteral("lblAide"), QStringLiteral("Aide :"), 120, 1470, 600, 300);
    txtAide = nomme(zoneTexte(fra, QStringLiteral("txtAide"), 720, 1440, 2760, 360), QStringLiteral("txtAide"),
                    QStringLiteral("Aide propre à ce trou (facultative)"));
    txtAide->setPlaceholderText(QStringLiteral("facultative"));
    connect(boutonAtelier(fra, QStringLiteral("cmdMarquer"), QStringLiteral("&Marquer le trou"), QStringLiteral("Marquer le trou sur les lettres choisies"), 120, 1860, 1620, 360),
            &QPushButton::clicked, this, &PageAtelierTextes::cmdMarquer_Click);
    connect(boutonAtelier(fra, QStringLiteral("cmdReecrire"), QStringLiteral("Mot à ré&écrire"), QStringLiteral("Faire réécrire le mot sous le curseur"), 1860, 1860, 1620, 360),
            &QPushButton::clicked, this, &PageAtelierTextes::cmdReecrire_Click);
    // A new selection in the text also runs the category handler, as well as a change of category.
    connect(cboCategorie, &QComboBox::currentIndexChanged, this, &PageAtelierTextes::cboCategorie_Change);
    connect(txtTexte, &QPlainTextEdit::selectionChanged, this, &PageAtelierTextes::cboCategorie_Change);

    connect(boutonAtelier(this, QStringLiteral("cmdApercu"), QStringLiteral("&Aperçu"), QStringLiteral("Voir le texte comme l'élève"), 2520, 6000, 1680, 420),
            &QPushButton::clicked, this, &PageAtelierTextes::cmdApercu_Click);
    connect(boutonAtelier(this, QStringLiteral("cmdEnregistrer"), QStringLiteral("&Enregistrer"), QStringLiteral("Enregistrer le texte pour la classe"), 4440, 6000, 1680, 420),
            &QPushButton::clicked, this, &PageAtelierTextes::cmdEnregistrer_Click);
    // lblEtat shows the read errors found while loading.
    lblEtat = etiquetteAtelier(this, QStringLiteral("lblEtat"), QString(), 2520, 6480, 6960, 600);
    lblEtat->setWordWrap(true);
}

void PageAtelierTextes::construitRemarques()
{
    etiquetteAtelier(this, QStringLiteral("lblRemarques"), QStringLiteral("À revoir, ligne par ligne :"), 6240, 3600, 3240, 300);
    lstRemarques = nomme(cadre::controles::liste(this, QStringLiteral("lstRemarques"), 6240, 3900, 3240, 1320),
                         QStringLiteral("lstRemarques"), QStringLiteral("Ce qu'il faut revoir dans le texte"));
    lstRemarques->setWordWrap(true);
    etiquetteAtelier(this, QStringLiteral("lblSuggestions"), QStringLiteral("Orthographe proposée :"), 6240, 5280, 3240, 300);
    lstSuggestions = nomme(cadre::controles::liste(this, QStringLiteral("lstSuggestions"), 6240, 5580, 1560, 840),
                           QStringLiteral("lstSuggestions"), QStringLiteral("Mots proposés par le dictionnaire"));
    connect(boutonAtelier(this, QStringLiteral("cmdRemplacer"), QStringLiteral("Rem&placer"), QStringLiteral("Remplacer le mot souligné par le mot proposé"), 7920, 5580, 1560, 420),
            &QPushButton::clicked, this, &PageAtelierTextes::cmdRemplacer_Click);
}

void PageAtelierTextes::remplitListe()
{
    // Blocked so that clearing and refilling does not call lstTextes_Click, which could ask about
    // changes or reload the editor.
    const QSignalBlocker b(lstTextes);
    lstTextes->clear();
    for (const textes::BlocTexte &t : std::as_const(m_blocs))
        lstTextes->addItem(t.titre);
    lstTextes->setCurrentRow(m_courant);
}

void PageAtelierTextes::retientCharge()
{
    // This snapshot is the "unchanged" state that abandonneChangements compares against.
    m_titreCharge = txtTitre->text();
    m_texteCharge = txtTexte->toPlainText();
}

bool PageAtelierTextes::abandonneChangements()
{
    // The comparison is exact: a text edited and then typed back to its loaded form counts as
    // unchanged, with no question.
    if (txtTitre->text() == m_titreCharge && txtTexte->toPlainText() == m_texteCharge)
        return true;
    const QString titre = txtTitre->text().isEmpty() ? QStringLiteral("sans titre") : txtTitre->text();
    // The default button is No, and only Oui lets the changes go.
    return cadre::plateforme::messages().montre(
               QStringLiteral("Le texte « %1 » a des changements qui ne sont pas enregistrés.\nLes abandonner ?").arg(titre),
               kTitreAtelierTextes, cadre::Boutons::OuiNonDefautNon)
        == cadre::Bouton::Oui;
}

void PageAtelierTextes::closeEvent(QCloseEvent *e)
{
    // Ignoring the event keeps the page open with its text.
    if (abandonneChangements())
        e->accept();
    else
        e->ignore();
}

void PageAtelierTextes::lstTextes_Click(int index)
{
    // Row -1, sent when the list is cleared or unselected, is ignored here.
    if (index < 0 || index >= m_blocs.size())
        return;
    // A click on the text already open asks nothing and reloads it from m_blocs.
    if (index != m_courant && !abandonneChangements()) {
        // The teacher keeps the text being written: the list goes back to it.
        const QSignalBlocker b(lstTextes);
        // Blocked so that moving the row back does not run this handler a second time.
        lstTextes->setCurrentRow(m_courant);
        return;
    }
    m_courant = index;
    const TexteEditeur t = versEditeur(m_blocs.at(index));
    // The header lines are kept aside, because the editor shows only the "> " lines.
    m_entete = t.entete;
    txtTitre->setText(t.titre);
    // setPlainText also restarts the timer. verifie is still called at once so the remarks match
    // the new text without waiting.
    txtTexte->setPlainText(t.lignes.join(QLatin1Char('\n')));
    retientCharge();
    verifie();
}

void PageAtelierTextes::cmdNouveau_Click()
{
    if (!abandonneChangements())
        return;
    // -1 marks a text not yet in m_blocs. The row change to -1 that follows reaches
    // lstTextes_Click, which ignores it.
    m_courant = -1;
    m_entete.clear();
    lstTextes->clearSelection();
    lstTextes->setCurrentRow(-1);
    txtTitre->clear();
    txtTexte->clear();
    lstRemarques->clear();
    // Taken after clearing, so an empty new text counts as unchanged.
    retientCharge();
    txtTitre->setFocus();
}

TexteEditeur PageAtelierTextes::texteEdite() const
{
    // split keeps blank lines here; versBloc drops them when the text is written back.
    return {txtTitre->text(), txtTexte->toPlainText().split(QLatin1Char('\n')), m_entete};
}

// Shows a message with an OK button under the given title.
void PageAtelierTextes::message(const QString &texte, const QString &titre)
{
    cadre::plateforme::messages().montre(texte, titre, cadre::Boutons::OK);
}
}
