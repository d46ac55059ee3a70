#include "pageexercice.h"

#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatlexo.h"
#include "lexo1.h"
#include "platform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace lexo {

bool separateursLarges(int etape) { return etape == 1 || etape == 8; }

void rafraichitListe()
{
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

    m_ouiNon = etiquette(this, nomOuiNon, QString(), ouiNon.x(), ouiNon.y(), ouiNon.width(), ouiNon.height());
    m_ouiNon->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(m_ouiNon, QStringLiteral("Times New Roman"), 36, true);

    m_score = etiquette(this, QStringLiteral("lblScore"), QString(), 1200, 6600, 8415, 255);
    cadre::echelle::police(m_score, QStringLiteral("MS Sans Serif"), 8.25, true);
    cadre::couleurs(m_score, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));

    m_abandon = bouton(this, QStringLiteral("cmdAbandon"), QStringLiteral("ABANDON"), 0, 6600, 1215, 255);
    cadre::echelle::police(m_abandon, QStringLiteral("MS Sans Serif"), 8.25, true);
    connect(m_abandon, &QPushButton::clicked, this, &PageExercice::cmdAbandon_Click);
    score();
}

Compteurs &PageExercice::compteurs() { return etatLexo().compteurs; }

void PageExercice::score() { m_score->setText(ligneScore(compteurs(), separateursLarges(m_etape))); }

void PageExercice::oui()
{
    m_ouiNon->setText(QStringLiteral("OUI"));
    cadre::couleurs(m_ouiNon, QColor(), QColor(0x00, 0x80, 0x00));
}

void PageExercice::non()
{
    m_ouiNon->setText(QStringLiteral("NON"));
    cadre::couleurs(m_ouiNon, QColor(), QColor(0xFF, 0x00, 0x00));
    cadre::plateforme::messages().bip();
}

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
    compte(compteurs(), v);
    ouinon(v);
    score();
}

void PageExercice::cmdAbandon_Click()
{
    // The theme keeps the letter of its last finished step.
    if (cadre::plateforme::messages().montre(QStringLiteral("Es-tu sûr(e) de vouloir abandonner ?"),
                                             QStringLiteral("CONFIRMATION"), cadre::Boutons::OuiNon)
        == cadre::Bouton::Oui)
        retourListe();
}

void PageExercice::retourListe()
{
    close();
}

void PageExercice::ouvreEtape(int etape)
{
    m_versAutrePage = true;
    close();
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
    if (m_etape == 1) {
        // A started theme: after the words again, straight to where the
        // pupil stopped.
        const int reprise = exerciceDeReprise(etatLexo().lettreAuChoix);
        if (reprise > 0
            && messages.montre(questionReprise(reprise), kTitreReprise, cadre::Boutons::OuiNon) == cadre::Bouton::Oui) {
            ouvreEtape(reprise);
            return;
        }
    }
    const FinEtape fin = finEtape(m_etape);
    enregistreLettre(lettreApresEtape(lettreCourante(), m_etape));
    if (messages.montre(fin.texte, fin.titre, cadre::Boutons::OuiNon) == cadre::Bouton::Oui)
        ouvreEtape(m_etape + 1);
    else
        retourListe();
}
}
