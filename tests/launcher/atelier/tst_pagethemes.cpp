// The page of the teacher's themes, as a new teacher uses it: a theme typed
// step by step, a fault explained beside its box and fixed, the eight steps
// seen as the pupil will see them, the theme saved in the class folder.
#include "atelierthemes.h"

#include "theme.h"
#include "themesmaitre.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace lanceur::atelier;

// Qt Test runs each private slot in turn, and each builds its own tests::Atelier, so no slot
// relies on state or files left by another.
class TstPageThemes : public QObject {
    Q_OBJECT
private slots:
    void nouveauTheme();
    void fauteExpliquee_data();
    void fauteExpliquee();
    void renommerEtEffacer();
};

void TstPageThemes::nouveauTheme()
{
    tests::Atelier a;
    // The sample's source split by decoupe; its steps are typed back as they are, so every fault
    // that appears must come from the lines left out below.
    const SourceTheme modele = decoupe(tests::jardin());
    QVERIFY(!modele.etapes[0].isEmpty());
    QTest::keyClicks(a.controle<QLineEdit>("txtTitre"), QStringLiteral("Mon jardin"));
    // Every step typed, the pairs without their homophones.
    QStringList homophones;
    for (int e = 0; e < kEtapes; ++e) {
        QStringList lignes = modele.etapes[e];
        // Index 5 is the sixth step, the pairs tab ("6/8 Paires"); its homophone pairs are dropped
        // to cause one known fault and kept to be typed back later.
        if (e == 5) {
            homophones = lignes.filter(QStringLiteral("= homophones"));
            for (const QString &h : homophones)
                lignes.removeAll(h);
        }
        a.tape(e, lignes);
    }
    // QTRY_ polls until the text appears or a timeout passes, so the check need not run at once
    // after typing; "(1)" in the tab counts that step's problems.
    QTRY_VERIFY2(a.fautes(5).contains(QStringLiteral("aucune paire « homophones »")), qPrintable(a.fautes(5)));
    QCOMPARE(a.controle<QTabWidget>("tabEtapes")->tabText(5), QStringLiteral("6/8 Paires (1)"));
    for (int e = 0; e < kEtapes; ++e) {
        if (e != 5)
            QVERIFY2(a.fautes(e).isEmpty(), qPrintable(a.fautes(e)));
    }
    // Not saved while a problem is left.
    a.clique("cmdEnregistrer");
    // Saving with a problem left only shows a message: no theme list file may appear.
    QVERIFY2(a.derniereBoite().contains(QStringLiteral("encore 1 problème")), qPrintable(a.derniereBoite()));
    QVERIFY(!a.inst.existe(lexo::maitre::kFichierListe));

    // Only the first homophone pair is typed back, so one pair is enough to clear the fault; the
    // count checked when reading the saved theme relies on this +1.
    a.tape(5, homophones.mid(0, 1));
    QTRY_VERIFY(a.fautes(5).isEmpty());
    QVERIFY(a.controle<QLabel>("lblEtat")->text().startsWith(QStringLiteral("Le thème est prêt")));

    // The eight steps, each its own page.
    a.onglet(kEtapes);
    // The tab after the eight steps is the preview; the Down key moves its step chooser by one, so
    // the index must follow the loop's step.
    auto *etape = a.controle<QComboBox>("cboEtapeApercu");
    QList<QImage> vues;
    for (int e = 0; e < kEtapes; ++e) {
        if (e > 0)
            QTest::keyClick(etape, Qt::Key_Down);
        QCOMPARE(etape->currentIndex(), e);
        const QPixmap p = a.controle<QLabel>("picApercu")->pixmap();
        QVERIFY2(!p.isNull(), qPrintable(QString::number(e)));
        // Each preview is compared with all earlier ones: two steps drawing the same image would
        // fail here.
        QVERIFY2(!vues.contains(p.toImage()), qPrintable(QString::number(e)));
        vues << p.toImage();
    }

    a.clique("cmdEnregistrer");
    QVERIFY2(a.derniereBoite().contains(QStringLiteral("est enregistré")), qPrintable(a.derniereBoite()));
    lexo::maitre::Liste l;
    QCOMPARE(lexo::maitre::litListe(l), 0);
    QCOMPARE(l.themes.size(), 1);
    QCOMPARE(l.themes.first().titre, QStringLiteral("Mon jardin"));
    // The saved file is found through the number recorded in the list, so this also checks that
    // list and file agree.
    const lexo::LectureTheme lu = lexo::litTheme(lexo::maitre::fichierTheme(l.themes.first().numero));
    QVERIFY2(lu.ok, qPrintable(lu.erreur));
    QCOMPARE(lu.theme.titre, QStringLiteral("Mon jardin"));
    // Expected pairs: the sample's "paire:" lines minus those removed, plus the one typed back;
    // with 10 lines of which 2 are homophones, 9.
    QCOMPARE(lu.theme.paires.size(), modele.etapes[5].filter(QStringLiteral("paire:")).size() - homophones.size() + 1);
    QCOMPARE(a.controle<QListWidget>("lstThemes")->item(0)->text(), QStringLiteral("Mon jardin"));
}

void TstPageThemes::fauteExpliquee_data()
{
    QTest::addColumn<int>("etape");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("message");
    // Lines are counted in the box: the sample's step 2 has 11 lines.
    QTest::newRow("lecture : mot inconnu") << 1 << "phrase: Le chat {dort} au soleil."
                                           << "n'est pas un des mots étudiés du thème";
    QTest::newRow("lecture : relation inconnue") << 5 << "paire: sec / aride = cousins"
                                                 << "forme attendue : « paire: mot / mot = synonymes";
    QTest::newRow("contenu : trou lisible") << 2 << "phrase: Le potager est un {potager} fleuri."
                                            << "se lit déjà hors du trou";
    QTest::newRow("contenu : idée qui donne le mot") << 3 << "idee: un potager = potager" << "donne le mot";
    // Thirty W, a wide letter, overflow the group's place; step index 4 is shown as page 5/8, and
    // index 5 as page 6/8 below.
    QTest::newRow("mesure : groupe trop large")
        << 4 << "phrase: WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW / arrose / les salades."
        << "texte trop long pour sa place sur la page 5/8";
    QTest::newRow("mesure : paire trop large") << 5 << "paire: anticonstitutionnellement / constitutionnel = famille"
                                               << "page 6/8";
}

// Each kind of problem is told beside the box it comes from, in French.
void TstPageThemes::fauteExpliquee()
{
    QFETCH(int, etape);
    QFETCH(QString, ligne);
    QFETCH(QString, message);
    tests::Atelier a;
    const SourceTheme modele = decoupe(tests::jardin());
    a.controle<QLineEdit>("txtTitre")->setText(modele.titre);
    // Boxes are filled without typing; the final newline makes the typed faulty line start a line
    // of its own after the cursor is moved to the end.
    for (int e = 0; e < kEtapes; ++e)
        a.boite(e)->setPlainText(modele.etapes[e].join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Forces the check so the state label is current: the sample must be ready before the fault is
    // added, or the message could come from elsewhere.
    a.page->verifieMaintenant();
    QVERIFY2(a.controle<QLabel>("lblEtat")->text().startsWith(QStringLiteral("Le thème est prêt")),
             qPrintable(a.controle<QLabel>("lblEtat")->text()));
    a.tape(etape, {ligne});
    QTRY_VERIFY2(a.fautes(etape).contains(message), qPrintable(a.fautes(etape)));
    // The fault must be told only beside its own step's box.
    for (int e = 0; e < kEtapes; ++e) {
        if (e != etape)
            QVERIFY2(a.fautes(e).isEmpty(), qPrintable(QString::number(e) + a.fautes(e)));
    }
}

// A saved theme renamed from the title field, then removed after the
// question; the list and the files follow.
void TstPageThemes::renommerEtEffacer()
{
    tests::Atelier a;
    int numero = 0;
    // Saved without the page; in a fresh folder the first theme gets number 1.
    QCOMPARE(lexo::maitre::enregistre(numero, QStringLiteral("Le jardin"), tests::jardin()), 0);
    QCOMPARE(numero, 1);
    a.clique("cmdNouveau");
    a.page->close();
    // A new page is built so that its list is read from what was saved outside it.
    a.page = std::make_unique<PageAtelierThemes>();
    a.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(a.page.get()));
    auto *liste = a.controle<QListWidget>("lstThemes");
    QCOMPARE(liste->count(), 1);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QCOMPARE(a.controle<QLineEdit>("txtTitre")->text(), QStringLiteral("Le jardin"));
    QVERIFY(a.controle<QLabel>("lblEtat")->text().startsWith(QStringLiteral("Le thème est prêt")));
    auto *titre = a.controle<QLineEdit>("txtTitre");
    // Selecting all makes the typed title replace the old one.
    titre->selectAll();
    QTest::keyClicks(titre, QStringLiteral("Au potager"));
    a.clique("cmdRenommer");
    QCOMPARE(liste->item(0)->text(), QStringLiteral("Au potager"));
    QCOMPARE(lexo::litTheme(lexo::maitre::fichierTheme(1)).theme.titre, QStringLiteral("Au potager"));

    // The fake message box answers from this queue in order: "Non" first must leave the theme in
    // place.
    a.inst.boites->reponses.enqueue(cadre::Bouton::Non);
    a.clique("cmdEffacer");
    QCOMPARE(a.inst.boites->vues.last().boutons, cadre::Boutons::OuiNonDefautNon);
    QCOMPARE(liste->count(), 1);
    a.inst.boites->reponses.enqueue(cadre::Bouton::Oui);
    a.clique("cmdEffacer");
    QCOMPARE(liste->count(), 0);
    QVERIFY(!a.inst.existe(lexo::maitre::fichierTheme(1)));
    // A new theme never takes the number of the one removed.
    numero = 0;
    QCOMPARE(lexo::maitre::enregistre(numero, QStringLiteral("Le jardin"), tests::jardin()), 0);
    // Numbers keep growing: 2, although number 1 was removed.
    QCOMPARE(numero, 2);
}

// QTEST_MAIN supplies main() and runs the slots; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TstPageThemes)
#include "tst_pagethemes.moc"
