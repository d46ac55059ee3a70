/*
 * Runs one game of the drawer game, or the step-by-step rules walk-through when the chosen level
 * is 0. The constructor builds the controls, seeds the random generator, draws the closed cabinet
 * and starts a one-second timer that shows the time while a game runs. Each key typed in the
 * answer box goes through eventFilter to txtRep_KeyPress, and on Enter to valideReponse, where the
 * game judges the answer and dessineIssue draws the outcome. A win, an explosion or giving up each
 * end in finDePartie. It sets m_fini, so that no further answer, help request or timer tick is
 * handled, stores the final message and opens the results page.
 */
#include "bahu3.h"

#include "attente.h"
#include "controles.h"
#include "coquille.h"
#include "dessinjeu.h"
#include "echelle.h"
#include "etatbahutex.h"
#include "images.h"
#include "navigation.h"
#include "niveaux.h"
#include "plateforme.h"
#include "touches.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace bahutex {
namespace {
// Seconds the exploded cabinet stays on screen.
constexpr double kVueExplosion = 1.0;

// Creates a canvas with the given background colour, names it and places it in design units, in
// the order left, top, width, height.
Toile *toile(QWidget *parent, const QString &nom, const QColor &fond, int g, int h, int l, int ht)
{
    auto *t = new Toile(fond, parent);
    t->setObjectName(nom);
    cadre::echelle::place(t, g, h, l, ht);
    return t;
}

// Makes an empty label centred at the top, in MS Sans Serif at the given point size. Plain-text
// format keeps game messages from being read as rich text.
QLabel *etiquette(QWidget *parent, const QString &nom, int g, int h, int l, int ht, double points,
                  bool gras = false)
{
    QLabel *e = cadre::controles::etiquette(parent, nom, QString(), g, h, l, ht);
    e->setTextFormat(Qt::PlainText);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(e, QStringLiteral("MS Sans Serif"), points, gras);
    return e;
}
} // namespace

// m_partie takes the chosen level once, when the page is built.
Bahu3::Bahu3(QWidget *parent) : QWidget(parent), m_partie(etatJeu().niveauChoisi, cadre::plateforme::hasard())
{
    construit();

    // Page activation: a fresh game at the chosen level.
    cadre::plateforme::hasard().amorce(quint32(cadre::plateforme::horloge().secondes() * 100.0));
    etatJeu().sauve = 0;
    cadre::echelle::redimensionne(this, 1);

    QStringList manquantes;
    picBahutex->image(QPoint(0, 0), bahutFerme(&manquantes));
    signaleImagesManquantes(manquantes);
    // The images already reported here are handed on to m_images, which later loads the drawer
    // pictures.
    m_images.dejaSignalees(manquantes);

    // The timer also runs during the rules walk-through; timer1_timer ignores its ticks at level
    // 0.
    timer1->start();
    if (m_partie.niveauChoisi == 0)
        commenceRegle();
    else
        commencePartie();
}

void Bahu3::construit()
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("bahu3"), QStringLiteral("bahutex - 3 - Jeu"));
    setFont(cadre::fontDesign(QStringLiteral("MS Sans Serif"), 8.25));
    cadre::couleurs(this, kGris, QColor());

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("timer1"));
    timer1->setInterval(1000);
    connect(timer1, &QTimer::timeout, this, &Bahu3::timer1_timer);

    picBahutex = toile(this, QStringLiteral("picBahutex"), kGris, 0, 0, 4815, 5895);
    picNdep = toile(picBahutex, QStringLiteral("picNdep"), kBrun, 1800, 120, 1095, 615);
    // Drawer pictures are drawn straight from the loaded images; the box
    // only keeps its place in the layout.
    picTiroir = new QWidget(picBahutex);
    picTiroir->setObjectName(QStringLiteral("picTiroir"));
    cadre::echelle::place(picTiroir, 120, 240, 975, 855);
    picTiroir->hide();
    picOp = toile(this, QStringLiteral("picOp"), kGris, 4920, 120, 4695, 2535);

    fraRep = cadre::controles::cadre(this, QStringLiteral("fraRep"), QStringLiteral(" "), 4800, 2880, 4695, 3975);
    fraRep->hide();
    lblRep = etiquette(fraRep, QStringLiteral("lblRep"), 120, 240, 4455, 855, 9.75);
    txtRep = zoneTexte(fraRep, QStringLiteral("txtRep"), 1680, 1080, 1335, 675);
    txtRep->setAccessibleName(QStringLiteral("Ta réponse"));
    txtRep->setText(QStringLiteral(" "));
    txtRep->setAlignment(Qt::AlignCenter);
    // With a 9-character limit, no paste, no context menu and no drag and drop, the box only
    // receives what the key filter lets through: digits and Backspace.
    txtRep->setMaxLength(9);
    txtRep->setContextMenuPolicy(Qt::NoContextMenu);
    txtRep->setDragEnabled(false);
    txtRep->setAcceptDrops(false);
    cadre::couleurs(txtRep, QColor(0x00, 0xFF, 0xFF), kBleu);
    cadre::echelle::police(txtRep, QStringLiteral("Times New Roman"), 24);
    txtRep->installEventFilter(this);
    lblMessages = etiquette(fraRep, QStringLiteral("lblMessages"), 360, 1800, 3975, 735, 9.75);
    picPenalites = toile(fraRep, QStringLiteral("picPenalites"), kGris, 240, 2640, 4095, 975);
    picPenalites->hide();

    // The frame is created 255 units high; commenceRegle enlarges it to 4000 when the rules are
    // shown.
    fraRegleJeu = cadre::controles::cadre(this, QStringLiteral("fraRegleJeu"), QStringLiteral("Règle du jeu"), 4800, 2880, 4695, 255);
    cadre::echelle::police(fraRegleJeu, QStringLiteral("MS Sans Serif"), 8.25, true);
    fraRegleJeu->hide();
    lblReglejeu = etiquette(fraRegleJeu, QStringLiteral("lblReglejeu"), 240, 240, 4095, 2895, 9.75, true);
    cmdSuiteRJeu = bouton(fraRegleJeu, QStringLiteral("cmdSuiteRJeu"), QStringLiteral("Suite de la règle"), 240,
                          3360, 1815, 615);
    cmdFinRJeu = bouton(fraRegleJeu, QStringLiteral("cmdFinRJeu"), QStringLiteral(" Fin  de  la  règle"), 2520,
                        3360, 1815, 615);
    connect(cmdSuiteRJeu, &QPushButton::clicked, this, &Bahu3::cmdSuiteRJeu_Click);
    connect(cmdFinRJeu, &QPushButton::clicked, this, &Bahu3::cmdFinRJeu_Click);

    cmdAbandon = bouton(this, QStringLiteral("cmdAbandon"), QStringLiteral("Abandon"), 120, 6000, 2295, 375);
    cmdAbandon->hide();
    cmdAide = bouton(this, QStringLiteral("cmdAide"), QStringLiteral("Afficher le nombre de départ"), 120, 6480,
                     2295, 375);
    cmdAide->hide();
    connect(cmdAbandon, &QPushButton::clicked, this, &Bahu3::cmdAbandon_Click);
    connect(cmdAide, &QPushButton::clicked, this, &Bahu3::cmdAide_Click);
    for (QPushButton *b : {cmdSuiteRJeu, cmdFinRJeu, cmdAbandon, cmdAide})
        b->setAutoDefault(false);

    lblAffTemps = etiquette(this, QStringLiteral("lblAffTemps"), 2520, 6000, 2295, 735, 8.25);
    lblAffTemps->setAlignment(Qt::AlignCenter);
    bordure(lblAffTemps);
    lblAffTemps->hide();
}

void Bahu3::commencePartie()
{
    Partie &p = m_partie;
    p.nombre = 0;
    fraRep->show();
    lblAffTemps->show();
    cmdAbandon->show();
    p.points = 0;

    // The draws come in a fixed order, keys, then the operation, then the possible numbers, before
    // anything is drawn. The rules walk-through makes the same calls one step at a time, at steps
    // 1, 3 and 4.
    p.TirNbresCles();
    p.TirageOp();
    p.ligneDivision = false;
    p.NPossibles();
    AfficheOp(*picOp, p);
    AfficheNbre(*picBahutex, p);

    // The starting number is shown once. When the level's rules set aide, montre is cleared at
    // once, so the next AfficheNdep hides the number.
    p.montre = true;
    AfficheNdep();
    if (p.regles.aide) {
        p.montre = false;
        lblMessages->setText(QStringLiteral("Attention,le nombre de départ ne s'affichera qu'une fois."));
    }

    // jeu: penalties and time of the level, the clock starts.
    p.jeu(cadre::plateforme::horloge().secondes());
    // The help button exists only at levels whose rules set aide.
    cmdAide->setVisible(p.regles.aide);
    lblRep->setText(QStringLiteral("Quel nombre essaies-tu ?\nEcris-le dans la fenêtre bleue et presse ENTREE."));
    txtRep->setFocus();
}

void Bahu3::commenceRegle()
{
    cadre::echelle::place(fraRegleJeu, 4800, 2880, 4695, 4000);
    fraRegleJeu->show();
    m_etapeRegle = 0;
    lblReglejeu->setText(texteRegle(0, m_partie));
}

void Bahu3::cmdSuiteRJeu_Click()
{
    // Clicks past kEtapesRegle are ignored. At step 6 the Next button hides itself; step 5 only
    // changes the text.
    if (m_etapeRegle >= kEtapesRegle)
        return;
    Partie &p = m_partie;
    // The step is pre-incremented, so the first click goes from step 0 to step 1 and draws the
    // keys.
    switch (++m_etapeRegle) {
    case 1:
        p.TirNbresCles();
        AfficheNbre(*picBahutex, p);
        break;
    case 2:
        p.montre = true;
        AfficheNdep();
        break;
    case 3:
        p.TirageOp();
        AfficheOp(*picOp, p);
        break;
    case 4: p.NPossibles(); break;
    case 6: cmdSuiteRJeu->hide(); break;
    default: break;
    }
    lblReglejeu->setText(texteRegle(m_etapeRegle, p));
}

void Bahu3::cmdFinRJeu_Click() { close(); }

void Bahu3::AfficheNdep()
{
    // The number is drawn in every case; only the box's visibility follows montre.
    picNdep->setVisible(m_partie.montre);
    dessineNombre(*picNdep, m_partie.nombre);
}

bool Bahu3::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == txtRep && evenement->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evenement);
        // Blocking paste keeps characters other than digits out of the box.
        if (k->matches(QKeySequence::Paste))
            return true;
        if (cadre::estEntree(k->key()))
            return txtRep_KeyPress(QChar(13));
        if (k->key() == Qt::Key_Backspace)
            return txtRep_KeyPress(QChar(8));
        // Tab leads on to the buttons (the keyboard's way to "Abandon").
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return false;
        // Keys that give no character (arrows, Delete) keep their use.
        if (k->text().isEmpty())
            return false;
        // Only the first character of the key's text is checked.
        return txtRep_KeyPress(k->text().at(0));
    }
    return QWidget::eventFilter(objet, evenement);
}

bool Bahu3::txtRep_KeyPress(QChar c)
{
    if (c == QChar(13)) {
        // Enter is always swallowed. It judges an answer only while a real game runs, never in the
        // rules walk-through or after the end.
        if (!m_fini && m_partie.niveauChoisi != 0)
            valideReponse();
        return true;
    }
    if (c == QChar(8) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return false; // the box takes it
    return true;      // any other character is discarded
}

void Bahu3::valideReponse()
{
    lblMessages->clear();
    // The answer is read before the box is cleared for the next try.
    const Issue issue = m_partie.juge(txtRep->text());
    txtRep->clear();
    if (issue.explosion) {
        // m_fini is set before the wait, so Enter, the help button and the give-up button do
        // nothing during it.
        m_fini = true;
        dessineExplosion(*picBahutex, m_partie.centreBombe);
        picBahutex->repaint();
        // The pupil sees the yellow cabinet for a moment before the results.
        QPointer<Bahu3> garde(this);
        cadre::attente(kVueExplosion);
        // The QPointer is checked after the wait, so that finDePartie is not called on a page
        // destroyed during it.
        if (garde)
            finDePartie(messageExplosion());
        return;
    }
    dessineIssue(issue);
    // After a right answer the starting number is redrawn, and it stays hidden when montre is
    // false.
    if (issue.juste)
        AfficheNdep();
    if (issue.gagne)
        finDePartie(partieGagnee(etatJeu(), m_partie.dansLeTemps()));
}

void Bahu3::dessineIssue(const Issue &issue)
{
    // tiroirOuvert and tiroirReferme hold a drawer number, with 0 meaning no drawer.
    if (issue.tiroirOuvert) {
        // ouvreTiroir: the drawer's picture covers the closed drawer and its key.
        dessineTiroir(*picBahutex, issue.tiroirOuvert, m_images.charge(issue.image), Qt::white);
    }
    if (issue.penalite) {
        picPenalites->show();
        dessinePenalites(*picPenalites, m_partie.points);
    }
    if (issue.tiroirReferme) {
        // fermeTiroir: a closed drawer again, with its key number.
        const int d = issue.tiroirReferme;
        dessineTiroir(*picBahutex, d, m_images.charge(QStringLiteral("tiroir.bmp")), kBrun);
        ecritCle(*picBahutex, d, m_partie.cles[d]);
    }
    lblMessages->setText(issue.message);
}

void Bahu3::timer1_timer()
{
    // The clock is not updated during the rules walk-through or after the game has ended.
    if (m_partie.niveauChoisi == 0 || m_fini)
        return;
    lblAffTemps->setText(m_partie.temps(cadre::plateforme::horloge().secondes()));
}

void Bahu3::cmdAide_Click()
{
    if (m_fini)
        return;
    // montre is raised only for this one redraw and cleared again, so the next redraw hides the
    // number once more. The outcome of aide() is then drawn like that of an answer.
    m_partie.montre = true;
    AfficheNdep();
    m_partie.montre = false;
    dessineIssue(m_partie.aide());
    txtRep->setFocus();
}

void Bahu3::cmdAbandon_Click()
{
    if (!m_fini)
        finDePartie(messageAbandon());
}

void Bahu3::finDePartie(const QString &message)
{
    m_fini = true;
    timer1->stop();
    etatJeu().messageFinal = message;
    close();
    // The results page opens once this handler has returned.
    QTimer::singleShot(0, qApp, [] { ouvrePage(PageResultats); });
}

void Bahu3::closeEvent(QCloseEvent *e)
{
    // The timer stops on any close, including the window's own close button, not only through
    // finDePartie.
    timer1->stop();
    QWidget::closeEvent(e);
}
}
