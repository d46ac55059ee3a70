/*
 * Runs the teacher's protected area of the start page. Menu actions are connected at construction,
 * but the code frames, lists and deletion buttons are only created on the first action, at the
 * page's scale. A correct teacher code enables both menu item sets, and each lock disables one of
 * them. Key presses in the two code fields are filtered: Enter and Escape go to their handlers,
 * other keys go through tapeEnCapitale. The same class switches result storage between hard disk
 * and floppy, writing the system file before the shared Etat.
 */
#include "zoneenseignant.h"

#include "boutonmultiligne.h"
#include "codeenseignant.h"
#include "controles.h"
#include "accueil.h"
#include "desinsta.h"
#include "echelle.h"
#include "etat.h"
#include "fenetreresultats.h"
#include "navigation.h"
#include "plateforme.h"
#include "enregistrements.h"

#include "pageaffichage.h"
#include "pageparole.h"
#include "touches.h"
#include "atelier.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace lanceur {
namespace {
using cadre::Bouton;
using cadre::Boutons;

cadre::Boite &boites() { return cadre::plateforme::messages(); }
using cadre::estEntree;
using cadre::codeenseignant::tapeEnCapitale;
} // namespace

// Enabled together with the D list on a correct code; mnuVerrouHD_Click disables only this list.
QStringList itemsEnseignantHD()
{
    return {QStringLiteral("mnuVerrouHD"),  QStringLiteral("mnuResElvHD"), QStringLiteral("mnuResExerHD"),
            QStringLiteral("mnuLireCodSHD"), QStringLiteral("mnuChangeCodEnseignHD"), QStringLiteral("mnuEffElvHD"),
            QStringLiteral("mnuRazHD"),     QStringLiteral("mnuDesInstal"), QStringLiteral("mnuBasculeD"),
            QStringLiteral("mnuParoleHD"), QStringLiteral("mnuAffichageHD"), QStringLiteral("mnuAtelierHD")};
}

QStringList itemsEnseignantD()
{
    return {QStringLiteral("mnuVerrouD"), QStringLiteral("mnuLireResD"), QStringLiteral("mnuLireCodSElv"),
            QStringLiteral("mnuChangeCodEnseignD"), QStringLiteral("mnuRazD"), QStringLiteral("mnuBasculeHD"),
            QStringLiteral("mnuParoleD"), QStringLiteral("mnuAffichageD"), QStringLiteral("mnuAtelierD")};
}

// Mode 0 gives "c:" with an empty prefix; any other mode gives "a:", ModeDisq 1 and prefix "a:".
// The system file is written first, and on a nonzero error Etat is left unchanged and the error is
// returned.
int basculeStockage(int modeDisq)
{
    const QString lecteur = modeDisq == 0 ? QStringLiteral("c:") : QStringLiteral("a:");
    if (const int err = cadre::CorrSyst(cadre::kFichierSysteme, 2, lecteur))
        return err;
    Etat &e = etat();
    e.ModeDisq = modeDisq == 0 ? 0 : 1;
    e.LecteurRes = lecteur;
    e.PrefixeRes = modeDisq == 0 ? QString() : QStringLiteral("a:");
    return 0;
}

// Parented to the page, so it is destroyed with it. Only the menus are connected here; the widgets
// wait for construitSiBesoin.
ZoneEnseignant::ZoneEnseignant(Depart1 *page) : QObject(page), m_page(page)
{
    setObjectName(QStringLiteral("zoneEnseignant"));
    connecteMenus();
}

// fraEcritCode serves as the built marker. The shared scale factors are swapped for the page's own
// while the six widgets are created and resized, then restored, so whichever page set them last
// keeps its factors.
void ZoneEnseignant::construitSiBesoin()
{
    if (fraEcritCode)
        return;
    // Placed at the scale of the page, whichever page was rescaled last.
    cadre::echelle::Facteurs &facteurs = cadre::echelle::facteurs();
    const cadre::echelle::Facteurs avant = facteurs;
    facteurs = m_page->facteursPage();
    construitControles();
    for (QWidget *w : std::initializer_list<QWidget *>{fraEcritCode, FraNewCode, lblEnTete, lstLireCodSHD, lstListElv,
                                                        fraEffElv})
        cadre::echelle::redimensionneControle(w, 1);
    facteurs = avant;
}

void ZoneEnseignant::construitControles()
{
    using namespace cadre::controles;
    // Every widget starts hidden; the handlers show them.
    QWidget *z = m_page->zone();

    fraEcritCode = cadre::controles::cadre(z, QStringLiteral("fraEcritCode"),
                         QStringLiteral("Ecrivez votre code et pressez ENTREE.(Esc=Retour)"), 360, 2760, 4095, 975);
    cadre::echelle::police(fraEcritCode, QStringLiteral("MS Sans Serif"), 8.25);
    fraEcritCode->hide();
    txtEcritCode = zoneTexte(fraEcritCode, QStringLiteral("txtEcritCode"), 1200, 360, 1695, 375);
    txtEcritCode->setAccessibleName(QStringLiteral("Code de l'enseignant"));
    txtEcritCode->setEchoMode(QLineEdit::Password);
    // One "*" for each character typed.
    txtEcritCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    txtEcritCode->hide();
    // Lets eventFilter take Enter and Escape before the line edit does.
    txtEcritCode->installEventFilter(this);

    FraNewCode = cadre::controles::cadre(z, QStringLiteral("FraNewCode"), QString(), 360, 1560, 4455, 1095);
    cadre::echelle::police(FraNewCode, QStringLiteral("MS Sans Serif"), 8.25);
    FraNewCode->hide();
    txtNewCode = zoneTexte(FraNewCode, QStringLiteral("txtNewCode"), 1320, 360, 2055, 375);
    txtNewCode->setAccessibleName(QStringLiteral("Nouveau code de l'enseignant"));
    txtNewCode->installEventFilter(this);
    cmdNewCodeOk = bouton(FraNewCode, QStringLiteral("cmdNewCodeOk"), QStringLiteral("OK"), 1920, 240, 855, 495);
    cmdNewCodeOk->hide();
    connect(cmdNewCodeOk, &QPushButton::clicked, this, &ZoneEnseignant::cmdNewCodeOk_Click);

    lblEnTete = etiquette(z, QStringLiteral("lblEnTete"), QString(), 0, 0, 375, 255);
    cadre::couleurs(lblEnTete, QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0xFF));
    bordure(lblEnTete);
    lblEnTete->setAlignment(Qt::AlignCenter);
    lblEnTete->setWordWrap(false);
    cadre::echelle::police(lblEnTete, QStringLiteral("MS Sans Serif"), 8.25);
    lblEnTete->hide();

    lstLireCodSHD = liste(z, QStringLiteral("lstLireCodSHD"), 0, 240, 375, 255);
    lstLireCodSHD->setAccessibleName(QStringLiteral("Codes secrets des élèves"));
    lstLireCodSHD->hide();
    // Mouse clicks reach the list's viewport, not the list itself, so the viewport is filtered and
    // kept to be recognised.
    m_vueLireCodSHD = lstLireCodSHD->viewport();
    m_vueLireCodSHD->installEventFilter(this);

    lstListElv = liste(z, QStringLiteral("lstListElv"), 480, 240, 375, 255);
    lstListElv->setAccessibleName(QStringLiteral("Élèves à effacer"));
    lstListElv->hide();
    connect(lstListElv, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *it) { lstListElv_DblClick(lstListElv->row(it)); });

    fraEffElv = cadre::controles::cadre(z, QStringLiteral("fraEffElv"), QString(), 0, 5040, 2775, 975);
    fraEffElv->hide();
    cmdSuppElv = boutonMultiligne(fraEffElv, QStringLiteral("cmdSuppElv"),
                                  QStringLiteral("Enregistrer les   suppressions"), 240, 240, 1215, 615);
    cadre::echelle::police(cmdSuppElv, QStringLiteral("MS Sans Serif"), 8.25);
    connect(cmdSuppElv, &QPushButton::clicked, this, &ZoneEnseignant::cmdSuppElv_Click);
    cmdAnnulSupp = boutonMultiligne(fraEffElv, QStringLiteral("cmdAnnulSupp"),
                                    QStringLiteral(" Annuler les suppressions"), 1560, 240, 1095, 615);
    cadre::echelle::police(cmdAnnulSupp, QStringLiteral("MS Sans Serif"), 8.25);
    connect(cmdAnnulSupp, &QPushButton::clicked, this, &ZoneEnseignant::cmdAnnulSupp_Click);
}

void ZoneEnseignant::connecteMenus()
{
    // An action missing from the page is skipped silently. Each triggered action builds the
    // widgets before its handler, so handlers can use the widget pointers.
    auto relie = [this](const char *nom, void (ZoneEnseignant::*handler)()) {
        if (QAction *a = m_page->item(QString::fromLatin1(nom)))
            connect(a, &QAction::triggered, this, [this, handler] {
                construitSiBesoin();
                (this->*handler)();
            });
    };
    // aboutToShow bypasses relie, so mnuResHD_Click can run before the widgets exist; that is why
    // it checks fraEcritCode.
    if (QMenu *m = m_page->menuResHD())
        connect(m, &QMenu::aboutToShow, this, &ZoneEnseignant::mnuResHD_Click);
    if (QMenu *m = m_page->menuResD())
        connect(m, &QMenu::aboutToShow, this, &ZoneEnseignant::mnuResD_Click);
    relie("mnuEcriCodHD", &ZoneEnseignant::mnuEcriCod_Click);
    relie("mnuEcriCodD", &ZoneEnseignant::mnuEcriCod_Click);
    relie("mnuVerrouHD", &ZoneEnseignant::mnuVerrouHD_Click);
    relie("mnuVerrouD", &ZoneEnseignant::mnuVerrouD_Click);
    relie("mnuChangeCodEnseignHD", &ZoneEnseignant::mnuChangeCodEnseign_Click);
    relie("mnuChangeCodEnseignD", &ZoneEnseignant::mnuChangeCodEnseign_Click);
    relie("mnuLireCodSHD", &ZoneEnseignant::mnuLireCodSHD_Click);
    relie("mnuEffElvHD", &ZoneEnseignant::mnuEffElvHD_Click);
    relie("mnuRazHD", &ZoneEnseignant::mnuRazHD_Click);
    relie("mnuLireCodSElv", &ZoneEnseignant::mnuLireCodSElv_Click);
    relie("mnuRazD", &ZoneEnseignant::mnuRazD_Click);
    relie("mnuBasculeD", &ZoneEnseignant::mnuBasculeD_Click);
    relie("mnuBasculeHD", &ZoneEnseignant::mnuBasculeHD_Click);
    relie("mnuParoleHD", &ZoneEnseignant::mnuParole_Click);
    relie("mnuParoleD", &ZoneEnseignant::mnuParole_Click);
    relie("mnuAffichageHD", &ZoneEnseignant::mnuAffichage_Click);
    relie("mnuAffichageD", &ZoneEnseignant::mnuAffichage_Click);
    relie("mnuAtelierHD", &ZoneEnseignant::mnuAtelier_Click);
    relie("mnuAtelierD", &ZoneEnseignant::mnuAtelier_Click);
    relie("mnuDesInstal", &ZoneEnseignant::mnuDesInstal_Click);
    // The results window, by pupil, by exercise or from a pupil's floppy.
    const struct {
        const char *nom;
        int modeRes;
    } resultats[] = {{"mnuResElvHD", resultats::ParEleve},
                     {"mnuResExerHD", resultats::ParExercice},
                     {"mnuLireResD", resultats::Disquette}};
    // The results window needs none of these widgets, so no build step; each action captures its
    // own mode.
    for (const auto &r : resultats)
        if (QAction *a = m_page->item(QString::fromLatin1(r.nom)))
            connect(a, &QAction::triggered, this, [this, m = r.modeRes] { resultats::ouvreResultats(m, m_page); });
}

// Enter and Escape are consumed (true) so the field does not also act on them. For any other key,
// tapeEnCapitale decides. A mouse release on the list viewport calls the click handler but returns
// false, so the list still receives the event.
bool ZoneEnseignant::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && (o == txtEcritCode || o == txtNewCode)) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool ecrit = o == txtEcritCode;
        if (estEntree(k)) {
            ecrit ? txtEcritCode_Entree() : txtNewCode_Entree();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            ecrit ? txtEcritCode_Echap() : txtNewCode_Echap();
            return true;
        }
        return tapeEnCapitale(static_cast<QLineEdit *>(o), k);
    }
    if (o == m_vueLireCodSHD && e->type() == QEvent::MouseButtonRelease) {
        lstLireCodSHD_Click();
        return false;
    }
    return QObject::eventFilter(o, e);
}

void ZoneEnseignant::activeItems(const QStringList &noms, bool actif)
{
    for (const QString &nom : noms)
        if (QAction *a = m_page->item(nom))
            a->setEnabled(actif);
}

void ZoneEnseignant::montreBonjour(bool visible)
{
    if (auto *b = m_page->findChild<QPushButton *>(QStringLiteral("cmdBonjour")))
        b->setVisible(visible);
}

// --- Teacher code and lock ---------------------------------------------------

void ZoneEnseignant::mnuResHD_Click()
{
    // Each opening of the menu resets the count of code attempts. When nothing is built yet, there
    // is nothing to hide.
    etat().NbEssais = 0;
    if (!fraEcritCode)
        return;
    lstLireCodSHD->hide();
    lblEnTete->hide();
    lstListElv->hide();
    fraEffElv->hide();
}

void ZoneEnseignant::mnuResD_Click() { etat().NbEssais = 0; }

void ZoneEnseignant::mnuEcriCod_Click()
{
    montreBonjour(false);
    txtEcritCode->show();
    fraEcritCode->show();
    fraEcritCode->raise();
    txtEcritCode->setFocus();
}

// valide checks the typed code against CodEns with the attempt count. Epuise ends the launcher,
// and Faux clears the field for another try. Correct enables both item sets and hides the frame.
void ZoneEnseignant::txtEcritCode_Entree()
{
    Etat &e = etat();
    switch (cadre::codeenseignant::valide(txtEcritCode->text(), e.CodEns, e.NbEssais)) {
    case cadre::codeenseignant::Verdict::Epuise:
        termineLanceur();
        return;
    case cadre::codeenseignant::Verdict::Faux:
        txtEcritCode->clear();
        return;
    case cadre::codeenseignant::Verdict::Correct:
        break;
    }
    activeItems(itemsEnseignantHD() + itemsEnseignantD(), true);
    fraEcritCode->hide();
    txtEcritCode->clear();
    montreBonjour(false);
    boites().montre(QStringLiteral("Cliquez sur OK puis sur <Résultats des élèves>. Pour faire travailler les élèves, "
                                   "il faudra VERROUILLER la zone protégée."),
                    QStringLiteral("Code correct. La zone protégée est déverrouillée."), Boutons::OK);
}

void ZoneEnseignant::txtEcritCode_Echap()
{
    fraEcritCode->hide();
    montreBonjour(true);
}

void ZoneEnseignant::mnuVerrouHD_Click()
{
    // Only the HD set is disabled here.
    activeItems(itemsEnseignantHD(), false);
    FraNewCode->hide();
    boites().montre(QString(), QStringLiteral("La zone protégée est verrouillée."), Boutons::OK);
    montreBonjour(true);
}

void ZoneEnseignant::mnuVerrouD_Click()
{
    // The D set plus the uninstall item, which is in the HD set.
    activeItems(itemsEnseignantD() << QStringLiteral("mnuDesInstal"), false);
    FraNewCode->hide();
    boites().montre(QString(), QStringLiteral("La zone protégée est verrouillée."), Boutons::OK);
    montreBonjour(true);
}

void ZoneEnseignant::mnuParole_Click()
{
    // Modal pages on the stack, closed before returning.
    PageParole page(m_page);
    page.exec();
}

void ZoneEnseignant::mnuAffichage_Click()
{
    PageAffichage page(m_page);
    page.exec();
}
void ZoneEnseignant::mnuAtelier_Click() { atelier::ouvreAtelier(m_page); }

void ZoneEnseignant::mnuChangeCodEnseign_Click()
{
    // The frame is reused for each change: field cleared and shown, OK button hidden until a code
    // is saved.
    FraNewCode->setTitle(QStringLiteral("Entrez le nouveau code et pressez ENTREE.(Esc=Retour)"));
    txtNewCode->clear();
    FraNewCode->show();
    FraNewCode->raise();
    txtNewCode->show();
    cmdNewCodeOk->hide();
    txtNewCode->setFocus();
}

void ZoneEnseignant::txtNewCode_Entree()
{
    const QString code = txtNewCode->text();
    // A comma, a double quote or blanks around the code would not read back
    // as the same single item of "systeme.gen".
    if (code.contains(QLatin1Char(',')) || code.contains(QLatin1Char('"')) || code != code.trimmed()) {
        boites().montre(QStringLiteral("Le code ne peut contenir ni virgule ni guillemet, "
                                       "ni commencer ou finir par un espace."),
                        QStringLiteral("CODE NON VALABLE"), Boutons::OK);
        return;
    }
    // CodEns changes only after the write succeeds, so the code in memory matches the file; on
    // failure only the frame title changes.
    if (cadre::CorrSyst(cadre::kFichierSysteme, 0, code) != 0) {
        FraNewCode->setTitle(QStringLiteral("Le nouveau code n'a pas pu être enregistré."));
        return;
    }
    txtNewCode->hide();
    FraNewCode->setTitle(QStringLiteral("Le nouveau code est enregistré."));
    // Focus on OK so Enter closes the frame.
    cmdNewCodeOk->show();
    cmdNewCodeOk->setFocus();
    etat().CodEns = code;
}

// Escape from a new code also relocks: both item sets are disabled.
void ZoneEnseignant::txtNewCode_Echap()
{
    FraNewCode->hide();
    montreBonjour(true);
    activeItems(itemsEnseignantHD() + itemsEnseignantD(), false);
}

void ZoneEnseignant::cmdNewCodeOk_Click() { FraNewCode->hide(); }

// --- Storage switch and uninstall ---------------------------------------------

void ZoneEnseignant::basculeVers(int modeDisq, const QString &message)
{
    if (basculeStockage(modeDisq) != 0) {
        boites().montre(QStringLiteral("Le choix n'a pas pu être enregistré dans « systeme.gen » : "
                                       "rien n'est changé."),
                        QStringLiteral("Enregistrement des résultats"), Boutons::OK);
        return;
    }
    m_page->presenteMode(modeDisq);
    boites().montre(message, QStringLiteral("Enregistrement des résultats"), Boutons::OK);
}

void ZoneEnseignant::mnuBasculeD_Click()
{
    basculeVers(1, QStringLiteral("Maintenant, les résultats seront enregistrés sur la disquette individuelle de "
                                  "chaque élève."));
}

void ZoneEnseignant::mnuBasculeHD_Click()
{
    basculeVers(0, QStringLiteral("Maintenant, les résultats seront enregistrés sur le disque dur."));
}

void ZoneEnseignant::mnuDesInstal_Click() { ouvreDesinsta(m_page); }

}
