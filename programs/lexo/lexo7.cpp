/*
 * Runs the word-pairs step: each pair of the theme is shown in red, and the pupil picks one of
 * four relations with a round button or its caption. optQuestion_Click has jugeRelation rule on
 * the choice and reports the verdict through repond. After a right answer it moves to the next
 * pair, and after the last pair it ends the step. AIDE shows the text of definitionsRelations and
 * counts at most one help per pair; RETOUR hides that text again.
 */
#include "lexo7.h"

#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"

#include <QGroupBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lexo {

QString definitionsRelations()
{
    // The four lines come in the same order as the four options built in the constructor.
    return QStringLiteral("   Des SYNONYMES ont le même sens. Exemple : calme et tranquille.\n"
                          "   Des CONTRAIRES sont le contraire l'un de l'autre. Exemple : grand et petit.\n"
                          "   Des MOTS DE LA MEME FAMILLE ont la même racine. Exemple : départ et partir.\n"
                          "   Des HOMOPHONES se prononcent de la même façon. Exemple : mer et mère.");
}

Lexo7::Lexo7()
    : PageExercice(6, QStringLiteral("lexo7"),
                   QStringLiteral("LEXO 7 - Synonymes, contraires, homophones, même famille - 6/8"),
                   QStringLiteral("lblOuiNon"), QRect(7080, 4800, 2415, 1095))
{
    using namespace cadre::controles;
    auto *consigne = etiquette(this, QStringLiteral("lblConsigne"),
                               QStringLiteral("   Je vais te présenter des mots 2 par 2. Tu devras dire si ce sont :\n"
                                              "          - des synonymes,\n"
                                              "          - des contraires,\n"
                                              "          - des mots de la même famille,\n"
                                              "          - des homophones."),
                               0, 0, 9615, 1695);
    cadre::echelle::police(consigne, QStringLiteral("MS Sans Serif"), 9.75, true);
    lblMots = etiquette(this, QStringLiteral("lblMots"), QString(), 0, 1800, 4815, 735);
    lblMots->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(lblMots, QStringLiteral("MS Sans Serif"), 18, true);
    cadre::couleurs(lblMots, QColor(), QColor(0xFF, 0x00, 0x00));

    auto *fra = cadre::controles::cadre(this, QStringLiteral("fraQuestion"), QStringLiteral("Les mots rouges sont :"), 480, 2640, 3855, 3135);
    // A frame keeps its design font at every scale: a size that reads well.
    cadre::echelle::police(fra, QStringLiteral("MS Sans Serif"), 12, true);
    // The position of each caption in this list is the option index, 0 to 3, passed to
    // optQuestion_Click and jugeRelation.
    const QStringList noms = {QStringLiteral("des synonymes"), QStringLiteral("des contraires"),
                              QStringLiteral("de la même famille"), QStringLiteral("des homophones")};
    for (int i = 0; i < 4; ++i) {
        auto *opt = new QRadioButton(fra);
        opt->setObjectName(QStringLiteral("optQuestion_%1").arg(i));
        // With auto-exclusivity off, Qt never unchecks a button by itself, so question() clears
        // all four and a wrong answer clears its own.
        opt->setAutoExclusive(false);
        // Rows are 615 twips apart, so option 3 sits at 480 + 3 × 615 = 2325 inside the frame.
        cadre::echelle::place(opt, 360, 480 + i * 615, 375, 375);
        connect(opt, &QRadioButton::clicked, this, [this, i]() { optQuestion_Click(i); });
        m_options << opt;
        opt->setAccessibleName(noms.at(i));
        auto *l = etiquette(fra, QStringLiteral("lblQuestion_%1").arg(i), noms.at(i), 840, 480 + i * 615, 2880, 375);
        cadre::echelle::police(l, QStringLiteral("MS Sans Serif"), 12, true);
        l->setCursor(Qt::PointingHandCursor);
        // The filter turns a release on this caption into a click on its button; see eventFilter.
        l->installEventFilter(this);
        m_libelles << l;
    }

    auto *aide = bouton(this, QStringLiteral("cmdAide"), QStringLiteral("AIDE"), 8040, 960, 1455, 615);
    connect(aide, &QPushButton::clicked, this, &Lexo7::cmdAide_Click);
    cmdRetour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("RETOUR"), 8040, 1800, 1455, 615);
    connect(cmdRetour, &QPushButton::clicked, this, &Lexo7::cmdRetour_Click);
    // RETOUR is shown only while the definitions are.
    cmdRetour->hide();
    lblAide = etiquette(this, QStringLiteral("lblAide"), QString(), 0, 5760, 9615, 855);
    cadre::echelle::police(lblAide, QStringLiteral("MS Sans Serif"), 8.25, true);
    cadre::couleurs(lblAide, QColor(0xFF, 0xFF, 0xC0), QColor(0x00, 0x00, 0x80));
    ecoutables({"lblMots", "lblQuestion_*", "lblAide"});
    ordreClavier({m_options.at(0), m_options.at(1), m_options.at(2), m_options.at(3), aide, cmdRetour});
}

void Lexo7::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    lblAide->hide();
    cmdRetour->hide();
    m_paire = 0;
    question();
}

void Lexo7::question()
{
    // at() needs m_paire to be below the pair count; optQuestion_Click checks this before moving
    // on.
    const Paire &p = etatLexo().donnees.paires.at(m_paire);
    lblMots->setText(p.mot1 + QStringLiteral("  -  ") + p.mot2);
    for (QRadioButton *o : m_options)
        o->setChecked(false);
    // The help can be counted again for the new pair.
    m_aideComptee = false;
    // The keyboard on the first answer: Tab or the arrows to the others,
    // Space or Enter to answer.
    m_options.at(0)->setFocus();
}

void Lexo7::optQuestion_Click(int option)
{
    const Theme &t = etatLexo().donnees;
    // After the last pair m_paire equals the count, so later clicks do nothing.
    if (m_paire >= t.paires.size())
        return;
    const Verdict v = jugeRelation(t.paires.at(m_paire), option);
    repond(v);
    if (v != Verdict::Juste) {
        // A wrong choice does not stay checked, so the pupil can try again.
        m_options.at(option)->setChecked(false);
        return;
    }
    if (++m_paire < t.paires.size()) {
        question();
        return;
    }
    termineEtape();
}

void Lexo7::cmdAide_Click()
{
    // Repeated AIDE clicks on the same pair add a single help and call score once.
    if (!m_aideComptee) {
        m_aideComptee = true;
        ++compteurs().aides;
        score();
    }
    lblAide->setText(definitionsRelations());
    lblAide->show();
    cmdRetour->show();
}

void Lexo7::cmdRetour_Click()
{
    lblAide->hide();
    cmdRetour->hide();
    // The keyboard goes back to the answers, not on past them.
    m_options.at(0)->setFocus();
}

bool Lexo7::eventFilter(QObject *o, QEvent *e)
{
    // A click on a caption answers as its round button does.
    const int i = m_libelles.indexOf(qobject_cast<QLabel *>(o));
    // qobject_cast gives null for anything that is not a QLabel, and indexOf gives -1 for that or
    // for any label other than a caption, so only releases on captions are taken; click() emits
    // clicked, which reaches optQuestion_Click.
    if (i >= 0 && e->type() == QEvent::MouseButtonRelease) {
        m_options.at(i)->click();
        return true;
    }
    // Every other object and event goes to the base class filter.
    return PageExercice::eventFilter(o, e);
}
}
