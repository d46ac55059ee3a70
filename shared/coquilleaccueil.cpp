/*
 * Builds the welcome page of an exercise program and runs its start-up. chargement reads the
 * system settings file, the program's settings and the active-pupil file through coquille, then
 * calls apresLecture. The go button checks that the settings were sound and that a pupil is known,
 * looks up or creates the pupil's result section, runs apresResultat and opens the work page. The
 * quit menu shows a confirmation frame whose OUI either ends the program or starts the launcher,
 * according to etat().modeQuitter. A transparent Calque over the client area paints the title
 * zoom, drawing the title picture into each step rectangle stored in m_etapesZoom.
 */
#include "coquilleaccueil.h"

#include "affichage.h"
#include "fichierabime_message.h"
#include "attente.h"
#include "controles.h"
#include "disquette.h"
#include "coquille.h"
#include "coquilleinfos.h"
#include "lecteurs.h"
#include "echelle.h"
#include "memoire.h"
#include "plateforme.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <functional>

namespace cadre {
namespace {

// Transparent layer above the title where the title zoom draws; it lets
// every click through to the controls below. It holds no picture of its
// own: it paints the title picture into the rectangles drawn so far.
class Calque : public QWidget {
public:
    // The paint function is moved into the layer; each repaint calls it again, and the layer keeps
    // no picture of its own.
    Calque(QWidget *parent, std::function<void(QPainter &)> peint) : QWidget(parent), m_peint(std::move(peint))
    {
        setObjectName(QStringLiteral("calqueDessin"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_peint(p);
    }

private:
    std::function<void(QPainter &)> m_peint;
};
} // namespace

PageAccueil::PageAccueil(QWidget *parent) : QWidget(parent)
{
    // The welcome page lives for the whole run of the program.
    limiteMemoire();
    const ParametresProgramme &p = coquille::parametres();
    setObjectName(QStringLiteral("PageAccueil"));
    setWindowTitle(p.titreAccueil);
    coquille::fondDePage(this);
    // No window-control box: the pupil leaves through the quit menu.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // With no margins and no spacing, the client widget fills all of the page below the menu bar.
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    m_barreMenus = new QMenuBar(this);
    m_barreMenus->setObjectName(QStringLiteral("barreMenus"));
    disposition->setMenuBar(m_barreMenus);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    disposition->addWidget(m_client);
    // The page watches m_client so that the layer follows every resize of the client area (see
    // eventFilter).
    m_client->installEventFilter(this);

    QAction *infos = m_barreMenus->addAction(p.titreMenuInfos);
    infos->setObjectName(QStringLiteral("mnuInfos"));
    connect(infos, &QAction::triggered, this, &PageAccueil::mnuInfos_Click);
    QMenu *quitter = m_barreMenus->addMenu(p.titreMenuQuitter);
    quitter->menuAction()->setObjectName(QStringLiteral("mnuQuitter"));
    QAction *retDeb = quitter->addAction(QStringLiteral("Retour au &début"));
    retDeb->setObjectName(QStringLiteral("mnuRetDeb"));
    connect(retDeb, &QAction::triggered, this, &PageAccueil::mnuRetDeb_Click);
    QAction *retWin = quitter->addAction(QStringLiteral("Retour à &Windows sans passer par le début"));
    retWin->setObjectName(QStringLiteral("mnuRetWin"));
    connect(retWin, &QAction::triggered, this, &PageAccueil::mnuRetWin_Click);

    // Created before the controls, the layer starts below them; chargement raises it above them.
    m_calque = new Calque(m_client, [this](QPainter &p) { peintZoom(p); });

    m_cmdVersTravail = controles::bouton(m_client, QStringLiteral("cmdVersTravail"),
                                         QStringLiteral("Pour travailler, clique ici."), 2880, 3360, 3855, 975);
    couleurs(m_cmdVersTravail, QColor(), QColor(0x00, 0x00, 0x00));
    connect(m_cmdVersTravail, &QPushButton::clicked, this, &PageAccueil::cmdVersTravail_Click);
    // Enter and Escape both press the go button.
    for (const QKeySequence &touche : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                       QKeySequence(Qt::Key_Escape)}) {
        auto *raccourci = new QShortcut(touche, this);
        // While the confirmation frame hides the go button, Enter and Escape do nothing.
        connect(raccourci, &QShortcut::activated, this, [this]() {
            if (m_cmdVersTravail->isVisible() && m_cmdVersTravail->isEnabled())
                m_cmdVersTravail->click();
        });
    }

    // Hidden until one of the quit menu items shows it in place of the go button.
    m_fraConfirme = controles::cadre(m_client, QStringLiteral("FraConfirme"), QString(), 2880, 3960, 3855, 1935);
    couleurs(m_fraConfirme, QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00));
    echelle::police(m_fraConfirme, QStringLiteral("MS Sans Serif"), 9.75, true);
    m_fraConfirme->hide();
    auto *oui =
        controles::bouton(m_fraConfirme, QStringLiteral("cmdQuitOui"), QStringLiteral("OUI "), 720, 720, 855, 495);
    auto *non =
        controles::bouton(m_fraConfirme, QStringLiteral("cmdQuitNon"), QStringLiteral("NON"), 2280, 720, 855, 495);
    for (QPushButton *b : {oui, non})
        couleurs(b, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    connect(oui, &QPushButton::clicked, this, &PageAccueil::cmdQuitOui_Click);
    connect(non, &QPushButton::clicked, this, &PageAccueil::cmdQuitNon_Click);

    // imageIcone gives it the title picture; this constructor leaves it hidden.
    m_picIcone = controles::etiquette(m_client, QStringLiteral("picIcone"), QString(), 8520, 3840, 255, 495);
    m_picIcone->hide();

    m_lblVersion = controles::etiquette(m_client, QStringLiteral("lblVersion"), QString(), 6720, 5760, 2775, 495);
    m_lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    echelle::police(m_lblVersion, QStringLiteral("MS Sans Serif"), 8.25);
    couleurs(m_lblVersion, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0xFF));
}

// Each rectangle is read in twips as x, y, width, height, like the numbers the constructor uses.
void PageAccueil::placeMembres(const QRect &go, const QRect &confirme, const QRect &icone, const QRect &version)
{
    echelle::place(m_cmdVersTravail, go.x(), go.y(), go.width(), go.height());
    echelle::place(m_fraConfirme, confirme.x(), confirme.y(), confirme.width(), confirme.height());
    echelle::place(m_picIcone, icone.x(), icone.y(), icone.width(), icone.height());
    echelle::place(m_lblVersion, version.x(), version.y(), version.width(), version.height());
}

// A new factory drops the picture already made, so the next imageIcone call builds it again from
// that factory.
void PageAccueil::definitIcone(std::function<QPixmap()> fabrique)
{
    m_fabriqueIcone = std::move(fabrique);
    m_imageIcone = QPixmap();
}

const QPixmap &PageAccueil::imageIcone()
{
    // The picture is built on first need only; a factory that returns a null pixmap is called
    // again next time, and with no factory the result stays null and the zoom draws nothing.
    if (m_imageIcone.isNull() && m_fabriqueIcone) {
        m_imageIcone = m_fabriqueIcone();
        m_picIcone->setPixmap(m_imageIcone);
        m_picIcone->setScaledContents(true);
    }
    return m_imageIcone;
}

bool PageAccueil::chargement()
{
    const ParametresProgramme &p = coquille::parametres();
    EtatCoquille &e = coquille::etat();
    // The program's own preparation runs before the page is rescaled and before any file is read.
    avantLecture();
    echelle::redimensionne(this, 1);
    // The layer goes above the controls, and the confirmation frame above the layer.
    m_calque->raise();
    m_fraConfirme->raise();

    // A failed step ends the loading with false; the version label and the pupil's name stay
    // unset, and the go button later reports the defect kept in etat().
    if (coquille::etapeAvecDisquette(coquille::litSystemeGen))
        return false;
    QString version;
    if (coquille::etapeAvecDisquette([&version]() { return coquille::litReglages(version); }))
        return false;
    m_lblVersion->setText(p.prefixeVersion + version);
    // The active-pupil file is rewritten with "0" only when it was read; a read error other than a
    // refusal of the class folder stops here.
    int err = coquille::etapeAvecDisquette(coquille::litEleveActif);
    if (!err)
        err = coquille::etapeAvecDisquette([]() { return coquille::sauveEleveActif(QStringLiteral("0")); });
    else if (coquille::refusDuDossier(err).isEmpty())
        return false;
    // err comes from whichever of the two steps failed, so a refusal of either the read or the
    // rewrite is told.
    const QString refus = coquille::refusDuDossier(err);
    if (!refus.isEmpty()) {
        // The active-pupil file refused by the class folder (a link in its
        // place): what it gave is no pupil's name.
        e.nomEleve.clear();
        plateforme::messages().montre(refus + QStringLiteral("\nPréviens ton maître."),
                                      QStringLiteral("ELEVE INCONNU"), Boutons::OK);
    }
    // With no pupil's name (refused or cleared) the button shows only the suffix.
    m_cmdVersTravail->setText(e.nomEleve + coquille::kSuffixeBouton);
    // The pupil's reading-friendly display, on this page and the next ones.
    affichage::chargePourEleve(e.nomEleve);
    // A refusal still fails the loading, but only after its message and the pupil's display have
    // been set.
    if (err)
        return false;
    // apresLecture also goes through the floppy retry; only erreur::Aucune counts as success.
    return coquille::etapeAvecDisquette([this]() { return apresLecture(); }) == erreur::Aucune;
}

void PageAccueil::cmdVersTravail_Click()
{
    // m_occupe blocks a second click while this handler runs, and every way out sets it back to
    // false.
    if (m_occupe)
        return;
    m_occupe = true;
    // The zoom plays before any check, so it plays even when the click is then refused.
    zoomTitre();
    const EtatCoquille &e = coquille::etat();
    // The settings defect is told before the missing pupil, since the reading stopped before it
    // reached the active-pupil file.
    if (!e.defautReglages.ok()) {
        // The start-up reading stopped at the program's own settings file,
        // before it came to the pupil: the file is at fault, not the pupil.
        montreFichierAbime(e.fichierDefaut.isEmpty() ? coquille::parametres().fichierReglages : e.fichierDefaut,
                           coquille::parametres().nomProgramme, e.defautReglages);
        m_occupe = false;
        return;
    }
    if (e.nomEleve.isEmpty()) {
        plateforme::messages().montre(
            QStringLiteral("Aucun élève n'est identifié. Reviens au début pour donner ton nom."),
            QStringLiteral("ELEVE INCONNU"), Boutons::OK);
        m_occupe = false;
        return;
    }
    // A lookup still failing for lack of the disk after these retries drops the click with no
    // further message.
    const int err = disquette::avecReprise({coquille::kTexteDisquette, coquille::kTitreDisquette},
                                           coquille::chercheOuCreeResultat);
    if (err == erreur::DisqueNonPret) {
        m_occupe = false;
        return;
    }
    if (err) {
        const QString refus = coquille::refusDuDossier(err);
        // The reason of a refusal by the class folder is added on a second line when there is one.
        plateforme::messages().montre(
            QStringLiteral("Le fichier de résultats \"%1\" n'a pas pu être lu ni complété. Préviens ton maître.")
                    .arg(e.fichierRes)
                + (refus.isEmpty() ? QString() : QLatin1Char('\n') + refus),
            QStringLiteral("FICHIER DE RESULTATS"), Boutons::OK);
        m_occupe = false;
        return;
    }
    const bool suite = apresResultat();
    // The flag is cleared before ouvrePage, which only queues the page switch for the event loop.
    m_occupe = false;
    if (suite)
        coquille::ouvrePage(coquille::parametres().pageTravail);
}

void PageAccueil::mnuInfos_Click()
{
    // A new page on each click; it blocks the whole application while open and is deleted when
    // closed.
    auto *infos = new PageInfos;
    infos->setAttribute(Qt::WA_DeleteOnClose);
    infos->setWindowModality(Qt::ApplicationModal);
    infos->showMaximized();
}

void PageAccueil::mnuRetDeb_Click()
{
    m_fraConfirme->setTitle(QStringLiteral("CONFIRMATION - Retour au début"));
    m_fraConfirme->show();
    // The go button is hidden so it cannot be pressed while the frame asks for confirmation; mode
    // 2 means back to the launcher.
    m_cmdVersTravail->hide();
    coquille::etat().modeQuitter = 2;
}

void PageAccueil::mnuRetWin_Click()
{
    m_fraConfirme->setTitle(QStringLiteral("CONFIRMATION-Retour à Windows"));
    m_fraConfirme->show();
    m_cmdVersTravail->hide();
    // Mode 1 leaves the program without the launcher.
    coquille::etat().modeQuitter = 1;
}

void PageAccueil::cmdQuitNon_Click()
{
    // modeQuitter is left as it is; only OUI reads it, and each quit menu item sets it before
    // showing the frame.
    m_fraConfirme->hide();
    m_cmdVersTravail->show();
}

void PageAccueil::cmdQuitOui_Click()
{
    // With mode 0 (no quit item chosen yet) OUI does nothing.
    const int mode = coquille::etat().modeQuitter;
    if (mode == 1) {
        // This close is not spontaneous, so closeEvent accepts it; termine and demarreLanceur then
        // close the remaining pages and end the program.
        close();
        coquille::termine();
    } else if (mode == 2) {
        close();
        coquille::demarreLanceur();
    }
}

void PageAccueil::zoomTitre()
{
    const ParametresProgramme &p = coquille::parametres();
    m_calque->raise();
    for (int i = 0; i < p.etapesZoom; ++i) {
        // Step i grows 736 twips on each side and 408 in height while rising 204, so every step
        // keeps the same centre; with hautZoom at 1500, step 0 is (4280, 1500, 1215, 615) and step
        // 1 is (3544, 1296, 2687, 1023).
        dessineZoom(QRect(4280 - 736 * i, p.hautZoom - 204 * i, 1215 + 1472 * i, 615 + 408 * i));
        attente(0.1);
    }
}

QRect PageAccueil::rectangleZoom(const QRect &twips) const
{
    // The zoom follows the title when the page is rescaled.
    const echelle::Facteurs &f = echelle::facteurs();
    // Each of the four values is converted separately with the current factors, horizontal for x
    // and width, vertical for y and height.
    return QRect(echelle::enPixels(twips.x(), f.horizontal), echelle::enPixels(twips.y(), f.vertical),
                 echelle::enPixels(twips.width(), f.horizontal), echelle::enPixels(twips.height(), f.vertical));
}

void PageAccueil::dessineZoom(const QRect &twips)
{
    // The layer is fitted to the client area first, so the area updated below lies inside it.
    ajusteDessin();
    if (imageIcone().isNull())
        return;
    // A step drawn again (the zoom replayed) is drawn last once more: the
    // list never holds more than the zoom's steps.
    m_etapesZoom.removeAll(twips);
    m_etapesZoom.append(twips);
    // Only the pixel rectangle of this step is repainted.
    m_calque->update(rectangleZoom(twips));
}

void PageAccueil::peintZoom(QPainter &p) const
{
    if (m_imageIcone.isNull() || m_etapesZoom.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // An opaque picture hides what it covers: a step that a later one
    // covers needs no painting.
    const bool opaque = !m_imageIcone.hasAlphaChannel();
    // Steps are painted in stored order, so a later step lies over an earlier one.
    for (qsizetype i = 0; i < m_etapesZoom.size(); ++i) {
        const QRect r = m_etapesZoom.at(i);
        bool cache = false;
        // Only later steps, painted on top, can hide step i; the search stops at the first that
        // contains it, and for a picture with an alpha channel nothing is skipped.
        for (qsizetype j = i + 1; opaque && j < m_etapesZoom.size() && !cache; ++j)
            cache = m_etapesZoom.at(j).contains(r);
        if (!cache)
            p.drawPixmap(rectangleZoom(r), m_imageIcone);
    }
}

QImage PageAccueil::dessin() const
{
    // An empty client area gives a null image.
    const QSize taille = m_client->size();
    if (taille.isEmpty())
        return {};
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    // Filled with transparency, so only the zoom steps appear in the image, exactly as the layer
    // paints them.
    image.fill(Qt::transparent);
    QPainter p(&image);
    peintZoom(p);
    return image;
}

void PageAccueil::ajusteDessin()
{
    // The layer covers the client area; it keeps no picture of that size.
    m_calque->setGeometry(m_client->rect());
}

bool PageAccueil::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_client && e->type() == QEvent::Resize)
        ajusteDessin();
    // The base filter's result is returned, so the resize still reaches m_client.
    return QWidget::eventFilter(o, e);
}

void PageAccueil::closeEvent(QCloseEvent *e)
{
    // The page has no close box: a close asked by the window manager is
    // refused, the pupil leaves through the quit menu.
    if (e->spontaneous())
        e->ignore();
    else
        QWidget::closeEvent(e);
}

void PageAccueil::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The layer is fitted again when the page is shown, besides each resize of the client area.
    ajusteDessin();
}
}
