#include "accueil.h"

#include "affichage.h"
#include "controles.h"
#include "disquette.h"
#include "echelle.h"
#include "etat.h"
#include "fichierlignes.h"
#include "gestioneleves.h"
#include "navigation.h"
#include "plateforme.h"
#include "enregistrements.h"
#include "texte.h"
#include "infos.h"
#include "zoneenseignant.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace lanceur {

using namespace cadre;

Depart1::Depart1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("depart1"));
    setWindowTitle(QStringLiteral(" Accueil"));
    // Fixed tool window: no minimise nor maximise button, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    m_zone = new QWidget(this);
    m_zone->setObjectName(QStringLiteral("zone"));
    setCentralWidget(m_zone);

    shpRectTitre = controles::rectangle(m_zone, QStringLiteral("shpRectTitre"), QColor(0x00, 0x00, 0xC0), 360,
                                        360, 8895, 1095);
    lblTitre = controles::etiquette(m_zone, QStringLiteral("lblTitre"), QStringLiteral("  LOGICIELS  EDUCATIFS"),
                                    480, 480, 8655, 855);
    couleurs(lblTitre, QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xC0));
    echelle::police(lblTitre, QStringLiteral("Times New Roman"), 36);
    lblTitre->setWordWrap(false);

    cmdBonjour = controles::bouton(m_zone, QStringLiteral("cmdBonjour"), QString(), 2280, 3120, 5055, 1335);
    echelle::police(cmdBonjour, QStringLiteral("Times New Roman"), 12, true);
    connect(cmdBonjour, &QPushButton::clicked, this, &Depart1::cmdBonjour_Click);

    lblAuteur = controles::etiquette(m_zone, QStringLiteral("lblAuteur"), QString(), 360, 4680, 8895, 975);
    couleurs(lblAuteur, QColor(0xFF, 0xFF, 0x00), QColor());
    lblAuteur->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    echelle::police(lblAuteur, QStringLiteral("Times New Roman"), 20.25, true);

    construitMenus();
    // The information menus and the teacher zone hook into the menus and
    // the page. The teacher zone builds its controls when the teacher
    // first uses it, at the page's scale.
    ajouteMenusInfos(mnuInfos, mnuSignificationLog, this);
    m_facteurs = echelle::facteurs();
    m_zoneEnseignant = new ZoneEnseignant(this);
}

Depart1::~Depart1()
{
    // The teacher zone watches the code boxes and the codes list; it must
    // not see the events sent while those controls are torn down.
    delete m_zoneEnseignant;
}

QAction *Depart1::ajouteItem(QMenu *menu, const char *nom, const QString &texte, bool actif)
{
    QAction *a = menu->addAction(texte);
    a->setObjectName(QString::fromLatin1(nom));
    a->setEnabled(actif);
    return a;
}

void Depart1::construitMenus()
{
    QMenuBar *barre = menuBar();
    barre->setObjectName(QStringLiteral("barreMenus"));

    mnuInfos = barre->addMenu(QStringLiteral("&Informations"));
    mnuInfos->setObjectName(QStringLiteral("mnuInfos"));

    mnuResHD = barre->addMenu(QStringLiteral("&Résultats des élèves sur Disque Dur..."));
    mnuResHD->setObjectName(QStringLiteral("mnuResHD"));
    ajouteItem(mnuResHD, "mnuEcriCodHD", QStringLiteral("&L'enseignant écrit son code secret..."), true);
    ajouteItem(mnuResHD, "mnuVerrouHD", QStringLiteral("&Verrouillage de la zone protégée"), false);
    ajouteItem(mnuResHD, "mnuResElvHD", QStringLiteral("Voir les &résultats par élève"), false);
    ajouteItem(mnuResHD, "mnuResExerHD", QStringLiteral("Voir les résultats par e&xercice"), false);
    ajouteItem(mnuResHD, "mnuLireCodSHD", QStringLiteral("Lire les &codes secrets des élèves..."), false);
    ajouteItem(mnuResHD, "mnuChangeCodEnseignHD", QStringLiteral("C&hanger le code secret de l'enseignant..."),
               false);
    ajouteItem(mnuResHD, "mnuEffElvHD", QStringLiteral("E&ffacer un élève de la liste..."), false);
    ajouteItem(mnuResHD, "mnuRazHD", QStringLiteral("Remise à &zéro des résultats..."), false);
    ajouteItem(mnuResHD, "mnuParoleHD", QStringLiteral("Lecture à &voix haute..."), false);
    ajouteItem(mnuResHD, "mnuAffichageHD", QStringLiteral("&Affichage adapté à la lecture..."), false);
    ajouteItem(mnuResHD, "mnuAtelierHD", QStringLiteral("&Atelier du maître..."), false);
    ajouteItem(mnuResHD, "mnuDesInstal", QStringLiteral("&Désinstallation"), false);
    ajouteItem(mnuResHD, "mnuBasculeD", QStringLiteral("&Basculer les résultats sur disquette individuelle"), false);

    mnuResD = barre->addMenu(QStringLiteral("&Résultats disquette individuelle..."));
    mnuResD->setObjectName(QStringLiteral("mnuResD"));
    ajouteItem(mnuResD, "mnuEcriCodD", QStringLiteral("&L'enseignant écrit son code secret..."), true);
    ajouteItem(mnuResD, "mnuVerrouD", QStringLiteral("&Verrouillage de la zone protégée"), false);
    ajouteItem(mnuResD, "mnuLireResD", QStringLiteral("Voir les résultats d'une &disquette"), false);
    ajouteItem(mnuResD, "mnuLireCodSElv", QStringLiteral("Lire le &code secret de l'élève"), false);
    ajouteItem(mnuResD, "mnuChangeCodEnseignD", QStringLiteral("C&hanger le code secret de l'enseignant..."), false);
    ajouteItem(mnuResD, "mnuRazD", QStringLiteral("Remettre à &zéro la disquette..."), false);
    ajouteItem(mnuResD, "mnuParoleD", QStringLiteral("Lecture à &voix haute..."), false);
    ajouteItem(mnuResD, "mnuAffichageD", QStringLiteral("&Affichage adapté à la lecture..."), false);
    ajouteItem(mnuResD, "mnuAtelierD", QStringLiteral("&Atelier du maître..."), false);
    ajouteItem(mnuResD, "mnuBasculeHD", QStringLiteral("&Basculer les résultats sur le disque dur"), false);

    mnuSignificationLog = barre->addMenu(QStringLiteral("&Précisions sur les logiciels..."));
    mnuSignificationLog->setObjectName(QStringLiteral("mnuSignificationLog"));

    // A click on "Quitter" acts at once: it is an item of the bar itself.
    mnuQuitter = new QAction(QStringLiteral("&Quitter"), this);
    mnuQuitter->setObjectName(QStringLiteral("mnuQuitter"));
    barre->addAction(mnuQuitter);
    connect(mnuQuitter, &QAction::triggered, this, &Depart1::mnuQuitter_Click);
}

QAction *Depart1::item(const QString &nom) const { return findChild<QAction *>(nom); }

QString litInstallation()
{
    Etat &e = etat();
    {
        LecteurValeurs f(kFichierSysteme);
        QString v[5];
        for (QString &x : v) {
            if (!f.lit(x))
                return kFichierSysteme;
        }
        e.CodEns = v[0];
        e.LecteurRes = v[2];
    }
    e.PrefixeRes = prefixeLanceur(e.LecteurRes);
    e.ModeDisq = e.PrefixeRes.isEmpty() ? 0 : 1;
    {
        // This machine's active-pupil file on the hard disk, in both modes.
        LecteurValeurs f(fichierElvActif(QString()));
        QString nom, code, cntr;
        if (!f.lit(nom) || !f.lit(code) || !f.lit(cntr))
            return kFichierElvActif;
        e.NomElv = nom;
        e.CodElv = code;
        e.CntrElv = cntr;
    }
    return {};
}

Depart1::Chargement Depart1::charge()
{
    // No pupil is at work on the welcome page: the ordinary display.
    cadre::affichage::definitCourant({});
    echelle::redimensionne(this, 1);
    m_facteurs = echelle::facteurs();
    m_fichierManquant = litInstallation();
    if (!m_fichierManquant.isEmpty())
        return Chargement::Echec;
    Etat &e = etat();
    presenteMode(e.ModeDisq);

    if (e.CntrElv == QLatin1String("1") && !nomEleveSur(e.NomElv)) {
        // A name that registration refuses is nobody's: no way straight to
        // the choice page; the pupil gives his name again.
        plateforme::messages().montre(
            QStringLiteral("Le fichier « elvactif.res » contient un nom qui ne peut pas être celui d'un élève : « %1 ». "
                           "Donne ton nom à nouveau et préviens ton maître.")
                .arg(citation(e.NomElv)),
            QStringLiteral("ELEVE INCONNU"), Boutons::OK);
        SauveEA(QString(), e.NomElv, e.CodElv, QStringLiteral("0"));
        e.CntrElv = QStringLiteral("0");
    }
    if (e.CntrElv == QLatin1String("1")) {
        if (e.ModeDisq == 0) {
            SauveEA(e.PrefixeRes, e.NomElv, e.CodElv, QStringLiteral("0"));
            return Chargement::VersChoix;
        }
        // Floppy pupils leave their return flag on their floppy. A "1" left
        // here from hard-disk days is cleared where it was read, so that it
        // neither sends a floppy machine to the choice page for ever nor
        // overwrites the floppy owner's active-pupil file.
        SauveEA(QString(), e.NomElv, e.CodElv, QStringLiteral("0"));
        e.CntrElv = QStringLiteral("0");
    }
    lblAuteur->setText(QStringLiteral("LOGICIELS  SORBEL") + QLatin1Char('\n')
                       + QStringLiteral("Cycle 3 - Sixième  -  ") + QStringLiteral("Français - Math"));
    return Chargement::Afficher;
}

void Depart1::presenteMode(int modeDisq)
{
    if (modeDisq == 0)
        cmdBonjour->setText(QStringLiteral("BONJOUR. Pour travailler, clique ici."));
    else
        cmdBonjour->setText(QStringLiteral("BONJOUR. Insère ta disquette et clique ici."));
    mnuResHD->menuAction()->setVisible(modeDisq == 0);
    mnuResD->menuAction()->setVisible(modeDisq != 0);
}

void Depart1::cmdBonjour_Click()
{
    if (etat().ModeDisq == 1) {
        // A readable floppy with an active-pupil file is needed.
        const QString fichier = fichierElvActif(QStringLiteral("a:"));
        const int err =
            disquette::avecReprise(disquette::kInviteEleve, [&] { return litValeurs(fichier).erreur; });
        if (err == erreur::FichierIntrouvable) {
            // A floppy that has not been used yet.
            if (creeVide(fichier) != erreur::Aucune)
                return;
        } else if (err != erreur::Aucune) {
            return;
        }
    }
    ouvreIdentification();
}

void Depart1::mnuQuitter_Click()
{
    const Bouton b = plateforme::messages().montre(QStringLiteral("Souhaitez-vous vraiment quitter les Logiciels SORBEL ?"),
                                                   QStringLiteral("CONFIRMEZ"), Boutons::OuiNon);
    if (b == Bouton::Oui)
        termineLanceur();
}

void Depart1::closeEvent(QCloseEvent *e)
{
    // The window's own close button asks like "Quitter"; the page flow
    // closes the page directly.
    if (e->spontaneous()) {
        e->ignore();
        mnuQuitter_Click();
        return;
    }
    QMainWindow::closeEvent(e);
}
}
