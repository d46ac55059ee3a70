// Judging of each exercise and the builders of the line and the grid.
#include "exercices.h"
#include "fakes.h"

#include <QtTest>

// Needed so that Compteurs can be a column of the data-driven test and be fetched with QFETCH.
Q_DECLARE_METATYPE(lexo::Compteurs)

using namespace lexo;

namespace {
// A word with two choices; bonChoix is the index of the right one, here "une plante" at index 1.
MotEtudie motArbre()
{
    MotEtudie m;
    m.mot = QStringLiteral("arbre");
    m.choix = QStringList{QStringLiteral("un animal"), QStringLiteral("une plante")};
    m.bonChoix = 1;
    return m;
}

// Draws given in turn (then 0).
tests::FauxHasard hasardDe(const QList<double> &tirages)
{
    tests::FauxHasard h;
    // Each value is queued in order, so the tested code takes the draws first to last.
    for (double t : tirages)
        h.tirages.enqueue(t);
    return h;
}
}

class TstExercices : public QObject {
    Q_OBJECT
private slots:
    // Compteurs are given as {coups, fautes, aides}. Index 2 is the " - Tu ne sais pas." line
    // appended after the two choices. Every answer counts one move, a wrong one also counts a
    // fault, and "ne sait pas" counts a help instead of a fault.
    void sensDuMot_data()
    {
        QTest::addColumn<int>("choisi");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<Compteurs>("compteurs");
        QTest::newRow("bon") << 1 << int(Verdict::Juste) << Compteurs{1, 0, 0};
        QTest::newRow("mauvais") << 0 << int(Verdict::Faux) << Compteurs{1, 1, 0};
        QTest::newRow("ne sait pas") << 2 << int(Verdict::NeSaitPas) << Compteurs{1, 0, 1};
    }
    void sensDuMot()
    {
        QFETCH(int, choisi);
        QFETCH(int, verdict);
        QFETCH(Compteurs, compteurs);
        const MotEtudie m = motArbre();
        // The displayed list is the word's choices with the "ne sait pas" line added last, hence
        // three rows for two choices.
        QCOMPARE(choixAffiches(m).last(), QStringLiteral(" - Tu ne sais pas."));
        QCOMPARE(choixAffiches(m).size(), 3);
        const Verdict v = jugeSens(m, choisi);
        QCOMPARE(int(v), verdict);
        Compteurs c;
        compte(c, v);
        QCOMPARE(c.coups, compteurs.coups);
        QCOMPARE(c.fautes, compteurs.fautes);
        QCOMPARE(c.aides, compteurs.aides);
    }

    void retrouverLeMot()
    {
        // Fields in order: text before the gap, the form written in the sentence, the word to
        // find, text after. Here ten dots stand for the six-letter form "arbres".
        const PhraseATrou p{QStringLiteral("Un "), QStringLiteral("arbres"), QStringLiteral("arbre"), QStringLiteral(".")};
        QCOMPARE(trouVide(p), QStringLiteral("Un ") + QString(10, '.') + QStringLiteral("."));
        RetrouverMot r(p);
        Compteurs c;
        // Three wrong words in a row bring the explanation, once.
        QVERIFY(!r.choisit(QStringLiteral("chêne"), c).explicationFournie);
        QVERIFY(!r.choisit(QStringLiteral("pin"), c).explicationFournie);
        // The explanation comes on the third wrong answer even when the same wrong word is
        // repeated.
        const RetrouverMot::Issue troisieme = r.choisit(QStringLiteral("pin"), c);
        QCOMPARE(troisieme.verdict, Verdict::Faux);
        QVERIFY(troisieme.explicationFournie);
        QVERIFY(!r.choisit(QStringLiteral("pin"), c).explicationFournie);
        // Four wrong answers give four moves and four faults; the single explanation is the only
        // help.
        QCOMPARE(c.coups, 4);
        QCOMPARE(c.fautes, 4);
        QCOMPARE(c.aides, 1);
        QVERIFY(!r.trouve());
        // The word, not its form in the sentence, is the answer.
        QCOMPARE(r.choisit(QStringLiteral("arbre"), c).verdict, Verdict::Juste);
        QVERIFY(r.trouve());
        // Filled with the form, the sentence reads as written in the theme, "arbres" and not
        // "arbre".
        QCOMPARE(texteATrou(p, p.forme), QStringLiteral("Un arbres."));
    }

    void ecrireLeMot()
    {
        // Trace: 'x' refused (1 move, 1 fault), "orte" accepted (5 moves), the hyphen added
        // without a move, 'C' accepted for 'c', 'l' (7), 'e' refused for 'é' (8, 2 faults), 'é'
        // (9): nine moves, two faults.
        EcrireMot e(QStringLiteral("porte-clé"));
        Compteurs c;
        // The first letter is given.
        QCOMPARE(e.saisie(), QStringLiteral("p"));
        QCOMPARE(e.tape('x', c), EcrireMot::Touche::Refusee);
        QCOMPARE(e.saisie(), QStringLiteral("p"));
        for (QChar l : QStringLiteral("orte"))
            QCOMPARE(e.tape(l, c), EcrireMot::Touche::Acceptee);
        // The hyphen is written with the letter before it.
        QCOMPARE(e.saisie(), QStringLiteral("porte-"));
        // A capital letter is accepted for the lower-case letter of the word.
        QCOMPARE(e.tape('C', c), EcrireMot::Touche::Acceptee);
        QCOMPARE(e.tape('l', c), EcrireMot::Touche::Acceptee);
        // An accent is part of the spelling.
        QCOMPARE(e.tape('e', c), EcrireMot::Touche::Refusee);
        QCOMPARE(e.tape(QChar(0xE9), c), EcrireMot::Touche::Acceptee);
        QVERIFY(e.complet());
        QCOMPARE(e.saisie(), QStringLiteral("porte-clé"));
        QCOMPARE(c.coups, 9);
        QCOMPARE(c.fautes, 2);
        QCOMPARE(c.aides, 0);
    }

    void ecrireAvecAides()
    {
        // The entry starts with "m"; each donneLettre adds the next letter and one help.
        EcrireMot e(QStringLiteral("mer"));
        Compteurs c;
        e.donneLettre(c);
        QCOMPARE(e.saisie(), QStringLiteral("me"));
        QCOMPARE(c.aides, 1);
        e.tape('a', c);
        e.tape('b', c);
        QVERIFY(!e.explicationDue(c));
        e.tape('c', c);
        // At the third error, once, and counted as a help.
        QVERIFY(e.explicationDue(c));
        QVERIFY(!e.explicationDue(c));
        QCOMPARE(c.aides, 2);
        // The given letter 'r' completes "mer"; a further donneLettre on the complete word still
        // adds a help.
        e.donneLettre(c);
        QVERIFY(e.complet());
        e.donneLettre(c);
        QCOMPARE(c.aides, 3);
    }

    void association()
    {
        QCOMPARE(jugeMot(QStringLiteral("mer"), QStringLiteral("mer")), Verdict::Juste);
        QCOMPARE(jugeMot(QStringLiteral("mer"), QStringLiteral("vague")), Verdict::Faux);
        QCOMPARE(jugeMot(QStringLiteral("mer"), kNeSaitPas), Verdict::NeSaitPas);
    }

    void reconstitution()
    {
        const QStringList groupes = {QStringLiteral("Le chat"), QStringLiteral("dort"), QStringLiteral("sur"),
                                     QStringLiteral("le lit.")};
        // Draws of 0.99 leave every group in place: the order shown must
        // still differ from the sentence's.
        tests::FauxHasard h = hasardDe({0.99, 0.99, 0.99});
        Reconstitution r(groupes, h);
        const QStringList proposes = r.proposes();
        QVERIFY(proposes != groupes);
        QCOMPARE(QSet<QString>(proposes.begin(), proposes.end()), QSet<QString>(groupes.begin(), groupes.end()));
        Compteurs c;
        // Groups must be clicked in the sentence's order: "dort" first is wrong and adds nothing
        // to the phrase.
        QCOMPARE(r.clique(QStringLiteral("dort"), c), Verdict::Faux);
        QCOMPARE(r.phrase(), QString());
        QCOMPARE(r.clique(QStringLiteral("Le chat"), c), Verdict::Juste);
        // Each right group leaves the proposed list, so four groups leave three after the first.
        QCOMPARE(r.proposes().size(), 3);
        r.clique(QStringLiteral("dort"), c);
        r.clique(QStringLiteral("sur"), c);
        QVERIFY(!r.complete());
        r.clique(QStringLiteral("le lit."), c);
        QVERIFY(r.complete());
        QCOMPARE(r.phrase(), QStringLiteral("Le chat dort sur le lit."));
        // Five clicks: one wrong, then the four groups in order.
        QCOMPARE(c.coups, 5);
        QCOMPARE(c.fautes, 1);
    }

    void reconstitutionGroupesPareils()
    {
        tests::FauxHasard h;
        // With two equal groups, either "et" matches the next expected place, so the sentence
        // completes whichever copy is clicked.
        Reconstitution r({QStringLiteral("et"), QStringLiteral("il"), QStringLiteral("et")}, h);
        Compteurs c;
        QCOMPARE(r.clique(QStringLiteral("et"), c), Verdict::Juste);
        QCOMPARE(r.clique(QStringLiteral("il"), c), Verdict::Juste);
        QCOMPARE(r.clique(QStringLiteral("et"), c), Verdict::Juste);
        QVERIFY(r.complete());
    }

    void relations_data()
    {
        QTest::addColumn<int>("relation");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("juste");
        // Option indexes 0 to 3 stand for synonyms, opposites, family and homophones, the order of
        // the round buttons of the relation step.
        QTest::newRow("synonymes") << int(Relation::Synonymes) << 0 << true;
        QTest::newRow("contraires") << int(Relation::Contraires) << 1 << true;
        QTest::newRow("famille") << int(Relation::Famille) << 2 << true;
        QTest::newRow("homophones") << int(Relation::Homophones) << 3 << true;
        QTest::newRow("homophones pris pour synonymes") << int(Relation::Homophones) << 0 << false;
    }
    void relations()
    {
        QFETCH(int, relation);
        QFETCH(int, option);
        QFETCH(bool, juste);
        const Paire p{QStringLiteral("mer"), QStringLiteral("mère"), Relation(relation)};
        QCOMPARE(jugeRelation(p, option) == Verdict::Juste, juste);
    }

    void ligne()
    {
        const QStringList mots = {"phare", "moteur", "amortisseur", "glace", "essence", "volant", "pneu", "roue",
                                  "klaxon", "capot"};
        tests::FauxHasard h;
        // The line takes 4 to 8 distinct words of the list, with at most 48 letters in all when no
        // limit is given.
        const QStringList l = creeLigne(mots, h);
        QVERIFY(l.size() >= 4 && l.size() <= 8);
        QVERIFY(l.join(QString()).size() <= 48);
        QCOMPARE(QSet<QString>(l.begin(), l.end()).size(), l.size());
        for (const QString &m : l)
            QVERIFY(mots.contains(m));
        // Four words of 12 letters always fit.
        const QStringList longs = {"abcdefghijkl", "bcdefghijklm", "cdefghijklmn", "defghijklmno"};
        // 4 x 12 = 48 letters, exactly the default limit.
        QCOMPARE(creeLigne(longs, h).size(), 4);
        // A word too long for what is left is skipped, not the end.
        const QStringList l2 = creeLigne({"abcdefghijkl", "abcdefghijkm", "abcdefghijkn", "abcdefghijko", "ab"}, h, 40);
        QCOMPARE(l2.size(), 4);
        QVERIFY(l2.contains("ab"));
    }

    void questionsDeLigne()
    {
        tests::FauxHasard h = hasardDe({0.5, 0.1, 0.9, 0.3, 0.7});
        // Four distinct positions among the six words of the line, each from 0 to 5.
        const QList<int> q = questionsLigne(6, 4, h);
        QCOMPARE(q.size(), 4);
        QCOMPARE(QSet<int>(q.begin(), q.end()).size(), 4);
        for (int i : q)
            QVERIFY(i >= 0 && i < 6);
        // A line of three words gives only three questions even when four are asked.
        QCOMPARE(questionsLigne(3, 4, h).size(), 3);
        QCOMPARE(jugePosition(2, 3), Verdict::Juste);
        QCOMPARE(jugePosition(2, 2), Verdict::Faux);
    }

    void grille()
    {
        // Two words give two rows of the grid.
        const Grille g = traceGrille({{QStringLiteral("forêt"), QStringLiteral("Des arbres.")},
                                      {QStringLiteral("pin"), QStringLiteral("Un arbre.")}});
        // The accents stay; the plain capital finds the accented letter.
        QCOMPARE(g.lignes, QStringList({"FORÊT", "PIN"}));
        // Every letter but the first and the last of each word.
        QCOMPARE(g.effacees, QList<QPoint>({{1, 0}, {2, 0}, {3, 0}, {1, 1}}));
        // Cells are (column, row): (3, 0) is the fourth letter of "FORÊT", Ê.
        QCOMPARE(g.lettre({3, 0}), QChar(0x00CA));
        // Either case of the plain letter answers for the accented one.
        QCOMPARE(jugeLettre(g, {3, 0}, 'e'), Verdict::Juste);
        QCOMPARE(jugeLettre(g, {3, 0}, 'E'), Verdict::Juste);
        QCOMPARE(jugeLettre(g, {2, 0}, 'R'), Verdict::Juste);
        QCOMPARE(jugeLettre(g, {3, 0}, 'A'), Verdict::Faux);
        tests::FauxHasard h = hasardDe({0.2, 0.8, 0.4});
        // Six cells asked but only four are erased, so every erased cell is drawn once.
        const QList<QPoint> cases = tireCases(g, 6, h);
        QCOMPARE(cases.size(), 4);
        QCOMPARE(QSet<QPoint>(cases.begin(), cases.end()), QSet<QPoint>(g.effacees.begin(), g.effacees.end()));
        QCOMPARE(tireCases(g, 2, h).size(), 2);
    }
};

QTEST_MAIN(TstExercices)
#include "tst_exercices.moc"
