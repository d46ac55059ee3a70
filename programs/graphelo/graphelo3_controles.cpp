// The controls of the work page Graphelo3, built once with the page.
#include "graphelo3.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "lecturehaute.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace graphelo {

// Builds one hidden, borderless line edit at design coordinates in twips, one row high. The part
// of nom after the first underscore becomes the number in its accessible name: a "txtTerm" name is
// read as a bracketed word and any other name as a word to rewrite, so "txtUsage_3" gives "Mot à
// récrire 3".
QLineEdit *Graphelo3::creeBoite(QWidget *page, const QString &nom, int gauche, int haut, int largeur, const QColor &fond,
                 const QColor &texte)
{
    QLineEdit *b = cadre::controles::zoneTexte(page, nom, gauche, haut, largeur, kHauteurRangee);
    const QString numero = nom.section(QLatin1Char('_'), 1);
    b->setAccessibleName(nom.startsWith(QLatin1String("txtTerm")) ? QStringLiteral("Mot entre crochets %1").arg(numero)
                                                                   : QStringLiteral("Mot à récrire %1").arg(numero));
    b->setFrame(false);
    // The line edit keeps a small inner margin: taken back, so that its
    // letters fall on the columns of the text line.
    b->setTextMargins(-2, 0, -2, 0);
    // No context menu, drag or drop, so the text in the box changes only through key presses and
    // the page's own setText and insert calls.
    b->setContextMenuPolicy(Qt::NoContextMenu);
    b->setDragEnabled(false);
    b->setAcceptDrops(false);
    // Letters arrive as key presses, so that each one is checked.
    b->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The caller picks the colours: term boxes are dark green on yellow, rewrite boxes blue on
    // cyan.
    cadre::couleurs(b, fond, texte);
    b->hide();
    return b;
}

// The order of the three build steps matters: construitBoutons connects cmdVersTravail, which only
// exists once construitConsignes has run.
Graphelo3::Graphelo3(QWidget *parent) : QWidget(parent)
{
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("Graphelo3"),
                                       QStringLiteral("GRAPHELOTES - 3 - Travail de l'élève"));
    cadre::couleurs(this, kVertFonce, kJaune);
    // Page default font. Courier New is fixed-pitch, so each character of a text row takes one
    // column of the grid that the boxes are placed on.
    cadre::echelle::police(this, QStringLiteral("Courier New"), 9.75);

    construitRangees();
    construitConsignes();
    construitBoutons();
}

// The rows of the text and the boxes of its terms and rewrite words.
void Graphelo3::construitRangees()
{
    using namespace cadre::controles;
    // 21 row labels stacked 255 twips apart, so row 20 starts at 5100 twips. They stay hidden
    // until the text is shown.
    for (int k = 0; k < kLignesAffichees; ++k) {
        QLabel *l = etiquette(this, QStringLiteral("lblAff_%1").arg(k), QString(), 0, k * kHauteurRangee, 9615, kHauteurRangee);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Plain text, so characters of the dictation text are never taken as rich-text markup.
        l->setTextFormat(Qt::PlainText);
        cadre::couleurs(l, kVertFonce, kJaune);
        l->hide();
        m_lignes.append(l);
    }
    // Slot 0 is a read-only placeholder holding one space. The usage phase reaches term j of the
    // text as m_termes.at(j + 1), so the real term boxes start at index 1.
    m_termes.append(creeBoite(this, QStringLiteral("txtTerm_0"), 2760, 1080, 855, kVertFonce, kJaune));
    m_termes.at(0)->setReadOnly(true);
    m_termes.at(0)->setText(QStringLiteral(" "));
    // Box for word 0. cmdVersUsage_Click reuses it and creates txtUsage_1 onward only when the
    // text has more words.
    m_usages.append(creeBoite(this, QStringLiteral("txtUsage_0"), 120, 4800, 615, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF)));

    // The letter pattern. At levels 0 and 1, PrepareMot moves it 200 twips below the current box
    // and shows one asterisk per letter, so "chat" gives "****".
    lblgabarit = etiquette(this, QStringLiteral("lblgabarit"), QString(), 240, 2040, 1575, kHauteurRangee);
    lblgabarit->setWordWrap(false);
    lblgabarit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cadre::couleurs(lblgabarit, kVertFonce, QColor(0x00, 0xFF, 0xFF));
    lblgabarit->hide();
}

// The instructions, the choice list, the score and the OUI/NON label.
void Graphelo3::construitConsignes()
{
    using namespace cadre::controles;
    // Its click is connected in construitBoutons.
    cmdVersTravail = bouton(this, QStringLiteral("cmdVersTravail"), QStringLiteral("Quand tu voudras travailler, clique ici."),
                           840, 4560, 3255, 735);
    cadre::echelle::police(cmdVersTravail, QStringLiteral("MS Sans Serif"), 8.25);
    cadre::couleurs(cmdVersTravail, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    cmdVersTravail->hide();

    lblConsigne1 = etiquette(this, QStringLiteral("lblConsigne1"), QString(), 0, 5280, 5055, 1455);
    bordure(lblConsigne1);
    lblConsigne1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::couleurs(lblConsigne1, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    cadre::echelle::police(lblConsigne1, QStringLiteral("MS Sans Serif"), 8.25, true);
    lblConsigne1->hide();

    lblPresenteQcm = etiquette(this, QStringLiteral("lblPrésenteQcm"), QStringLiteral(" "), 5040, 6240, 4455, 135);
    bordure(lblPresenteQcm);
    lblPresenteQcm->setWordWrap(false);
    cadre::couleurs(lblPresenteQcm, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(lblPresenteQcm, QStringLiteral("MS Sans Serif"), 9.75);
    lblPresenteQcm->hide();

    lblConsigne2 = etiquette(this, QStringLiteral("lblConsigne2"), QString(), 480, 4200, 3375, 495);
    lblConsigne2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::couleurs(lblConsigne2, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(lblConsigne2, QStringLiteral("MS Sans Serif"), 8.25);
    lblConsigne2->hide();

    // Double-click and Enter both lead to AnalyseChoix: the double-click through the connection
    // below, Enter through the page's event filter installed here.
    lstQcm = liste(this, QStringLiteral("lstQcm"), 840, 4680, 2655, 300);
    lstQcm->setAccessibleName(QStringLiteral("Choix du mot qui convient"));
    cadre::couleurs(lstQcm, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(lstQcm, QStringLiteral("Courier New"), 9.75);
    lstQcm->hide();
    // Without this filter, Enter would not answer and typed letters would move the selection.
    lstQcm->installEventFilter(this);
    connect(lstQcm, &QListWidget::itemDoubleClicked, this, [this]() { AnalyseChoix(); });

    lblScore = etiquette(this, QStringLiteral("lblScore"), QString(), 5040, 6360, 4575, 375);
    lblScore->setAlignment(Qt::AlignCenter);
    cadre::couleurs(lblScore, QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    cadre::echelle::police(lblScore, QStringLiteral("MS Sans Serif"), 13.5, true);
    lblScore->hide();

    // 48-point label that AfficheOuiNon fills with the verdict.
    lblOuiNon = etiquette(this, QStringLiteral("lblOuiNon"), QStringLiteral(" "), 120, 360, 2055, 1095);
    lblOuiNon->setAlignment(Qt::AlignCenter);
    cadre::couleurs(lblOuiNon, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(lblOuiNon, QStringLiteral("Courier New"), 48, true);
    lblOuiNon->hide();
}

// The frame that leads to phase 3, the aid button and the read-aloud one.
void Graphelo3::construitBoutons()
{
    using namespace cadre::controles;
    // Yellow frame that holds the reading instruction and the button to phase 3.
    // cmdVersUsage_Click hides it before the words are erased.
    fraVersUsage = cadre::controles::cadre(this, QStringLiteral("fraVersUsage"), QString(), 5280, 4080, 4215, 1815);
    cadre::couleurs(fraVersUsage, kJaune, QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(fraVersUsage, QStringLiteral("MS Sans Serif"), 9.75);
    auto *versUsage = etiquette(fraVersUsage, QStringLiteral("lblVersUsage"),
                                QStringLiteral("Relis bien ce texte. Je vais effacer certains mots que tu devras retrouver."),
                                120, 240, 3975, 615);
    bordure(versUsage);
    versUsage->setAlignment(Qt::AlignCenter);
    cadre::couleurs(versUsage, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(versUsage, QStringLiteral("MS Sans Serif"), 9.75);
    // Local pointer only: after construction the button is reached through its clicked connection
    // alone.
    auto *cmdVersUsage = bouton(fraVersUsage, QStringLiteral("cmdVersUsage"), QStringLiteral("Clique ici pour continuer"),
                                720, 960, 2775, 615);
    cadre::echelle::police(cmdVersUsage, QStringLiteral("MS Sans Serif"), 9.75);
    cadre::couleurs(cmdVersUsage, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    fraVersUsage->hide();

    cmdUneLettre = bouton(this, QStringLiteral("cmdUneLettre"), QStringLiteral("Pour avoir une lettre,clique ici."),
                         2760, 5880, 4215, 375);
    cadre::echelle::police(cmdUneLettre, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(cmdUneLettre, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    // A click never takes the focus from the word being typed; Tab from
    // the word reaches the button, and its letter sends the keyboard back.
    cmdUneLettre->setFocusPolicy(Qt::TabFocus);
    cmdUneLettre->hide();

    // Read aloud: each sentence in turn, then the whole text (key F2).
    cmdEcouter = cadre::voix::boutonEcouter(this, QStringLiteral("graphelo"), QStringLiteral("cmdEcouter"), 0, 6780,
                                           1575, 375, [this]() { return m_dictee.suivante(); }, Qt::Key_F2);
    cadre::echelle::police(cmdEcouter, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(cmdEcouter, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    // No focus, so a click on it never takes the keyboard from the choice list or the word being
    // typed.
    cmdEcouter->setFocusPolicy(Qt::NoFocus);

    // All three buttons run their handlers directly. The choice list is answered through
    // AnalyseChoix instead.
    connect(cmdVersTravail, &QPushButton::clicked, this, &Graphelo3::cmdVersTravail_Click);
    connect(cmdVersUsage, &QPushButton::clicked, this, &Graphelo3::cmdVersUsage_Click);
    connect(cmdUneLettre, &QPushButton::clicked, this, &Graphelo3::cmdUneLettre_Click);
}
}
