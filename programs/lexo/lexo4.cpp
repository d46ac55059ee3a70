/*
 * Runs the step where each word is typed into a sentence's gap one letter at a time. question
 * makes an EcrireMot judge from the expected form; the judge holds what has been typed so far.
 * affiche redraws the sentence and the box from it. The event filter takes every key sent to the
 * box: letters go to txtEntreeRep_KeyPress and Enter goes to txtEntreeRep_Entree. cmdAide_Click
 * has the judge add the next letter. Enter moves on only once the word is complete, and after the
 * last sentence it drops the judge and ends the step.
 */
#include "lexo4.h"

#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"
#include "plateforme.h"
#include "touches.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lexo {

Lexo4::Lexo4()
    : PageExercice(3, QStringLiteral("lexo4"), QStringLiteral("LEXO 4 - Ecrire les mots - 3/8"),
                   QStringLiteral("lblouinon"), QRect(7080, 3960, 2415, 1095))
{
    using namespace cadre::controles;
    lblPhrase = etiquette(this, QStringLiteral("lblPhrase"), QString(), 0, 0, 9615, 1095);
    cadre::echelle::police(lblPhrase, QStringLiteral("MS Sans Serif"), 13.5, true);
    cadre::couleurs(lblPhrase, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80));
    cmdAide = bouton(this, QStringLiteral("cmdAide"), QStringLiteral("Pour avoir une lettre, clique ici."), 2880, 1440,
                     3255, 735);
    connect(cmdAide, &QPushButton::clicked, this, &Lexo4::cmdAide_Click);
    // Wide enough for the longest word to write.
    txtEntreeRep = zoneTexte(this, QStringLiteral("txtEntréeRep"), 240, 3960, 3255, 375);
    txtEntreeRep->setAccessibleName(QStringLiteral("Ta réponse"));
    cadre::echelle::police(txtEntreeRep, QStringLiteral("MS Sans Serif"), 12, true);
    txtEntreeRep->installEventFilter(this);
    auto *consigne = etiquette(this, QStringLiteral("lblConsigne1"),
                               QStringLiteral("Ecris ce qui manque au mot et appuie sur ENTREE."), 1080, 5520, 7335, 735);
    consigne->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(consigne, QStringLiteral("MS Sans Serif"), 12, true);
    ecoutables({"lblPhrase"});
    ordreClavier({txtEntreeRep, cmdAide});
}

void Lexo4::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    m_phrase = 0;
    question();
}

void Lexo4::question()
{
    m_juge = std::make_unique<EcrireMot>(etatLexo().donnees.motsAEcrire.at(m_phrase).forme);
    m_ouiNon->clear();
    cmdAide->setEnabled(true);
    affiche();
    txtEntreeRep->setFocus();
}

void Lexo4::affiche()
{
    const PhraseATrou &p = etatLexo().donnees.motsAEcrire.at(m_phrase);
    const QString ecrit = m_juge->saisie();
    // The letters not yet typed show as dots; for example, form "maison" with "mai" typed shows
    // "mai...".
    lblPhrase->setText(texteATrou(p, ecrit + QString(p.forme.size() - ecrit.size(), QLatin1Char('.'))));
    txtEntreeRep->setText(ecrit);
    // The cursor stays after the last accepted letter.
    txtEntreeRep->setCursorPosition(int(ecrit.size()));
}

bool Lexo4::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses in the box are handled here; every other event goes to the base filter.
    if (o == txtEntreeRep && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Tab leaves the box for the letter button and "ABANDON".
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return false;
        if (cadre::estEntree(k->key()))
            txtEntreeRep_Entree();
        else if (!k->text().isEmpty() && k->text().at(0).isLetter())
            txtEntreeRep_KeyPress(k->text().at(0));
        // Nothing else reaches the box: the pupil cannot erase nor write
        // anything but the right letters.
        return true;
    }
    return PageExercice::eventFilter(o, e);
}

void Lexo4::txtEntreeRep_KeyPress(QChar touche)
{
    if (!m_juge || m_juge->complet())
        return;
    // Only an accepted key counts as right; any other result shows the "non" feedback.
    const bool juste = m_juge->tape(touche, compteurs()) == EcrireMot::Touche::Acceptee;
    if (juste) {
        m_ouiNon->clear();
    } else {
        non();
    }
    // This is checked after every key, so the explanation appears in a message box as soon as the
    // judge says it is due.
    if (m_juge->explicationDue(compteurs())) {
        const Theme &t = etatLexo().donnees;
        const MotEtudie &m = t.mots.at(t.indexMot(t.motsAEcrire.at(m_phrase).mot));
        cadre::plateforme::messages().montre(m.mot + QStringLiteral(" : ") + m.explication,
                                             QStringLiteral("EXPLICATION"), cadre::Boutons::OK);
    }
    // The sentence is redrawn after the judge has changed, so an accepted letter shows at once.
    affiche();
    if (m_juge->complet()) {
        oui();
        cmdAide->setEnabled(false);
    }
    score();
}

void Lexo4::cmdAide_Click()
{
    if (!m_juge || m_juge->complet())
        return;
    // Giving a letter goes through the same completion path as typing.
    m_juge->donneLettre(compteurs());
    affiche();
    if (m_juge->complet()) {
        oui();
        cmdAide->setEnabled(false);
    }
    score();
    // The focus goes back to the box because clicking the button took it away.
    txtEntreeRep->setFocus();
}

void Lexo4::txtEntreeRep_Entree()
{
    // Enter does nothing until every letter is written.
    if (!m_juge || !m_juge->complet())
        return;
    if (m_phrase + 1 < etatLexo().donnees.motsAEcrire.size()) {
        ++m_phrase;
        question();
        return;
    }
    // Dropping the judge makes any later key or click stop at the null checks.
    m_juge.reset();
    termineEtape();
}
}
