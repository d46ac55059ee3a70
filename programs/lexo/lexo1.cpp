/*
 * Builds the reading program's welcome page: a title of coloured letters, an information menu of
 * three text pages, and a theme list that replaces the title once the pupil's result is known. The
 * list shows the shipped themes first, then the teacher's themes, each prefixed by a status taken
 * from the result string or the teacher progress string. Choosing a row reads that theme's file,
 * fills the shared state of etatLexo() and opens the first step's page. parametresLexo gives the
 * shell the program's name, settings file, zoom and texts.
 */
#include "lexo1.h"

#include "fichierabime_message.h"
#include "controles.h"
#include "coquilleinfos.h"
#include "lecteurs.h"
#include "echelle.h"
#include "etatlexo.h"
#include "imagetitre.h"
#include "plateforme.h"
#include "progression.h"
#include "texte.h"
#include "touches.h"
#include "themesmaitre.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace lexo {
namespace {
using cadre::lignesCRLF;

// Title picture that the go button zooms: the program's name.
QPixmap imageTitre()
{
    // 243 x 123 design pixels: the name in yellow, bold Times New Roman of
    // 48 points (64 pixels), on navy blue.
    return cadre::dessin::imageTitre(QSize(243, 123), QColor(0x00, 0x00, 0x80), {}, QStringLiteral("LEXO"),
                                     QColor(0xFF, 0xFF, 0x00), 64, QRectF(0, 0, 243, 123), 243,
                                     QStringLiteral("Times New Roman"));
}
} // namespace

QString texteButs()
{
    // Each string is one line of the page; the empty QString leaves a blank line under the
    // heading.
    return lignesCRLF({QStringLiteral(" BUTS  RECHERCHES :"), QString(), QStringLiteral("     > apprendre des mots :"),
                  QStringLiteral("         - leur sens,"), QStringLiteral("         - leur orthographe,"),
                  QStringLiteral("         - leur contexte."),
                  QStringLiteral("     > accepter l'idée qu'on ne sait pas, et qu'on a besoin d'une documentation,"),
                  QStringLiteral("     > lire une documentation.")});
}

QString texteMoyens()
{
    return lignesCRLF({
        QStringLiteral(" MOYENS UTILISES :"),
        QString(),
        QStringLiteral("     8 exercices successifs sont proposés pour chaque thème."),
        QStringLiteral("         1> Deviner le sens d'un mot d'après le contexte, et utiliser la documentation "),
        QStringLiteral("             à la demande."),
        QStringLiteral("         2> Replacer les mots dans des phrases :"),
        QStringLiteral("             - si le choix est mauvais, le mot choisi est expliqué,"),
        QStringLiteral("             - au bout de 3 erreurs successives, une explication est fournie."),
        QStringLiteral("         3> Retrouver l'orthographe du mot, lettre par lettre. (Il est impossible d'écrire"),
        QStringLiteral("             une graphie fausse.)"),
        QStringLiteral("             - Si l'élève ne sait pas, il demande 1 lettre."),
        QStringLiteral("             - Au bout de 3 erreurs, une explication est donnée."),
        QStringLiteral("         4> Associer des mots par idée. Si l'élève ne sait pas, il demande une explication."),
        QStringLiteral("         5> Reconstitution de phrases."),
        QStringLiteral("         6> Travail sur les synonymes, les contraires, les mots de la même famille et  "),
        QStringLiteral("             les homophones."),
        QStringLiteral("         7> Deux petits jeux de lettres utilisant les mots étudiés."),
    });
}

QString texteDivers()
{
    return lignesCRLF({
        QStringLiteral(" INFORMATIONS DIVERSES :"),
        QString(),
        QStringLiteral("     > Chaque thème est donc composé :"),
        QStringLiteral("             - de la présentation des mots à étudier,"),
        QStringLiteral("             - de 7 exercices d'application."),
        QStringLiteral("     > Un thème peut être abandonné sans être achevé. L'élève le reprendra là  "),
        QStringLiteral("        où il s'est arrêté."),
        QStringLiteral("             Néanmoins, la présentation des mots lui sera fournie une nouvelle fois  "),
        QStringLiteral("        pour rafraîchir sa mémoire."),
    });
}

cadre::ParametresProgramme parametresLexo()
{
    cadre::ParametresProgramme p;
    p.nomProgramme = QStringLiteral("LEXO");
    p.resultatInitial = resultatInitial();
    p.fichierReglages = QStringLiteral("systeme.LXO");
    // Three settings items are expected: elementVersion points at the 2nd, and elementsEntiers
    // lists the 3rd as the one read as a whole number.
    p.nombreElementsReglages = 3;
    p.elementVersion = 2;
    p.elementsEntiers = {3}; // number of themes
    p.prefixeVersion = QStringLiteral("LEXO - Version du ");
    p.titreAccueil = QStringLiteral("LEXO 1 - Accueil");
    p.titreMenuInfos = QStringLiteral("&Informations...");
    p.titreMenuQuitter = QStringLiteral("&Quitter...");
    p.etapesZoom = 6;
    p.hautZoom = 1500;
    // Page code 2 is lexo2, in the page codes listed in etatlexo.h.
    p.pageTravail = 2;
    p.titreBoutonRester = QStringLiteral("Un autre thème");
    p.titreInfos = QStringLiteral("LEXO - Informations");
    // The shell's information text is the goals page, the same text as the menu's first item.
    p.texteInfos = texteButs();
    return p;
}

Lexo1::Lexo1(QWidget *parent) : cadre::PageAccueil(parent)
{
    setObjectName(QStringLiteral("lexo1"));
    using namespace cadre::controles;
    cadre::couleurs(client(), QColor(), QColor(0x00, 0x00, 0x80));

    // Information menu: three pages.
    if (auto *infos = barreMenus()->findChild<QAction *>(QStringLiteral("mnuInfos"))) {
        // The shell's information item becomes a submenu. It is found by object name, so nothing
        // is added when the bar has no mnuInfos action.
        auto *menu = new QMenu(barreMenus());
        infos->setMenu(menu);
        const struct {
            const char *nom;
            QString titre;
            QString (*texte)();
        } pages[] = {{"mnuButs", QStringLiteral("&Buts"), texteButs},
                     {"mnuMoyens", QStringLiteral("&Moyens"), texteMoyens},
                     {"mnuInfosDivers", QStringLiteral("&Divers"), texteDivers}};
        for (const auto &p : pages) {
            QAction *a = menu->addAction(p.titre);
            a->setObjectName(QString::fromLatin1(p.nom));
            // Copied out of the local table, which no longer exists when the action is triggered.
            auto texte = p.texte;
            connect(a, &QAction::triggered, this, [texte]() {
                // A fresh page on each trigger: WA_DeleteOnClose frees it when closed, and
                // ApplicationModal blocks the rest of the program meanwhile.
                auto *page = new cadre::PageInfos(texte());
                page->setAttribute(Qt::WA_DeleteOnClose);
                page->setWindowModality(Qt::ApplicationModal);
                page->showMaximized();
            });
        }
    }

    auto *cadreTitre = rectangle(client(), QStringLiteral("shpRectangle"), QColor(0x00, 0x00, 0x80), 720, 600, 8295, 2055);
    // With no fill, the border alone frames the letters drawn over it. The style sheet is scoped
    // by object name, so it reaches no child.
    cadreTitre->setAutoFillBackground(false);
    cadreTitre->setStyleSheet(
        QStringLiteral("QFrame#shpRectangle { border: 4px solid #000080; background: transparent; }"));
    m_titre << cadreTitre;
    const QString lettres = QStringLiteral("LEXO");
    const QColor teintes[] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x00, 0xFF),
                              QColor(0x80, 0x00, 0x80)};
    for (int i = 0; i < 4; ++i) {
        // Letter i sits at x = 2640 + 1200 i, so L, E, X and O start at 2640, 3840, 5040 and 6240,
        // each 1200 wide and in its own colour.
        auto *l = etiquette(client(), QStringLiteral("lblTitre1_%1").arg(i), lettres.mid(i, 1), 2640 + i * 1200, 600,
                            1200, 1320);
        cadre::echelle::police(l, QStringLiteral("Times New Roman"), 72, true);
        cadre::couleurs(l, QColor(), teintes[i]);
        l->setAlignment(Qt::AlignCenter);
        // m_titre collects every title widget so that montreListe shows or hides them together.
        m_titre << l;
    }
    auto *sousTitre = etiquette(client(), QStringLiteral("lblTitre1_6"),
                                QStringLiteral("Exercice polyvalent de vocabulaire, de lecture et d'orthographe"), 960,
                                1920, 7935, 615);
    cadre::echelle::police(sousTitre, QStringLiteral("Times New Roman"), 14.25, true);
    sousTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titre << sousTitre;

    lblChoixTheme = etiquette(client(), QStringLiteral("lblChoixThème"),
                              QStringLiteral("Clique 2 fois sur le thème que tu veux faire."), 240, 240, 3135, 375);
    cadre::echelle::police(lblChoixTheme, QStringLiteral("MS Sans Serif"), 8.25, true);
    lstChoixTheme = liste(client(), QStringLiteral("lstChoixThème"), 240, 600, 3135, 4155);
    lstChoixTheme->setAccessibleName(QStringLiteral("Liste des thèmes"));
    cadre::echelle::police(lstChoixTheme, QStringLiteral("Courier New"), 7.5, true);
    lstChoixTheme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lstChoixTheme, &QListWidget::itemDoubleClicked, this, &Lexo1::lstChoixTheme_DblClick);
    // Enter on the list chooses the theme, before the page's own Enter.
    lstChoixTheme->installEventFilter(this);
    cmdRetour = bouton(client(), QStringLiteral("cmdRetour"), QStringLiteral("Retour"), 960, 4800, 1455, 615);
    connect(cmdRetour, &QPushButton::clicked, this, &Lexo1::cmdRetour_Click);
    auto *score = etiquette(client(), QStringLiteral("lblScore"), QString(), 8520, 5520, 735, 255);
    // Created but kept hidden: no score shows on the welcome page.
    score->hide();

    placeMembres(QRect(2880, 3120, 3855, 975), QRect(2880, 3600, 3855, 1935), QRect(8520, 3840, 255, 495),
                 QRect(7440, 6240, 2175, 255));
    definitIcone(imageTitre);
    // The page opens on the title; the list replaces it only once apresResultat has run.
    montreListe(false);
}

// true shows the list, its label and the return button and hides the title, the go button and the
// drawing layer; false does the reverse.
void Lexo1::montreListe(bool liste)
{
    for (QWidget *w : m_titre)
        w->setVisible(!liste);
    lstChoixTheme->setVisible(liste);
    lblChoixTheme->setVisible(liste);
    cmdRetour->setVisible(liste);
    cmdVersTravail()->setVisible(!liste);
    // The title zoom stays drawn over the title, not over the list.
    if (auto *calque = client()->findChild<QWidget *>(QStringLiteral("calqueDessin")))
        calque->setVisible(!liste);
    // Focus goes to the list so that the arrows and Enter act on it straight away.
    if (liste)
        lstChoixTheme->setFocus();
}

bool Lexo1::apresResultat()
{
    // Read first, since remplitListe builds the teacher rows' status from
    // etatLexo().progresMaitre.
    litProgresMaitre();
    const cadre::DefautFichier defaut = remplitListe();
    // The message names how many rows the list holds, with one sentence each for 0, 1 and more: 4
    // rows give "Seuls les 4 premiers thèmes sont proposés."
    if (!defaut.ok()) {
        const int lus = lstChoixTheme->count();
        cadre::montreFichierAbime(kFichierTitres, cadre::coquille::parametres().nomProgramme, defaut,
                                  lus == 0    ? QStringLiteral("Aucun thème ne peut être proposé.")
                                  : lus == 1  ? QStringLiteral("Seul le premier thème est proposé.")
                                              : QStringLiteral("Seuls les %1 premiers thèmes sont proposés.").arg(lus));
    }
    const int dernier = dernierThemeChoisi();
    // dernierThemeChoisi counts from 1, so theme 3 selects row 2; a number beyond the list's rows
    // is ignored.
    if (dernier > 0 && dernier <= lstChoixTheme->count())
        lstChoixTheme->setCurrentRow(dernier - 1);
    montreListe(true);
    return false;
}

cadre::DefautFichier Lexo1::remplitListe()
{
    const LectureTitres lu = litTitres();
    m_themes = lu.themes;
    // The selected row is kept across the refill, so a list filled again keeps the pupil's place;
    // a row beyond the new count is dropped.
    const int courant = lstChoixTheme->currentRow();
    lstChoixTheme->clear();
    const QString resultat = cadre::coquille::etat().resultat;
    for (int i = 0; i < m_themes.size(); ++i)
        lstChoixTheme->addItem(libelleStatut(lettreTheme(resultat, i)) + m_themes.at(i).titre);
    // The teacher's themes follow the shipped ones.
    maitre::Liste lm;
    // Teacher rows follow the shipped ones, so row m_themes.size() + k is m_maitre[k], the mapping
    // that choisitTheme relies on.
    maitre::litListe(lm);
    m_maitre = lm.themes;
    for (const maitre::ThemeMaitre &t : m_maitre)
        lstChoixTheme->addItem(libelleStatut(maitre::lettre(etatLexo().progresMaitre, t.numero)) + t.titre);
    if (courant >= 0 && courant < lstChoixTheme->count())
        lstChoixTheme->setCurrentRow(courant);
    return lu.defaut;
}

void Lexo1::lstChoixTheme_DblClick(QListWidgetItem *item)
{
    if (item)
        choisitTheme(lstChoixTheme->row(item));
}

void Lexo1::choisitTheme(int index)
{
    // Guards Enter on an empty list, where currentRow() is -1.
    if (index < 0 || index >= m_themes.size() + m_maitre.size())
        return;
    auto &messages = cadre::plateforme::messages();
    const bool duMaitre = index >= m_themes.size();
    // With 10 shipped themes, row 10 is the first teacher theme, and its numero names its file
    // through maitre::fichierTheme; shipped themes get numero 0.
    const int numero = duMaitre ? m_maitre.at(index - m_themes.size()).numero : 0;
    const TitreTheme t = duMaitre ? TitreTheme{m_maitre.at(index - m_themes.size()).titre, maitre::fichierTheme(numero)}
                                  : m_themes.at(index);
    // The choice is announced before the file is read, so the pupil sees it even when the theme
    // then proves missing.
    messages.montre(QStringLiteral("Tu as choisi : ") + t.titre, QStringLiteral("THEME CHOISI"), cadre::Boutons::OK);
    // An empty file name is not read and is reported as a theme not installed.
    const LectureTheme lu = t.fichier.isEmpty() ? LectureTheme() : litTheme(t.fichier);
    if (!lu.ok) {
        const QString texte = t.fichier.isEmpty() || lu.erreurSysteme == cadre::erreur::FichierIntrouvable
            ? QStringLiteral("Le thème « %1 » n'est pas encore installé sur cet ordinateur. Choisis un autre thème.")
                  .arg(t.titre)
            : QStringLiteral("Le thème « %1 » ne peut pas être utilisé (%2). Choisis un autre thème et préviens ton maître.")
                  .arg(t.titre, messageErreur(t.fichier, lu));
        messages.montre(texte, QStringLiteral("THEME ABSENT"), cadre::Boutons::OK);
        return;
    }
    // Filled only after a successful read, so a failed choice leaves the previous theme's state
    // untouched.
    EtatLexo &e = etatLexo();
    e.theme = index;
    e.numeroMaitre = numero;
    e.titre = t.titre;
    e.donnees = lu.theme;
    // Set after theme and numeroMaitre, since lettreCourante picks the teacher progress or the
    // result string from them.
    e.lettreAuChoix = lettreCourante();
    e.compteurs = Compteurs();
    // Only shipped themes are remembered, numbered from 1; a teacher theme leaves the last shipped
    // choice in place. retientTheme itself tells the pupil of a refusal.
    if (!duMaitre)
        retientTheme(index + 1);
    cadre::coquille::ouvrePage(pageDeEtape(1));
}

void Lexo1::cmdRetour_Click() { montreListe(false); }

bool Lexo1::eventFilter(QObject *o, QEvent *e)
{
    // ShortcutOverride is accepted too, so Enter reaches the list instead of firing a page
    // shortcut. Only the KeyPress chooses, so one press chooses once.
    if (o == lstChoixTheme && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)) {
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if (cadre::estEntree(touche)) {
            e->accept();
            if (e->type() == QEvent::KeyPress)
                choisitTheme(lstChoixTheme->currentRow());
            return true;
        }
    }
    return cadre::PageAccueil::eventFilter(o, e);
}

void Lexo1::mnuInfos_Click()
{
    // The information menu opens its three pages from its items.
}
}
