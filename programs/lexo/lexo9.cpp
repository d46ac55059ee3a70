/*
 * Runs the grid step in phases driven by buttons. chargement traces the theme's grid into m_grille
 * and shows the instructions; cmdVoirMots_Click shows the words with their definitions;
 * cmdEffLettres_Click draws kQuestions cells and hides the inner letters. Each letter, clicked or
 * typed, goes to cmdLettres_Click, which rules with jugeLettre. A right letter is kept in
 * m_trouvees, and the grid is redrawn with the next asked cell shown as a red "?". When no cell is
 * left, finTheme shows the theme's results, records its letter and brings up the end-of-work
 * frame.
 */
#include "lexo9.h"

#include "controles.h"
#include "coquillefintravail.h"
#include "echelle.h"
#include "etatlexo.h"
#include "plateforme.h"
#include "texte.h"

#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>

namespace lexo {

namespace {
constexpr int kCase = 375;      // side of a grid cell, twips
constexpr int kGrilleGauche = 240;
constexpr int kGrilleHaut = 1560;
}

Lexo9::Lexo9()
    : PageExercice(8, QStringLiteral("lexo9"), QStringLiteral("LEXO 9 - Jeu : mots en grille - 8/8"),
                   QStringLiteral("lblOuiNon"), QRect(0, 120, 2655, 1095))
{
    using namespace cadre::controles;
    lblConsigne = etiquette(this, QStringLiteral("lblConsigne"), QString(), 0, 0, 9615, 1455);
    lblConsigne->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::echelle::police(lblConsigne, QStringLiteral("MS Sans Serif"), 12, true);

    // One hidden label is made for each possible cell at the largest grid size, and TraceGrille
    // shows those the words use; cell (x, y) is at index y × colonnes + x, as cellule() reads it.
    const int colonnes = limites::kGrilleLongueurMax;
    for (int y = 0; y < limites::kGrilleMotsMax; ++y) {
        for (int x = 0; x < colonnes; ++x) {
            auto *c = etiquette(this, QStringLiteral("lblLettres_%1").arg(y * colonnes + x), QString(),
                                kGrilleGauche + x * kCase, kGrilleHaut + y * kCase, kCase, kCase);
            c->setAlignment(Qt::AlignCenter);
            c->setFrameShape(QFrame::Box);
            cadre::echelle::police(c, QStringLiteral("MS Sans Serif"), 12, true);
            cadre::couleurs(c, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
            c->hide();
            m_cellules << c;
        }
        // Each row's definition sits 120 twips to the right of the widest possible row.
        auto *d = etiquette(this, QStringLiteral("lblDéf_%1").arg(y), QString(),
                            kGrilleGauche + colonnes * kCase + 120, kGrilleHaut + y * kCase, 4620, kCase);
        cadre::echelle::police(d, QStringLiteral("MS Sans Serif"), 8.25, true);
        d->hide();
        m_definitions << d;
    }

    cmdVoirMots = bouton(this, QStringLiteral("cmdVoirMots"), QStringLiteral("Pour voir les mots, clique ici."), 2880,
                         1560, 3255, 975);
    connect(cmdVoirMots, &QPushButton::clicked, this, &Lexo9::cmdVoirMots_Click);
    // Below the grid, so that the definitions stay readable.
    cmdEffLettres = bouton(this, QStringLiteral("cmdEffLettres"), QStringLiteral("Quand tu auras bien lu, clique ici."), 2880,
                           4320, 3255, 975);
    connect(cmdEffLettres, &QPushButton::clicked, this, &Lexo9::cmdEffLettres_Click);

    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Two rows of 13 letters: N, index 13, starts the second row at x 210, and Z ends it at 210 +
    // 12 × 525 = 6510.
    for (int i = 0; i < alphabet.size(); ++i) {
        const QChar l = alphabet.at(i);
        auto *b = bouton(this, QStringLiteral("cmdLettres_%1").arg(i), QString(l), 210 + (i % 13) * 525,
                         5640 + (i / 13) * 420, 500, 390);
        cadre::echelle::police(b, QStringLiteral("MS Sans Serif"), 9.75, true);
        // The lambda captures the letter itself, which is what jugeLettre compares.
        connect(b, &QPushButton::clicked, this, [this, l]() { cmdLettres_Click(l); });
        m_lettres << b;
    }
    lblClique = etiquette(this, QStringLiteral("lblClique"),
                          QStringLiteral("Clique sur la lettre majuscule qui est à la place du point d'interrogation rouge."),
                          7140, 5640, 2400, 840);
    cadre::echelle::police(lblClique, QStringLiteral("MS Sans Serif"), 8.25, true);

    m_fin = new cadre::CadreFinTravail(this, {QRect(2640, 0, 3975, 1575), QRect(120, 240, 3735, 375),
                                              QRect(120, 660, 3735, 375), QRect(120, 1080, 3735, 375)});
    m_fin->definitApresRester(rafraichitListe);
    ecoutables({"lblConsigne", "lblDéf_*"});
    // Tab order: the two phase buttons, then the letters A to Z.
    QList<QWidget *> ordre = {cmdVoirMots, cmdEffLettres};
    for (QPushButton *b : std::as_const(m_lettres))
        ordre << b;
    ordreClavier(ordre);
}

void Lexo9::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const Theme &t = etatLexo().donnees;
    // m_grille holds the rows' words and definitions that TraceGrille, tireCases and jugeLettre
    // read.
    m_grille = traceGrille(t.grille);
    lblConsigne->setText(QStringLiteral("Je vais écrire") + cadre::texteSigne(t.grille.size())
                         + QStringLiteral(" mots. Il faudra bien les regarder\n"
                                          "car j'effacerai leurs lettres sauf la première et la dernière.\n"
                                          "Tu devras retrouver quelques-unes de ces lettres que je tirerai\n"
                                          "au hasard. Bonne chance !"));
    cmdEffLettres->hide();
    m_fin->hide();
    lblClique->hide();
    for (QPushButton *b : m_lettres)
        b->hide();
    cmdVoirMots->setFocus();
}

// Row-major index into the cell labels; p must lie inside the grid.
QLabel *Lexo9::cellule(QPoint p) const { return m_cellules.at(p.y() * limites::kGrilleLongueurMax + p.x()); }

QPoint Lexo9::caseDemandee() const
{
    // Gives (-1, -1) before any cells are drawn and once all are found; callers test x() < 0.
    return m_question < m_questions.size() ? m_questions.at(m_question) : QPoint(-1, -1);
}

void Lexo9::TraceGrille(bool effacees)
{
    for (int y = 0; y < m_grille.lignes.size(); ++y) {
        const QString &mot = m_grille.lignes.at(y);
        for (int x = 0; x < mot.size(); ++x) {
            QLabel *c = cellule(QPoint(x, y));
            // The first and last letters always show, and an inner one shows only before erasing
            // or once found; in "MAISON" the M and the N stay, and the four others read "." until
            // found.
            const bool cachee = effacees && x > 0 && x < mot.size() - 1 && !m_trouvees.contains(QPoint(x, y));
            c->setText(cachee ? QStringLiteral(".") : QString(mot.at(x)));
            // Colours are set again on every redraw, so the previous red "?" cell goes back to
            // navy.
            cadre::couleurs(c, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
            c->show();
        }
        m_definitions.at(y)->setText(m_grille.definitions.at(y));
        m_definitions.at(y)->show();
    }
    const QPoint p = caseDemandee();
    // The red "?" is drawn after the loop, so it replaces the dot of the asked cell.
    if (effacees && p.x() >= 0) {
        QLabel *c = cellule(p);
        c->setText(QStringLiteral("?"));
        cadre::couleurs(c, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x00, 0x00));
    }
}

void Lexo9::cmdVoirMots_Click()
{
    cmdVoirMots->hide();
    TraceGrille(false);
    cmdEffLettres->show();
    cmdEffLettres->setFocus();
}

void Lexo9::cmdEffLettres_Click()
{
    cmdEffLettres->hide();
    lblConsigne->hide();
    // tireCases picks kQuestions cells from the grid with the shared random source, and they are
    // asked in the order returned.
    m_questions = tireCases(m_grille, kQuestions, cadre::plateforme::hasard());
    m_question = 0;
    lblClique->show();
    for (QPushButton *b : m_lettres)
        b->show();
    question();
    // The keyboard on the letters: typed, or Tab and the arrows to a button.
    m_lettres.at(0)->setFocus();
}

void Lexo9::question()
{
    TraceGrille(true);
    // The letters can be used only while a cell is asked.
    for (QPushButton *b : m_lettres)
        b->setEnabled(caseDemandee().x() >= 0);
}

void Lexo9::cmdLettres_Click(QChar lettre)
{
    const QPoint p = caseDemandee();
    if (p.x() < 0)
        return;
    const Verdict v = jugeLettre(m_grille, p, lettre);
    repond(v);
    if (v != Verdict::Juste)
        return;
    // The found cell keeps its letter in every later redraw.
    m_trouvees << p;
    ++m_question;
    question();
    // When this holds, question() has already disabled the letters.
    if (caseDemandee().x() < 0)
        finTheme();
}

void Lexo9::keyPressEvent(QKeyEvent *e)
{
    // The typed text goes through majusculesSansAccents before the A to Z test; the index is the
    // offset from 'A', so 'C' clicks button 2, but only if that button is shown and enabled.
    const QString t = majusculesSansAccents(e->text());
    if (t.size() == 1 && t.at(0) >= QLatin1Char('A') && t.at(0) <= QLatin1Char('Z')) {
        const int i = t.at(0).unicode() - 'A';
        if (i < m_lettres.size() && m_lettres.at(i)->isVisible() && m_lettres.at(i)->isEnabled())
            m_lettres.at(i)->click();
        return;
    }
    PageExercice::keyPressEvent(e);
}

void Lexo9::finTheme()
{
    for (QPushButton *b : m_lettres)
        b->setEnabled(false);
    // bilanTheme works from this step's counters; each of its messages is shown in turn with an OK
    // button, then the letter is recorded.
    const Bilan b = bilanTheme(compteurs());
    for (const QString &m : b.messages)
        cadre::plateforme::messages().montre(m, kTitreResultats, cadre::Boutons::OK);
    enregistreLettre(b.lettre);
    // Abandon is no longer offered once the theme has ended, and raise() puts the end frame above
    // the grid.
    cmdAbandon->setEnabled(false);
    m_fin->show();
    m_fin->raise();
}
}
