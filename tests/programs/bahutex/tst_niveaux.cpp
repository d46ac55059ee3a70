// Levels of the drawer game: result letters, level choice texts, level
// raise at the end of a won game, results text.
#include "niveaux.h"

#include <QtTest>

using namespace bahutex;

class TstNiveaux : public QObject {
    Q_OBJECT
private slots:
    void lettres_data();
    void lettres();
    void choixNiveau_data();
    void choixNiveau();
    void partieGagnee_data();
    void partieGagnee();
    void secondAppelSansEffet();
    void texteResultats();
};

void TstNiveaux::lettres_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<int>("niveau");
    // A to J map to levels 1 to 10.
    QTest::newRow("A") << "A" << 1;
    QTest::newRow("E") << "E" << 5;
    QTest::newRow("J") << "J" << 10;
    // An empty string and the digit "3" give level 1; "Z" and lowercase "b" give 10.
    QTest::newRow("vide") << "" << 1;
    QTest::newRow("au-dela de J") << "Z" << 10;
    QTest::newRow("minuscule") << "b" << 10;
    QTest::newRow("chiffre") << "3" << 1;
}

void TstNiveaux::lettres()
{
    QFETCH(QString, resultat);
    QFETCH(int, niveau);
    QCOMPARE(niveauDeResultat(resultat), niveau);
    // Only single capitals A to J are checked back from level to letter, since the other rows
    // cannot map back to their string.
    if (resultat.size() == 1 && resultat >= "A" && resultat <= "J")
        QCOMPARE(resultatDeNiveau(niveau), resultat);
}

void TstNiveaux::choixNiveau_data()
{
    QTest::addColumn<int>("atteint");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    // At level 1 the text asks to read the rules and the list has one row; higher levels list
    // every level from 1 up to the reached one.
    QTest::newRow("niveau 1") << 1
                              << "Tu vas jouer au niveau 1.\n\nSi tu n'as jamais joué,\nlis attentivement la règle du jeu."
                              << QStringList{"      Niveau  1"};
    QTest::newRow("niveau 5") << 5
                              << "Tu as atteint le niveau  5.\n\nMais tu peux jouer à un niveau inférieur.\n"
                                 "Clique 2 fois sur ton choix."
                              << QStringList{"      Niveau  1", "      Niveau  2", "      Niveau  3", "      Niveau  4",
                                             "      Niveau  5"};
    QStringList dix;
    for (int i = 1; i <= 9; ++i)
        dix << QString("      Niveau  %1").arg(i);
    dix << "      Niveau  10";
    QTest::newRow("niveau 10") << 10
                               << "Tu as atteint le niveau  10.\n\nMais tu peux jouer à un niveau inférieur.\n"
                                  "Clique 2 fois sur ton choix."
                               << dix;
}

void TstNiveaux::choixNiveau()
{
    QFETCH(int, atteint);
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    QCOMPARE(texteChoixNiveau(atteint), texte);
    QCOMPARE(lignesChoixNiveau(atteint), lignes);
}

void TstNiveaux::partieGagnee_data()
{
    QTest::addColumn<int>("atteint");
    QTest::addColumn<int>("choisi");
    QTest::addColumn<bool>("dansLeTemps");
    QTest::addColumn<int>("nouveau");
    QTest::addColumn<QString>("fin");
    // Winning the reached level in time raises it by one; winning a lower chosen level keeps the
    // reached level and names it.
    QTest::newRow("A gagne 1 a temps") << 1 << 1 << true << 2 << "Tu peux maintenant jouer au niveau  2.";
    QTest::newRow("E gagne 5 a temps") << 5 << 5 << true << 6 << "Tu peux maintenant jouer au niveau  6.";
    QTest::newRow("E gagne 3 a temps") << 5 << 3 << true << 5 << "réussis de la même façon le niveau  5.";
    // At level 10 there is no higher level, so a win in time gives the champion text.
    QTest::newRow("J gagne 10 a temps") << 10 << 10 << true << 10 << "Tu es un champion du calcul mental !";
    QTest::newRow("J gagne 4 a temps") << 10 << 4 << true << 10 << "réussis de la même façon le niveau  10.";
    // A win that is too late keeps the reached level and ends with the too-slow sentence.
    QTest::newRow("E gagne 5 trop tard")
        << 5 << 5 << false << 5
        << "Mais tu as mis trop de temps. Tu ne pourras donc pas jouer au niveau supérieur.";
}

void TstNiveaux::partieGagnee()
{
    QFETCH(int, atteint);
    QFETCH(int, choisi);
    QFETCH(bool, dansLeTemps);
    QFETCH(int, nouveau);
    QFETCH(QString, fin);
    EtatJeu e;
    e.niveauAtteint = atteint;
    e.niveauChoisi = choisi;
    e.resultat = resultatDeNiveau(atteint);
    // partieGagnee writes the message into messageFinal, updates the reached level and its letter,
    // and sets sauve.
    const QString message = bahutex::partieGagnee(e, dansLeTemps);
    QVERIFY(message.startsWith("Tu as ouvert tous les tiroirs. "));
    QVERIFY2(message.endsWith(fin), qPrintable(message));
    QCOMPARE(e.messageFinal, message);
    QCOMPARE(e.niveauAtteint, nouveau);
    QCOMPARE(e.resultat, resultatDeNiveau(nouveau));
    // sauve is set only when the level rose.
    QCOMPARE(e.sauve, nouveau != atteint ? 1 : 0);
    QCOMPARE(e.niveauChoisi, choisi);
}

void TstNiveaux::secondAppelSansEffet()
{
    EtatJeu e;
    e.niveauAtteint = 3;
    e.niveauChoisi = 3;
    // Only the first call raises the level; the second returns false, and the level stays 4 with
    // letter D.
    QVERIFY(monteeNiveau(e, true));
    QVERIFY(!monteeNiveau(e, true));
    QCOMPARE(e.niveauAtteint, 4);
    QCOMPARE(e.resultat, QString("D"));
}

void TstNiveaux::texteResultats()
{
    // The results text puts the level played first, then the give-up message.
    QCOMPARE(bahutex::texteResultats(3, messageAbandon()),
             QString("\nTu as joué au niveau  3.\n\nMais tu as abandonné.\n\n"
                     "J'espère que tu ouvriras tous les tiroirs la prochaine fois."));
}

QTEST_MAIN(TstNiveaux)
#include "tst_niveaux.moc"
