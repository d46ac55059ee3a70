/*
 * Runs one series of calculations on the work page. The constructor builds a SerieEnCours from the
 * custom operation's stored calculations or from the chosen operation type and level, and it
 * clears the shared score. nouveauCalcul shows each calculation, may have it read aloud, and
 * starts the clock. valideReponse passes the typed answer to the series and then either moves on
 * or waits for cmdSuite. Three flags guard the timers and handlers: m_tropTard once time is over,
 * m_attenteSuite while a verdict shows, and m_fini once the series is ended or left. finSerie
 * stores the score and opens the results page.
 */
#include "travail.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatprestix.h"
#include "navigation.h"
#include "plateforme.h"
#include "regles.h"
#include "texte.h"
#include "calculparle.h"
#include "lecturehaute.h"
#include "touches.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace prestix {
namespace {
// Full height of the time bar, in the units taken by cadre::echelle::place.
constexpr int kHautChrono = 2775;
// Fill of the score boxes that have no points yet.
const QColor kGris(0xC0, 0xC0, 0xC0);

// Plain text format, so a calculation's text is never read as rich text.
QLabel *etiquette(QWidget *parent, const QString &nom, int g, int h, int l, int ht, double points, bool gras = true)
{
    QLabel *e = cadre::controles::etiquette(parent, nom, QString(), g, h, l, ht);
    e->setTextFormat(Qt::PlainText);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(e, QStringLiteral("MS Sans Serif"), points, gras);
    return e;
}

// 4 or more points is green, 2 to 3 is yellow, 1 is orange, and anything lower is red.
QColor couleurPoints(int p)
{
    if (p >= 4)
        return QColor(0x00, 0xFF, 0x00);
    if (p >= 2)
        return QColor(0xFF, 0xFF, 0x00);
    if (p == 1)
        return QColor(0xFF, 0xA0, 0x00);
    return QColor(0xFF, 0x00, 0x00);
}

// Calculations of a custom operation, drawn from its list.
Serie::Generateur generateurSurMesure(const QList<Calcul> &calculs)
{
    // The lambda holds its own copy of the list and draws with repetition. An empty list must not
    // get here, because at() would fail; the constructor passes an empty Generateur instead.
    return [calculs](Tirage &t) { return calculs.at(t.entre(0, int(calculs.size()) - 1)); };
}
} // namespace

Travail::Travail(QWidget *parent) : QWidget(parent)
{
    construit();
    cadre::echelle::redimensionne(this, 1);

    EtatPrestix &e = etatPrestix();
    e.score = 0;
    e.serieFinie = false;
    // A custom series needs both the flag and a loaded custom operation. Otherwise the grid's
    // chosen type is played.
    if (e.serieSurMesure && e.surMesure) {
        const int temps = e.surMesure->secondes;
        m_serie = std::make_unique<SerieEnCours>(
            std::make_unique<Serie>(e.surMesure->calculs.isEmpty() ? Serie::Generateur()
                                                                    : generateurSurMesure(e.surMesure->calculs),
                                    cadre::plateforme::hasard()),
            temps, niveauSurMesure(temps), true);
    } else {
        const TypeOperation &t = typeOperation(e.typeChoisi);
        // Types are numbered from 1 and the levels list from 0. value() gives a default when the
        // list has no entry for the type.
        const int niveau = niveauJoue(e.progres.niveaux.value(t.numero - 1));
        m_serie = std::make_unique<SerieEnCours>(std::make_unique<Serie>(t.tire, cadre::plateforme::hasard()),
                                                 prestix::tempsAccorde(t.ajustement(), niveau), niveau, t.decimal);
    }
    e.niveauSerie = m_serie->niveau();
    lblScore->setText(texteScore(m_serie->niveau(), 0));
    lblRecord->setText(texteTotal(e.progres.total, e.record));
    // The first calculation once the page is on screen.
    QTimer::singleShot(0, this, [this]() { nouveauCalcul(); });
}

void Travail::construit()
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("travail"), QStringLiteral("PRESTIX - 3 - Travail"));
    cadre::coquille::fondDePage(this);

    // Ticks once a second, only to redraw the bar and notice when time is over. Elapsed time
    // itself comes from the clock through ecoule.
    minuterie1 = new QTimer(this);
    minuterie1->setObjectName(QStringLiteral("minuterie1"));
    minuterie1->setInterval(1000);
    connect(minuterie1, &QTimer::timeout, this, &Travail::Minuterie1_Timer);
    // Polls every 100 ms while the calculation is spoken. Each poll moves m_debut on, so speaking
    // time never counts. The clock starts at the first poll that finds the voice silent.
    m_attenteVoix = new QTimer(this);
    m_attenteVoix->setInterval(100);
    connect(m_attenteVoix, &QTimer::timeout, this, [this]() {
        if (cadre::voix::enCours())
            m_debut = cadre::plateforme::horloge().secondes(); // an answer given meanwhile took no time
        else
            demarreChrono();
    });

    fraJeu = cadre::controles::cadre(this, QStringLiteral("fraJeu"), QString(), 0, 0, 9015, 5295);
    auto *titreOp = etiquette(fraJeu, QStringLiteral("lblTitreOp"), 2160, 240, 3255, 375, 9.75);
    titreOp->setText(QStringLiteral("CALCUL A FAIRE"));
    lblOp = etiquette(fraJeu, QStringLiteral("lblOp"), 2160, 600, 3255, 855, 24);
    cadre::echelle::police(lblOp, QStringLiteral("Times New Roman"), 24, true);
    lblOp->setAlignment(Qt::AlignCenter);
    cadre::couleurs(lblOp, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    bordure(lblOp);
    lblRep = etiquette(fraJeu, QStringLiteral("lblRep"), 2160, 2040, 5415, 615, 9.75);
    lblRep->setText(QStringLiteral("Ecris ta réponse et appuie sur ENTREE."));
    lblRep->setAlignment(Qt::AlignCenter);
    txtRep = zoneTexte(fraJeu, QStringLiteral("txtRep"), 2760, 2880, 3975, 945);
    txtRep->setAccessibleName(QStringLiteral("Ta réponse"));
    txtRep->setAlignment(Qt::AlignCenter);
    // The context menu and drops are turned off so that text can reach the box only through the
    // key filter below. A paste or drop would get past txtRep_KeyPress.
    txtRep->setMaxLength(12);
    txtRep->setContextMenuPolicy(Qt::NoContextMenu);
    txtRep->setAcceptDrops(false);
    cadre::echelle::police(txtRep, QStringLiteral("Times New Roman"), 24, true);
    cadre::couleurs(txtRep, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    txtRep->installEventFilter(this);
    lblApprecie = etiquette(fraJeu, QStringLiteral("lblApprecie"), 600, 4080, 8295, 1095, 9.75);
    lblApprecie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblApprecie->setWordWrap(true);
    cadre::couleurs(lblApprecie, QColor(), QColor(0xC0, 0x00, 0x00));
    cmdSuite = bouton(fraJeu, QStringLiteral("cmdSuite"), QStringLiteral("Pour continuer, clique ici."), 6480, 4560,
                      2415, 615);
    cmdSuite->hide();
    cmdSuite->installEventFilter(this);
    connect(cmdSuite, &QPushButton::clicked, this, &Travail::cmdSuite_Click);

    auto *fraScore = cadre::controles::cadre(this, QStringLiteral("fraScore"), QString(), 0, 5400, 5295, 1455);
    lblScore = etiquette(fraScore, QStringLiteral("lblScore"), 240, 240, 2415, 375, 8.25);
    lblScore->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One box per calculation of the series. noteCalcul fills the box at index numero()-1.
    for (int i = 0; i < kCalculsParSerie; ++i) {
        QLabel *p = etiquette(fraScore, QStringLiteral("picScore_%1").arg(i), 240 + 495 * i, 720, 495, 615, 12);
        p->setAlignment(Qt::AlignCenter);
        cadre::couleurs(p, kGris, QColor(0x00, 0x00, 0x00));
        bordure(p);
        picScore.append(p);
    }
    lblRecord = etiquette(this, QStringLiteral("lblRecord"), 5400, 5400, 4215, 615, 9.75);
    lblRecord->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cadre::couleurs(lblRecord, QColor(), QColor(0x00, 0x00, 0x80));

    lblChrono = cadre::controles::etiquette(this, QStringLiteral("lblChrono"), QString(), 9000, 0, 600, kHautChrono);
    cadre::couleurs(lblChrono, QColor(0x00, 0xFF, 0x00), QColor());
    picTemp = etiquette(this, QStringLiteral("picTemp"), 5520, 6120, 1815, 375, 8.25);
    picTemp->setAlignment(Qt::AlignCenter);
    cadre::couleurs(picTemp, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    bordure(picTemp);
    cmdAbandon = bouton(this, QStringLiteral("cmdAbandon"), QStringLiteral("ABANDON "), 8040, 6120, 1560, 735);
    connect(cmdAbandon, &QPushButton::clicked, this, &Travail::cmdAbandon_click);
    // With autoDefault off, Enter in the answer box is not taken by a button. The event filter
    // handles Enter itself.
    for (QPushButton *b : {cmdSuite, cmdAbandon})
        b->setAutoDefault(false);
}

// m_debut and the current time both come from horloge().secondes().
double Travail::ecoule() const
{
    // A calculation may go across midnight.
    return cadre::secondesEcoulees(m_debut, cadre::plateforme::horloge().secondes());
}

// Returns at once after the series is ended or left, for example when the singleShot from the
// constructor arrives too late.
void Travail::nouveauCalcul()
{
    if (m_fini)
        return;
    switch (m_serie->suivant()) {
    case SerieEnCours::Tirage::Finie:
        finSerie();
        return;
    case SerieEnCours::Tirage::Epuisee:
        // The clock is stopped before the modal message, so no tick runs while it is shown.
        minuterie1->stop();
        cadre::plateforme::messages().montre(
            QStringLiteral("Je n'ai plus d'opération à te proposer. L'exercice va s'arrêter."),
            QStringLiteral("FIN DE L'EXERCICE"), cadre::Boutons::OK);
        finSerie();
        return;
    case SerieEnCours::Tirage::Nouveau:
        break;
    }
    // Both flags go back to false for the new calculation, so the clock, Enter and the answer box
    // work again.
    m_tropTard = false;
    m_attenteSuite = false;
    lblOp->setText(m_serie->calcul().texte + QStringLiteral(" ="));
    txtRep->clear();
    txtRep->setReadOnly(false);
    lblApprecie->clear();
    // Gives the comment back the full width that attendSuite narrowed.
    cadre::echelle::place(lblApprecie, 600, 4080, 8295, 1095);
    cmdSuite->hide();
    // The clock's start is set now so that afficheTemps shows a full bar. demarreChrono sets it
    // again when the clock really starts.
    m_debut = cadre::plateforme::horloge().secondes();
    afficheTemps(m_serie->temps());
    txtRep->setFocus();
    // Read aloud when the teacher chose so: the time counts once it is said.
    if (cadre::voix::ecoute(QStringLiteral("prestix"), calculParle(m_serie->calcul().texte)))
        m_attenteVoix->start();
    else
        demarreChrono();
}

// A verdict that is already shown, or a series that is over, keeps the clock from starting when
// the voice ends.
void Travail::demarreChrono()
{
    m_attenteVoix->stop();
    if (m_fini || m_attenteSuite)
        return;
    m_debut = cadre::plateforme::horloge().secondes();
    minuterie1->start();
}

// The bar shrinks from the top down. With temps 10 and 5 seconds left, haut is 1387 and the bar
// starts 1388 below the top.
void Travail::afficheTemps(double restant)
{
    const int temps = m_serie->temps();
    restant = std::clamp(restant, 0.0, double(temps));
    const int haut = int(kHautChrono * restant / temps);
    cadre::echelle::place(lblChrono, 9000, kHautChrono - haut, 600, haut);
    lblChrono->setVisible(haut > 0);
    // Green while more than a third remains. With temps 9, 4 seconds (12 > 9) is green, 3 seconds
    // (9, not above 9) is yellow, and 0 is red.
    const QColor c = restant * 3 > temps ? QColor(0x00, 0xFF, 0x00)
        : restant > 0                      ? QColor(0xFF, 0xFF, 0x00)
                                           : QColor(0xFF, 0x00, 0x00);
    cadre::couleurs(lblChrono, c, QColor());
    // The seconds are rounded up, so 2.1 seconds left shows 3.
    picTemp->setText(QStringLiteral("Temps :") + cadre::texteSigne(qint64(std::ceil(restant))) + QStringLiteral(" s"));
}

void Travail::Minuterie1_Timer()
{
    if (m_attenteSuite || m_fini)
        return;
    const double restant = m_serie->temps() - ecoule();
    afficheTemps(restant);
    // m_tropTard is set only once, and the timer stops, so the message is not written again on
    // later ticks.
    if (restant <= 0 && !m_tropTard) {
        // Time is over: the calculation stays, the answer is still awaited.
        m_tropTard = true;
        minuterie1->stop();
        lblApprecie->setText(QStringLiteral("TROP TARD. DONNE TA REPONSE. (Tu as tout ton temps.)"));
    }
}

// Key presses for cmdSuite and for the answer box go through this filter; all other events go to
// QWidget.
bool Travail::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == cmdSuite && evenement->type() == QEvent::KeyPress) {
        // Enter goes on too, as the answers are given with Enter.
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (cadre::estEntree(touche)) {
            cmdSuite->click();
            return true;
        }
    }
    // In the answer box, Enter sends the answer, and editing or moving keys pass through. A single
    // character passes only when txtRep_KeyPress accepts it. Every other key is swallowed,
    // including keys that give no single character.
    if (objet == txtRep && evenement->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evenement);
        if (cadre::estEntree(k->key())) {
            valideReponse();
            return true;
        }
        // Tab leads on to the buttons (the keyboard's way to ABANDON).
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Left
            || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End
            || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return false;
        const QString t = k->text();
        if (t.size() == 1 && txtRep_KeyPress(t.at(0)))
            return false;
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

// While a verdict is shown, nothing is typed. Only ASCII digits pass as they are, so digits from
// other scripts are refused.
bool Travail::txtRep_KeyPress(QChar c)
{
    if (m_attenteSuite)
        return false;
    if (c.isDigit() && c.unicode() < 128)
        return true;
    // ',' and '.' both put in one comma, and only if the text has none yet. false is returned so
    // that the key's own character is not typed as well.
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        // The decimal comma, whichever key gives it.
        if (!txtRep->text().contains(QLatin1Char(',')))
            txtRep->insert(QStringLiteral(","));
        return false;
    }
    return false;
}

// numero() counts from 1. value() gives null outside the list, so a number past the boxes changes
// only the score text.
void Travail::noteCalcul(int points)
{
    QLabel *p = picScore.value(m_serie->numero() - 1);
    if (p) {
        p->setText(QString::number(points));
        cadre::couleurs(p, couleurPoints(points), QColor(0x00, 0x00, 0x00));
    }
    lblScore->setText(texteScore(m_serie->niveau(), m_serie->score()));
}

// Stops the clock and locks the answer until cmdSuite moves on.
void Travail::attendSuite(const QString &message)
{
    m_attenteSuite = true;
    minuterie1->stop();
    txtRep->setReadOnly(true);
    // The comment stays clear of the button.
    cadre::echelle::place(lblApprecie, 600, 4080, 5760, 1095);
    lblApprecie->setText(message);
    cmdSuite->show();
    cmdSuite->setFocus();
}

// Enter is ignored while a verdict shows or after the series ends. An answer counts as on time
// only if the time-out message has not been shown and the elapsed time is within the limit.
void Travail::valideReponse()
{
    if (m_attenteSuite || m_fini)
        return;
    const bool aTemps = !m_tropTard && ecoule() <= m_serie->temps();
    const SerieEnCours::Reponse r = m_serie->repond(txtRep->text(), aTemps);
    switch (r.etat) {
    // An unreadable answer beeps and selects the text, so the next keys replace it; the clock
    // keeps running.
    case SerieEnCours::Reponse::Illisible:
        cadre::plateforme::messages().bip();
        txtRep->selectAll();
        return;
    // The series asks for the answer again: the clock keeps running and no box is filled.
    case SerieEnCours::Reponse::Redonne:
        lblApprecie->setText(QStringLiteral("NON, REDONNE TA REPONSE"));
        txtRep->selectAll();
        return;
    // A right answer with a message waits for cmdSuite; one without a message goes straight to the
    // next calculation.
    case SerieEnCours::Reponse::Juste:
        noteCalcul(r.points);
        if (!r.message.isEmpty())
            attendSuite(r.message);
        else
            nouveauCalcul();
        return;
    case SerieEnCours::Reponse::Fausse:
        noteCalcul(0);
        attendSuite(r.message);
        return;
    }
}

// Only acts while a verdict is shown, so a stray click cannot skip a calculation.
void Travail::cmdSuite_Click()
{
    if (!m_attenteSuite)
        return;
    nouveauCalcul();
}

// The m_fini check keeps a second call from storing the score twice or opening the results twice.
void Travail::finSerie()
{
    if (m_fini)
        return;
    m_fini = true;
    minuterie1->stop();
    EtatPrestix &e = etatPrestix();
    e.score = m_serie->score();
    e.serieFinie = true;
    close();
    ouvrePage(PageResultats);
}

// The time spent in the question still counts, because m_debut is not moved.
void Travail::cmdAbandon_click()
{
    if (m_fini)
        return;
    minuterie1->stop();
    if (cadre::plateforme::messages().montre(
            QStringLiteral("Veux-tu vraiment arrêter cette série ? Les points de cette série ne seront pas comptés."),
            QStringLiteral("ABANDON"), cadre::Boutons::OuiNonDefautNon)
        != cadre::Bouton::Oui) {
        // The clock is restarted only if it was running before: not during a verdict, after a
        // time-out, or while the voice speaks.
        if (!m_attenteSuite && !m_tropTard && !m_attenteVoix->isActive())
            minuterie1->start();
        txtRep->setFocus();
        return;
    }
    // The score is not stored and serieFinie stays false, so the series leaves no result.
    m_fini = true;
    const bool surMesure = etatPrestix().serieSurMesure;
    close();
    // Back to the grid to choose again; a custom operation goes back to
    // the welcome page.
    if (!surMesure)
        ouvrePage(PageChoix);
}

// With m_fini set, a pending first calculation, the voice poll and the handlers all stop acting
// once the page is closed.
void Travail::closeEvent(QCloseEvent *e)
{
    // The close box ends the series without results: the welcome page is
    // on screen again.
    m_fini = true;
    minuterie1->stop();
    QWidget::closeEvent(e);
}
}
