/*
 * Builds the pupil's page for choosing an exercise: four coloured rows of slots, each slot showing
 * the icon of a program from the catalogue, and starts the chosen program. The constructor creates
 * every heading and slot once. charge reads the catalogue, places the rows for the current scale,
 * fills the slots and gives the keyboard to the first program. A click, Enter or Space on a slot
 * starts its program by bare name and ends the launcher; a program marked absent is refused.
 */
#include "choix.h"

#include "affichage.h"
#include "boutonmultiligne.h"
#include "catalogueprogrammes.h"
#include "classe.h"
#include "controles.h"
#include "echelle.h"
#include "etat.h"
#include "fichierlignes.h"
#include "navigation.h"
#include "plateforme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace lanceur {

using namespace cadre;

namespace {

// Slot design of slot 0 and heading 0, in twips.
constexpr int kGaucheTitre = 240, kGaucheCase = 1920, kHaut = 1680;
// Heading r sits at kHaut plus r row steps; slot i sits at kGaucheCase plus its place within its
// row times a slot step.
constexpr int kLargeurTitre = 1455, kLargeurCase = 1215, kHauteur = 615;
// Gaps added after the rescale, as they are.
constexpr double kEcartCases = 100, kEcartRangs = 500;

// One row of the page: its heading's caption and colours, and its first slot; a row runs up to the
// next row's first slot.
struct Rang {
    const char *titre;
    QColor texte;
    QColor fond;
    int premiere;  // first slot of the row
};

const Rang kRangs[4] = {
    {"Exercices\nde\nfrançais", QColor(0x00, 0x00, 0x80), QColor(0x00, 0xFF, 0x00), 0},
    {"Jeux\nde\nlecture", QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x80, 0x00), 5},
    {"Exercices\nde\nmath", QColor(0x00, 0x00, 0x80), QColor(0x00, 0xFF, 0xFF), 9},
    {"Jeux\nde\ncalcul mental", QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF), 12},
};

// The last row whose first slot is not past the slot: slot 10 gives row 2, whose first slot is 9.
int rangDe(int slot)
{
    int r = 0;
    for (int i = 1; i < 4; ++i)
        if (slot >= kRangs[i].premiere)
            r = i;
    return r;
}

// A program is started by its bare name in the current folder: nothing
// that could reach another folder or another command.
bool nomValable(const QString &nom)
{
    // One to 32 letters, digits, underscores or dashes: no dot, slash or space, so a name carries
    // no path and no extension.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return re.match(nom).hasMatch();
}
} // namespace

// Gives each slot a name and a presence flag, and gathers in probleme one French text for
// everything found wrong.
CasesChoix litCatalogue()
{
    CasesChoix c;
    const CatalogueProgrammes l = cadre::litCatalogueProgrammes();
    const QString avertissement =
        QStringLiteral("\nLes cases sans exercice restent vides. Prévenez l'enseignant : le fichier « depart.fic » "
                       "doit être remis en place (réinstallation des logiciels).");
    if (l.erreur) {
        c.probleme = QStringLiteral("Le fichier « depart.fic », qui donne la liste des exercices, est absent ou "
                                    "illisible.")
                     + avertissement;
        return c;
    }
    // Tolerant: what the file holds is shown, a faulty file is told.
    const bool nombreLu = l.erreurNombre == 0 && !l.nombreVide;
    const int annonce = l.nombre;
    const int decrits = int(l.programmes.size());
    // The count of filled slots is the smaller of the announced and described counts when the
    // count was read, otherwise the described count, capped at kNbCases: announced 40 with 25
    // described gives 25.
    int n = nombreLu ? qMax(0, qMin(annonce, decrits)) : decrits;
    n = qMin(n, kNbCases);
    QStringList refuses;
    for (int i = 0; i < n; ++i) {
        const QString nom = l.programmes.at(i).nom;
        const int present = l.programmes.at(i).drapeau != 0 ? 1 : 0;
        if (!nomValable(nom))
            refuses.append(nom);
        // A refused name leaves its slot empty but keeps its place, so later programs keep their
        // slots.
        c.noms.append(nomValable(nom) ? nom : QString());
        c.presents.append(present);
    }
    // Told when the count is unreadable, differs from kNbCases, or exceeds the programs described;
    // the number given is the slots actually filled.
    if (!nombreLu || annonce != kNbCases || decrits < annonce) {
        c.probleme = QStringLiteral("Le fichier « depart.fic » devrait décrire %1 exercices ; il en décrit %2.")
                         .arg(kNbCases)
                         .arg(n);
    }
    if (!refuses.isEmpty()) {
        if (!c.probleme.isEmpty())
            c.probleme += QLatin1Char('\n');
        c.probleme += QStringLiteral("Le fichier « depart.fic » contient des noms d'exercice non valables : %1.")
                          .arg(refuses.join(QStringLiteral(", ")));
    }
    // The warning about empty slots is added once, after all the problems.
    if (!c.probleme.isEmpty())
        c.probleme += avertissement;
    return c;
}

// "lecture2" gives "iconlect.bmp"; a name shorter than four characters is used whole.
QString nomIcone(const QString &programme)
{
    return QStringLiteral("icon") + programme.left(4) + QStringLiteral(".bmp");
}

ImageExercice::ImageExercice(QWidget *parent) : QWidget(parent) {}

// An empty name makes the slot inert: arrow cursor, no focus and no accessible name.
void ImageExercice::montre(const QString &programme, const QPixmap &image)
{
    m_programme = programme;
    m_image = image;
    setCursor(programme.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setToolTip(programme);
    setFocusPolicy(programme.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    setAccessibleName(programme.isEmpty() ? QString() : programme.toUpper());
    update();
}

// Once crossed, a slot stays crossed, because montre does not clear the flag.
void ImageExercice::barre()
{
    m_barre = true;
    update();
}

void ImageExercice::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture is drawn at its own size from the top-left corner, not stretched to the slot.
    if (!m_image.isNull()) {
        p.drawPixmap(0, 0, m_image);
    } else if (!m_programme.isEmpty()) {
        // No icon: the program's name stands for it.
        p.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
        p.setPen(QColor(0x00, 0x00, 0x80));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setFont(fontDesign(QStringLiteral("Arial"), 10, true));
        p.drawText(rect(), Qt::AlignCenter, m_programme.toUpper());
    }
    if (m_barre) {
        // The cross keeps its design size in twips, whatever the scale.
        p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 2));
        const double l = echelle::enPixelsExacts(1150), h = echelle::enPixelsExacts(560);
        p.drawLine(QLineF(0, 0, l, h));
        p.drawLine(QLineF(0, h, l, 0));
    }
    if (hasFocus()) {
        // The focus seen from afar: a thick frame, black inside yellow.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 4));
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(0x00, 0x00, 0x00), 2));
        p.drawRect(QRectF(rect()).adjusted(5, 5, -5, -5));
    }
}

void ImageExercice::keyPressEvent(QKeyEvent *e)
{
    // Enter, keypad Enter and Space act as a click; every other key goes to QWidget's own
    // handling.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        emit clique();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ImageExercice::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    update();
}

void ImageExercice::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

void ImageExercice::mouseReleaseEvent(QMouseEvent *e)
{
    // A click counts only when the button is released inside the slot, so dragging off it cancels.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clique();
}

Depart3::Depart3(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("depart3"));
    setWindowTitle(QStringLiteral("Choix du travail"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Text colour of the page itself; its controls keep their own.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    setPalette(pal);
    setFont(fontDesign(QStringLiteral("MS Sans Serif"), 8.25));

    cmdVoirExDispo = boutonMultiligne(this, QStringLiteral("cmdVoirExDispo"),
                                      QStringLiteral("Pour voir les exercices disponibles, clique ici."), 240,
                                      120, 3495, 855);
    connect(cmdVoirExDispo, &QPushButton::clicked, this, &Depart3::cmdVoirExDispo_Click);

    lblChoixExer = controles::etiquette(this, QStringLiteral("lblChoixExer"), QString(), 3960, 120, 3135, 855);
    couleurs(lblChoixExer, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    controles::bordure(lblChoixExer);
    lblChoixExer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblChoixExer->hide();

    // Headings and slots exist from the start; the load places them.
    for (int r = 0; r < 4; ++r) {
        QLabel *t = controles::etiquette(this, QStringLiteral("lblMatieres_%1").arg(r), QString(), kGaucheTitre,
                                         kHaut, kLargeurTitre, kHauteur);
        couleurs(t, QColor(0x00, 0xFF, 0x00), QColor());
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        t->setWordWrap(false);
        echelle::police(t, QStringLiteral("MS Sans Serif"), 8.25);
        t->setVisible(r == 0);
        m_lblMatieres.append(t);
    }
    for (int i = 0; i < kNbCases; ++i) {
        auto *c = new ImageExercice(this);
        c->setObjectName(QStringLiteral("picExer_%1").arg(i));
        echelle::place(c, kGaucheCase, kHaut, kLargeurCase, kHauteur);
        c->setVisible(i == 0);
        connect(c, &ImageExercice::clique, this, [this, i] { picExer_Click(i); });
        m_picExer.append(c);
    }

    cmdRetour = boutonMultiligne(this, QStringLiteral("cmdRetour"), QStringLiteral("Retour au début"), 8280, 5880,
                                 1335, 615);
    connect(cmdRetour, &QPushButton::clicked, this, &Depart3::cmdRetour_Click);
}

// The pupil's display is loaded before the page is rescaled and before the scale factors are read
// below.
void Depart3::charge()
{
    // From here on the identified pupil's display.
    cadre::affichage::chargePourEleve(etat().NomElv);
    echelle::redimensionne(this, 1);
    m_catalogue = litCatalogue();

    // Design positions whose gaps stay the same size on any screen.
    const echelle::Facteurs f = echelle::facteurs();
    // Dividing by the factor keeps the gap's final size: with a vertical factor of 2, the 500 row
    // gap adds 250 design units, which the scale draws as 500.
    const double pasRang = kHauteur + kEcartRangs / f.vertical;
    const double pasCase = kLargeurCase + kEcartCases / f.horizontal;
    for (int r = 0; r < 4; ++r) {
        QLabel *t = m_lblMatieres[r];
        echelle::place(t, kGaucheTitre, kHaut + int(std::lround(pasRang * r)), kLargeurTitre, kHauteur);
        couleurs(t, kRangs[r].fond, kRangs[r].texte);
        t->setText(QString::fromUtf8(kRangs[r].titre));
        t->show();
    }
    for (int i = 0; i < kNbCases; ++i) {
        const int r = rangDe(i);
        // k is the slot's place within its row: slot 11 is the third slot (k = 2) of row 2.
        const int k = i - kRangs[r].premiere;
        ImageExercice *c = m_picExer[i];
        echelle::place(c, kGaucheCase + int(std::lround(pasCase * k)), kHaut + int(std::lround(pasRang * r)),
                       kLargeurCase, kHauteur);
        const QString nom = m_catalogue.noms.value(i);
        QPixmap image;
        // When no icon is found the picture stays null, and the slot then shows the program's
        // name.
        if (!nom.isEmpty())
            image.load(cadre::classe::cheminLecture(nomIcone(nom)));
        c->montre(nom, image);
        c->show();
    }
    // The keyboard starts on the first program (Tab goes on to the others).
    for (ImageExercice *c : std::as_const(m_picExer)) {
        if (c->focusPolicy() != Qt::NoFocus) {
            c->setFocus();
            break;
        }
    }

    // The catalogue problem is shown only while CatalogueSignale in the shared state is unset, and
    // showing it sets the flag, so later loads skip it.
    if (!m_catalogue.probleme.isEmpty() && !etat().CatalogueSignale) {
        etat().CatalogueSignale = true;
        plateforme::messages().montre(m_catalogue.probleme, QStringLiteral("LISTE DES EXERCICES INCOMPLETE"),
                                      Boutons::OK);
    }
}

void Depart3::cmdVoirExDispo_Click()
{
    // The loop covers only the catalogue's slots, fewer than kNbCases when the catalogue is short,
    // and crosses each program marked absent.
    for (int i = 0; i < m_catalogue.noms.size(); ++i) {
        if (!m_catalogue.noms.at(i).isEmpty() && m_catalogue.presents.at(i) == 0)
            m_picExer[i]->barre();
    }
    cmdVoirExDispo->hide();
    lblChoixExer->setText(QStringLiteral("\nLes titres barrés d'une croix sont absents.\nClique sur l'exercice que "
                                         "tu veux faire."));
    lblChoixExer->show();
}

void Depart3::picExer_Click(int index)
{
    const QString nom = m_catalogue.noms.value(index);
    if (nom.isEmpty())
        return;
    if (m_catalogue.presents.value(index) == 0) {
        // An absent program gets a box with a title and no text.
        plateforme::messages().montre(QString(), QStringLiteral("EXERCICE ABSENT"), Boutons::OK);
        return;
    }
    // The program is started by its bare name plus ".exe"; on failure the page stays open so
    // another exercise can be chosen.
    if (!plateforme::programmes().demarre(nom + QStringLiteral(".exe"))) {
        plateforme::messages().montre(
            QStringLiteral("Le programme « %1 » n'a pas pu démarrer. Choisis un autre exercice et préviens "
                           "l'enseignant.")
                .arg(nom),
            QStringLiteral("DEMARRAGE IMPOSSIBLE"), Boutons::OK);
        return;
    }
    termineLanceur();
}

void Depart3::cmdRetour_Click()
{
    close();
    ouvreAccueil();
}

void Depart3::closeEvent(QCloseEvent *e)
{
    // The page has no close button: it is left by its own ways only.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
}
