/*
 * Builds the teacher's read-aloud dialog: one check box per program of
 * cadre::voix::programmesParlants, ticked from the stored settings, and a pace box bounded by
 * kDebitMin and kDebitMax. "Essayer" speaks a sample at the pace in the box without saving it.
 * "OK" rebuilds the settings from the widgets and writes them with ecritReglages; on success it
 * stops any speech and closes, while a failed write shows an error and keeps the dialog open.
 */
#include "pageparole.h"

#include "controles.h"
#include "lecturehaute.h"
#include "fichierlignes.h"
#include "plateforme.h"
#include "voix.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lanceur {
namespace {
// Labels by exact program name; any name other than the three tested gets the PRESTIX label.
QString libelle(const QString &programme)
{
    if (programme == QLatin1String("tremplin"))
        return QStringLiteral("Accueil : le nom de l'élève");
    if (programme == QLatin1String("graphelo"))
        return QStringLiteral("GRAPHELO : les phrases du texte (touche F2)");
    if (programme == QLatin1String("lexo"))
        return QStringLiteral("LEXO : mots, explications, questions et choix (touche F2)");
    return QStringLiteral("PRESTIX : le calcul (le chrono attend la fin de la lecture)");
}
}

PageParole::PageParole(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PageParole"));
    setWindowTitle(QStringLiteral("Lecture à voix haute"));
    QFont police = font();
    police.setPointSizeF(police.pointSizeF() * 1.4);
    setFont(police);
    auto *colonne = new QVBoxLayout(this);
    auto *titre = new QLabel(QStringLiteral("Les textes lus à voix haute, en français :"), this);
    titre->setObjectName(QStringLiteral("lblParole"));
    colonne->addWidget(titre);
    const cadre::voix::Reglages r = cadre::voix::litReglages();
    for (const QString &p : cadre::voix::programmesParlants()) {
        auto *c = new QCheckBox(libelle(p), this);
        c->setObjectName(QStringLiteral("chkParole_") + p);
        c->setAccessibleName(c->text());
        // Boxes are appended in the order of programmesParlants, which cmdOk_Click relies on to
        // pair each box with its program by index.
        c->setChecked(r.actifPour(p));
        colonne->addWidget(c);
        m_programmes << c;
    }
    auto *ligne = new QHBoxLayout;
    auto *lblDebit = new QLabel(QStringLiteral("&Vitesse de lecture (mots par minute) :"), this);
    txtDebit = new QSpinBox(this);
    txtDebit->setObjectName(QStringLiteral("txtDebit"));
    txtDebit->setRange(cadre::voix::kDebitMin, cadre::voix::kDebitMax);
    txtDebit->setSingleStep(10);
    txtDebit->setValue(r.debit);
    txtDebit->setAccessibleName(QStringLiteral("Vitesse de lecture en mots par minute"));
    lblDebit->setBuddy(txtDebit);
    ligne->addWidget(lblDebit);
    ligne->addWidget(txtDebit);
    auto *essai = new QPushButton(QStringLiteral("&Essayer"), this);
    essai->setObjectName(QStringLiteral("cmdEssai"));
    // Not auto-default, so it does not become the button that Enter presses when it gets focus.
    essai->setAutoDefault(false);
    ligne->addWidget(essai);
    colonne->addLayout(ligne);
    QPushButton *ok = cadre::controles::rangeeOkAnnuler(this, colonne);
    connect(ok, &QPushButton::clicked, this, &PageParole::cmdOk_Click);
    connect(essai, &QPushButton::clicked, this, &PageParole::cmdEssai_Click);
}

void PageParole::cmdEssai_Click()
{
    // Uses the pace in the box, saved or not; a false return from dit means nothing was spoken,
    // and the no-voice message is shown.
    if (!cadre::plateforme::voix().dit(QStringLiteral("Bonjour ! Voici la voix qui lira les textes."), txtDebit->value()))
        cadre::plateforme::messages().montre(cadre::voix::kMessageSansVoix, cadre::voix::kTitreSansVoix,
                                             cadre::Boutons::OK);
}

void PageParole::cmdOk_Click()
{
    // The box at index i belongs to programmesParlants().at(i), so that list must be the same as
    // when the dialog was built.
    cadre::voix::Reglages r;
    const QStringList &noms = cadre::voix::programmesParlants();
    for (int i = 0; i < noms.size(); ++i)
        r.actif[noms.at(i)] = m_programmes.at(i)->isChecked();
    r.debit = txtDebit->value();
    if (const int err = cadre::voix::ecritReglages(r)) {
        cadre::plateforme::messages().montre(cadre::texteErreurEcriture(err, cadre::voix::kFichierParole),
                                             QStringLiteral("ECRITURE IMPOSSIBLE"), cadre::Boutons::OK);
        return;
    }
    // Speech is stopped only after a successful write, just before closing.
    cadre::plateforme::voix().arrete();
    accept();
}
}
