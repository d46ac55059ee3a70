/*
 * Runs the pupil identification page. charge picks the start from the mode and the active-pupil
 * file: on floppy, the last name, code and flag triple of the floppy file followed by a code
 * prompt, or a name box for an unused floppy; on hard disk, the accepted pupils plus a name box,
 * or a name box alone on a fresh installation. A known pupil goes through valideCode, a new one
 * through valideNom then enregistreNouvel; both end in versChoix. One event filter routes key
 * presses to handlers for each control.
 */
#include "identification.h"

#include "disquette.h"
#include "lecturehaute.h"

#include "controles.h"
#include "echelle.h"
#include "etat.h"
#include "fichierlignes.h"
#include "gestioneleves.h"
#include "inscription.h"
#include "listeeleves.h"
#include "navigation.h"
#include "plateforme.h"
#include "enregistrements.h"
#include "texte.h"
#include "touches.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace lanceur {

using namespace cadre;

namespace {

// Runs a file operation; a floppy that is not ready is asked for again
// until it is there or the pupil gives up. Any other failure is told.
bool ecritAvecReprise(const std::function<int()> &operation)
{
    const int err = disquette::avecReprise(disquette::kInviteEleve, operation);
    if (err == erreur::Aucune)
        return true;
    // A floppy still not ready here means the pupil gave up, so no second message is shown.
    if (err != erreur::DisqueNonPret)
        plateforme::messages().montre(
            QStringLiteral("L'enregistrement n'a pas pu se faire. %1 Prévenez l'enseignant.").arg(texteErreurEcriture(err)),
            QStringLiteral("ENREGISTREMENT IMPOSSIBLE"), Boutons::OK);
    return false;
}

// Each line of the instructions must stay whole on its line: the installed
// font is wider than the design's, so the text shrinks to fit the label.
void ajustePolice(QLabel *l)
{
    QFont f = l->font();
    const auto largeur = [&] {
        const QFontMetrics fm(f);
        int plusLongue = 0;
        for (const QString &ligne : l->text().split(QLatin1Char('\n')))
            plusLongue = qMax(plusLongue, fm.horizontalAdvance(ligne));
        // Plus the label's own indent, about the width of an "x".
        return plusLongue + fm.horizontalAdvance(QLatin1Char('x'));
    };
    // The font shrinks by quarter points and stops at 6 points even if a line is still too wide.
    while (f.pointSizeF() > 6 && largeur() > l->contentsRect().width())
        f.setPointSizeF(f.pointSizeF() - 0.25);
    l->setFont(f);
}
}

Depart2::Depart2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("depart2"));
    setWindowTitle(QStringLiteral("Identification "));
    // No window-control box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The page frees itself when closed; versChoix and retourAccueil close it before opening the
    // next page.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(fontDesign(QStringLiteral("MS Sans Serif"), 8.25));

    lblConsigne1 = controles::etiquette(this, QStringLiteral("lblConsigne1"), QString(), 360, 240, 3735, 1095);
    couleurs(lblConsigne1, QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xC0));
    controles::bordure(lblConsigne1);
    echelle::police(lblConsigne1, QStringLiteral("MS Sans Serif"), 9.75);
    // No word wrap: the line breaks are in the text itself, and ajustePolice shrinks the font
    // instead.
    lblConsigne1->setWordWrap(false);
    lblConsigne1->hide();

    lstDesEleves = controles::liste(this, QStringLiteral("lstDesEleves"), 360, 1440, 3735, 4740);
    lstDesEleves->setAccessibleName(QStringLiteral("Liste des élèves"));
    lstDesEleves->hide();
    lstDesEleves->installEventFilter(this);
    connect(lstDesEleves, &QListWidget::itemDoubleClicked, this, &Depart2::lstDesEleves_DblClick);

    fraCadreNom = controles::cadre(this, QStringLiteral("fraCadreNom"),
                                   QStringLiteral("Ecris ton nom et appuie sur ENTREE (ESC=Retour)"), 4080, 480,
                                   3855, 1095);
    fraCadreNom->hide();
    txtNom = controles::zoneTexte(fraCadreNom, QStringLiteral("txtNom"), 960, 360, 1935, 375);
    txtNom->setAccessibleName(QStringLiteral("Ton nom"));
    txtNom->setAlignment(Qt::AlignCenter);
    // Names are capped at 16 characters; txtNom_KeyPress further limits which characters can be
    // typed.
    txtNom->setMaxLength(16);
    txtNom->installEventFilter(this);

    lblBonjourMachin = controles::etiquette(this, QStringLiteral("lblBonjourMachin"), QString(), 4200, 2040, 3735,
                                            1935);
    couleurs(lblBonjourMachin, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    controles::bordure(lblBonjourMachin);
    lblBonjourMachin->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    echelle::police(lblBonjourMachin, QStringLiteral("Times New Roman"), 9.75, true);
    lblBonjourMachin->hide();

    txtEcrisCode2 = controles::zoneTexte(this, QStringLiteral("txtEcrisCode2"), 5040, 3840, 2055, 360);
    txtEcrisCode2->setAccessibleName(QStringLiteral("Ton code secret"));
    // The known pupil's code is hidden; txtEcrisCode, where a new pupil invents his code, shows it
    // in clear.
    txtEcrisCode2->setEchoMode(QLineEdit::Password);
    txtEcrisCode2->setMaxLength(16);
    echelle::police(txtEcrisCode2, QStringLiteral("MS Sans Serif"), 9.75, true);
    txtEcrisCode2->hide();
    txtEcrisCode2->installEventFilter(this);

    txtEcrisCode = controles::zoneTexte(this, QStringLiteral("txtEcrisCode"), 5040, 4080, 2055, 285);
    txtEcrisCode->setAccessibleName(QStringLiteral("Ton code secret"));
    txtEcrisCode->setMaxLength(16);
    txtEcrisCode->hide();
    txtEcrisCode->installEventFilter(this);

    cmdRetour = controles::bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("RETOUR"), 5040, 4920, 2175,
                                  1095);
    echelle::police(cmdRetour, QStringLiteral("MS Sans Serif"), 12, true);
    // Not auto-default, so Enter in a text box does not also press RETOUR.
    cmdRetour->setAutoDefault(false);
    connect(cmdRetour, &QPushButton::clicked, this, &Depart2::cmdRetour_Click);
}

Depart2::Chargement Depart2::charge()
{
    echelle::redimensionne(this, 1);
    Etat &e = etat();
    // The pupil lists are cleared first so a second load does not keep the previous pupils.
    e.NbElv = 0;
    e.NomsElv.clear();
    e.CodsElv.clear();

    if (e.ModeDisq == 1) {
        // The floppy's active-pupil file, to its end, three items at a time.
        const QString fichier = fichierElvActif(QStringLiteral("a:"));
        Lecture l;
        disquette::avecReprise(disquette::kInviteEleve, [&] {
            l = litValeurs(fichier);
            return l.erreur;
        });
        // After the retries a missing file is taken as an unused floppy; any other error sends the
        // pupil back.
        if (l.erreur != erreur::Aucune && l.erreur != erreur::FichierIntrouvable)
            return Chargement::Retour;
        if (l.valeurs.isEmpty()) {
            // A floppy that nobody has used yet.
            fraCadreNom->show();
            m_focusInitial = txtNom;
            return Chargement::Pret;
        }
        // Start of the last triple: with 7 values, (7-1)/3 is 2, so debut is 6 and code and flag
        // come out empty through value(); with 6 values debut is 3.
        const int debut = int((l.valeurs.size() - 1) / 3) * 3;
        e.NomElv = l.valeurs.value(debut);
        e.CodElv = l.valeurs.value(debut + 1);
        e.CntrElv = l.valeurs.value(debut + 2);
        montreCodeConnu(QStringLiteral("\nBonjour ") + e.NomElv
                        + QStringLiteral(". Tape ton code secret et appuie sur ENTREE. (ESC=Retour)"));
        return Chargement::Pret;
    }

    LecteurValeurs f(fichierElvActif(QString()));
    QString nom, code, cntr;
    // On hard disk all three items are needed; a short or missing file is reported by
    // termineSurFichierManquant and the load returns Fin.
    if (!f.lit(nom) || !f.lit(code) || !f.lit(cntr)) {
        termineSurFichierManquant(kFichierElvActif);
        return Chargement::Fin;
    }
    e.NomElv = nom;
    e.CodElv = code;
    e.CntrElv = cntr;
    m_focusInitial = txtNom;

    if (e.NomElv == kToutDebut) {
        // Fresh installation: nobody is registered yet.
        creeVide(kFichierListeElv);
        fraCadreNom->show();
        return Chargement::Pret;
    }
    lblConsigne1->setText(QStringLiteral("\n Voici les élèves que je connais.\n Si tu vois ton nom, clique 2 fois "
                                         "dessus.\n                         Sinon, écris ton nom ici. --->"));
    ajustePolice(lblConsigne1);
    lblConsigne1->show();
    fraCadreNom->show();
    // A name that registration refuses (a path, one of the suite's files)
    // is neither offered nor made a file name; the teacher is told.
    QStringList refuses;
    // The list is filtered before it reaches the state, so NomsElv, CodsElv and the rows of
    // lstDesEleves keep the same indices.
    const resultats::ListeEleves liste = elevesAcceptes(resultats::ChargeListElvAvecMessage(), refuses);
    if (!refuses.isEmpty())
        plateforme::messages().montre(texteNomsRefuses(refuses), QStringLiteral("LISTE DES ELEVES"), Boutons::OK);
    e.NbElv = liste.nombre();
    e.NomsElv = liste.noms;
    e.CodsElv = liste.codes;
    lstDesEleves->addItems(e.NomsElv);
    lstDesEleves->show();
    return Chargement::Pret;
}

void Depart2::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Focus is given once the page is shown, and only to a control that is still visible.
    if (m_focusInitial && m_focusInitial->isVisibleTo(this))
        m_focusInitial->setFocus();
}

void Depart2::montreCodeConnu(const QString &texte)
{
    lblBonjourMachin->setText(texte);
    // The pupil hears the greeting with his name.
    QString nom = etat().NomElv.toLower();
    if (!nom.isEmpty())
        nom[0] = nom.at(0).toUpper();
    cadre::voix::ecoute(QStringLiteral("tremplin"), QStringLiteral("Bonjour ") + nom + QLatin1Char('.'));
    const QRect d = echelle::placeDesign(lblBonjourMachin);
    // The label keeps its design position and width but is given a height of 1200 design units.
    echelle::place(lblBonjourMachin, d.x(), d.y(), d.width(), 1200);
    lblBonjourMachin->show();
    txtEcrisCode2->show();
    txtEcrisCode2->setFocus();
    m_focusInitial = txtEcrisCode2;
}

void Depart2::lstDesEleves_DblClick()
{
    const int i = lstDesEleves->currentRow();
    // A row that is current but not selected counts as no choice.
    if (i < 0 || !lstDesEleves->currentItem()->isSelected())
        return;
    // m_choisi indexes CodsElv in valideCode; it matches because the rows were filled from
    // NomsElv.
    m_choisi = i;
    lstDesEleves->hide();
    fraCadreNom->hide();
    lblConsigne1->hide();
    etat().NomElv = lstDesEleves->item(i)->text();
    montreCodeConnu(QStringLiteral("\nBonjour ") + etat().NomElv
                    + QStringLiteral("\nEcris ton code secret et appuie sur ENTREE. (ESC = Retour)"));
}

bool Depart2::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (o == lstDesEleves)
            return lstDesEleves_KeyPress(k);
        if (o == txtEcrisCode2)
            return txtEcrisCode2_KeyPress(k);
        if (o == txtNom)
            return txtNom_KeyPress(k);
        if (o == txtEcrisCode)
            return txtEcrisCode_KeyPress(k);
    }
    return QWidget::eventFilter(o, e);
}

bool Depart2::lstDesEleves_KeyPress(QKeyEvent *k)
{
    if (estEntree(k)) {
        // The name the keyboard is on (reached by Tab, not yet selected
        // by an arrow) is the one chosen.
        if (QListWidgetItem *courant = lstDesEleves->currentItem())
            courant->setSelected(true);
        lstDesEleves_DblClick();
        return true;
    }
    // Navigation keys go on to the list; every other key is swallowed, so typing cannot jump to a
    // name.
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return true;
    }
}

bool Depart2::txtEcrisCode2_KeyPress(QKeyEvent *k)
{
    if (estEntree(k)) {
        valideCode();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        retourAccueil();
        return true;
    }
    return false;
}

bool Depart2::txtNom_KeyPress(QKeyEvent *k)
{
    if (estEntree(k)) {
        valideNom();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        retourAccueil();
        return true;
    }
    const QString t = k->text();
    // Text of more or fewer than one character, and Ctrl or Alt combinations, go on to the box
    // untouched.
    if (t.size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = t.at(0);
    // No blanks and nothing past 'z' (accented letters among them).
    if (c == QLatin1Char(' ') || c.unicode() >= 123)
        return true;
    // Lower-case letters are typed in upper case, 'b' giving 'B'; other characters below 123, such
    // as digits and capitals, go through as typed.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
        txtNom->insert(QString(c.toUpper()));
        return true;
    }
    return false;
}

bool Depart2::txtEcrisCode_KeyPress(QKeyEvent *k)
{
    if (estEntree(k)) {
        enregistreNouvel();
        return true;
    }
    return false;
}

void Depart2::valideCode()
{
    Etat &e = etat();
    // On hard disk the typed code is checked against the chosen row's code; on floppy, against the
    // code read from the floppy file.
    const QString stocke = e.ModeDisq == 0 ? e.CodsElv.value(m_choisi) : e.CodElv;
    if (!Inscription::codeJuste(txtEcrisCode2->text(), stocke)) {
        txtEcrisCode2->clear();
        plateforme::messages().montre(QString(), QStringLiteral("Code secret non valable"), Boutons::OK);
        txtEcrisCode2->setFocus();
        return;
    }
    // The active-pupil file is written with flag "0" before leaving; if the write fails the pupil
    // stays on this page.
    if (!ecritAvecReprise([&] { return SauveEA(e.PrefixeRes, e.NomElv, e.CodElv, QStringLiteral("0")); }))
        return;
    versChoix();
}

Inscription Depart2::inscription() const
{
    const Etat &e = etat();
    // Only the first NbElv names are passed to the registration checks.
    return Inscription(e.ModeDisq == 1, e.NomsElv.mid(0, e.NbElv), e.CodElv);
}

void Depart2::valideNom()
{
    const QString nom = txtNom->text();
    if (nom.isEmpty())
        return;
    const Refus refus = inscription().refusNom(nom);
    if (!refus.accepte()) {
        plateforme::messages().montre(refus.texte, refus.titre, Boutons::OK);
        // refus.efface chooses between clearing the box and selecting the name so it can be typed
        // over.
        if (refus.efface)
            txtNom->clear();
        else
            txtNom->selectAll();
        return;
    }
    m_nouveauNom = nom;
    lstDesEleves->hide();
    fraCadreNom->hide();
    lblConsigne1->hide();
    lblBonjourMachin->setText(QStringLiteral("\nBonjour ") + nom
                              + QStringLiteral("\n Pour protéger ton travail, tu auras besoin d'un code secret. "
                                               "Invente ce code, écris-le ci-dessous et RETIENS-LE BIEN. Puis "
                                               "appuie sur ENTREE."));
    lblBonjourMachin->show();
    txtEcrisCode->show();
    txtEcrisCode->setFocus();
}

void Depart2::enregistreNouvel()
{
    const QString code = txtEcrisCode->text();
    const Refus refus = Inscription::refusCode(code);
    if (!refus.accepte()) {
        plateforme::messages().montre(refus.texte, refus.titre, Boutons::OK);
        txtEcrisCode->selectAll();
        txtEcrisCode->setFocus();
        return;
    }
    // The registration writes through ecritAvecReprise, so a floppy that is not ready is asked for
    // again; on failure the pupil stays here.
    if (!inscription().enregistre(m_nouveauNom, code, ecritAvecReprise))
        return;
    Etat &e = etat();
    e.NomElv = m_nouveauNom;
    // On floppy the new code becomes the current code; on hard disk CodElv stays as read from the
    // active-pupil file.
    if (e.ModeDisq == 1)
        e.CodElv = code;
    versChoix();
}

void Depart2::versChoix()
{
    // PageSuiv 2 makes the waiting screen open the choice page.
    etat().PageSuiv = 2;
    close();
    ouvreParEcranAttente();
}

void Depart2::retourAccueil()
{
    close();
    ouvreAccueil();
}

void Depart2::cmdRetour_Click() { retourAccueil(); }

void Depart2::closeEvent(QCloseEvent *e)
{
    // The page has no close button: it is left by its own ways only.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
}
