/*
 * Teacher page for managing custom operations. It shows the list of saved operations, a form
 * describing one operation (sign, two operands, carries, exact division, seconds per calculation)
 * with a preview of ten calculations, and a three-choice work mode. Every form change goes through
 * apercuForme, which reads the widgets with reglageForme and asks nouvelleOperation for
 * calculations or a refusal. The buttons change the in-memory m_fichier and write it with sauve.
 * When writing fails they restore the copy taken before the change, then rebuild the list with
 * remplitListe. The work mode is written on its own, at each click of a mode button.
 */
#include "opsurmes.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "gestionsurmesure.h"
#include "fichierlignes.h"
#include "plateforme.h"
#include "resultatssurmesurepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace prestix {
namespace {
using cadre::Bouton;
using cadre::Boutons;

// Every message box on this page goes through this accessor to the platform's message service.
cadre::Boite &boites() { return cadre::plateforme::messages(); }

// Sign characters in the order of cboSigne's entries (index 0 addition, 3 division), so
// reglageForme and montreReglage convert between combo index and sign with at and indexOf.
const QString kSignes = QStringLiteral("+-x:");

// Creates a widget of type T owned by parent, names it and places it in design units that
// cadre::echelle converts; Qt's parent ownership deletes it with the page.
template <typename T> T *controle(QWidget *parent, const QString &nom, int gauche, int haut, int largeur, int hauteur)
{
    auto *w = new T(parent);
    w->setObjectName(nom);
    cadre::echelle::place(w, gauche, haut, largeur, hauteur);
    return w;
}

// Spin box of the common height 345 and default width 900, limited to [min, max]; QSpinBox clamps
// values outside that range.
QSpinBox *nombre(QWidget *parent, const QString &nom, int min, int max, int gauche, int haut, int largeur = 900)
{
    auto *s = controle<QSpinBox>(parent, nom, gauche, haut, largeur, 345);
    s->setRange(min, max);
    return s;
}
} // namespace

// Both builders run before the file is read, because the mode buttons and the list are filled
// right after, and the scale pass resizes the widgets they created.
OpSurMes::OpSurMes(QWidget *parent) : QWidget(parent)
{
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("OpSurMes"), QStringLiteral("PRESTIX - Opérations sur mesure"));
    cadre::coquille::fondDePage(this);
    construitListe();
    construitForme();
    cadre::echelle::redimensionne(this, 1);

    // A non-empty warning from reading is shown but does not stop the page from opening.
    const LectureOperations l = litOperations(m_fichier);
    if (!l.avis.isEmpty())
        boites().montre(l.avis, QStringLiteral("OPERATIONS SUR MESURE"), Boutons::OK);
    const ModeTravail mode = litModeTravail();
    // An older file has no mode: what the pupils get today is shown.
    const int m = mode == ModeTravail::Absent ? (m_fichier.choisie ? 2 : 1) : int(mode);
    // Mode values 1 to 3 map to optMode[0..2]. For example, an absent mode with choisie 3 gives m
    // = 2 and checks the second button; with choisie 0 it gives m = 1 and checks the first.
    optMode[m - 1]->setChecked(true);
    // Connected after the initial check, so checking the saved mode does not write it back;
    // setChecked does not emit clicked.
    for (int i = 0; i < 3; ++i)
        connect(optMode[i], &QRadioButton::clicked, this, [this, i] { optMode_Click(i + 1); });
    // choisie counts from 1 with 0 meaning none, so choisie 0 passes row -1 and highlights
    // nothing.
    remplitListe(m_fichier.choisie - 1);
    // Opens on a blank form, which clears the list's current row again; lblChoisie keeps naming
    // the chosen operation.
    cmdNouvelle_Click();
}

// Builds the left column: the list, five action buttons, the label naming the chosen operation,
// the mode frame and the return button.
void OpSurMes::construitListe()
{
    using namespace cadre::controles;
    etiquette(this, QStringLiteral("lblOperations"), QStringLiteral("Opérations enregistrées :"), 120, 120, 2985, 255);
    lstOperations = liste(this, QStringLiteral("lstOperations"), 120, 390, 2985, 2535);
    lstOperations->setAccessibleName(QStringLiteral("Opérations sur mesure"));
    connect(lstOperations, &QListWidget::itemClicked, this, [this] { lstOperations_Click(); });
    // Table of the five buttons with their handlers as member-function pointers, so one loop
    // creates and connects all of them.
    const struct {
        const char *nom;
        QString texte;
        int gauche, haut;
        void (OpSurMes::*clic)();
    } boutons[] = {{"cmdNouvelle", QStringLiteral("Nouvelle"), 120, 3000, &OpSurMes::cmdNouvelle_Click},
                   {"cmdRenommer", QStringLiteral("Renommer"), 1665, 3000, &OpSurMes::cmdRenommer_Click},
                   {"cmdSupprimer", QStringLiteral("Supprimer"), 120, 3480, &OpSurMes::cmdSupprimer_Click},
                   {"cmdSelectionner", QStringLiteral("Sélectionner"), 1665, 3480, &OpSurMes::cmdSelectionner_Click},
                   {"cmdResultats", QStringLiteral("Résultats des élèves"), 120, 5040, &OpSurMes::cmdResultats_Click}};
    for (const auto &b : boutons) {
        // Only the results button, at (120, 5040), spans the list's full width of 2985; the others
        // are 1440 wide, in two columns.
        auto *c = bouton(this, QString::fromLatin1(b.nom), b.texte, b.gauche, b.haut, b.gauche == 120 && b.haut == 5040 ? 2985 : 1440,
                         405);
        connect(c, &QPushButton::clicked, this, b.clic);
    }
    lblChoisie = etiquette(this, QStringLiteral("lblChoisie"), QString(), 120, 3960, 2985, 975);
    auto *fraMode = cadre::controles::cadre(this, QStringLiteral("fraMode"), QStringLiteral("Mode de travail"), 120, 5640,
                                            7800, 1335);
    const QString modes[] = {QStringLiteral("exclusivement les 104 opérations toutes prêtes"),
                             QStringLiteral("exclusivement l'opération sur mesure sélectionnée"),
                             QStringLiteral("l'élève choisit entre les 104 opérations et l'opération sur mesure")};
    // optMode[i] stands for mode i + 1, the value that optMode_Click writes.
    for (int i = 0; i < 3; ++i) {
        optMode[i] = controle<QRadioButton>(fraMode, QStringLiteral("optMode_%1").arg(i + 1), 240, 270 + 330 * i, 7440, 300);
        optMode[i]->setText(modes[i]);
    }
    auto *retour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("Retour"), 8040, 6480, 1455, 495);
    // Closing the page widget is the way back.
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
}

OpSurMes::LigneOperande OpSurMes::ligneOperande(QWidget *parent, int numero, int haut)
{
    using namespace cadre::controles;
    const QString n = QString::number(numero);
    LigneOperande l;
    l.nom = etiquette(parent, QStringLiteral("lblNombre") + n, QString(), 120, haut + 30, 1620, 285);
    l.genre = controle<QComboBox>(parent, QStringLiteral("cboGenre") + n, 1740, haut, 1440, 345);
    // Index 0 means a range and index 1 a digit count; reglageForme and montreReglage rely on this
    // order.
    l.genre->addItems({QStringLiteral("de ... à ..."), QStringLiteral("nombre de chiffres")});
    l.min = nombre(parent, QStringLiteral("spnMin") + n, 0, kNombreMaximum, 3240, haut);
    l.a = etiquette(parent, QStringLiteral("lblA") + n, QStringLiteral("à"), 4200, haut + 30, 240, 285);
    l.max = nombre(parent, QStringLiteral("spnMax") + n, 0, kNombreMaximum, 4440, haut);
    // The digit count starts at 1, because a chiffres value of 0 is how a setting marks a range
    // (see reglageForme).
    l.chiffres = nombre(parent, QStringLiteral("spnChiffres") + n, 1, kChiffresMaximum, 3240, haut);
    l.unite = etiquette(parent, QStringLiteral("lblChiffres") + n, QStringLiteral("chiffres"), 4200, haut + 30, 1200, 285);
    etiquette(parent, QStringLiteral("lblVirgule") + n, QStringLiteral("chiffres après la virgule :"), 1740, haut + 420,
              2400, 285);
    l.decimales = nombre(parent, QStringLiteral("spnDecimales") + n, 0, kDecimalesMaximum, 4080, haut + 390, 720);
    // A kind change first switches which widgets are visible, then redraws the preview.
    connect(l.genre, &QComboBox::currentIndexChanged, this, [this] {
        montreGenres();
        apercuForme();
    });
    for (QSpinBox *s : {l.min, l.max, l.chiffres, l.decimales})
        connect(s, &QSpinBox::valueChanged, this, &OpSurMes::apercuForme);
    // Returned by value: the struct holds only pointers to widgets owned by parent.
    return l;
}

// Builds the right column: the operation form, whose every field redraws the preview, and below it
// the preview frame.
void OpSurMes::construitForme()
{
    using namespace cadre::controles;
    auto *f = cadre::controles::cadre(this, QStringLiteral("fraForme"), QStringLiteral("Opération"), 3240, 120, 6240, 3780);
    // A choice that does not apply to the sign stays readable, greyed, on the grey page.
    QPalette palette = f->palette();
    // The same grey, 0x808080, is used for the three text roles of the disabled group; child
    // widgets of the frame inherit the palette.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    f->setPalette(palette);
    etiquette(f, QStringLiteral("lblTitre"), QStringLiteral("Titre :"), 120, 300, 1080, 285);
    txtTitre = zoneTexte(f, QStringLiteral("txtTitre"), 1200, 270, 4860, 345);
    txtTitre->setAccessibleName(QStringLiteral("Titre de l'opération"));
    // The title is already limited to kTitreMaximum characters while it is typed.
    txtTitre->setMaxLength(kTitreMaximum);
    etiquette(f, QStringLiteral("lblSigne"), QStringLiteral("Opération :"), 120, 750, 1080, 285);
    cboSigne = controle<QComboBox>(f, QStringLiteral("cboSigne"), 1200, 720, 2400, 345);
    cboSigne->addItems({QStringLiteral("+  addition"), QStringLiteral("-  soustraction"), QStringLiteral("x  multiplication"),
                        QStringLiteral(":  division")});
    // The rows sit at 1140 and 2010, 870 apart, which leaves room for each row's second line
    // holding the decimals.
    m_ligne[0] = ligneOperande(f, 1, 1140);
    m_ligne[1] = ligneOperande(f, 2, 2010);
    chkRetenues = controle<QCheckBox>(f, QStringLiteral("chkRetenues"), 120, 2880, 2700, 300);
    chkRetenues->setText(QStringLiteral("Retenues permises"));
    chkExacte = controle<QCheckBox>(f, QStringLiteral("chkExacte"), 3240, 2880, 2880, 300);
    chkExacte->setText(QStringLiteral("Division exacte"));
    etiquette(f, QStringLiteral("lblTemps"), QStringLiteral("Temps pour chaque calcul :"), 120, 3330, 2580, 285);
    spnSecondes = nombre(f, QStringLiteral("spnSecondes"), 1, kSecondesMaximum, 2700, 3300, 720);
    etiquette(f, QStringLiteral("lblSecondes"), QStringLiteral("secondes"), 3480, 3330, 1080, 285);
    auto *enregistrer = bouton(f, QStringLiteral("cmdEnregistrer"), QStringLiteral("Enregistrer"), 4680, 3240, 1440, 405);
    connect(enregistrer, &QPushButton::clicked, this, &OpSurMes::cmdEnregistrer_Click);
    connect(cboSigne, &QComboBox::currentIndexChanged, this, &OpSurMes::apercuForme);
    connect(spnSecondes, &QSpinBox::valueChanged, this, &OpSurMes::apercuForme);
    for (QCheckBox *c : {chkRetenues, chkExacte})
        connect(c, &QCheckBox::toggled, this, &OpSurMes::apercuForme);
    connect(txtTitre, &QLineEdit::textChanged, this, &OpSurMes::apercuForme);

    auto *a = cadre::controles::cadre(this, QStringLiteral("fraApercu"),
                                      QStringLiteral("Aperçu : dix calculs comme l'élève les verra"), 3240, 3960, 6240, 1575);
    lblApercu = etiquette(a, QStringLiteral("lblApercu"), QString(), 120, 270, 6000, 1200);
    // A fixed-width font makes the two columns, padded to 28 characters in apercuForme, line up.
    cadre::echelle::police(lblApercu, QStringLiteral("Courier New"), 9.75, true);
}

// Reads the form into a ReglageSurMesure without checking it; the checks are left to
// nouvelleOperation.
ReglageSurMesure OpSurMes::reglageForme() const
{
    ReglageSurMesure r;
    // The max with 0 turns the -1 index of an empty combo into index 0, '+'.
    r.signe = kSignes.at(std::max(cboSigne->currentIndex(), 0));
    Operande *o[2] = {&r.a, &r.b};
    for (int i = 0; i < 2; ++i) {
        const LigneOperande &l = m_ligne[i];
        *o[i] = {l.min->value(), l.max->value(), l.genre->currentIndex() == 1 ? l.chiffres->value() : 0,
                 l.decimales->value()};
    }
    r.retenues = chkRetenues->isChecked();
    r.divisionExacte = chkExacte->isChecked();
    return r;
}

// Keeps visibility, captions and enabled states in step with the sign and the two kind selectors.
void OpSurMes::montreGenres()
{
    const bool division = cboSigne->currentIndex() == 3;
    for (int i = 0; i < 2; ++i) {
        const LigneOperande &l = m_ligne[i];
        const bool chiffres = l.genre->currentIndex() == 1;
        for (QWidget *w : {static_cast<QWidget *>(l.min), static_cast<QWidget *>(l.max), static_cast<QWidget *>(l.a)})
            w->setVisible(!chiffres);
        l.chiffres->setVisible(chiffres);
        l.unite->setVisible(chiffres);
        // Division names the operands "Nombre à diviser" and "Diviseur"; the other signs use first
        // and second number.
        l.nom->setText(division ? (i == 0 ? QStringLiteral("Nombre à diviser :") : QStringLiteral("Diviseur :"))
                                : (i == 0 ? QStringLiteral("Premier nombre :") : QStringLiteral("Second nombre :")));
    }
    // Carries apply only to addition and subtraction (indices 0 and 1), and exact division only to
    // division. Disabled boxes keep their check state, which reglageForme still reads.
    chkRetenues->setEnabled(cboSigne->currentIndex() <= 1);
    chkExacte->setEnabled(division);
}

// Builds a trial operation from the current form with the platform's random generator and shows
// either its calculations or the reason it is refused.
void OpSurMes::apercuForme()
{
    // Visibility is refreshed first, so the preview matches what the form shows.
    montreGenres();
    QString refus;
    const OperationEnregistree op =
        nouvelleOperation(txtTitre->text().trimmed().isEmpty() ? QStringLiteral("?") : txtTitre->text(),
                          spnSecondes->value(), reglageForme(), cadre::plateforme::hasard(), refus);
    if (!refus.isEmpty()) {
        lblApercu->setStyleSheet(QStringLiteral("color: #C00000;"));
        lblApercu->setText(QStringLiteral("Impossible : ") + refus);
        return;
    }
    lblApercu->setStyleSheet(QString());
    // value(i) gives an empty string past the end, so fewer than ten lines still fill the grid.
    QStringList l = apercu(op.operation.calculs);
    QStringList lignes;
    // Two columns of five.
    for (int i = 0; i < 5; ++i)
        lignes << l.value(i).leftJustified(28) + l.value(i + 5);
    // trimmed drops the trailing blanks left when there are fewer calculations.
    lblApercu->setText(lignes.join(QLatin1Char('\n')).trimmed());
}

// Fills the form from a saved operation. An operation without a setting (written by hand) leaves
// the sign and operand fields as they were and shows its own stored calculations.
void OpSurMes::montreReglage(const OperationEnregistree &op)
{
    txtTitre->setText(op.operation.nom);
    spnSecondes->setValue(op.operation.secondes);
    if (op.reglage) {
        const ReglageSurMesure &r = *op.reglage;
        // An unknown sign falls back to index 0, addition.
        cboSigne->setCurrentIndex(std::max(int(kSignes.indexOf(r.signe)), 0));
        const Operande o[2] = {r.a, r.b};
        for (int i = 0; i < 2; ++i) {
            m_ligne[i].genre->setCurrentIndex(o[i].chiffres ? 1 : 0);
            m_ligne[i].min->setValue(o[i].min);
            m_ligne[i].max->setValue(o[i].max);
            // The digit spin box cannot go below 1, so a range (chiffres 0) shows 1 there; the
            // kind combo keeps that box hidden.
            m_ligne[i].chiffres->setValue(std::max(o[i].chiffres, 1));
            m_ligne[i].decimales->setValue(o[i].decimales);
        }
        chkRetenues->setChecked(r.retenues);
        chkExacte->setChecked(r.divisionExacte);
    }
    // Setting the widgets above fires apercuForme many times through their signals; this last call
    // draws the preview from the complete form.
    apercuForme();
    if (!op.reglage) {
        // Written by hand: its own calculations, its settings unknown.
        lblApercu->setStyleSheet(QString());
        // Replaces the generated preview, or the refusal, with the stored calculations on one
        // line, separated by three spaces.
        lblApercu->setText(apercu(op.operation.calculs).join(QStringLiteral("   "))
                           + QStringLiteral("\n(opération écrite à la main : ses réglages ne sont pas connus)"));
    }
}

// Rebuilds the list from m_fichier, makes row selection current (-1 for none) and states again
// which operation the pupils get.
void OpSurMes::remplitListe(int selection)
{
    lstOperations->clear();
    for (int i = 0; i < m_fichier.operations.size(); ++i)
        lstOperations->addItem(libelle(m_fichier, i));
    lstOperations->setCurrentRow(selection);
    // choisie counts from 1, so 0 gives -1 and the "none selected" text.
    const int c = m_fichier.choisie - 1;
    lblChoisie->setText(c >= 0 ? QStringLiteral("Opération sélectionnée pour les élèves : ")
                                     + m_fichier.operations.at(c).operation.nom
                               : QStringLiteral("Aucune opération sur mesure n'est sélectionnée."));
}

// Returns the index of the operation picked in the list, or -1. A current row alone is not enough:
// after clearSelection the row can stay current without being selected, and that case counts as
// none.
int OpSurMes::indexChoisi() const
{
    const int i = lstOperations->currentRow();
    return i >= 0 && i < m_fichier.operations.size() && lstOperations->currentItem()
                   && lstOperations->currentItem()->isSelected()
               ? i
               : -1;
}

// Writes the whole file. On a non-zero error code it shows the write error and returns false, so
// the caller can restore its copy.
bool OpSurMes::sauve()
{
    if (const int err = ecritOperations(m_fichier)) {
        boites().montre(cadre::texteErreurEcriture(err, kFichierOperations), QStringLiteral("ENREGISTREMENT IMPOSSIBLE"),
                        Boutons::OK);
        return false;
    }
    return true;
}

void OpSurMes::lstOperations_Click()
{
    if (const int i = indexChoisi(); i >= 0)
        montreReglage(m_fichier.operations.at(i));
}

// Clears the list selection so that indexChoisi returns -1, then shows a blank operation with 10
// seconds and a default setting.
void OpSurMes::cmdNouvelle_Click()
{
    lstOperations->setCurrentRow(-1);
    lstOperations->clearSelection();
    OperationEnregistree vierge{{QString(), 10, {}}, ReglageSurMesure{}};
    montreReglage(vierge);
    txtTitre->setFocus();
}

void OpSurMes::cmdEnregistrer_Click()
{
    QString refus;
    // Unlike the preview, this passes the title exactly as typed.
    const OperationEnregistree op =
        nouvelleOperation(txtTitre->text(), spnSecondes->value(), reglageForme(), cadre::plateforme::hasard(), refus);
    if (!refus.isEmpty()) {
        boites().montre(refus, QStringLiteral("OPERATION IMPOSSIBLE"), Boutons::OK);
        return;
    }
    const int existante = indexDuTitre(m_fichier, op.operation.nom);
    // No question is asked when the matching title belongs to the operation selected in the list,
    // so saving the operation being edited under its own name goes through silently.
    if (existante >= 0 && existante != indexChoisi()
        && boites().montre(QStringLiteral("Une opération porte déjà le titre « %1 ». Voulez-vous la remplacer ?")
                               .arg(op.operation.nom),
                           QStringLiteral("ENREGISTREMENT"), Boutons::OuiNonDefautNon)
               != Bouton::Oui)
        return;
    // Copy of the file before the change, restored when writing fails so that memory and disk
    // agree.
    const FichierOperations avant = m_fichier;
    // enregistre gives the row of the stored operation, which is made current again once the list
    // is rebuilt.
    const int i = enregistre(m_fichier, op);
    if (!sauve()) {
        m_fichier = avant;
        return;
    }
    remplitListe(i);
}

void OpSurMes::cmdRenommer_Click()
{
    const FichierOperations avant = m_fichier;
    const int i = indexChoisi();
    // An unchanged title (after trimming) means no new name has been typed yet, so only a hint is
    // shown.
    if (i >= 0 && txtTitre->text().trimmed() == m_fichier.operations.at(i).operation.nom) {
        boites().montre(QStringLiteral("Écrivez le nouveau titre dans la case « Titre », puis cliquez sur « Renommer »."),
                        QStringLiteral("RENOMMER"), Boutons::OK);
        return;
    }
    // renomme returns a non-empty reason when it refuses, including the case of no selection (i at
    // -1); nothing is written then.
    if (const QString refus = renomme(m_fichier, i, txtTitre->text()); !refus.isEmpty()) {
        boites().montre(refus, QStringLiteral("RENOMMER"), Boutons::OK);
        return;
    }
    // After a write failure the old names come back; the list is rebuilt in both cases.
    if (!sauve())
        m_fichier = avant;
    remplitListe(i);
}

void OpSurMes::cmdSupprimer_Click()
{
    const int i = indexChoisi();
    if (i < 0) {
        boites().montre(QStringLiteral("Choisissez d'abord l'opération à supprimer dans la liste."),
                        QStringLiteral("SUPPRESSION"), Boutons::OK);
        return;
    }
    // The confirmation defaults to No, so pressing Enter keeps the operation.
    if (boites().montre(QStringLiteral("Supprimer l'opération « %1 » ?").arg(m_fichier.operations.at(i).operation.nom),
                        QStringLiteral("SUPPRESSION"), Boutons::OuiNonDefautNon)
        != Bouton::Oui)
        return;
    const FichierOperations avant = m_fichier;
    supprime(m_fichier, i);
    if (!sauve())
        m_fichier = avant;
    // After a deletion no row is current, and the form is emptied too.
    remplitListe(-1);
    cmdNouvelle_Click();
}

void OpSurMes::cmdSelectionner_Click()
{
    const int i = indexChoisi();
    if (i < 0) {
        boites().montre(QStringLiteral("Choisissez d'abord dans la liste l'opération que feront les élèves."),
                        QStringLiteral("SELECTION"), Boutons::OK);
        return;
    }
    const FichierOperations avant = m_fichier;
    // Makes the picked operation the one pupils get, and writes the file at once.
    selectionne(m_fichier, i);
    if (!sauve())
        m_fichier = avant;
    remplitListe(i);
}

// Writes the work mode to the system file as soon as a mode button is clicked.
void OpSurMes::optMode_Click(int mode)
{
    if (const int err = ecritModeTravail(ModeTravail(mode))) {
        boites().montre(cadre::texteErreurEcriture(err, kFichierSysteme), QStringLiteral("ENREGISTREMENT IMPOSSIBLE"),
                        Boutons::OK);
        // On failure the buttons go back to the mode stored on disk; if none is stored, the
        // clicked button stays checked.
        const ModeTravail lu = litModeTravail();
        if (lu != ModeTravail::Absent)
            optMode[int(lu) - 1]->setChecked(true);
        return;
    }
    // Modes 2 and 3 need a selected operation (choisie other than 0). Without one the teacher is
    // told that pupils get the ready-made set, but the mode is still saved.
    if (mode != 1 && m_fichier.choisie == 0)
        boites().montre(QStringLiteral("Aucune opération sur mesure n'est sélectionnée : tant que vous n'en "
                                       "sélectionnez pas une, les élèves ont les 104 opérations toutes prêtes."),
                        QStringLiteral("MODE DE TRAVAIL"), Boutons::OK);
}

void OpSurMes::cmdResultats_Click()
{
    // The results page opens as a maximised window, modal for the whole application, that deletes
    // itself when closed.
    auto *page = new ResultatsSurMesure;
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowModality(Qt::ApplicationModal);
    page->showMaximized();
}
}
