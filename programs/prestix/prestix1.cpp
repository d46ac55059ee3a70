/*
 * Sets up the drill's welcome page and the program parameters it gives the shared shell.
 * parametresPrestix describes the settings file, the record element, the titles and the work page.
 * Prestix1 draws the layered title and lets the shell place its common widgets. It swaps the
 * single information menu for a menu of three text pages, then adds the custom-operation action.
 * In the shell's hooks, avantLecture seeds the random generator, apresLecture loads the record,
 * the chosen custom operation and the mode into the shared EtatPrestix, and apresResultat reports
 * problems before opening the next work page.
 */
#include "prestix1.h"

#include "accesprotege.h"
#include "controles.h"
#include "coquilleinfos.h"
#include "dessin.h"
#include "echelle.h"
#include "etatprestix.h"
#include "fichierabime_message.h"
#include "imagetitre.h"
#include "navigation.h"
#include "plateforme.h"
#include "texte.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace prestix {
using cadre::lignesCRLF;

// Parameters for the shell. The settings file kFichierSysteme has 2 elements: element 1 is the
// version and element 2, read as an integer, is the record.
cadre::ParametresProgramme parametresPrestix()
{
    cadre::ParametresProgramme p;
    p.nomProgramme = QStringLiteral("PRESTIX");
    p.resultatInitial = resultatInitial();
    p.fichierReglages = kFichierSysteme;
    p.nombreElementsReglages = 2;
    p.elementVersion = 1;
    p.elementsEntiers = {2}; // the record
    p.prefixeVersion = QStringLiteral("PRESTIX - Version du ");
    p.titreAccueil = QStringLiteral("PRESTIX - 1 - Accueil");
    p.titreMenuInfos = QStringLiteral("&Informations");
    p.titreMenuQuitter = QStringLiteral("&Quitter PRESTIX");
    p.etapesZoom = 6;
    p.hautZoom = 1500;
    p.pageTravail = PageChoix;
    p.titreBoutonRester = QStringLiteral("Continuer PRESTIX");
    p.titreInfos = QStringLiteral("PRESTIX - Informations");
    // The shell's own information page would show the ready-made-operations text; the constructor
    // replaces its menu entry with three items.
    p.texteInfos = texteInfos104();
    return p;
}

QString texteInfos104()
{
    // The scoring text gives 10 calculations per series, 4 points for a first right answer and 2
    // for a second, one point less when late, so at most 40 per series, and a level rise at 38.
    return lignesCRLF({
        QStringLiteral("  LES 104 OPERATIONS TOUTES PRETES..."),
        QString(),
        QStringLiteral("     ... soit 26 additions, 26 soustractions, 26 multiplications et 26 divisions parmi les plus"),
        QStringLiteral("     couramment utilisées en calcul mental."),
        QStringLiteral("     Le niveau de difficulté est uniquement le temps laissé pour faire le calcul."),
        QStringLiteral("     Au niveau 1, ce temps est généralement de 20 secondes, mais il peut descendre à 3 secondes"),
        QStringLiteral("     au niveau 10."),
        QStringLiteral("     Le joueur accumule des points depuis la première fois qu'il a joué. Le joueur qui a le plus"),
        QStringLiteral("     de points détient le record."),
        QStringLiteral("     Vous n'avez pas à intervenir. L'ordinateur se charge de tout. Néanmoins, vous pouvez toujours"),
        QStringLiteral("     consulter les résultats des élèves."),
        QString(),
        QStringLiteral("  LE SCORE"),
        QString(),
        QStringLiteral("     Une série compte 10 calculs. Un calcul juste à la première réponse rapporte 4 points, à la"),
        QStringLiteral("     deuxième réponse 2 points ; il rapporte 1 point de moins quand le temps est dépassé."),
        QStringLiteral("     Après deux réponses fausses, l'ordinateur donne la réponse et le calcul ne rapporte rien."),
        QStringLiteral("     Le score d'une série est donc noté sur 40. Avec 38 points ou plus, la vitesse de calcul"),
        QStringLiteral("     de l'opération monte d'un niveau, jusqu'au niveau 10."),
        QStringLiteral("     Une réponse décimale est acceptée quand sa valeur est exactement la bonne : 12,50 ou 012,5"),
        QStringLiteral("     valent 12,5. Toute autre différence, même petite, fait refuser la réponse."),
    });
}

QString texteInfosSurMesure()
{
    return lignesCRLF({
        QStringLiteral("  LES OPERATIONS SUR MESURE"),
        QString(),
        QStringLiteral("     Vous pourrez créer, enregistrer toutes sortes d'opérations à votre convenance selon vos besoins"),
        QStringLiteral("     du moment. Pour cette création, vous disposerez de toutes les aides nécessaires."),
        QStringLiteral("     Vous pourrez choisir entre 3 modes de travail :"),
        QStringLiteral("         - exclusivement les 104 opérations toutes prêtes,"),
        QStringLiteral("         - exclusivement l'opération sur mesure que vous aurez sélectionnée,"),
        QStringLiteral("         - vous laissez à l'élève le choix entre les options précédentes."),
        QStringLiteral("     Vous fixez le temps de calcul. Il ne variera pas, même si l'élève ne fait aucune erreur."),
    });
}

QString texteInfosResultats()
{
    return lignesCRLF({
        QStringLiteral("  LES RESULTATS"),
        QString(),
        QStringLiteral("     1/ des 104 opérations toutes prêtes :"),
        QStringLiteral("         Les résultats du joueur sont enregistrés soit sur sa disquette personnelle, soit sur le disque dur"),
        QStringLiteral("         dans son fichier personnel. Ces résultats sont lisibles et destructibles uniquement depuis la "),
        QStringLiteral("         première page d'accueil des logiciels comme ceux des autres logiciels."),
        QStringLiteral("     2/ des opérations sur mesure :"),
        QStringLiteral("         Par contre, les résultats des opérations sur mesure sont enregistrés à part, uniquement sur le disque"),
        QStringLiteral("         dur. En effet, comme rien ne prouve que vous aurez le courage de créer la même opération sur tous"),
        QStringLiteral("         les ordinateurs, il faut donc que les résultats soient liés aux opérations enregistrées sur un ordinateur"),
        QStringLiteral("         particulier."),
        QStringLiteral("         Ces résultats sont accessibles dans la partie protégée de PRESTIX."),
    });
}

QPixmap imageTitre()
{
    // 81 x 41 design pixels: the name in red between two yellow bands.
    const QColor jaune(0xFF, 0xFF, 0x00);
    // Navy background, two yellow bands 3 pixels high at rows 2 and 36, and the red name at size
    // 26 inside rows 6 to 34.
    return cadre::dessin::imageTitre(QSize(81, 41), QColor(0x00, 0x00, 0x80),
                                     {{QRect(0, 2, 81, 3), jaune}, {QRect(0, 36, 81, 3), jaune}},
                                     QStringLiteral("PRESTIX"), QColor(0xFF, 0x00, 0x00), 26, QRectF(0, 6, 81, 29), 75);
}

// Builds the title on a navy client area, hands the shell the positions of its shared widgets,
// then rebuilds the menu bar.
Prestix1::Prestix1(QWidget *parent) : cadre::PageAccueil(parent)
{
    setObjectName(QStringLiteral("prestix1"));
    cadre::couleurs(client(), QColor(), QColor(0x00, 0x00, 0x80));
    using namespace cadre::controles;

    // The selector names the frame, so the red 4 px border and navy background do not spread to
    // child widgets.
    auto *cadreTitre = rectangle(client(), QStringLiteral("shpRectangle"), QColor(0x00, 0x00, 0x80), 120, 480, 9375, 3015);
    cadreTitre->setStyleSheet(QStringLiteral("QFrame#shpRectangle { border: 4px solid #FF0000; background: #000080; }"));

    // The name in large letters: three copies, shifted, give it relief.
    const struct {
        const char *nom;
        int decalage;
        QColor couleur;
    } couches[] = {{"lblTitre1_3", 90, QColor(0x00, 0x00, 0x00)},
                   {"lblTitre1_2", 45, QColor(0xFF, 0xFF, 0x00)},
                   {"lblTitre1_0", 0, QColor(0xFF, 0x00, 0x00)}};
    // Created back to front, so the red copy at offset 0 ends up on top of the yellow at 45 and
    // the black at 90; transparent backgrounds let the lower copies show through.
    for (const auto &c : couches) {
        auto *l = etiquette(client(), QString::fromLatin1(c.nom), QStringLiteral("PRESTIX"), 600 + c.decalage,
                            720 + c.decalage, 8415, 1935);
        cadre::echelle::police(l, QStringLiteral("Times New Roman"), 80, true);
        cadre::couleurs(l, QColor(), c.couleur);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    auto *sousTitre = etiquette(client(), QStringLiteral("lblTitre1_1"),
                                QStringLiteral("104 opérations toutes prêtes, et possibilité d'en créer."), 480, 2880,
                                8775, 495);
    cadre::echelle::police(sousTitre, QStringLiteral("Times New Roman"), 18, true);
    cadre::couleurs(sousTitre, QColor(), QColor(0xFF, 0xFF, 0xFF));
    sousTitre->setAutoFillBackground(false);
    sousTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Positions, in design units, for the shell's own widgets on this page.
    placeMembres(QRect(2040, 3720, 5415, 975), QRect(2880, 4200, 3855, 1935), QRect(8520, 3840, 255, 495),
                 QRect(6720, 5760, 2775, 495));
    // The icon is drawn from imageTitre, passed as a function.
    definitIcone(imageTitre);

    // Three information pages in a menu instead of the shell's single one,
    // then the custom-operation menu, behind the teacher code.
    QMenuBar *barre = barreMenus();
    QAction *quitter = nullptr;
    // Removes the shell's information action and remembers the quit action, so the new entries go
    // just before it. If no quit action is found, quitter stays null and the insertions append at
    // the end.
    for (QAction *a : barre->actions()) {
        if (a->objectName() == QLatin1String("mnuInfos")) {
            barre->removeAction(a);
            // actions() returns a copy of the list, so removing and deleting an action does not
            // disturb the loop.
            delete a;
        } else if (a->objectName() == QLatin1String("mnuQuitter")) {
            quitter = a;
        }
    }
    auto *infos = new QMenu(cadre::coquille::parametres().titreMenuInfos, barre);
    infos->setObjectName(QStringLiteral("mnuInfosMenu"));
    // The new menu's action takes the object name mnuInfos of the removed one.
    infos->menuAction()->setObjectName(QStringLiteral("mnuInfos"));
    barre->insertMenu(quitter, infos);
    const struct {
        const char *nom;
        QString titre;
        void (Prestix1::*slot)();
    } items[] = {{"mnuInf104op", QStringLiteral("les 104 o&pérations toutes prêtes"), &Prestix1::mnuInf104op_Click},
                 {"mnuInfOpSM", QStringLiteral("les opérations sur &mesure"), &Prestix1::mnuInfOpSM_Click},
                 {"mnuInfResult", QStringLiteral("les &résultats"), &Prestix1::mnuInfResult_Click}};
    // Each item is connected to its member slot, which opens the matching text.
    for (const auto &i : items) {
        QAction *a = infos->addAction(i.titre);
        a->setObjectName(QString::fromLatin1(i.nom));
        connect(a, &QAction::triggered, this, i.slot);
    }
    auto *surMesure = new QAction(QStringLiteral("&Opérations sur mesure"), barre);
    surMesure->setObjectName(QStringLiteral("mnuOpSurMes"));
    barre->insertAction(quitter, surMesure);
    new AccesProtege(this, surMesure);
    // A disabled item stays readable, greyed, on the grey page.
    QPalette palette = barre->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    barre->setPalette(palette);
}

// Each information page is its own maximised window, modal for the whole application and deleted
// when closed.
void Prestix1::montreInfos(const QString &texte)
{
    auto *page = new cadre::PageInfos(texte);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowModality(Qt::ApplicationModal);
    page->showMaximized();
}

void Prestix1::mnuInf104op_Click() { montreInfos(texteInfos104()); }
void Prestix1::mnuInfOpSM_Click() { montreInfos(texteInfosSurMesure()); }
void Prestix1::mnuInfResult_Click() { montreInfos(texteInfosResultats()); }

void Prestix1::avantLecture()
{
    // The seed is the clock's seconds in milliseconds, truncated to 32 bits; for example 12.3456
    // seconds gives 12345.
    cadre::plateforme::hasard().amorce(quint32(cadre::plateforme::horloge().secondes() * 1000.0));
}

// Fills the shared state. A record read error goes back to the shell as is, before the operation
// and the mode are read.
int Prestix1::apresLecture()
{
    EtatPrestix &e = etatPrestix();
    if (int err = litRecord(e.record))
        return err;
    // An unreadable "operatio.prx" selects nothing: the ready-made
    // operations stay available, and the go button says what was found.
    if (litOperationChoisie(e.surMesure, &e.defautOperations))
        e.surMesure.reset();
    // The mode is read even when no custom operation is available; offre combines both later.
    e.mode = litModeTravail();
    return 0;
}

bool Prestix1::apresResultat()
{
    EtatPrestix &e = etatPrestix();
    // Progress comes from the shell's current result; a warning about the totals is shown but does
    // not stop the page.
    e.progres = litProgres(cadre::coquille::etat().resultat);
    if (!e.progres.avisTotal.isEmpty())
        cadre::plateforme::messages().montre(e.progres.avisTotal, kTitreTotal, cadre::Boutons::OK);
    // defautOperations holds what litOperationChoisie found wrong in the operations file; the
    // pupil is told that the ready-made operations will be used.
    if (!e.defautOperations.ok()) {
        cadre::montreFichierAbime(kFichierOperations, cadre::coquille::parametres().nomProgramme, e.defautOperations,
                                  QStringLiteral("L'opération sur mesure choisie par ton maître ne peut pas être "
                                                 "proposée : tu travailleras sur les 104 opérations toutes prêtes."));
    }
    // Any offer other than the ready-made grid announces the custom operation by name before work
    // starts.
    if (offre(e.mode, e.surMesure.has_value()) != Offre::Grille) {
        cadre::plateforme::messages().montre(QStringLiteral("Une opération sur mesure a été sélectionnée.\n")
                                                 + QStringLiteral("Il s'agit de : ") + e.surMesure->nom,
                                             QStringLiteral("INFORMATION"), cadre::Boutons::OK);
    }
    ouvreTravailSuivant();
    return false;
}
}
