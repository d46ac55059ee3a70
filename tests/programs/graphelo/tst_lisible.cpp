// The dictation program's pages with a pupil's reading-friendly display
// (reading font, wider spacing, high contrast): every text holds in its
// control and every control stays on the screen, at 800 x 600 and
// 1920 x 1080. The dictation's lines keep their fixed-pitch font, since
// the answer boxes sit over their letters.
#include "affichage.h"
#include "graphelo1.h"
#include "graphelo2.h"
#include "graphelo3.h"
#include "graphelo4.h"
#include "installationgraphelo.h"
#include "lisible.h"

#include <QLabel>
#include <QtTest>

using namespace graphelo;

class TstLisible : public QObject {
    Q_OBJECT
private slots:
    void textesEntiers_data();
    void textesEntiers();
};

void TstLisible::textesEntiers_data()
{
    tests::ecransLisibles();
}

void TstLisible::textesEntiers()
{
    QFETCH(QSize, ecran);
    tests::InstallationGraphelo g;
    g.inst.ecran->taille = ecran;
    g.inst.ecritValeurs(cadre::affichage::kFichierAffichage, {"LEA", "1", "1", "1"});
    const auto verifie = [&ecran](QWidget *page) { tests::verifieLisible(page, ecran); };
    Graphelo1 accueil;
    QVERIFY(accueil.chargement());
    QVERIFY(cadre::affichage::courant().police);
    verifie(&accueil);
    Graphelo2 choix;
    choix.chargement();
    verifie(&choix);
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 travail;
    QVERIFY(travail.chargement());
    verifie(&travail);
    auto *ligne = travail.findChild<QLabel *>("lblAff_0");
    QVERIFY(ligne);
    QVERIFY(QFontInfo(ligne->font()).fixedPitch());
    const double espacement = ligne->font().letterSpacing();
    QVERIFY(qFuzzyIsNull(espacement) || qFuzzyCompare(espacement, 100.0));
    cadre::affichage::definitCourant({});
}

QTEST_MAIN(TstLisible)
#include "tst_lisible.moc"
