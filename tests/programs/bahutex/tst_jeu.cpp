// Rules of the drawer game without widgets: drawing of the game, operator
// sets, judging of answers, penalties, bomb, winning, time and texts.
#include "fakes.h"
#include "jeu.h"
#include "tiragesjeu.h"

#include <QtTest>

using namespace bahutex;

namespace {
// A game with known keys: drawer d holds key 20 + d and a treasure; the
// bomb is in drawer 24 (column 4, row 6), the column clue in drawer 1, the
// row clue in drawer 2. Operators: small set +50 +7 +3 x3 -20 -5 -4 :2,
// large set +100 +20 +9 +2 x5 -50 -40 -5 -3 :2.
Partie partieFixe(int niveauChoisi, int nombre)
{
    // Keys, contents, the bomb's place and the operands are all written by hand below, so none of
    // them comes from the random source.
    Partie p(niveauChoisi, cadre::plateforme::hasard());
    // Keys run from 21 to 44, so a number n is the key of drawer n - 20: 27 opens drawer 7, and 44
    // opens the bomb's drawer 24.
    for (int d = 1; d <= kTiroirs; ++d) {
        p.cles[d] = 20 + d;
        p.contenu[d] = Ccp;
    }
    p.tiroirBombe = 24;
    p.colonneBombe = 4;
    p.ligneBombe = 6;
    p.contenu[24] = Bombe;
    // Clue drawers hold small numbers shown with the attention picture: drawer 1 holds the bomb's
    // column, 4, and drawer 2 holds its row plus 4, 6 + 4 = 10. This is the same coding as
    // contenu[24] = 2 + 4 in tirageAvecRedraws.
    p.contenu[1] = 4;
    p.contenu[2] = 10;
    // Slots 1 to 4 add, 5 multiplies, 6 to 9 subtract and 10 halves. In the small set slots 4 and
    // 9 hold 0 and show as '-' among the possible numbers.
    const QList<int> valeurs = p.regles.grandJeu ? QList<int>{100, 20, 9, 2, 5, 50, 40, 5, 3, 2}
                                                 : QList<int>{50, 7, 3, 0, 3, 20, 5, 4, 0, 2};
    for (int s = 1; s <= kSlots; ++s)
        p.operandes[s].valeur = valeurs[s - 1];
    p.nombre = nombre;
    // NPossibles must run after nombre and the operands are set, because possibles is worked out
    // from them.
    p.NPossibles();
    // Starts the clock at 36000 seconds, the same start the time rows use.
    p.jeu(36000.0);
    return p;
}

// Writes the ten slots as one line, with '-' for a slot that offers nothing, so a whole row of
// expectations fits one string.
QString textePossibles(const Partie &p)
{
    QStringList l;
    for (int s = 1; s <= kSlots; ++s)
        l.append(p.possibles[s] ? QString::number(*p.possibles[s]) : QStringLiteral("-"));
    return l.join(QLatin1Char(' '));
}
}

class TstJeu : public QObject {
    Q_OBJECT
private slots:
    void tirageAvecRedraws();
    void niveaux_data();
    void niveaux();
    void emplacements();
    void tirageOp_data();
    void tirageOp();
    void possibles_data();
    void possibles();
    void juge_data();
    void juge();
    void penalites_data();
    void penalites();
    void bombe();
    void victoire_data();
    void victoire();
    void temps_data();
    void temps();
    void texteNombre_data();
    void texteNombre();
    void regle();
};

// The queued draws are consumed in the order TirNbresCles asks for them: 24 keys, 24 contents,
// bomb, column clue, row clue, start number. A refused draw takes the next one in the queue.
void TstJeu::tirageAvecRedraws()
{
    tests::Installation inst;
    tests::Tirages t{inst.hasard->tirages};
    const Niveau n = niveau(1);
    // Drawer 2 first draws drawer 1's key and is drawn again.
    t.cle(10, n);
    t.cle(10, n);
    // Drawers 2 to 24 then get 11 to 33, one new key each.
    for (int k = 11; k <= 33; ++k)
        t.cle(k, n);
    // Contents are drawn among 12 to 15: drawer 5 gets 15 and every other drawer 13.
    for (int d = 1; d <= 24; ++d)
        t.valeur(d == 5 ? 15 : 13, 12, 4);
    // Drawers go four to a row, so drawer 7 is the third one in row 2.
    t.tiroir(7);  // bomb: column 3, row 2
    t.tiroir(7);  // column clue: the bomb's drawer again, redrawn
    t.tiroir(1);
    t.tiroir(7);  // row clue: redrawn twice
    // Second refusal: drawer 1 already holds the column clue.
    t.tiroir(1);
    t.tiroir(24);
    t.cle(10, n); // start number: a key, redrawn
    t.cle(40, n);

    Partie p(1, cadre::plateforme::hasard());
    p.TirNbresCles();
    // An empty queue proves TirNbresCles made exactly the queued draws, redraws included.
    QVERIFY(inst.hasard->tirages.isEmpty());
    QCOMPARE(p.cles[1], 10);
    QCOMPARE(p.cles[2], 11);
    QCOMPARE(p.cles[24], 33);
    QCOMPARE(p.tiroirBombe, 7);
    QCOMPARE(p.colonneBombe, 3);
    QCOMPARE(p.ligneBombe, 2);
    QCOMPARE(p.contenu[7], int(Bombe));
    // The column clue stores the bomb's column, 3; the row clue stores its row plus 4, 2 + 4.
    QCOMPARE(p.contenu[1], 3);
    QCOMPARE(p.contenu[24], 2 + 4);
    QCOMPARE(p.contenu[5], 15);
    QCOMPARE(p.contenu[6], 13);
    // utilises marks every number taken: the start 40 and each key up to 33, but not 34.
    QCOMPARE(p.nombre, 40);
    QVERIFY(p.utilises[40]);
    QVERIFY(p.utilises[33]);
    QVERIFY(!p.utilises[34]);
}

void TstJeu::niveaux_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("bas");
    QTest::addColumn<int>("penalite");
    QTest::addColumn<int>("tempsAlloue");
    QTest::addColumn<bool>("grandJeu");
    QTest::addColumn<bool>("aide");
    QTest::newRow("1") << 1 << 1 << 2 << 600 << false << false;
    QTest::newRow("2") << 2 << 1 << 3 << 500 << false << false;
    QTest::newRow("3") << 3 << 50 << 4 << 600 << false << false;
    QTest::newRow("4") << 4 << 1 << 5 << 700 << true << false;
    QTest::newRow("5") << 5 << 1 << 8 << 900 << true << false;
    QTest::newRow("6") << 6 << 1 << 2 << 600 << false << true;
    QTest::newRow("8") << 8 << 50 << 4 << 600 << false << true;
    QTest::newRow("10") << 10 << 1 << 8 << 900 << true << true;
}

void TstJeu::niveaux()
{
    // A source that only ever gives 0 still sets up a game: every redraw
    // falls back on the next free value.
    QFETCH(int, niveau);
    QFETCH(int, bas);
    QFETCH(int, penalite);
    QFETCH(int, tempsAlloue);
    QFETCH(bool, grandJeu);
    QFETCH(bool, aide);
    tests::Installation inst;
    Partie p(niveau, cadre::plateforme::hasard());
    p.TirNbresCles();
    p.TirageOp();
    p.jeu(0);
    // With every draw at 0, each key takes the first value not yet used, so drawer d gets bas + d
    // - 1 and the start number is the next free value, bas + 24. At level 3 that gives keys 50 to
    // 73 and a start of 74.
    for (int d = 1; d <= kTiroirs; ++d)
        QCOMPARE(p.cles[d], bas + d - 1);
    QCOMPARE(p.nombre, bas + 24);
    // The bomb also falls in drawer 1, so the clues move on to drawers 2 and 3.
    QCOMPARE(p.tiroirBombe, 1);
    QCOMPARE(p.contenu[2], 1);     // column clue: column of drawer 1
    QCOMPARE(p.contenu[3], 1 + 4); // row clue
    QCOMPARE(p.regles.penalite, penalite);
    QCOMPARE(p.tempsRestant, tempsAlloue);
    QCOMPARE(p.regles.aide, aide);
    // Slot 1 tells the two sets apart: 100 in the large set, 50 in the small one.
    QCOMPARE(p.operandes[1].valeur, grandJeu ? 100 : 50);
    // Slots 7 and 8 are never left equal to slots 2 and 3, even when every draw is 0.
    QVERIFY(p.operandes[7].valeur != p.operandes[2].valeur);
    QVERIFY(p.operandes[8].valeur != p.operandes[3].valeur);
}

void TstJeu::emplacements()
{
    // Drawers go four to a row, left to right: 4 ends row 1, 5 starts row 2, and 24 is column 4 of
    // row 6.
    QCOMPARE(emplacement(1).colonne, 1);
    QCOMPARE(emplacement(4).colonne, 4);
    QCOMPARE(emplacement(4).ligne, 1);
    QCOMPARE(emplacement(5).ligne, 2);
    QCOMPARE(emplacement(24).colonne, 4);
    QCOMPARE(emplacement(24).ligne, 6);
    // Key labels sit 970 units apart across and 750 apart down, starting from (600, 1100).
    QCOMPARE(placeCle(1), QPoint(600, 1100));
    QCOMPARE(placeCle(24), QPoint(600 + 970 * 3, 1100 + 750 * 5));
    // Clue values, 3 and 10 here, show the attention picture.
    QCOMPARE(imageContenu(3), QStringLiteral("attentio.bmp"));
    QCOMPARE(imageContenu(10), QStringLiteral("attentio.bmp"));
    QCOMPARE(imageContenu(Vide), QStringLiteral("tiroivid.bmp"));
    QCOMPARE(imageContenu(Diamant), QStringLiteral("diamant.bmp"));
    QCOMPARE(imageContenu(Bombe), QStringLiteral("bombe.bmp"));
}

void TstJeu::tirageOp_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("valeurs");
    QTest::addColumn<QStringList>("textes");
    // Small set: slot 2 redrawn from 6 (even), slot 7 from 7, slot 8 from 3.
    QTest::newRow("petit") << 1 << QList<int>{6, 7, 7, 5, 3, 3, 4}
                           << QStringList{"+ 50", "+ 7", "+ 3", "+ 0", "x 3", "- 20", "- 5", "- 4", "- 0", ": 2"};
    // Large set: slot 7 redrawn from 20, slot 8 from 9, slot 10 from 5.
    QTest::newRow("grand") << 9 << QList<int>{2, 2, 4, 9, 9, 5, 2, 3, 5, 5, 2}
                           << QStringList{"+ 100", "+ 20", "+ 9", "+ 2", "x 5", "- 50", "- 40", "- 5", "- 3",
                                          ": 2"};
}

void TstJeu::tirageOp()
{
    QFETCH(int, niveau);
    QFETCH(QList<int>, valeurs);
    QFETCH(QStringList, textes);
    tests::Installation inst;
    tests::Tirages t{inst.hasard->tirages};
    // Level 1 makes seven draws. Four fall in 5 to 9: slot 2 refuses 6 as even and takes 7, then
    // slot 7 refuses 7 as equal to slot 2 and takes 5. Three fall in 2 to 4: slot 3 takes 3, and
    // slot 8 refuses 3 and takes 4.
    if (niveau == 1) {
        t.valeur(valeurs[0], 5, 5);
        t.valeur(valeurs[1], 5, 5);
        t.valeur(valeurs[2], 5, 5);
        t.valeur(valeurs[3], 5, 5);
        t.valeur(valeurs[4], 2, 3);
        t.valeur(valeurs[5], 2, 3);
        t.valeur(valeurs[6], 2, 3);
    } else {
        // The i-th draw of the large set is scaled to its own range, bas[i] upward over nombre[i]
        // values, in the order TirageOp asks for them, redraws included.
        const int bas[] = {1, 1, 1, 5, 5, 5, 2, 2, 2, 2, 2};
        const int nombre[] = {4, 4, 4, 5, 5, 5, 3, 3, 4, 4, 4};
        for (int i = 0; i < valeurs.size(); ++i)
            t.valeur(valeurs[i], bas[i], nombre[i]);
    }
    Partie p(niveau, cadre::plateforme::hasard());
    p.TirageOp();
    // An empty queue shows TirageOp made exactly the queued draws.
    QVERIFY(inst.hasard->tirages.isEmpty());
    QStringList obtenus;
    for (int s = 1; s <= kSlots; ++s)
        obtenus.append(p.operandes[s].texte);
    QCOMPARE(obtenus, textes);
    if (niveau == 1) {
        // Slots 4 and 9 receive no draw in the small set and stay at 0.
        QCOMPARE(p.operandes[4].valeur, 0);
        QCOMPARE(p.operandes[9].valeur, 0);
    }
}

void TstJeu::possibles_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("attendus");
    QTest::addColumn<bool>("ligneDivision");
    // Each row lists the ten possible numbers from nombre: at 20, 20 x 3 = 60 and 20 : 2 = 10. An
    // odd number offers no division and leaves the division row unset.
    QTest::newRow("petit, pair") << 1 << 20 << "70 27 23 - 60 0 15 16 - 10" << true;
    QTest::newRow("petit, impair") << 1 << 21 << "71 28 24 - 63 1 16 17 - -" << false;
    // Zero still offers negative results, 0 - 20 = -20, and halves to 0, so the division row is
    // set.
    QTest::newRow("petit, zero") << 1 << 0 << "50 7 3 - 0 -20 -5 -4 - 0" << true;
    // Large set at 30: 30 x 5 = 150 and 30 - 50 = -20.
    QTest::newRow("grand") << 4 << 30 << "130 50 39 32 150 -20 -10 25 27 15" << true;
    // A product beyond 16 bits is not offered.
    QTest::newRow("grand, hors 16 bits") << 5 << 10000 << "10100 10020 10009 10002 - 9950 9960 9995 9997 5000"
                                         << true;
    // 32730 + 50 = 32780 and 32730 x 3 pass the 16-bit limit and show '-', while 32730 + 7 = 32737
    // is kept.
    QTest::newRow("petit, limite 16 bits") << 1 << 32730 << "- 32737 32733 - - 32710 32725 32726 - 16365" << true;
}

void TstJeu::possibles()
{
    QFETCH(int, niveau);
    QFETCH(int, nombre);
    QFETCH(QString, attendus);
    QFETCH(bool, ligneDivision);
    Partie p = partieFixe(niveau, nombre);
    QCOMPARE(textePossibles(p), attendus);
    QCOMPARE(p.ligneDivision, ligneDivision);
    // The division row flag, once set, is never cleared.
    p.nombre = 21;
    // 21 is odd, so this call offers no division, yet the flag keeps the value set above.
    p.NPossibles();
    QCOMPARE(p.ligneDivision, ligneDivision);
}

void TstJeu::juge_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("dejaOuvert");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<bool>("juste");
    QTest::addColumn<int>("tiroir");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("nombreApres");
    QTest::addColumn<int>("points");
    // Level 1 game, so a wrong answer costs 2 points.
    const QString juste = QStringLiteral("\nCalcul juste, mais ce n'est pas un nombre-clé.");
    const QString faux = QStringLiteral("\nCalcul faux : Pénalités :  2 points.");
    // From 20, 20 + 7 = 27 is drawer 7's key: the drawer opens on its treasure and the answer
    // becomes the new number.
    QTest::newRow("tresor") << 20 << 0 << "27" << true << 7 << "ccp.bmp" << "" << 27 << 0;
    // A leading space is ignored when the answer is read.
    QTest::newRow("espace du debut") << 20 << 0 << " 27" << true << 7 << "ccp.bmp" << "" << 27 << 0;
    // 14 + 7 = 21 opens drawer 1, the column clue, which gives the bomb's column 4.
    QTest::newRow("indice colonne") << 14 << 0 << "21" << true << 1 << "attentio.bmp"
                                    << "\nLa bombe est dans la colonne  4 en partant de la gauche." << 21 << 0;
    QTest::newRow("indice ligne") << 15 << 0 << "22" << true << 2 << "attentio.bmp"
                                  << "\nLa bombe est dans la ligne  6 en partant du haut." << 22 << 0;
    // With drawer 7 already open, the right answer still moves the number to 27 but opens nothing
    // and says nothing.
    QTest::newRow("deja ouvert") << 20 << 7 << "27" << true << 0 << "" << "" << 27 << 0;
    // 20 + 50 = 70 is right, but no drawer holds it; the number still moves.
    QTest::newRow("pas une cle") << 20 << 0 << "70" << true << 0 << "" << juste << 70 << 0;
    QTest::newRow("zero") << 20 << 0 << "0" << true << 0 << "" << juste << 0 << 0;
    // An empty answer is read as 0. That is right from 20, by 20 - 20, but wrong from 21, which
    // stays and costs 2 points.
    QTest::newRow("vide vaut zero, juste") << 20 << 0 << "" << true << 0 << "" << juste << 0 << 0;
    QTest::newRow("vide vaut zero, faux") << 21 << 0 << "" << false << 0 << "" << faux << 21 << 2;
    QTest::newRow("faux") << 20 << 0 << "5" << false << 0 << "" << faux << 20 << 2;
    QTest::newRow("1993 jamais juste") << 20 << 0 << "1993" << false << 0 << "" << faux << 20 << 2;
    // A number too large to read counts as a wrong answer.
    QTest::newRow("trop grand") << 20 << 0 << "99999999999999999999" << false << 0 << "" << faux << 20 << 2;
}

void TstJeu::juge()
{
    QFETCH(int, nombre);
    QFETCH(int, dejaOuvert);
    QFETCH(QString, reponse);
    QFETCH(bool, juste);
    QFETCH(int, tiroir);
    QFETCH(QString, image);
    QFETCH(QString, message);
    QFETCH(int, nombreApres);
    QFETCH(int, points);
    Partie p = partieFixe(1, nombre);
    // Marks the drawer open and keeps the open count in step with it.
    if (dejaOuvert) {
        p.contenu[dejaOuvert] = Ouvert;
        p.ouverts = 1;
    }
    const int ouvertsAvant = p.ouverts;
    const Issue issue = p.juge(reponse);
    QCOMPARE(issue.juste, juste);
    QCOMPARE(issue.tiroirOuvert, tiroir);
    QCOMPARE(issue.image, image);
    QCOMPARE(issue.message, message);
    QCOMPARE(p.nombre, nombreApres);
    QCOMPARE(p.points, points);
    // The open count grows by one exactly when a drawer opens.
    QCOMPARE(p.ouverts, ouvertsAvant + (tiroir ? 1 : 0));
    if (tiroir)
        QCOMPARE(p.contenu[tiroir], int(Ouvert));
    // No row reaches 24 open drawers or the bomb, so none wins or explodes.
    QVERIFY(!issue.gagne);
    QVERIFY(!issue.explosion);
}

void TstJeu::penalites_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("pointsAvant");
    QTest::addColumn<QList<int>>("ouverts");
    QTest::addColumn<bool>("aide");
    QTest::addColumn<int>("pointsApres");
    QTest::addColumn<int>("referme");
    QTest::addColumn<QString>("message");
    const QString ferme = QStringLiteral("\nLe maximum des pénalités est atteint. Un tiroir s'est refermé.");
    // Penalties fill a bar of 12. Level 5 adds 8 to 10, giving 18, so 12 come off, leaving 6, and
    // the higher open drawer, 7, closes again.
    QTest::newRow("niveau 5, 10 + 8") << 5 << 10 << QList<int>{3, 7} << false << 6 << 7 << ferme;
    // Same sum with no open drawer: 6 points are left, nothing closes, and the plain penalty
    // message shows.
    QTest::newRow("niveau 5, aucun ouvert")
        << 5 << 10 << QList<int>{} << false << 6 << 0 << "\nCalcul faux : Pénalités :  8 points.";
    // Exactly 12 is enough: 10 + 2 empties the bar, while 9 + 2 = 11 in the next row does not.
    QTest::newRow("juste 12") << 1 << 10 << QList<int>{5} << false << 0 << 5 << ferme;
    QTest::newRow("11") << 1 << 9 << QList<int>{5} << false << 11 << 0 << "\nCalcul faux : Pénalités :  2 points.";
    // Help costs 1 point: 11 + 1 = 12 empties the bar and drawer 9 closes.
    QTest::newRow("aide a 11") << 6 << 11 << QList<int>{4, 9} << true << 0 << 9 << ferme;
    QTest::newRow("aide") << 6 << 3 << QList<int>{4} << true << 4 << 0 << "Demande d'aide : 1 point de pénalité.";
}

void TstJeu::penalites()
{
    QFETCH(int, niveau);
    QFETCH(int, pointsAvant);
    QFETCH(QList<int>, ouverts);
    QFETCH(bool, aide);
    QFETCH(int, pointsApres);
    QFETCH(int, referme);
    QFETCH(QString, message);
    Partie p = partieFixe(niveau, 20);
    p.points = pointsAvant;
    for (int d : ouverts)
        p.contenu[d] = Ouvert;
    p.ouverts = int(ouverts.size());
    // No operand of either set reaches 999 from 20, so juge always sees a wrong answer here.
    const Issue issue = aide ? p.aide() : p.juge(QStringLiteral("999"));
    QVERIFY(issue.penalite);
    QCOMPARE(p.points, pointsApres);
    QCOMPARE(issue.tiroirReferme, referme);
    QCOMPARE(issue.message, message);
    // A reclosed drawer is taken off the open count and left empty instead of holding its first
    // content.
    QCOMPARE(p.ouverts, int(ouverts.size()) - (referme ? 1 : 0));
    if (referme)
        QCOMPARE(p.contenu[referme], int(Vide));
}

void TstJeu::bombe()
{
    Partie p = partieFixe(1, 37);
    Issue issue = p.juge(QStringLiteral("44")); // 37 + 7: drawer 24, the bomb
    QCOMPARE(issue.tiroirOuvert, 24);
    QCOMPARE(issue.image, QStringLiteral("bombe.bmp"));
    QCOMPARE(issue.message, QStringLiteral("\nLa bombe est amorcée. Elle explosera à la prochaine erreur de calcul."));
    QVERIFY(p.bombeArmee);
    // The bomb's centre is (550, 875) moved by steps of 960 across and 750 down: column 4 and row
    // 6 give three and five steps.
    QCOMPARE(p.centreBombe, QPoint(550 + 960 * 3, 875 + 750 * 5));

    // A full bar recloses the bomb's drawer: the bomb stays armed and the
    // drawer, reopened, is empty.
    p.points = 11;
    // 11 + 1 fills the bar, and the bomb's drawer, the only one open, is the one reclosed.
    issue = p.aide();
    QCOMPARE(issue.tiroirReferme, 24);
    QVERIFY(p.bombeArmee);
    QCOMPARE(imageContenu(p.contenu[24]), QStringLiteral("tiroivid.bmp"));

    // With the bomb armed, the next wrong answer explodes instead of costing points, so the bar
    // stays at 0.
    issue = p.juge(QStringLiteral("999"));
    QVERIFY(issue.explosion);
    QVERIFY(!issue.penalite);
    QCOMPARE(p.points, 0);
}

void TstJeu::victoire_data()
{
    QTest::addColumn<bool>("premierOuvert");
    QTest::addColumn<bool>("bombeOuverte");
    QTest::addColumn<bool>("gagne");
    // Drawers 3 to 23 are open; drawer 2 opens now.
    QTest::newRow("23 ouverts sans la bombe") << true << false << true;
    QTest::newRow("bombe ouverte, 23 ouverts") << false << true << false;
    QTest::newRow("bombe ouverte, 24 ouverts") << true << true << true;
}

void TstJeu::victoire()
{
    QFETCH(bool, premierOuvert);
    QFETCH(bool, bombeOuverte);
    QFETCH(bool, gagne);
    Partie p = partieFixe(1, 15); // 15 + 7 = 22: drawer 2
    QList<int> ouverts;
    for (int d = 3; d <= 23; ++d)
        ouverts.append(d);
    // A win needs every drawer open except perhaps the bomb's. With drawer 1 closed there is no
    // win even at 23 open, and with the bomb's drawer open all 24 are needed.
    if (premierOuvert)
        ouverts.append(1);
    if (bombeOuverte) {
        ouverts.append(24);
        // Opening the bomb's drawer arms it, as bombe shows, so the state is set the same way
        // here.
        p.bombeArmee = true;
    }
    for (int d : ouverts)
        p.contenu[d] = Ouvert;
    p.ouverts = int(ouverts.size());
    const Issue issue = p.juge(QStringLiteral("22"));
    QCOMPARE(issue.tiroirOuvert, 2);
    QCOMPARE(issue.gagne, gagne);
}

void TstJeu::temps_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<double>("debut");
    QTest::addColumn<double>("maintenant");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("dansLeTemps");
    // Level 1 allows 600 seconds, level 2 allows 500 and level 10 allows 900, counted from the
    // start passed to jeu.
    QTest::newRow("une seconde") << 1 << 36000.0 << 36001.0 << "\nTemps restant :  599 secondes\nNiveau choisi :  1"
                                 << true;
    // Remaining time is shown in whole seconds: 0.5 left shows as 1. At 500.9 elapsed it shows 0
    // and is still in time; only at 501 is the time up.
    QTest::newRow("1 seconde") << 2 << 36000.0 << 36499.5 << "\nTemps restant :  1 seconde\nNiveau choisi :  2"
                               << true;
    QTest::newRow("0 seconde") << 2 << 36000.0 << 36500.9 << "\nTemps restant :  0 seconde\nNiveau choisi :  2"
                               << true;
    QTest::newRow("ecoule") << 2 << 36000.0 << 36501.0 << "\nLe temps est écoulé. Mais tu peux finir le jeu."
                            << false;
    // A clock reading after midnight counts on from the day before: from 86399 to 0.5 is 1.5
    // seconds, leaving 899 shown.
    QTest::newRow("minuit") << 10 << 86399.0 << 0.5 << "\nTemps restant :  899 secondes\nNiveau choisi :  10"
                            << true;
}

void TstJeu::temps()
{
    QFETCH(int, niveau);
    QFETCH(double, debut);
    QFETCH(double, maintenant);
    QFETCH(QString, texte);
    QFETCH(bool, dansLeTemps);
    Partie p(niveau, cadre::plateforme::hasard());
    p.jeu(debut);
    // The game is in time as soon as jeu has started it.
    QVERIFY(p.dansLeTemps());
    QCOMPARE(p.temps(maintenant), texte);
    QCOMPARE(p.dansLeTemps(), dansLeTemps);
}

void TstJeu::texteNombre_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("texte");
    // Numbers under 100 are padded to four characters, three-digit numbers are left as they are,
    // and anything outside 0 to 999 gives an empty text.
    QTest::newRow("0") << 0 << " 0  ";
    QTest::newRow("9") << 9 << " 9  ";
    QTest::newRow("10") << 10 << " 10 ";
    QTest::newRow("99") << 99 << " 99 ";
    QTest::newRow("100") << 100 << "100";
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1000") << 1000 << "";
    QTest::newRow("negatif") << -4 << "";
}

void TstJeu::texteNombre()
{
    QFETCH(int, n);
    QFETCH(QString, texte);
    QCOMPARE(bahutex::texteNombre(n), texte);
}

void TstJeu::regle()
{
    tests::Installation inst;
    tests::Tirages t{inst.hasard->tirages};
    // Level 0 with odd keys 3 to 49, treasures everywhere, the bomb in 24, clues in 1 and 2, and
    // no start draw queued.
    t.partie(niveau(0), tests::clesImpaires(), tests::tresors(), 24, 1, 2, 0);
    // Slots 2, 7, 3 and 8 get 7, 5, 3 and 2, which read back as + 7, - 5, + 3 and - 2 in step 3 of
    // the rule.
    t.petitJeu(7, 5, 3, 2);
    Partie p(0, cadre::plateforme::hasard());
    p.TirNbresCles();
    // Even without a start draw, the level 0 game starts on 38, the number step 2 of the rule
    // names.
    QCOMPARE(p.nombre, 38);
    QCOMPARE(p.cles[1], 3);
    QVERIFY(texteRegle(2, p).endsWith(QStringLiteral("\n\nC'est  38")));
    p.TirageOp();
    const QString etape3 = texteRegle(3, p);
    // Step 3 is read before NPossibles runs and lists the offered operations on 38; slots 4 and 9
    // and any ': 2' row are absent.
    QVERIFY(etape3.contains(QStringLiteral("\n 38  + 50\n 38  + 7\n 38  + 3\n 38  x 3\n 38  - 20\n 38  - 5\n 38  - 2")));
    QVERIFY(!etape3.contains(QStringLiteral(": 2")));
    p.NPossibles();
    const QString etape4 = texteRegle(4, p);
    // Step 4 gives each result: 38 + 50 = 88, 38 x 3 = 114 and 38 - 2 = 36.
    QVERIFY(etape4.startsWith(QStringLiteral("\nCes opérations te fourniront les nombres suivants :\n 38  + 50  =   88\n")));
    QVERIFY(etape4.endsWith(QStringLiteral("\n 38  - 2  =   36")));
    QVERIFY(etape4.contains(QStringLiteral("\n 38  x 3  =   114\n")));
    QVERIFY(texteRegle(6, p).endsWith(
        QStringLiteral("il faut ouvrir tous les tiroirs en un temps limité.")));
}

QTEST_MAIN(TstJeu)
#include "tst_jeu.moc"
