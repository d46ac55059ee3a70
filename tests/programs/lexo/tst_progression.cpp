// Progress of a theme: labels, the 20-letter string, letters after each
// step, resumption, the score line and the end-of-theme result.
#include "progression.h"

#include <QtTest>

using namespace lexo;

// Each slot is one Qt Test case; a slot named x_data supplies the rows that slot x runs once per
// row, reading them back through QFETCH.
class TstProgression : public QObject {
    Q_OBJECT
private slots:
    // Labels have a fixed width, so trailing spaces count in the comparison. In these rows D to J
    // count done steps, D being 1/8 and J being 7/8. The dashes grow from step 3. An unknown
    // letter such as Z gets the same label as A.
    void libelles_data()
    {
        QTest::addColumn<QChar>("lettre");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("A") << QChar('A') << "Pas fait :  ";
        QTest::newRow("B") << QChar('B') << " REUSSI==> ";
        QTest::newRow("C") << QChar('C') << "A refaire* ";
        QTest::newRow("D") << QChar('D') << "Fait 1/8   ";
        QTest::newRow("F") << QChar('F') << "Fait 3/8-  ";
        QTest::newRow("G") << QChar('G') << "Fait 4/8-- ";
        QTest::newRow("I") << QChar('I') << "Fait 6/8---";
        QTest::newRow("J") << QChar('J') << "Fait 7/8---";
        QTest::newRow("inconnue") << QChar('Z') << "Pas fait :  ";
    }
    void libelles()
    {
        QFETCH(QChar, lettre);
        QFETCH(QString, libelle);
        QCOMPARE(libelleStatut(lettre), libelle);
    }

    // The result string holds one letter per theme, 20 in all, and starts with every theme at A.
    void chaineDeResultat()
    {
        QCOMPARE(resultatInitial(), QString(20, 'A'));
        // A pupil without a section: every theme "Pas fait :  ".
        QCOMPARE(libelleStatut(lettreTheme(QString(), 19)), QStringLiteral("Pas fait :  "));
        // Positions count from 0: index 2 of "ABJ" is J, and index 19 is the last of the 20
        // letters.
        QCOMPARE(lettreTheme(QStringLiteral("ABJ"), 2), QChar('J'));
        QCOMPARE(avecLettre(QString(20, 'A'), 19, 'B'), QString(19, 'A') + 'B');
        // A string cut short is completed before the letter is set.
        QCOMPARE(avecLettre(QStringLiteral("BC"), 4, 'E'), QStringLiteral("BCAAE") + QString(15, 'A'));
    }

    // Step n offers exercise n+1 and sets the letter C plus n, so step 1 gives D and step 7 gives
    // J. Steps 3 and 7 share the same title.
    void finsDEtape_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QChar>("lettre");
        QTest::newRow("1") << 1 << "Fin de la présentation des mots" << "Veux-tu faire l'exercice No 2 ?" << QChar('D');
        QTest::newRow("2") << 2 << "Fin de retrouver les mots" << "Veux-tu faire l'exercice No 3 ?" << QChar('E');
        QTest::newRow("3") << 3 << "Fin de l'écriture des mots" << "Veux-tu faire l'exercice No 4 ?" << QChar('F');
        QTest::newRow("7") << 7 << "Fin de l'écriture des mots" << "Veux-tu faire l'exercice No 8 ?" << QChar('J');
    }
    void finsDEtape()
    {
        QFETCH(int, etape);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(QChar, lettre);
        // One call gives the title, the question text and the new letter together, so each row
        // checks all three fields.
        const FinEtape f = finEtape(etape);
        QCOMPARE(f.titre, titre);
        QCOMPARE(f.texte, texte);
        QCOMPARE(f.lettre, lettre);
    }

    // Rows give the theme's current letter and the step just finished, and expect the letter
    // stored afterwards.
    void lettreApres_data()
    {
        QTest::addColumn<QChar>("actuelle");
        QTest::addColumn<int>("etape");
        QTest::addColumn<QChar>("nouvelle");
        QTest::newRow("premier passage") << QChar('A') << 1 << QChar('D');
        QTest::newRow("suite") << QChar('E') << 3 << QChar('F');
        // A started theme whose earlier step is done again keeps its letter.
        QTest::newRow("pas de recul") << QChar('H') << 2 << QChar('H');
        // A finished theme done again starts over.
        QTest::newRow("réussi refait") << QChar('B') << 1 << QChar('D');
        // C, like B, restarts from the finished step's letter: step 2 gives E.
        QTest::newRow("à refaire refait") << QChar('C') << 2 << QChar('E');
    }
    void lettreApres()
    {
        QFETCH(QChar, actuelle);
        QFETCH(int, etape);
        QFETCH(QChar, nouvelle);
        QCOMPARE(lettreApresEtape(actuelle, etape), nouvelle);
    }

    // A, B and C give 0, meaning no resume question. From D on, the offered exercise is one past
    // the steps done: D (1 done) gives 2, G gives 5, J gives 8.
    void reprise_data()
    {
        QTest::addColumn<QChar>("lettre");
        QTest::addColumn<int>("exercice");
        QTest::newRow("A sans question") << QChar('A') << 0;
        QTest::newRow("B sans question") << QChar('B') << 0;
        QTest::newRow("C sans question") << QChar('C') << 0;
        QTest::newRow("D") << QChar('D') << 2;
        QTest::newRow("G") << QChar('G') << 5;
        QTest::newRow("J propose 8") << QChar('J') << 8;
    }
    void reprise()
    {
        QFETCH(QChar, lettre);
        QFETCH(int, exercice);
        QCOMPARE(exerciceDeReprise(lettre), exercice);
        // Only a real exercise has a page. Exercise n sits on page n+1, e.g. 2 on page 3.
        if (exercice)
            QCOMPARE(pageDeEtape(exercice), exercice + 1);
    }

    // The question embeds the exercise number, and the title constant must match exactly, letter
    // for letter.
    void questionDeReprise()
    {
        QCOMPARE(questionReprise(8),
                 QStringLiteral("Tu as déjà commencé ce thème. Veux-tu passer directement à l'exercice 8 ?"));
        QCOMPARE(kTitreReprise, QStringLiteral("THEME DEJA COMMENCE"));
    }

    void score()
    {
        // The brace order is coups played, errors, helps, as the score line shows them: 12, 3, 0.
        const Compteurs c{12, 3, 0};
        QCOMPARE(ligneScore(c, false), QStringLiteral("SCORE - Coups Joués : 12         Erreurs : 3        Aides :  0"));
        // The true form differs only by wider gaps between the fields. The numbers and the help
        // count's padding stay the same.
        QCOMPARE(ligneScore(c, true),
                 QStringLiteral("SCORE - Coups Joués : 12             Erreurs : 3            Aides :  0"));
    }

    // Errors and helps are each measured against coups played. A share above 0.2 fails the theme
    // with letter C, and exactly 0.2 still succeeds with B. For example, 3 errors in 15 coups is
    // 0.2 and passes, while 3 in 14 is about 0.214 and fails. When both fail, the error message
    // comes before the help message. With no coups played, the theme counts as a success.
    void bilan_data()
    {
        QTest::addColumn<int>("coups");
        QTest::addColumn<int>("fautes");
        QTest::addColumn<int>("aides");
        QTest::addColumn<QChar>("lettre");
        QTest::addColumn<QStringList>("messages");
        const QString erreurs = QStringLiteral("Tu as fait trop d'erreurs. Je pense qu'il faudrait refaire ce thème.");
        const QString aide = QStringLiteral("Tu as trop eu besoin d'aide. Je pense qu'il faudrait refaire ce thème.");
        const QString bravo = QStringLiteral("Bravo! Tu as achevé ce thème.");
        QTest::newRow("aides 0,3") << 10 << 2 << 3 << QChar('C') << QStringList{aide};
        QTest::newRow("exactement 0,2") << 10 << 2 << 2 << QChar('B') << QStringList{bravo};
        QTest::newRow("erreurs 0,3") << 10 << 3 << 0 << QChar('C') << QStringList{erreurs};
        QTest::newRow("les deux") << 10 << 3 << 3 << QChar('C') << QStringList{erreurs, aide};
        QTest::newRow("0,2 sur 15") << 15 << 3 << 3 << QChar('B') << QStringList{bravo};
        QTest::newRow("juste au-dessus") << 14 << 3 << 0 << QChar('C') << QStringList{erreurs};
        QTest::newRow("aucun coup") << 0 << 0 << 0 << QChar('B') << QStringList{bravo};
    }
    void bilan()
    {
        QFETCH(int, coups);
        QFETCH(int, fautes);
        QFETCH(int, aides);
        QFETCH(QChar, lettre);
        QFETCH(QStringList, messages);
        // The counters are brace-built in the order coups, fautes, aides.
        const Bilan b = bilanTheme({coups, fautes, aides});
        QCOMPARE(b.lettre, lettre);
        QCOMPARE(b.messages, messages);
    }
};

// QTEST_MAIN builds the test application and runs every private slot of TstProgression.
QTEST_MAIN(TstProgression)
#include "tst_progression.moc"
