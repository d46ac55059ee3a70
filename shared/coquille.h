// The frame that every exercise program wraps around its own work: the
// program's parameters, the state of the run (who the pupil is, where his
// results are), page switches through the splash page, the start-up
// reading, the result string look-up and the hand-over to the launcher.
// The pages of the frame are in coquilleaccueil.h (welcome page),
// coquilleinfos.h (information page) and coquillefintravail.h (end-of-work
// frame).
#pragma once

#include "disquette.h"
#include "fichierabime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace cadre {

// What differs from one exercise program to another.
struct ParametresProgramme {
    QString nomProgramme;        // program name line of the results file, in capitals
    QString resultatInitial;     // result string of a pupil without a section
    QString fichierReglages;     // the program's own settings file
    int nombreElementsReglages = 1; // items that the settings file must hold
    int elementVersion = 1;      // item (from 1) holding the version text
    QList<int> elementsEntiers;  // items (from 1) that must read as whole numbers
    QString prefixeVersion;      // text in front of the version in lblVersion
    QString titreAccueil;        // caption of the welcome page
    QString titreMenuInfos = QStringLiteral("&Informations");
    QString titreMenuQuitter;    // caption of the quit menu
    int etapesZoom = 6;          // steps of the title zoom
    int hautZoom = 1500;         // top edge (twips) of the first zoom step
    int pageTravail = 1;         // next-page code opened by the go button
    QString titreBoutonRester;   // caption of the stay button of fraFinTrav
    QString titreInfos;          // caption of the information page; empty: name + " - Informations"
    QString texteInfos;          // text of the information page, lines ended by CR LF
    double pointsInfos = 8.25;   // font size of the information text
};

// State of the run, shared by the program's pages.
struct EtatCoquille {
    QString nomEleve;
    QString codeEleve;
    QString prefixeRes;          // "a:" in floppy mode, empty otherwise
    QString fichierRes;          // prefixeRes + nomEleve + ".res", set by the go button
    QString resultat;            // the program's result string, empty until read
    DefautFichier defautReglages; // what stopped the reading of the settings file
    QString fichierDefaut;        // the file of defautReglages when not the program's own ("systeme.gen")
    int codePage = 0;            // page that the splash page opens next
    int modeQuitter = 0;         // 1 leave to the system, 2 back to the launcher
};

namespace coquille {

// Parameters of the running program; set once at start.
void definitParametres(const ParametresProgramme &p);
const ParametresProgramme &parametres();
EtatCoquille &etat();

// Names of the shell's texts.
inline const QString kTitreDisquette = disquette::kTitreExercices;
inline const QString kTexteDisquette = disquette::kInviteEleve;
inline const QString kLanceur = QStringLiteral("tremplin.exe");
inline const QString kSuffixeBouton = QStringLiteral(". Clique ici pour travailler.");

// Runs one step of the start-up reading: while it fails with the
// disk-not-ready error, asks for the floppy and tries again. Returns the
// step's final error number.
int etapeAvecDisquette(const std::function<int()> &etape);

// Start-up reading of the general settings file: sets etat().prefixeRes.
int litSystemeGen();
// Reads the program's settings file and gives its version text. A file
// missing, empty, cut (fewer items than it must hold) or holding something
// else than text where text is expected (control characters, a whole
// number that is not one) fails the step, its defect kept in
// etat().defautReglages for the go button to tell.
int litReglages(QString &version);
// The defect of the settings file from its values.
DefautFichier verifieReglages(const QStringList &valeurs, const ParametresProgramme &p);
// Reads items 1 and 2 of the active-pupil file into the run's state.
int litEleveActif();
// Rewrites the active-pupil file with the pupil's name and code.
int sauveEleveActif(const QString &cntr);

// Result string look-up of the go button: sets fichierRes and resultat,
// and appends a section with the initial result string when the pupil has
// none. Returns the error number that stopped it (0 when all went well).
int chercheOuCreeResultat();

// Stores the run's result string in the pupil results file.
int sauveResultat();

// The French reason of a write or read refused by the class folder (a
// symbolic link in a file's place, a name leading out of the folder, a
// file too long), or empty for any other failure.
QString refusDuDossier(int err);

// Runs `sauve` and, while it fails, tells the pupil that `quoi` ("Ton
// travail", "Ton nouveau niveau"...) could not be stored, and offers to try
// again (OK, after putting the disk in) or to go on (Annuler). `suite`, when
// given, says what becomes of the work not stored; otherwise the pupil goes
// on "sans enregistrer". A refusal of the class folder (refusDuDossier) is
// told once, with its reason, without a new try. Returns the error number
// of the last try.
int sauveAvecReprise(const std::function<int()> &sauve, const QString &quoi, const QString &suite = QString());

// Page factory of the program: builds the page of a next-page code and
// runs its load work. Set once at start.
using FabriquePage = std::function<QWidget *(int code)>;
void definitFabrique(const FabriquePage &f);

// A page of a program's factory: built, then loaded (its load work runs
// each time the page is opened).
template <class Page>
QWidget *pageChargee()
{
    auto *p = new Page;
    p->chargement();
    return p;
}

// Opens a page through the splash page. Pages other than the welcome page
// (code 0) are modal over it and are deleted when closed. The switch runs
// as soon as the event loop is back from the current handler, so that the
// page being left, closed by that handler, is never destroyed under it.
void ouvrePage(int code);

// The welcome page of the run (loaded for the whole run), or nullptr.
QWidget *pageAccueil();
void definitPageAccueil(QWidget *page);

// Gives a page the light grey background of the programs' pages (#C0C0C0),
// without changing the colours of its text boxes and lists.
void fondDePage(QWidget *page);

// Names and titles a page of the program that has a small title bar with
// only a close box (every page but the welcome and information pages).
void pageAvecFermeture(QWidget *page, const QString &nom, const QString &titre);

// Starts the launcher, then ends the program.
void demarreLanceur();
// Ends the program without starting the launcher.
void termine();
}
}
