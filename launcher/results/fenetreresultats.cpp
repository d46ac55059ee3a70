#include "fenetreresultats.h"

#include "disquette.h"
#include "lecteurs.h"
#include "fenetreclasse.h"
#include "sections.h"
#include "echelle.h"
#include "impression.h"
#include "listeeleves.h"
#include "plateforme.h"
#include "rapport.h"
#include "touches.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QSignalBlocker>
#include <QTimer>

namespace resultats {
namespace {

// The window is laid out in twips at the screen's scale (the factors of
// the last rescale of a page); its code-set places are in character cells
// of 120 x 240 twips, so the report fills the window on a large screen.
constexpr int kTwipsCar = 120;
constexpr int kTwipsLigne = 240;
constexpr int kAbandonImpression = 2;

void placeTwips(QWidget *w, int gauche, int haut, int largeur, int hauteur)
{
    const auto f = cadre::echelle::facteurs();
    using cadre::echelle::enPixels;
    w->setGeometry(enPixels(gauche, f.horizontal), enPixels(haut, f.vertical), enPixels(largeur, f.horizontal),
                   enPixels(hauteur, f.vertical));
}

// A design font, grown with the character cell.
QFont policeCellule(const QString &famille, double points, bool gras = false)
{
    return cadre::fontDesign(famille, points * cadre::echelle::facteurs().horizontal, gras);
}

void placeCellules(QWidget *w, int gaucheCar, int hautLignes, int largeurCar, int hauteurLignes)
{
    placeTwips(w, gaucheCar * kTwipsCar, hautLignes * kTwipsLigne, largeurCar * kTwipsCar,
               hauteurLignes * kTwipsLigne);
}

std::function<void()> &retourAccueil()
{
    static std::function<void()> f;
    return f;
}

// The box shows each CR LF as one line break.
QString pourAffichage(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QPlainTextEdit *boiteRapport(QWidget *parent, const QString &nom, int gauche, int haut, int largeur, int hauteur)
{
    auto *t = new QPlainTextEdit(parent);
    t->setObjectName(nom);
    t->setReadOnly(true);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f = policeCellule(QStringLiteral("Courier New"), 8.25);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    t->setFont(f);
    t->setTabStopDistance(8 * QFontMetricsF(f).horizontalAdvance(u' '));
    placeTwips(t, gauche, haut, largeur, hauteur);
    t->hide();
    return t;
}
}

void definitRetourAccueil(std::function<void()> retour) { retourAccueil() = std::move(retour); }

void ouvreResultats(int modeRes, QWidget *parent)
{
    FenetreResultats w(modeRes, parent);
    w.setWindowState(Qt::WindowMaximized);
    const int fin = w.exec();
    if (fin == kAbandonImpression && retourAccueil())
        retourAccueil()();
}

FenetreResultats::FenetreResultats(int modeRes, QWidget *parent) : QDialog(parent), m_modeRes(modeRes)
{
    construit();
}

void FenetreResultats::construit()
{
    setObjectName(QStringLiteral("Resultats"));
    setWindowTitle(QStringLiteral("Résultats des élèves"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    placeTwips(this, 1545, 1890, 6645, 4140);

    Frame1 = new QGroupBox(QStringLiteral("IMPRESSION"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 0, 4800, 2415, 2055);
    Frame1->setFont(policeCellule(QStringLiteral("MS Sans Serif"), 8.25, true));
    Frame1->setAutoFillBackground(true);
    cadre::couleurs(Frame1, QColor(0x00, 0xFF, 0xFF), QColor(0, 0, 0));

    optImpTout = new QRadioButton(QStringLiteral("Tout imprimer"), Frame1);
    optImpTout->setObjectName(QStringLiteral("optImpTout"));
    placeTwips(optImpTout, 240, 240, 1935, 375);
    optImpTout->setChecked(true);

    optImpSel = new QRadioButton(QStringLiteral("Imprimer la sélection"), Frame1);
    optImpSel->setObjectName(QStringLiteral("optImpSel"));
    placeTwips(optImpSel, 240, 600, 1935, 375);
    optImpSel->setEnabled(false);

    cmdImpLancer = new QPushButton(QStringLiteral("Lancer l'impression"), Frame1);
    cmdImpLancer->setObjectName(QStringLiteral("cmdImpLancer"));
    placeTwips(cmdImpLancer, 240, 1080, 1935, 375);

    cmdRetour = new QPushButton(QStringLiteral("Retour"), Frame1);
    cmdRetour->setObjectName(QStringLiteral("cmdRetour"));
    placeTwips(cmdRetour, 240, 1560, 1935, 375);
    cmdRetour->setAutoDefault(false);
    cmdImpLancer->setAutoDefault(false);

    // The class's pictures, from the class folder (not from a floppy).
    cmdVueClasse = new QPushButton(QStringLiteral("Vue de la classe"), this);
    cmdVueClasse->setObjectName(QStringLiteral("cmdVueClasse"));
    placeTwips(cmdVueClasse, 0, 6900, 2415, 300);
    cmdVueClasse->setAutoDefault(false);
    cmdVueClasse->setVisible(m_modeRes != Disquette);
    connect(cmdVueClasse, &QPushButton::clicked, this, &FenetreResultats::cmdVueClasse_Click);

    txtResult = boiteRapport(this, QStringLiteral("txtResult"), 2400, 0, 1935, 735);
    txtResultEx = boiteRapport(this, QStringLiteral("txtResultEx"), 2400, 0, 3375, 375);

    lstListEx = new QListWidget(this);
    lstListEx->setObjectName(QStringLiteral("lstListEx"));
    placeTwips(lstListEx, 360, 1560, 855, 450);
    lstListEx->setFont(policeCellule(QStringLiteral("MS Sans Serif"), 8.25, true));
    lstListEx->hide();

    lstListElv2 = new QListWidget(this);
    lstListElv2->setObjectName(QStringLiteral("lstListElv2"));
    placeTwips(lstListElv2, 0, 2640, 2415, 450);
    lstListElv2->hide();

    connect(optImpTout, &QRadioButton::clicked, this, &FenetreResultats::optImpTout_Click);
    connect(cmdImpLancer, &QPushButton::clicked, this, &FenetreResultats::cmdImpLancer_Click);
    connect(cmdRetour, &QPushButton::clicked, this, &FenetreResultats::cmdRetour_Click);
    connect(lstListElv2, &QListWidget::itemClicked, this, &FenetreResultats::lstListElv2_Click);
    connect(lstListEx, &QListWidget::itemClicked, this, &FenetreResultats::lstListEx_Click);
    // However the selection is made (mouse, Shift + arrows, Shift + click,
    // double-click, Ctrl+A), it is what "Imprimer la sélection" prints.
    for (QPlainTextEdit *b : {txtResult, txtResultEx})
        connect(b, &QPlainTextEdit::selectionChanged, this, [this, b] { txtResult_Click(b); });
    for (QObject *o : {static_cast<QObject *>(lstListElv2), static_cast<QObject *>(lstListEx)})
        o->installEventFilter(this);
}

void FenetreResultats::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!m_active)
        QTimer::singleShot(0, this, &FenetreResultats::Form_Activate);
}

bool FenetreResultats::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int cle = static_cast<QKeyEvent *>(e)->key();
        if (cadre::estEntree(cle)) {
            if (o == lstListElv2 && lstListElv2->currentItem()) {
                lstListElv2_Click();
                return true;
            }
            if (o == lstListEx && lstListEx->currentItem()) {
                lstListEx_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void FenetreResultats::videTextes()
{
    m_texteRes.clear();
    m_texteImp.clear();
}

void FenetreResultats::Form_Activate()
{
    if (m_active)
        return;
    m_active = true;
    auto &boites = cadre::plateforme::messages();
    switch (m_modeRes) {
    case ParEleve: {
        videTextes();
        lstListElv2->clear();
        placeCellules(lstListElv2, 0, 0, 20, 20);
        const ListeEleves l = ChargeListElvAvecMessage();
        lstListElv2->addItems(l.noms);
        lstListElv2->show();
        break;
    }
    case ParExercice: {
        videTextes();
        placeCellules(lstListEx, 1, 0, 15, 18);
        lstListEx->addItems(programmesInstalles().installes);
        lstListEx->show();
        break;
    }
    case Disquette: {
        EleveDisquette e;
        cadre::disquette::avecReprise(cadre::disquette::kInviteEnseignant, [&e] {
            e = litEleveDisquette();
            return e.erreur;
        });
        if (e.erreur == cadre::erreur::DisqueNonPret)
            return;
        if (e.erreur == cadre::erreur::FichierIntrouvable || e.erreur == cadre::erreur::LectureApresFin) {
            // No active-pupil file, or an empty one: nobody worked on it.
            const Avis a = avisDisquetteVide();
            boites.montre(a.texte, a.titre, cadre::Boutons::OK);
            return;
        }
        if (e.erreur)
            return;
        videTextes();
        // The floppy taken out between the two readings is asked for again,
        // as for the first one; Cancel leaves the window empty.
        const Rapport r = rapportDisquette(
            e, [] { return cadre::disquette::redemande(cadre::disquette::kInviteEnseignant); });
        if (!r.affiche && r.erreur == cadre::erreur::DisqueNonPret)
            return;
        montreRapport(r, txtResult);
        break;
    }
    default:
        break;
    }
}

void FenetreResultats::montreRapport(const Rapport &r, QPlainTextEdit *boite)
{
    // A new report is printed whole until something of it is selected.
    const QSignalBlocker b1(txtResult), b2(txtResultEx);
    choisitToutImprimer();
    m_texteRes = r.texte;
    m_texteImp = r.texteImp;
    if (boite == txtResult && r.premiereLigneSection) {
        placeCellules(boite, 20, 0, 60, 28);
        boite->show();
    }
    if (r.affiche) {
        boite->setPlainText(pourAffichage(r.texte));
    } else if (r.erreur != cadre::erreur::FichierIntrouvable) {
        // A report given up for any other reason than a missing file (whose
        // message tells what the box still shows): the box must not go on
        // showing, nor the print button printing, another report than the
        // one asked for.
        boite->clear();
        videTextes();
    }
    for (const Avis &a : r.avis)
        cadre::plateforme::messages().montre(a.texte, a.titre, cadre::Boutons::OK);
    if (r.montreListe)
        lstListElv2->show();
}

void FenetreResultats::lstListElv2_Click()
{
    QListWidgetItem *item = lstListElv2->currentItem();
    if (!item)
        return;
    videTextes();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Rapport r = rapportEleve(item->text());
    QApplication::restoreOverrideCursor();
    montreRapport(r, txtResult);
}

void FenetreResultats::lstListEx_Click()
{
    QListWidgetItem *item = lstListEx->currentItem();
    if (!item)
        return;
    videTextes();
    placeCellules(txtResultEx, 20, 0, 60, 28);
    txtResultEx->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Rapport r = rapportExercice(item->text());
    QApplication::restoreOverrideCursor();
    montreRapport(r, txtResultEx);
}

void FenetreResultats::choisitToutImprimer()
{
    optImpTout->setChecked(true);
    optImpSel->setEnabled(false);
}

void FenetreResultats::optImpTout_Click()
{
    choisitToutImprimer();
    m_texteImp = m_texteRes;
}

void FenetreResultats::txtResult_Click(QPlainTextEdit *boite)
{
    const QTextCursor c = boite->textCursor();
    if (!c.hasSelection()) {
        // A caret alone: "Tout imprimer" stays chosen; a selection that has
        // been undone leaves nothing to print, which the print button says.
        if (optImpSel->isChecked())
            m_texteImp.clear();
        return;
    }
    optImpSel->setEnabled(true);
    optImpSel->setChecked(true);
    // The characters selected in the box, its line breaks as CR LF: the box
    // may still show an earlier report when the last one could not be read.
    QString selection = c.selectedText();
    selection.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    m_texteImp = selection;
}

void FenetreResultats::cmdImpLancer_Click()
{
    auto &boites = cadre::plateforme::messages();
    if (m_texteImp.isEmpty()) {
        // Nothing is sent and nothing is asked: the teacher is told why no
        // sheet comes out.
        boites.montre(optImpSel->isChecked() ? QStringLiteral("Aucun texte n'est sélectionné.")
                                               : QStringLiteral("Il n'y a rien à imprimer."),
                      QStringLiteral("IMPRESSION"), cadre::Boutons::OK);
        return;
    }
    switch (ImprimeRes(m_texteImp)) {
    case FinImpression::Imprimee:
        m_texteImp.clear();
        // The selection printed is let go, so that the box shows what is
        // left to print: nothing until a new selection.
        for (QPlainTextEdit *b : {txtResult, txtResultEx}) {
            QTextCursor c = b->textCursor();
            if (c.hasSelection()) {
                c.clearSelection();
                b->setTextCursor(c);
            }
        }
        break;
    case FinImpression::Annulee:
        break;
    case FinImpression::Abandonnee:
        done(kAbandonImpression);
        break;
    }
}

void FenetreResultats::cmdRetour_Click() { done(QDialog::Rejected); }

void FenetreResultats::cmdVueClasse_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    classe::VueClasse vue = classe::construit();
    QApplication::restoreOverrideCursor();
    for (const Avis &a : vue.avis)
        cadre::plateforme::messages().montre(a.texte, a.titre, cadre::Boutons::OK);
    FenetreClasse f(std::move(vue), [this](const QString &nom, const QString &programme) {
        montreSectionEleve(nom, programme);
    }, this);
    f.setWindowState(Qt::WindowMaximized);
    f.exec();
}

void FenetreResultats::montreSectionEleve(const QString &nom, const QString &programme)
{
    if (const auto trouves = lstListElv2->findItems(nom, Qt::MatchExactly); !trouves.isEmpty()) {
        const QSignalBlocker b(lstListElv2);
        lstListElv2->setCurrentItem(trouves.first());
    }
    videTextes();
    const Rapport r = rapportEleve(nom);
    txtResultEx->hide();
    placeCellules(txtResult, 20, 0, 60, 28);
    txtResult->show();
    montreRapport(r, txtResult);
    if (!r.affiche)
        return;
    // The section's own text, found in the report: its first line break
    // count gives the line to show at the top.
    qsizetype debut = 0;
    for (const SectionEleve &s : litSectionsEleve(QString(), nom).sections) {
        if (s.programme != programme)
            continue;
        const QString texte = construitSection(s.programme, s.chaine).texte;
        debut = texte.isEmpty() ? 0 : std::max<qsizetype>(0, r.texte.indexOf(texte));
        break;
    }
    // Past the empty lines that open a section.
    while (debut + 1 < r.texte.size() && r.texte.mid(debut, 2) == QStringLiteral("\r\n"))
        debut += 2;
    const int ligne = int(r.texte.left(debut).count(QStringLiteral("\r\n")));
    const QSignalBlocker b(txtResult);
    QTextCursor c(txtResult->document()->findBlockByNumber(ligne));
    txtResult->setTextCursor(c);
    txtResult->verticalScrollBar()->setValue(ligne);
}
}
