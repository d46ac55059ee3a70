/*
 * Edits the teacher's vocabulary themes: a list of the saved themes read from the master list
 * file, a title field, one text box per step in eight tabs, and a ninth tab that previews one
 * step. Each user edit goes through changement, which marks the theme modified and restarts a 300
 * ms single-shot timer. When the timer fires, verifieMaintenant checks source() with
 * m_verificateur, and montreProblemes spreads the result over the title label, each step's fault
 * label, the tab captions and the status line. charge fills the editor while m_chargement is set
 * so that filling it counts as no change. The preview is drawn from the theme held by the last
 * check, and only when that check found it readable.
 */
#include "pagethemes.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "fichierlignes.h"
#include "plateforme.h"
#include "themesmaitre.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace lanceur::atelier {
namespace {
using cadre::Bouton;
using cadre::Boutons;
namespace maitre = lexo::maitre;

// Every message box of the page goes through the platform's message service.
cadre::Boite &boites() { return cadre::plateforme::messages(); }

// The captions are indexed by step and are also used for the preview combo, the accessible names
// and the tab captions with problem counts.
const char *const kOnglets[kEtapes] = {"1/8 Mots", "2/8 Retrouver", "3/8 Écrire", "4/8 Idées",
                                       "5/8 Phrases", "6/8 Paires", "7/8 Ligne", "8/8 Grille"};

// Help for step 0 to 6 by index; step 7 and any other index get the grid help.
QString aide(int etape)
{
    switch (etape) {
    case 0:
        return QStringLiteral("Un bloc par mot étudié (8 à 12 mots) : « mot: », « explication: », « phrase: » (le mot "
                              "en situation), « question: » (qui nomme le mot), « bon: » (la bonne réponse) et « choix: » "
                              "(2 ou 3 autres réponses).");
    case 1:
        return QStringLiteral("Une phrase par mot étudié, le mot entre accolades : « phrase: Grand-père cultive des "
                              "tomates dans son {potager}. » Pour une autre forme : {potagers=potager}.");
    case 2:
        return QStringLiteral("Au moins 5 phrases ; l'élève écrit le mot du trou lettre par lettre : « phrase: Papa "
                              "taille la haie avec un {sécateur}. »");
    case 3:
        return QStringLiteral("Une idée par mot étudié, qui ne contient pas le mot : « idee: des légumes = potager »");
    case 4:
        return QStringLiteral("Au moins 3 phrases, leurs groupes de mots séparés par « / » : « phrase: Le jardinier / "
                              "arrose / les salades. »");
    case 5:
        return QStringLiteral("Au moins 6 paires, de chaque sorte (synonymes, contraires, famille, homophones) : "
                              "« paire: semer / semis = famille »");
    case 6:
        return QStringLiteral("Au moins 8 mots de 2 à 12 lettres, sans espace ni trait d'union : « mot: râteau »");
    default:
        return QStringLiteral("3 à 7 mots de 3 à 12 lettres et leur définition (60 caractères au plus) : "
                              "« grille: bêche = Outil pour retourner la terre. »");
    }
}

// Each fault becomes a bulleted line: {"a", "b"} gives "• a\n• b". No faults gives an empty
// string, which clears the label.
QString texteFautes(const QStringList &fautes)
{
    return fautes.isEmpty() ? QString() : QStringLiteral("• ") + fautes.join(QStringLiteral("\n• "));
}
} // namespace

PageAtelierThemes::PageAtelierThemes(QWidget *parent) : QWidget(parent)
{
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("PageAtelierThemes"),
                                       QStringLiteral("Atelier du maître - Thèmes de vocabulaire"));
    cadre::coquille::fondDePage(this);
    setAccessibleName(windowTitle());
    m_minuterie = new QTimer(this);
    m_minuterie->setSingleShot(true);
    // Because each change restarts the single-shot timer, the check runs 300 ms after the last
    // change rather than once per key.
    m_minuterie->setInterval(300);
    connect(m_minuterie, &QTimer::timeout, this, &PageAtelierThemes::verifieMaintenant);
    // For export, a save dialog proposes the theme's name; for import, an open dialog is shown.
    // Both return an empty string when cancelled.
    m_choixFichier = [this](bool pourExporter, const QString &nom) {
        const QString filtre = QStringLiteral("Thèmes LEXO (*.theme);;Tous les fichiers (*)");
        return pourExporter ? QFileDialog::getSaveFileName(this, QStringLiteral("Exporter le thème"), nom, filtre)
                            : QFileDialog::getOpenFileName(this, QStringLiteral("Importer un thème"), QString(), filtre);
    };
    construitListe();
    construitEditeur();
    cadre::echelle::redimensionne(this, 1);
    // The tabs and the step chooser read as the buttons do.
    QFont police = findChild<QPushButton *>(QStringLiteral("cmdFermer"))->font();
    police.setPointSizeF(police.pointSizeF() * 0.58);
    tabEtapes->tabBar()->setFont(police);
    cboEtapeApercu->setFont(police);
    tabEtapes->setUsesScrollButtons(false);
    // remplitListe selects the row whose theme has number 0; if no theme has it, no row is
    // selected.
    remplitListe(0);
    cmdNouveau_Click();
}

PageAtelierThemes::~PageAtelierThemes() = default;

PageAtelierThemes *PageAtelierThemes::ouvre(QWidget *parent)
{
    auto *p = new PageAtelierThemes(parent);
    // The page becomes its own window, deleted on close and blocking the rest of the application
    // while open.
    p->setWindowFlag(Qt::Window);
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->setWindowModality(Qt::ApplicationModal);
    p->showMaximized();
    return p;
}

void PageAtelierThemes::construitListe()
{
    using namespace cadre::controles;
    etiquette(this, QStringLiteral("lblThemes"), QStringLiteral("Thèmes du maître :"), 120, 120, 2280, 255);
    lstThemes = liste(this, QStringLiteral("lstThemes"), 120, 420, 2280, 3300);
    lstThemes->setAccessibleName(QStringLiteral("Thèmes du maître"));
    // Clicking a row and activating it with the keyboard or a double-click both open that row's
    // theme.
    connect(lstThemes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { lstThemes_Click(lstThemes->row(i)); });
    connect(lstThemes, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { lstThemes_Click(lstThemes->row(i)); });
    // Each button gets a name, a caption whose "&" marks the shortcut letter, a top position and
    // the handler called on click.
    const struct {
        const char *nom;
        QString texte;
        int haut;
        void (PageAtelierThemes::*action)();
    } boutons[] = {
        {"cmdNouveau", QStringLiteral("&Nouveau thème"), 3840, &PageAtelierThemes::cmdNouveau_Click},
        {"cmdRenommer", QStringLiteral("&Renommer"), 4260, &PageAtelierThemes::cmdRenommer_Click},
        {"cmdEffacer", QStringLiteral("E&ffacer"), 4680, &PageAtelierThemes::cmdEffacer_Click},
        {"cmdImporter", QStringLiteral("&Importer..."), 5100, &PageAtelierThemes::cmdImporter_Click},
        {"cmdExporter", QStringLiteral("E&xporter..."), 5520, &PageAtelierThemes::cmdExporter_Click},
        {"cmdEnregistrer", QStringLiteral("&Enregistrer"), 6000, &PageAtelierThemes::cmdEnregistrer_Click},
    };
    for (const auto &b : boutons) {
        QPushButton *p = bouton(this, QString::fromLatin1(b.nom), b.texte, 120, b.haut, 2280, 375);
        // The accessible name drops the shortcut marker: "&Nouveau thème" becomes "Nouveau thème".
        p->setAccessibleName(QString(b.texte).remove(QLatin1Char('&')));
        connect(p, &QPushButton::clicked, this, b.action);
    }
    QPushButton *fermer = bouton(this, QStringLiteral("cmdFermer"), QStringLiteral("Fermer"), 120, 6600, 2280, 375);
    fermer->setAccessibleName(QStringLiteral("Fermer"));
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
}

void PageAtelierThemes::construitEditeur()
{
    using namespace cadre::controles;
    QLabel *l = etiquette(this, QStringLiteral("lblTitre"), QStringLiteral("&Titre :"), 2640, 165, 780, 285);
    txtTitre = zoneTexte(this, QStringLiteral("txtTitre"), 3420, 120, 2880, 345);
    txtTitre->setAccessibleName(QStringLiteral("Titre du thème"));
    // Making the title field the label's buddy lets Alt+T move the focus to it.
    l->setBuddy(txtTitre);
    // textEdited fires only for the user's own typing, not for setText in charge.
    connect(txtTitre, &QLineEdit::textEdited, this, &PageAtelierThemes::changement);
    lblFautesTitre = etiquette(this, QStringLiteral("lblFautesTitre"), QString(), 6420, 60, 3060, 465);
    lblFautesTitre->setWordWrap(true);
    lblFautesTitre->setAccessibleName(QStringLiteral("Problèmes du titre"));
    cadre::couleurs(lblFautesTitre, QColor(), QColor(0x80, 0x00, 0x00));

    tabEtapes = new QTabWidget(this);
    tabEtapes->setObjectName(QStringLiteral("tabEtapes"));
    tabEtapes->setAccessibleName(QStringLiteral("Les huit étapes du thème"));
    cadre::echelle::place(tabEtapes, 2640, 600, 6840, 5940);
    for (int e = 0; e < kEtapes; ++e)
        tabEtapes->addTab(construitEtape(e), QString::fromUtf8(kOnglets[e]));

    auto *apercu = new QWidget;
    apercu->setObjectName(QStringLiteral("ongletApercu"));
    cboEtapeApercu = new QComboBox(apercu);
    cboEtapeApercu->setObjectName(QStringLiteral("cboEtapeApercu"));
    cboEtapeApercu->setAccessibleName(QStringLiteral("Étape à voir"));
    for (int e = 0; e < kEtapes; ++e)
        cboEtapeApercu->addItem(QStringLiteral("Étape %1").arg(QString::fromUtf8(kOnglets[e])));
    cadre::echelle::place(cboEtapeApercu, 60, 60, 3000, 345);
    connect(cboEtapeApercu, &QComboBox::currentIndexChanged, this, &PageAtelierThemes::montreApercu);
    picApercu = etiquette(apercu, QStringLiteral("picApercu"), QString(), 60, 480, 6660, 4980);
    picApercu->setAlignment(Qt::AlignCenter);
    picApercu->setAccessibleName(QStringLiteral("Aperçu de l'étape, telle que l'élève la verra"));
    // The preview tab comes after the eight steps, at index kEtapes, and the checks below compare
    // the current tab with that index.
    tabEtapes->addTab(apercu, QStringLiteral("Aperçu"));
    connect(tabEtapes, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == kEtapes)
            montreApercu();
    });

    lblEtat = etiquette(this, QStringLiteral("lblEtat"), QString(), 2640, 6660, 6840, 315);
    lblEtat->setAccessibleName(QStringLiteral("État du thème"));
    cadre::echelle::police(lblEtat, QStringLiteral("MS Sans Serif"), 9.75, true);
}

QWidget *PageAtelierThemes::construitEtape(int e)
{
    using namespace cadre::controles;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ongletEtape_%1").arg(e + 1));
    QLabel *a = etiquette(page, QStringLiteral("lblAide_%1").arg(e + 1), aide(e), 60, 60, 6660, 780);
    a->setWordWrap(true);
    a->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // m_boites and m_fautes are indexed by step, matching the tab order.
    m_boites[e] = new QPlainTextEdit(page);
    m_boites[e]->setObjectName(QStringLiteral("txtEtape_%1").arg(e + 1));
    m_boites[e]->setAccessibleName(QStringLiteral("Lignes de l'étape %1").arg(QString::fromUtf8(kOnglets[e])));
    m_boites[e]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus out of the box instead of typing a tab character.
    m_boites[e]->setTabChangesFocus(true);
    cadre::echelle::place(m_boites[e], 60, 900, 6660, 2940);
    cadre::echelle::police(m_boites[e], QStringLiteral("Courier New"), 8.25);
    // textChanged also fires on setPlainText, which is why changement ignores calls made during
    // charge.
    connect(m_boites[e], &QPlainTextEdit::textChanged, this, &PageAtelierThemes::changement);
    m_fautes[e] = etiquette(page, QStringLiteral("lblFautes_%1").arg(e + 1), QString(), 60, 3900, 6660, 1560);
    m_fautes[e]->setWordWrap(true);
    m_fautes[e]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fautes[e]->setAccessibleName(QStringLiteral("Problèmes de l'étape %1").arg(QString::fromUtf8(kOnglets[e])));
    cadre::couleurs(m_fautes[e], QColor(), QColor(0x80, 0x00, 0x00));
    return page;
}

void PageAtelierThemes::remplitListe(int numeroChoisi)
{
    maitre::Liste l;
    QString avis;
    // A non-zero code is reported as a write error on the list file, and a notice from reading is
    // shown otherwise. In both cases the list is rebuilt from whatever was read.
    if (int err = maitre::litListe(l, &avis))
        boites().montre(cadre::texteErreurEcriture(err, maitre::kFichierListe), kTitreAtelierThemes, Boutons::OK);
    else if (!avis.isEmpty())
        boites().montre(avis, kTitreAtelierThemes, Boutons::OK);
    lstThemes->clear();
    m_numeros.clear();
    for (const maitre::ThemeMaitre &t : l.themes) {
        lstThemes->addItem(t.titre);
        // m_numeros runs parallel to the rows: row i shows the theme numbered m_numeros[i].
        m_numeros << t.numero;
    }
    // indexOf gives -1 when no theme has that number, which leaves no row selected.
    lstThemes->setCurrentRow(int(m_numeros.indexOf(numeroChoisi)));
}

SourceTheme PageAtelierThemes::source() const
{
    // Starting from m_source keeps the fields of the loaded theme that the editor does not show.
    SourceTheme s = m_source;
    s.titre = txtTitre->text();
    for (int e = 0; e < kEtapes; ++e) {
        const QString t = m_boites[e]->toPlainText();
        // An empty box gives no lines instead of one empty line; "a\nb" gives two lines, and a
        // final line break adds an empty last line.
        s.etapes[e] = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    return s;
}

void PageAtelierThemes::charge(int numero, const SourceTheme &s)
{
    // While m_chargement is set, the edits made by setText and setPlainText are not counted as
    // changes.
    m_chargement = true;
    m_numero = numero;
    m_source = s;
    txtTitre->setText(s.titre);
    for (int e = 0; e < kEtapes; ++e)
        m_boites[e]->setPlainText(s.etapes[e].join(QLatin1Char('\n')));
    m_chargement = false;
    m_modifie = false;
    // The loaded theme is checked at once, without waiting for the timer.
    verifieMaintenant();
}

void PageAtelierThemes::changement()
{
    if (m_chargement)
        return;
    m_modifie = true;
    m_minuterie->start();
}

void PageAtelierThemes::verifieMaintenant()
{
    // Stopping the timer keeps a pending check from running again on the same text.
    m_minuterie->stop();
    montreProblemes(m_verificateur.verifie(source()));
}

void PageAtelierThemes::montreProblemes(const Problemes &p)
{
    m_problemes = p;
    lblFautesTitre->setText(texteFautes(p.titre));
    for (int e = 0; e < kEtapes; ++e) {
        m_fautes[e]->setText(texteFautes(p.etapes[e]));
        const QString nom = QString::fromUtf8(kOnglets[e]);
        // A step with problems shows its count in the tab: two problems in step 3 give "3/8 Écrire
        // (2)".
        tabEtapes->setTabText(e, p.etapes[e].isEmpty() ? nom : nom + QStringLiteral(" (%1)").arg(p.etapes[e].size()));
    }
    const int n = p.nombre();
    lblEtat->setText(n == 0 ? QStringLiteral("Le thème est prêt : les élèves pourront le faire une fois enregistré.")
                     : n == 1 ? QStringLiteral("1 problème à corriger avant d'enregistrer (voir les onglets marqués).")
                              : QStringLiteral("%1 problèmes à corriger avant d'enregistrer (voir les onglets marqués).").arg(n));
    // When the preview tab is open, it is redrawn from the new check.
    if (tabEtapes->currentIndex() == kEtapes)
        montreApercu();
}

void PageAtelierThemes::montreApercu()
{
    // An active timer means the text has changed since the last check, so it is checked before the
    // preview is drawn.
    if (m_minuterie->isActive())
        verifieMaintenant();
    // When the theme cannot be read, the old picture is removed and a message is shown in its
    // place.
    if (!m_problemes.lisible) {
        picApercu->setPixmap(QPixmap());
        picApercu->setText(QStringLiteral("Pas d'aperçu : le thème ne peut pas encore être lu (voir les problèmes)."));
        return;
    }
    // The chosen step is drawn from the checked theme and scaled to fit the label while keeping
    // its proportions.
    const QPixmap p = apercu(m_problemes.theme, txtTitre->text(), cboEtapeApercu->currentIndex());
    picApercu->setPixmap(p.scaled(picApercu->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
}
