// Work page Graphelo3, last phase: the words erased from the completed
// text, retyped letter by letter in their boxes, with the letter aid.
#include "graphelo3.h"

#include "ajustement.h"

#include "attente.h"
#include "catalogue.h"
#include "coquille.h"
#include "echelle.h"
#include "etatgraphelo.h"
#include "textesmaitre.h"
#include "graphelo1.h"
#include "resultat.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace graphelo {

void Graphelo3::cmdVersUsage_Click()
{
    EtatGraphelo &g = etatGraphelo();
    fraVersUsage->hide();
    cadre::EtatCoquille &e = cadre::coquille::etat();
    bilanTexte(e.resultat, g.numeroTexte, niveauDe(g.niveau).bit, m_texte.termes, g.erreursCategorie);
    stockeResultat();
    AfficheTexte();
    for (int j = 1; j < m_termes.size(); ++j)
        cadre::couleurs(m_termes.at(j), kVertFonce, kJaune);

    const QList<Couverture> couv = couvertures(m_texte, g.ensembles);
    for (int k = 0; k < m_texte.mots.size(); ++k) {
        if (k >= m_usages.size()) {
            QLineEdit *b = creeBoite(this, QStringLiteral("txtUsage_%1").arg(k), 120, 4800, 615, QColor(0x00, 0xFF, 0xFF),
                                 QColor(0x00, 0x00, 0xFF));
            m_usages.append(b);
        }
        QLineEdit *b = m_usages.at(k);
        b->setFont(m_policeTexte);
        b->installEventFilter(this);
        const MotUsage &m = m_texte.mots.at(k);
        // A little wider than the word, so that the caret after its last
        // letter stays in the box.
        placeColonnes(b, m.rangee, couv.at(k).colonne, couv.at(k).largeur + 0.3);
        for (int j : couv.at(k).termes)
            m_termes.at(j + 1)->hide();
        b->clear();
        b->show();
        b->raise();
    }
    lblConsigne1->setText(QStringLiteral("\n Ecris le mot qui manque dans le cadre jaune et tape sur ENTREE."));
    cadre::echelle::place(lblConsigne1, 2160, 4320, 5055, cadre::echelle::placeDesign(lblConsigne1).height());
    cadre::echelle::ajustePoliceEtiquette(lblConsigne1);
    cadre::couleurs(lblConsigne1, cadre::couleurPalette(11), cadre::couleurPalette(1));
    lblConsigne1->show();
    cadre::echelle::place(cmdUneLettre, 2250, 5010, 4875, 375);
    cmdUneLettre->show();
    cmdUneLettre->raise();
    m_phaseUsage = true;
    m_courant = 0;
    if (m_texte.mots.isEmpty()) {
        finTexte();
        return;
    }
    PrepareMot();
}

void Graphelo3::PrepareMot()
{
    const int niveau = etatGraphelo().niveau;
    MotUsage &m = m_texte.mots[m_courant];
    if (m.majuscule)
        m.mot = majusculeInitiale(m.mot);
    m_saisie = SaisieMot(m.mot);
    QLineEdit *b = m_usages.at(m_courant);
    if (niveau <= 1) {
        QRect r = b->geometry();
        r.moveTop(r.top() + cadre::echelle::enPixels(200, cadre::echelle::facteurs().vertical));
        lblgabarit->setGeometry(r);
        lblgabarit->setText(QString(m.mot.size(), QLatin1Char('*')));
        lblgabarit->show();
        lblgabarit->raise();
    } else {
        lblgabarit->hide();
    }
    // The yellow box that the instruction names stays yellow in the high
    // contrast.
    cadre::couleursQuiParlent(b, cadre::couleurPalette(14), QColor(0x00, 0x00, 0xFF));
    b->raise();
    // Only the yellow box takes the keyboard; Tab leads from it to the
    // letter aid and back.
    for (QLineEdit *autre : std::as_const(m_usages))
        autre->setFocusPolicy(autre == b ? Qt::StrongFocus : Qt::NoFocus);
    QWidget::setTabOrder(b, cmdUneLettre);
    b->setFocus();
}

bool Graphelo3::toucheUsage(QKeyEvent *k)
{
    EtatGraphelo &g = etatGraphelo();
    QLineEdit *b = m_usages.at(m_courant);
    // While a right word shows "OUI", the keys typed wait for the next word.
    if (m_motJuste)
        return true;
    b->end(false);
    switch (k->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Left:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false; // on to the letter aid
    case Qt::Key_Backspace:
        // One letter off the end, whatever the modifiers.
        m_saisie.retourArriere();
        if (!b->text().isEmpty())
            b->setText(b->text().chopped(1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!m_saisie.juste(b->text())) {
            AfficheOuiNon(false);
            return true;
        }
        cadre::couleurs(b, cadre::couleurPalette(11), QColor(0x00, 0x00, 0xFF));
        QPointer<Graphelo3> garde(this);
        m_motJuste = true;
        AfficheOuiNon(true);
        if (!garde)
            return true;
        m_motJuste = false;
        if (m_courant + 1 >= m_texte.mots.size()) {
            m_courant = 0;
            m_phaseUsage = false;
            finTexte();
            return true;
        }
        ++m_courant;
        PrepareMot();
        return true;
    }
    default:
        break;
    }
    const QString texte = k->text();
    if (texte.isEmpty())
        return false;
    const QChar c = texte.at(0);
    // Control characters (a paste, a shortcut) never reach the box; Escape
    // counts as a key like any other.
    if (c.unicode() < 32 && c.unicode() != 27)
        return true;
    switch (m_saisie.touche(c)) {
    case SaisieMot::Verdict::Acceptee:
        b->insert(QString(c));
        break;
    case SaisieMot::Verdict::Ignoree:
        break;
    case SaisieMot::Verdict::Refusee:
        ++g.erreurs;
        AfficheScore();
        AfficheOuiNon(false);
        break;
    }
    return true;
}

void Graphelo3::cmdUneLettre_Click()
{
    if (!m_phaseUsage || m_motJuste || m_courant >= m_texte.mots.size())
        return;
    QLineEdit *b = m_usages.at(m_courant);
    const QChar c = m_saisie.aide();
    if (!c.isNull()) {
        b->setText(b->text() + c);
        ++etatGraphelo().aides;
        AfficheScore();
    }
    b->end(false);
    b->setFocus();
}

}
