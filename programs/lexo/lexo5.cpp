/*
 * Runs the association step: for each idea of the theme, the pupil picks, in the blue right-hand
 * list, the studied word the idea brings to mind. chargement fills the left list with every idea
 * and the right list with the sorted words followed by kNeSaitPas, then starts at idea 0. question
 * marks the current idea in red and underlined. lstMotsDroite_Click judges the choice and then
 * either shows help, waits for another choice, or writes the pair into the left list and moves on;
 * after the last idea the step ends. m_idee is the cursor these calls share.
 */
#include "lexo5.h"

#include "ajustement.h"
#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"
#include "texte.h"

#include <QLabel>
#include <QListWidget>

namespace lexo {

namespace {
// Height in twips of a list of n lines, at most down to the feedback label.
int hauteurListe(int n) { return qMin(n * 240 + 60, 2460); }
}

Lexo5::Lexo5()
    : PageExercice(4, QStringLiteral("lexo5"), QStringLiteral("LEXO 5 - Association d'idées - 4/8"),
                   QStringLiteral("lblOuiNon"), QRect(6840, 4320, 2775, 1215))
{
    using namespace cadre::controles;
    lblQuestion = etiquette(this, QStringLiteral("lblQuestion"),
                           QStringLiteral("A quel mot de la liste bleue te fait penser : "), 240, 240, 9015, 1335);
    cadre::echelle::police(lblQuestion, QStringLiteral("MS Sans Serif"), 12, true);
    lblMot = etiquette(this, QStringLiteral("lblMot"), QString(), 2160, 960, 4815, 615);
    lblMot->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(lblMot, QStringLiteral("MS Sans Serif"), 13.5, true);
    cadre::couleurs(lblMot, QColor(), QColor(0xFF, 0x00, 0x00));
    lstMotsGauche = liste(this, QStringLiteral("lstMotsGauche"), 480, 1800, 4095, 300);
    lstMotsGauche->setAccessibleName(QStringLiteral("Mots de gauche"));
    cadre::echelle::police(lstMotsGauche, QStringLiteral("MS Sans Serif"), 9.75, true);
    // The left list only shows the ideas; nothing in it can be selected and its clicks are not
    // connected.
    lstMotsGauche->setSelectionMode(QAbstractItemView::NoSelection);
    lstMotsDroite = liste(this, QStringLiteral("lstMotsDroite"), 4560, 1800, 4335, 300);
    lstMotsDroite->setAccessibleName(QStringLiteral("Mots de droite"));
    cadre::echelle::police(lstMotsDroite, QStringLiteral("MS Sans Serif"), 9.75, true);
    // White text on blue makes this the "liste bleue" named in the question.
    cadre::couleurs(lstMotsDroite, QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    connect(lstMotsDroite, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstMotsDroite_Click(i->text()); });
    repondAuClavier(lstMotsDroite, [this](QListWidgetItem *i) { lstMotsDroite_Click(i->text()); });
    lblAide = etiquette(this, QStringLiteral("lblAide"), QString(), 0, 5640, 9615, 855);
    cadre::echelle::police(lblAide, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(lblAide, QColor(), QColor(0x80, 0x00, 0x00));
    ecoutables({"lblQuestion", "lblMot", "lstMotsGauche", "lstMotsDroite", "lblAide"});
    ordreClavier({lstMotsGauche, lstMotsDroite});
}

void Lexo5::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const Theme &t = etatLexo().donnees;
    for (const Association &a : t.associations)
        lstMotsGauche->addItem(a.idee);
    // kNeSaitPas is added last, so it is always the bottom row.
    lstMotsDroite->addItems(motsTries(t) << kNeSaitPas);
    // Heights stop at 2460: up to 10 lines show in full (10 × 240 + 60), and 12 would need 2940,
    // so a longer list scrolls.
    cadre::echelle::place(lstMotsGauche, 480, 1800, 4095, hauteurListe(int(lstMotsGauche->count())));
    cadre::echelle::place(lstMotsDroite, 4560, 1800, 4335, hauteurListe(int(lstMotsDroite->count())));
    cadre::echelle::policeListe(lstMotsGauche);
    cadre::echelle::policeListe(lstMotsDroite);
    lstMotsDroite->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_idee = 0;
    question();
}

void Lexo5::question()
{
    const Association &a = etatLexo().donnees.associations.at(m_idee);
    lblMot->setText(a.idee);
    // The idea asked stands out in the left list.
    for (int i = 0; i < lstMotsGauche->count(); ++i) {
        // Every row is set again, so the previous idea loses its red underline.
        QFont f = lstMotsGauche->font();
        f.setUnderline(i == m_idee);
        lstMotsGauche->item(i)->setFont(f);
        lstMotsGauche->item(i)->setForeground(i == m_idee ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
    }
    // Scrolling keeps the current idea in view when the left list is longer than its height.
    lstMotsGauche->scrollToItem(lstMotsGauche->item(m_idee));
    lstMotsDroite->clearSelection();
    lblAide->clear();
    // The keyboard answers in the blue list (arrows, Enter).
    lstMotsDroite->setFocus();
}

void Lexo5::lstMotsDroite_Click(const QString &choix)
{
    const Theme &t = etatLexo().donnees;
    // Choices made after the last idea are ignored.
    if (m_idee >= t.associations.size())
        return;
    const Association &a = t.associations.at(m_idee);
    const Verdict v = jugeMot(a.mot, choix);
    repond(v);
    // "Don't know" gives the meaning of the expected word and keeps the same idea.
    if (v == Verdict::NeSaitPas) {
        lblAide->setText(cadre::espacesInsecables(QStringLiteral("Le mot à trouver veut dire : ") + t.mots.at(t.indexMot(a.mot)).explication));
        return;
    }
    // A wrong word keeps the same idea; repond has already shown the feedback.
    if (v == Verdict::Faux)
        return;
    // A right word writes the pair into the left list, for example "froid  =  glacial".
    lstMotsGauche->item(m_idee)->setText(a.idee + QStringLiteral("  =  ") + a.mot);
    // m_idee is increased before the comparison, so after the last idea the step ends instead of
    // asking again.
    if (++m_idee < t.associations.size()) {
        question();
        return;
    }
    termineEtape();
}
}
