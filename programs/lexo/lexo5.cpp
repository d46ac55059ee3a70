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
    m_question = etiquette(this, QStringLiteral("lblQuestion"),
                           QStringLiteral("A quel mot de la liste bleue te fait penser : "), 240, 240, 9015, 1335);
    cadre::echelle::police(m_question, QStringLiteral("MS Sans Serif"), 12, true);
    m_mot = etiquette(this, QStringLiteral("lblMot"), QString(), 2160, 960, 4815, 615);
    m_mot->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(m_mot, QStringLiteral("MS Sans Serif"), 13.5, true);
    cadre::couleurs(m_mot, QColor(), QColor(0xFF, 0x00, 0x00));
    m_gauche = liste(this, QStringLiteral("lstMotsGauche"), 480, 1800, 4095, 300);
    m_gauche->setAccessibleName(QStringLiteral("Mots de gauche"));
    cadre::echelle::police(m_gauche, QStringLiteral("MS Sans Serif"), 9.75, true);
    m_gauche->setSelectionMode(QAbstractItemView::NoSelection);
    m_droite = liste(this, QStringLiteral("lstMotsDroite"), 4560, 1800, 4335, 300);
    m_droite->setAccessibleName(QStringLiteral("Mots de droite"));
    cadre::echelle::police(m_droite, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(m_droite, QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    connect(m_droite, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { lstMotsDroite_Click(i->text()); });
    repondAuClavier(m_droite, [this](QListWidgetItem *i) { lstMotsDroite_Click(i->text()); });
    m_aide = etiquette(this, QStringLiteral("lblAide"), QString(), 0, 5640, 9615, 855);
    cadre::echelle::police(m_aide, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(m_aide, QColor(), QColor(0x80, 0x00, 0x00));
    ecoutables({"lblQuestion", "lblMot", "lstMotsGauche", "lstMotsDroite", "lblAide"});
    ordreClavier({m_gauche, m_droite});
}

void Lexo5::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const Theme &t = etatLexo().donnees;
    for (const Association &a : t.associations)
        m_gauche->addItem(a.idee);
    m_droite->addItems(motsTries(t) << kNeSaitPas);
    cadre::echelle::place(m_gauche, 480, 1800, 4095, hauteurListe(int(m_gauche->count())));
    cadre::echelle::place(m_droite, 4560, 1800, 4335, hauteurListe(int(m_droite->count())));
    cadre::echelle::policeListe(m_gauche);
    cadre::echelle::policeListe(m_droite);
    m_droite->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_idee = 0;
    question();
}

void Lexo5::question()
{
    const Association &a = etatLexo().donnees.associations.at(m_idee);
    m_mot->setText(a.idee);
    // The idea asked stands out in the left list.
    for (int i = 0; i < m_gauche->count(); ++i) {
        QFont f = m_gauche->font();
        f.setUnderline(i == m_idee);
        m_gauche->item(i)->setFont(f);
        m_gauche->item(i)->setForeground(i == m_idee ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
    }
    m_gauche->scrollToItem(m_gauche->item(m_idee));
    m_droite->clearSelection();
    m_aide->clear();
    // The keyboard answers in the blue list (arrows, Enter).
    m_droite->setFocus();
}

void Lexo5::lstMotsDroite_Click(const QString &choix)
{
    const Theme &t = etatLexo().donnees;
    if (m_idee >= t.associations.size())
        return;
    const Association &a = t.associations.at(m_idee);
    const Verdict v = jugeMot(a.mot, choix);
    repond(v);
    if (v == Verdict::NeSaitPas) {
        m_aide->setText(cadre::espacesInsecables(QStringLiteral("Le mot à trouver veut dire : ") + t.mots.at(t.indexMot(a.mot)).explication));
        return;
    }
    if (v == Verdict::Faux)
        return;
    m_gauche->item(m_idee)->setText(a.idee + QStringLiteral("  =  ") + a.mot);
    if (++m_idee < t.associations.size()) {
        question();
        return;
    }
    termineEtape();
}
}
