/*
 * Builds the welcome page of the dictation program and the pieces the shell asks of it: the
 * program's parameters, the five information texts, the title picture and the storing of the
 * result string. The constructor lays out the title frame and label, places the shell's members,
 * and swaps the shell's single information action for a submenu whose entries open ouvreInfos with
 * pages 1 to 5. apresResultat relies on the data and message that apresLecture leaves in the
 * shared EtatGraphelo. It then completes the result string and runs the revision check, which may
 * impose a revision exercise and open the work page itself.
 */
#include "graphelo1.h"

#include "ajustement.h"
#include "catalogue.h"
#include "controles.h"
#include "coquilleinfos.h"
#include "dessin.h"
#include "lecteurs.h"
#include "echelle.h"
#include "etatgraphelo.h"
#include "navigation.h"
#include "plateforme.h"
#include "resultat.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace graphelo {
namespace {
// Line end of the information texts, used by page() for the opening empty line and for every line
// end.
const QString kCRLF = QStringLiteral("\r\n");

// Lines of an information page: each followed by one line end, or by two
// (an empty line after it), or by nothing.
enum Fin { Simple, Vide, Rien };
// Starts with one line end, so every page opens on an empty line; for example {{"A", Vide}, {"B",
// Rien}} gives CRLF, A, CRLF CRLF, B, with nothing after B.
QString page(const QList<QPair<QString, Fin>> &lignes)
{
    QString t = kCRLF;
    for (const auto &l : lignes)
        t += l.first + (l.second == Vide ? kCRLF + kCRLF : l.second == Simple ? kCRLF : QString());
    return t;
}
} // namespace

// Fills the shell's parameters with this program's names, titles and settings file; the numeric
// values are passed to the shell as they stand.
cadre::ParametresProgramme parametresGraphelo()
{
    cadre::ParametresProgramme p;
    p.nomProgramme = QStringLiteral("GRAPHELO");
    p.resultatInitial = resultatInitial();
    p.fichierReglages = kFichierSystemeGrp;
    p.nombreElementsReglages = 5;
    p.elementVersion = 2;
    p.elementsEntiers = {1, 5};
    p.prefixeVersion = QStringLiteral("GRAPHELO - Version du ");
    p.titreAccueil = QStringLiteral("GRAPHELOTES - 1 - Accueil");
    p.titreMenuInfos = QStringLiteral("&Informations...");
    p.titreMenuQuitter = QStringLiteral("&Quitter GRAPHELOTES");
    p.etapesZoom = 7;
    p.hautZoom = 1420;
    // The page the shell opens for work is the text choice page, while VerifieRevision below opens
    // PageTravail directly.
    p.pageTravail = PageChoix;
    p.titreBoutonRester = QStringLiteral("Un autre texte");
    p.titreInfos = QStringLiteral("GRAPHELOTES - Informations");
    p.pointsInfos = 9.75;
    return p;
}

// Numbers 1 to 5 follow the order of the submenu entries built in the constructor; any other
// number gives an empty string.
QString texteInfos(int numero)
{
    switch (numero) {
    case 1:
        return page({{QStringLiteral(" DEROULEMENT DU TRAVAIL :"), Vide},
                     {QStringLiteral("      Le travail de l'élève se déroule en 3 phases :"), Vide},
                     {QStringLiteral("      - Lecture d'un texte en le recomposant dans sa tête,"), Vide},
                     {QStringLiteral("      - Ecriture de la fin de certains mots en suivant des règles d'orthographe grammaticale,"), Vide},
                     {QStringLiteral("      - Ecriture de mots entiers après leur effacement dans le texte."), Rien}});
    case 2:
        return page({{QStringLiteral(" AIDES :"), Vide},
                     {QStringLiteral("      Quoiqu'il arrive, l'élève ne sera jamais coincé."), Vide},
                     {QStringLiteral("      En cas d'erreur:"), Vide},
                     {QStringLiteral("      - soit une aide appropriée lui sera apportée,"), Vide},
                     {QStringLiteral("      - soit il pourra lui-même demander de l'aide."), Vide}});
    case 3:
        return page({{QStringLiteral(" RESULTATS :"), Vide},
                     {QStringLiteral("      Chaque élève possède une fiche de résultats qui donne :"), Vide},
                     {QStringLiteral("         - tous les exercices faits ,"), Simple},
                     {QStringLiteral("         - le score de chaque exercice, "), Simple},
                     {QStringLiteral("         - le nombre d'erreurs par type de fautes."), Vide},
                     {QStringLiteral("      Cette fiche, le maître peut:"), Vide},
                     {QStringLiteral("         - la consulter,"), Simple},
                     {QStringLiteral("         - l'imprimer,"), Simple},
                     {QStringLiteral("         - la détruire."), Simple}});
    case 4:
        return page({{QStringLiteral(" EXERCICES DE REVISION :"), Vide},
                     {QStringLiteral("      Quand l'élève aura fait trop souvent la même erreur, un exercice de révision  "), Vide},
                     {QStringLiteral("      lui sera imposé dès qu'il s'identifiera."), Simple}});
    case 5:
        return page({{QStringLiteral(" NIVEAUX :"), Vide},
                     {QStringLiteral("    - 4 niveaux de travail sont prévus :"), Vide},
                     {QStringLiteral("          > Niveau 1 : CE"), Simple},
                     {QStringLiteral("          > Niveau 2 : CM1"), Simple},
                     {QStringLiteral("          > Niveau 3 : CM2 "), Simple},
                     {QStringLiteral("          > Niveau 4 : SIXIEME."), Vide},
                     {QStringLiteral("      ( Les mots CE, CM1, CM2, SIXIEME n'apparaissent pas pour ménager la susceptibilité "), Simple},
                     {QStringLiteral("       des grands élèves en difficulté.)"), Vide},
                     {QStringLiteral("    - A ces 4 niveaux, s'ajoute une série d'exercices de révision."), Vide},
                     {QStringLiteral("    - L'élève devra choisir son niveau de travail, puis le texte qu'il voudra faire."), Vide},
                     {QStringLiteral("    - Il pourra aussi choisir directement un exercice de révision."), Vide}});
    default:
        return QString();
    }
}

QPixmap imageTitre()
{
    // Drawn four times finer than its design pixels, so that the title
    // zoom stays sharp.
    constexpr int f = 4;
    // 312 x 148 real pixels, seen as 78 x 37 once the device pixel ratio is set at the end.
    QPixmap image(78 * f, 37 * f);
    image.fill(QColor(0x00, 0xFF, 0x00));
    QPainter p(&image);
    const int carre = 3 * f;
    // Squares of 3 design pixels: x runs from 0 to 25, and 26 squares of 12 real pixels fill the
    // 312 pixels exactly; two rows from design height 31 to 37, with the colour chosen by the
    // parity of x + y so the strip forms a chequer.
    for (int x = 0; x * carre < 78 * f; ++x) {
        for (int y = 0; y < 2; ++y)
            p.fillRect(x * carre, 31 * f + y * carre, carre, carre,
                       (x + y) % 2 ? QColor(0xFF, 0xFF, 0x00) : QColor(0x00, 0x00, 0xFF));
    }
    p.setPen(QColor(0x00, 0x00, 0x00));
    QFont police = cadre::fontDesign(QStringLiteral("Arial"), 10, true);
    police.setPixelSize(24 * f);
    // The title is fitted into the green upper 31 design pixels, with 74 design pixels given to
    // titreAjuste as the width.
    cadre::dessin::titreAjuste(p, QRectF(0, 0, 78 * f, 31 * f), police, QStringLiteral("GRAPHELOTES"), 74 * f);
    // The painter is finished before the pixmap is given its ratio and returned.
    p.end();
    image.setDevicePixelRatio(f);
    return image;
}

bool stockeResultat()
{
    EtatGraphelo &g = etatGraphelo();
    const cadre::EtatCoquille &e = cadre::coquille::etat();
    // The save is handed over as a lambda, with the words of the messages; a non-zero return is
    // taken as failure.
    const int err = cadre::coquille::sauveAvecReprise([]() { return cadre::coquille::sauveResultat(); },
                                                      QStringLiteral("Ton travail"),
                                                      QStringLiteral("Ton travail sera enregistré la prochaine fois."));
    g.resultatNonSauve = err != 0;
    // On failure the string as it stands now is kept for apresResultat to put back and store
    // later; on success the pending copy is emptied.
    g.resultatEnAttente = err ? e.resultat : QString();
    return err == 0;
}

Graphelo1::Graphelo1(QWidget *parent) : cadre::PageAccueil(parent)
{
    setObjectName(QStringLiteral("graphelo1"));
    cadre::couleurs(client(), QColor(), QColor(0x00, 0x00, 0xFF));
    using namespace cadre::controles;

    // Positions and sizes are in the design units used by the shell's placing helpers.
    auto *cadreTitre = rectangle(client(), QStringLiteral("shpRectangle"), QColor(0xFF, 0xFF, 0x00), 480, 480, 8775, 2655);
    cadreTitre->setAutoFillBackground(false);
    // Only the yellow border is drawn: the inside stays transparent so the page colour shows
    // around the title label.
    cadreTitre->setStyleSheet(QStringLiteral("QFrame#shpRectangle { border: 5px solid #FFFF00; background: transparent; }"));

    // 72 points at the design scale, drawn smaller when the letters would
    // leave the label.
    auto *titre = new cadre::echelle::EtiquetteTitre(QStringLiteral(" Graphelotes"), client());
    titre->setObjectName(QStringLiteral("LBLTitre"));
    titre->definitMarge(15);
    cadre::echelle::place(titre, 1320, 840, 7335, 1695);
    bordure(titre);
    titre->setWordWrap(false);
    titre->setAlignment(Qt::AlignCenter);
    cadre::couleurs(titre, QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0x00, 0x00));
    // The decorative font of the design is not installed: a heavy rounded
    // sans serif stands for it, made to fit its label.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    police.setPointSizeF(72);
    titre->setFont(police);

    placeMembres(QRect(2880, 3240, 3855, 975), QRect(2880, 3480, 3855, 2175), QRect(8520, 4920, 855, 495),
                 QRect(6600, 5880, 2895, 495));
    // The function itself is passed, so the picture is drawn when the shell calls it.
    definitIcone(imageTitre);

    // The information menu holds the five pages instead of one action.
    QAction *ancien = barreMenus()->findChild<QAction *>(QStringLiteral("mnuInfos"));
    auto *menu = new QMenu(QStringLiteral("&Informations..."), barreMenus());
    // The name moves to the submenu's action, so a lookup by "mnuInfos" finds the submenu.
    menu->menuAction()->setObjectName(QStringLiteral("mnuInfos"));
    barreMenus()->insertMenu(ancien, menu);
    if (ancien) {
        barreMenus()->removeAction(ancien);
        // The removed action is not deleted: clearing its name leaves only one object called
        // "mnuInfos".
        ancien->setObjectName(QString());
    }
    const QList<QPair<QString, QString>> entrees = {
        {QStringLiteral("mnuTravail"), QStringLiteral("&Déroulement du Travail")},
        {QStringLiteral("mnuAides"), QStringLiteral("&Aides")},
        {QStringLiteral("mnuRésultats"), QStringLiteral("&Résultats")},
        {QStringLiteral("mnuRévision"), QStringLiteral("&Ex. de révision")},
        {QStringLiteral("mnuNiveaux"), QStringLiteral("&Niveaux")},
    };
    for (int i = 0; i < entrees.size(); ++i) {
        QAction *a = menu->addAction(entrees.at(i).second);
        a->setObjectName(entrees.at(i).first);
        // i is captured by value, so entry i opens page i + 1.
        connect(a, &QAction::triggered, this, [this, i]() { ouvreInfos(i + 1); });
    }
}

void Graphelo1::ouvreInfos(int numero)
{
    // The page number is recorded in the shared state before the window opens.
    etatGraphelo().pageInfos = numero;
    // No parent is given: the window stands alone and WA_DeleteOnClose frees it when it is closed.
    auto *infos = new cadre::PageInfos(texteInfos(numero));
    infos->setAttribute(Qt::WA_DeleteOnClose);
    infos->setWindowModality(Qt::ApplicationModal);
    infos->showMaximized();
}

int Graphelo1::apresLecture()
{
    EtatGraphelo &g = etatGraphelo();
    const LectureDonnees l = litDonnees();
    // Only a disk that is not ready stops the start-up; any other reading error carries on with
    // what litDonnees returned and its message.
    if (l.erreur == cadre::erreur::DisqueNonPret)
        return l.erreur;
    g.donnees = l.donnees;
    g.messageDonnees = l.message;
    // The sets are built from the data just read, so they must follow the assignment of g.donnees.
    chargeEnsembles(g.donnees, g.ensembles);
    // A damaged data file is told at the go button; the start-up itself
    // goes on silently.
    return cadre::erreur::Aucune;
}

bool Graphelo1::apresResultat()
{
    EtatGraphelo &g = etatGraphelo();
    cadre::EtatCoquille &e = cadre::coquille::etat();
    // A message left by apresLecture means the data are missing or damaged: work does not start.
    if (!g.messageDonnees.isEmpty()) {
        cadre::plateforme::messages().montre(g.messageDonnees + QStringLiteral("\nPréviens ton maître."),
                                             QStringLiteral("DONNEES ABSENTES"), cadre::Boutons::OK);
        return false;
    }
    g.abandon = false;
    // Work done earlier in this run that could not be stored is newer than
    // the file: it is kept and stored now if the file can be written.
    if (g.resultatNonSauve) {
        e.resultat = g.resultatEnAttente;
        stockeResultat();
    }
    e.resultat = resultatComplet(e.resultat);
    remetCompteursAZero();
    // True only when the data are present and no revision was imposed; when one was, the work page
    // has already been opened.
    return !VerifieRevision();
}

bool Graphelo1::VerifieRevision()
{
    EtatGraphelo &g = etatGraphelo();
    // Once a revision has been imposed in this run, the flag stays set and no other is imposed.
    if (g.revisionImposee)
        return false;
    // The free function of the same name is called with the namespace, not this method; 0 means no
    // category needs revision.
    const int c = graphelo::VerifieRevision(cadre::coquille::etat().resultat, g.donnees.seuils);
    if (c == 0)
        return false;
    const int r = g.donnees.revision(c);
    const LectureTitres titres = litTitres(QStringLiteral("Revisions"));
    // The revision number must exist both in the list of titles and in the list of keys: with 3
    // titles and 2 keys, r = 3 is refused.
    if (r < 1 || r > titres.titres.size() || r > g.donnees.clesRevision.size())
        return false;
    cadre::plateforme::messages().montre(messageRevision(titres.titres.at(r - 1)), kTitreRevision,
                                         cadre::Boutons::OK);
    if (!ChargeNomExRev(r))
        return false;
    // The title is only set once the exercise has been prepared.
    g.titre = titres.titres.at(r - 1);
    g.revisionImposee = true;
    ouvrePage(PageTravail);
    return true;
}

// Writes the same fields into the shared state as a choice in the revision level of the choice
// page does: level, number, key and file.
bool Graphelo1::ChargeNomExRev(int r)
{
    EtatGraphelo &g = etatGraphelo();
    // r counts from 1; out of range nothing is changed.
    if (r < 1 || r > g.donnees.clesRevision.size())
        return false;
    g.niveau = kNiveauRevisions;
    g.numeroTexte = r;
    g.cleTexte = g.donnees.clesRevision.at(r - 1);
    g.fichierTexte = niveaux().at(kNiveauRevisions).fichier;
    return true;
}

}
