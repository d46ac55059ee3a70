/*
 * Base of the step pages: it builds the parts every step shows at fixed design places, namely the
 * feedback label, the score line, ABANDON and the Écouter button. Each answer goes through repond,
 * which updates the counters kept in etatLexo so they run on across steps, then the feedback and
 * the score line. Keyboard answers come in two ways: registered lists through eventFilter, and the
 * focused button through keyPressEvent. A page leaves either through retourListe, whose close
 * makes closeEvent refresh the welcome list, or through ouvreEtape, which sets m_versAutrePage
 * first so that refresh is skipped.
 */
#include "pageexercice.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatlexo.h"
#include "lecturehaute.h"
#include "lexo1.h"
#include "plateforme.h"
#include "touches.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocumentFragment>

#include <algorithm>

namespace lexo {

// Step 1 (presentation) and step 8 (grid) get the wide separators of ligneScore; every other step
// gets the narrow ones.
bool separateursLarges(int etape) { return etape == 1 || etape == 8; }

void rafraichitListe()
{
    // The cast yields null when the welcome page is missing or is not a Lexo1, and then nothing is
    // refreshed.
    if (auto *accueil = qobject_cast<Lexo1 *>(cadre::coquille::pageAccueil()))
        accueil->remplitListe();
}

PageExercice::PageExercice(int etape, const QString &nom, const QString &titre, const QString &nomOuiNon,
                           const QRect &ouiNon)
    : m_etape(etape)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, nom, titre);
    cadre::coquille::fondDePage(this);

    // The feedback label starts empty; only oui, non and ouinon set its text and colour later.
    m_ouiNon = etiquette(this, nomOuiNon, QString(), ouiNon.x(), ouiNon.y(), ouiNon.width(), ouiNon.height());
    m_ouiNon->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(m_ouiNon, QStringLiteral("Times New Roman"), 36, true);

    lblScore = etiquette(this, QStringLiteral("lblScore"), QString(), 1200, 6600, 8415, 255);
    cadre::echelle::police(lblScore, QStringLiteral("MS Sans Serif"), 8.25, true);
    cadre::couleurs(lblScore, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));

    cmdAbandon = bouton(this, QStringLiteral("cmdAbandon"), QStringLiteral("ABANDON"), 0, 6600, 1215, 255);
    cadre::echelle::police(cmdAbandon, QStringLiteral("MS Sans Serif"), 8.25, true);
    connect(cmdAbandon, &QPushButton::clicked, this, &PageExercice::cmdAbandon_Click);
    // The text is read through the lambda at each press, so it always matches what the page shows
    // at that moment.
    cmdEcouter = cadre::voix::boutonEcouter(this, QStringLiteral("lexo"), QStringLiteral("cmdEcouter"), 0, 6870, 1215, 300,
                                            [this]() { return texteAEcouter(); }, Qt::Key_F2);
    cadre::echelle::police(cmdEcouter, QStringLiteral("MS Sans Serif"), 8.25, true);
    // With no focus policy, a click on Écouter leaves the keyboard focus on the control the pupil
    // is answering.
    cmdEcouter->setFocusPolicy(Qt::NoFocus);
    // Called at construction so a new step shows the counts carried over from the earlier steps of
    // the sitting.
    score();
}

Compteurs &PageExercice::compteurs() { return etatLexo().compteurs; }

void PageExercice::score() { lblScore->setText(ligneScore(compteurs(), separateursLarges(m_etape))); }

void PageExercice::oui()
{
    m_ouiNon->setText(QStringLiteral("OUI"));
    cadre::couleurs(m_ouiNon, QColor(), QColor(0x00, 0x80, 0x00));
}

void PageExercice::non()
{
    m_ouiNon->setText(QStringLiteral("NON"));
    cadre::couleurs(m_ouiNon, QColor(), QColor(0xFF, 0x00, 0x00));
    // Only a wrong answer beeps; oui is silent.
    cadre::plateforme::messages().bip();
}

// A verdict that is neither Juste nor Faux clears the label, so no stale OUI or NON stays shown.
void PageExercice::ouinon(Verdict v)
{
    if (v == Verdict::Juste)
        oui();
    else if (v == Verdict::Faux)
        non();
    else
        m_ouiNon->clear();
}

void PageExercice::repond(Verdict v)
{
    // The answer is counted first, so the score line written just after already includes it.
    compte(compteurs(), v);
    ouinon(v);
    score();
}

namespace {
// A text read as a sentence of its own: a pause after it.
QString enPhrase(const QString &texte)
{
    // simplified also joins inner runs of spaces. Example: "le  chat" becomes "le chat.", while
    // "Oui !" ends in a mark and is kept as it is.
    const QString t = texte.simplified();
    if (t.isEmpty() || QStringLiteral(".!?:;,").contains(t.back()))
        return t;
    return t + QLatin1Char('.');
}

QString texteDe(const QWidget *w)
{
    QStringList morceaux;
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        // A label in AutoText whose text looks like HTML is turned into plain text, so the tags
        // are not read aloud.
        const bool riche = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        morceaux << (riche ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
    } else if (auto *liste = qobject_cast<const QListWidget *>(w)) {
        for (int i = 0; i < liste->count(); ++i)
            morceaux << liste->item(i)->text();
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        morceaux << b->text();
    }
    QStringList phrases;
    // Each non-blank line of a text becomes its own sentence; a list gives one sentence per row.
    for (const QString &m : std::as_const(morceaux))
        for (const QString &ligne : m.split(QLatin1Char('\n')))
            if (!ligne.trimmed().isEmpty())
                phrases << enPhrase(ligne);
    return phrases.join(QLatin1Char(' '));
}
} // namespace

QString PageExercice::texteAEcouter() const
{
    QList<QWidget *> vus;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString nom = w->objectName();
        // A name ending in '*' matches every control whose name starts with the rest. Example:
        // "lblDéf_*" matches "lblDéf_0" and "lblDéf_12".
        const bool choisi = std::any_of(m_ecoutables.begin(), m_ecoutables.end(), [&nom](const QString &n) {
            return n.endsWith(QLatin1Char('*')) ? nom.startsWith(n.chopped(1)) : nom == n;
        });
        // isVisibleTo(this) drops controls that are hidden on the page, so an answer not yet shown
        // is not read.
        if (choisi && w->isVisibleTo(this))
            vus << w;
    }
    // Order is by position on the page, top first, then left. stable_sort keeps the findChildren
    // order for controls at the same point.
    std::stable_sort(vus.begin(), vus.end(), [this](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(this, QPoint()), pb = b->mapTo(this, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList textes;
    for (QWidget *w : std::as_const(vus)) {
        const QString t = texteDe(w);
        if (!t.isEmpty())
            textes << t;
    }
    return textes.join(QLatin1Char(' '));
}

void PageExercice::repondAuClavier(QListWidget *liste, std::function<void(QListWidgetItem *)> reponse)
{
    // A second call for the same list replaces its earlier answer function.
    m_listesClavier.insert(liste, std::move(reponse));
    liste->installEventFilter(this);
}

bool PageExercice::eventFilter(QObject *o, QEvent *e)
{
    auto *liste = qobject_cast<QListWidget *>(o);
    // Only the lists given to repondAuClavier are handled here; any other object or event goes to
    // the default filter.
    if (liste && e->type() == QEvent::KeyPress && m_listesClavier.contains(liste)) {
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if (cadre::estEntree(touche)) {
            if (QListWidgetItem *item = liste->currentItem())
                m_listesClavier.value(liste)(item);
            // Enter is consumed even when the list has no current row, so the list never handles
            // that key itself.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void PageExercice::keyPressEvent(QKeyEvent *e)
{
    auto *b = qobject_cast<QAbstractButton *>(focusWidget());
    // Enter clicks only a button that belongs to this page and is visible and enabled; in every
    // other case the key takes the normal path.
    if (cadre::estEntree(e->key()) && b && isAncestorOf(b) && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Each control is chained to the next in the given order, and the last to cmdAbandon. An empty
// list changes nothing.
void PageExercice::ordreClavier(const QList<QWidget *> &controles)
{
    QWidget *avant = nullptr;
    for (QWidget *w : controles) {
        if (avant)
            setTabOrder(avant, w);
        avant = w;
    }
    if (avant)
        setTabOrder(avant, cmdAbandon);
}

// The question defaults to Non, so Enter alone does not abandon.
void PageExercice::cmdAbandon_Click()
{
    // The theme keeps the letter of its last finished step.
    if (cadre::plateforme::messages().montre(QStringLiteral("Es-tu sûr(e) de vouloir abandonner ?"),
                                             QStringLiteral("CONFIRMATION"), cadre::Boutons::OuiNonDefautNon)
        == cadre::Bouton::Oui)
        retourListe();
}

void PageExercice::retourListe()
{
    // m_versAutrePage is still false here, so the close refreshes the welcome list.
    close();
}

void PageExercice::ouvreEtape(int etape)
{
    // The flag must be set before close(), because closeEvent reads it to skip the refresh of the
    // welcome list when another step page follows.
    m_versAutrePage = true;
    close();
    // Step N opens page code N + 1 through pageDeEtape.
    cadre::coquille::ouvrePage(pageDeEtape(etape));
}

void PageExercice::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    // The welcome page, under this one, shows the theme list with the
    // letters stored meanwhile.
    if (!m_versAutrePage)
        rafraichitListe();
}

void PageExercice::termineEtape()
{
    auto &messages = cadre::plateforme::messages();
    // The resume offer exists only at the end of the presentation. exerciceDeReprise gives 0 for a
    // theme not started (A, B, C), and then no question is asked.
    if (m_etape == 1) {
        // A started theme: after the words again, straight to where the
        // pupil stopped.
        const int reprise = exerciceDeReprise(etatLexo().lettreAuChoix);
        if (reprise > 0
            && messages.montre(questionReprise(reprise), kTitreReprise, cadre::Boutons::OuiNon) == cadre::Bouton::Oui) {
            // Jumping to the resumed exercise returns before any letter is stored, so the theme's
            // higher letter stays as it was.
            ouvreEtape(reprise);
            return;
        }
    }
    const FinEtape fin = finEtape(m_etape);
    // The letter is stored before the question, so answering Non still keeps this step's progress.
    // Example: step 2 gives 'E', unless the theme already holds a started letter above 'E'.
    enregistreLettre(lettreApresEtape(lettreCourante(), m_etape));
    if (messages.montre(fin.texte, fin.titre, cadre::Boutons::OuiNon) == cadre::Bouton::Oui)
        ouvreEtape(m_etape + 1);
    else
        retourListe();
}
}
