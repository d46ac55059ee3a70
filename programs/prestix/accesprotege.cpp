/*
 * Adds a hidden code frame to the welcome page and connects the "Opérations sur mesure" menu to
 * it. Choosing the menu resets the tries, hides the go button and shows the frame. Enter checks
 * the typed text against the teacher code, and Escape closes the frame. A right code opens the
 * custom operations page as an application-modal window; when that window is destroyed, the chosen
 * operation and the working mode are read again and the go button comes back.
 */
#include "accesprotege.h"

#include "codeenseignant.h"
#include "controles.h"
#include "coquille.h"
#include "coquilleaccueil.h"
#include "echelle.h"
#include "etatprestix.h"
#include "opsurmes.h"
#include "plateforme.h"
#include "touches.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace prestix {

// Parented to the page, so this object is deleted with it. The frame is created hidden, and only
// mnuOpSurMes_Click shows it.
AccesProtege::AccesProtege(cadre::PageAccueil *page, QAction *menu) : QObject(page), m_page(page)
{
    setObjectName(QStringLiteral("accesProtege"));
    fraEcritCode = cadre::controles::cadre(page->client(), QStringLiteral("fraEcritCode"),
                                           QStringLiteral("Ecrivez votre code et pressez ENTREE.(Esc=Retour)"), 2700,
                                           3720, 4095, 975);
    cadre::echelle::police(fraEcritCode, QStringLiteral("MS Sans Serif"), 8.25);
    cadre::couleurs(fraEcritCode, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    fraEcritCode->setAutoFillBackground(true);
    fraEcritCode->hide();
    txtEcritCode = cadre::controles::zoneTexte(fraEcritCode, QStringLiteral("txtEcritCode"), 1200, 360, 1695, 375);
    txtEcritCode->setAccessibleName(QStringLiteral("Code de l'enseignant"));
    txtEcritCode->setEchoMode(QLineEdit::Password);
    txtEcritCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    txtEcritCode->installEventFilter(this);
    connect(menu, &QAction::triggered, this, &AccesProtege::mnuOpSurMes_Click);
}

bool AccesProtege::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses in the code box are handled here. Enter and Escape are consumed, and for
    // any other key the result of tapeEnCapitale decides whether it is consumed.
    if (o == txtEcritCode && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (cadre::estEntree(k)) {
            txtEcritCode_Entree();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            txtEcritCode_Echap();
            return true;
        }
        return cadre::codeenseignant::tapeEnCapitale(txtEcritCode, k);
    }
    return QObject::eventFilter(o, e);
}

void AccesProtege::mnuOpSurMes_Click()
{
    m_essais = 0;
    // No pupil starts work while the code is asked.
    m_page->cmdVersTravail()->hide();
    fraEcritCode->show();
    fraEcritCode->raise();
    txtEcritCode->clear();
    txtEcritCode->setFocus();
}

void AccesProtege::txtEcritCode_Entree()
{
    QString code;
    // When the stored code cannot be read, the frame stays open and no try is counted.
    if (!cadre::codeenseignant::litCode(code)) {
        cadre::plateforme::messages().montre(QStringLiteral("Le fichier « systeme.gen » n'a pas pu être lu : "
                                                            "le code de l'enseignant est inconnu."),
                                             QStringLiteral("FICHIER ILLISIBLE"), cadre::Boutons::OK);
        return;
    }
    // valide counts the tries in m_essais. Epuise ends the whole program; Faux clears the box for
    // another try and leaves the frame open.
    switch (cadre::codeenseignant::valide(txtEcritCode->text(), code, m_essais)) {
    case cadre::codeenseignant::Verdict::Epuise:
        cadre::coquille::termine();
        return;
    case cadre::codeenseignant::Verdict::Faux:
        txtEcritCode->clear();
        return;
    case cadre::codeenseignant::Verdict::Correct:
        break;
    }
    fraEcritCode->hide();
    txtEcritCode->clear();
    auto *page = new OpSurMes;
    // Closing the page deletes it, which emits destroyed and runs the lambda below.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowModality(Qt::ApplicationModal);
    // Back on the welcome page, the pupils can work again, on what the
    // teacher has just chosen.
    connect(page, &QObject::destroyed, m_page, [p = m_page] {
        EtatPrestix &e = etatPrestix();
        if (litOperationChoisie(e.surMesure))
            e.surMesure.reset();
        e.mode = litModeTravail();
        p->cmdVersTravail()->show();
    });
    page->showMaximized();
}

void AccesProtege::txtEcritCode_Echap()
{
    fraEcritCode->hide();
    txtEcritCode->clear();
    m_page->cmdVersTravail()->show();
}
}
