// The theme reader: the shipped sample, the faults it reports with their
// line, the titles file and the data file names.
#include "code1252.h"
#include "fakes.h"
#include "theme.h"

#include <QFile>
#include <QtTest>

using namespace lexo;

namespace {
// The whole file is decoded as UTF-8 and split on line feeds only. A file that cannot be opened
// gives an empty list, which the parser then sees as a theme with no lines.
QStringList lignesSource(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// A small theme that reads; rows of the fault table change one line of it.
QStringList petitTheme()
{
    // The trailing numbers are the 1-based line numbers the fault rows refer to. The sections run
    // jeu2 to jeu8 in order. jeu7 holds exactly four words and jeu8 exactly three grid entries, so
    // removing one of either reaches the lower limits tested below.
    return {
        QStringLiteral("titre: Essai"),                                  // 1
        QStringLiteral("mot: arbre"),                                    // 2
        QStringLiteral("explication: Une grande plante."),               // 3
        QStringLiteral("phrase: L'arbre pousse."),                       // 4
        QStringLiteral("question: Que veut dire arbre ?"),               // 5
        QStringLiteral("bon: une plante"),                               // 6
        QStringLiteral("choix: un animal"),                              // 7
        QStringLiteral("jeu2"),                                          // 8
        QStringLiteral("phrase: Un {arbres=arbre} pousse, vert, haut."), // 9
        QStringLiteral("jeu3"),                                          // 10
        QStringLiteral("phrase: L'{arbre} est grand."),                  // 11
        QStringLiteral("jeu4"),                                          // 12
        QStringLiteral("idee: une forêt = arbre"),                       // 13
        QStringLiteral("jeu5"),                                          // 14
        QStringLiteral("phrase: Le chat / dort."),                       // 15
        QStringLiteral("jeu6"),                                          // 16
        QStringLiteral("paire: mer / mère = homophones"),                // 17
        QStringLiteral("jeu7"),                                          // 18
        QStringLiteral("mot: un"),                                       // 19
        QStringLiteral("mot: deux"),                                     // 20
        QStringLiteral("mot: trois"),                                    // 21
        QStringLiteral("mot: quatre"),                                   // 22
        QStringLiteral("jeu8"),                                          // 23
        QStringLiteral("grille: forêt = Beaucoup d'arbres."),            // 24
        QStringLiteral("grille: chêne = Un arbre."),                     // 25
        QStringLiteral("grille: pin = Un arbre."),                       // 26
    };
}
}

class TstTheme : public QObject {
    Q_OBJECT
private slots:
    // LEXO_SOURCES comes from the build and points at the folder holding the sample theme. On
    // failure, QVERIFY2 prints the full message with the file name and line.
    void echantillonComplet()
    {
        const LectureTheme l = analyseTheme(lignesSource(QStringLiteral(LEXO_SOURCES "/jardin.theme")));
        QVERIFY2(l.ok, qPrintable(messageErreur(QStringLiteral("jardin.theme"), l)));
        const Theme &t = l.theme;
        QCOMPARE(t.titre, QStringLiteral("Le jardin"));
        QCOMPARE(t.mots.size(), 10);
        QCOMPARE(t.mots.at(1).mot, QStringLiteral("arrosoir"));
        QCOMPARE(t.mots.at(1).bonChoix, 1);
        QCOMPARE(t.mots.at(1).choix.size(), 3);
        QCOMPARE(t.phrasesMots.size(), 10);
        // The last sentence uses an inflected form: the hole shows "récoltes" while the studied
        // word is "récolte". The text before the hole is kept with its trailing space.
        const PhraseATrou &inflechie = t.phrasesMots.last();
        QCOMPARE(inflechie.forme, QStringLiteral("récoltes"));
        QCOMPARE(inflechie.mot, QStringLiteral("récolte"));
        QCOMPARE(inflechie.avant, QStringLiteral("Les "));
        QCOMPARE(t.motsAEcrire.at(1).avant, QStringLiteral("L'"));
        QCOMPARE(t.associations.size(), 10);
        QCOMPARE(t.phrasesDecoupees.first(),
                 QStringList({"Au printemps,", "le jardinier", "sème des radis", "dans son potager."}));
        QCOMPARE(t.paires.first().relation, Relation::Famille);
        QCOMPARE(t.motsLigne.size(), 12);
        QCOMPARE(t.grille.first().definition, QStringLiteral("Jardin où l'on cultive des légumes."));
    }

    void petitThemeLu()
    {
        const LectureTheme l = analyseTheme(petitTheme());
        QVERIFY2(l.ok, qPrintable(l.erreur));
        // A sentence keeps its commas (the file is read by lines).
        QCOMPARE(l.theme.phrasesMots.first().apres, QStringLiteral(" pousse, vert, haut."));
        QCOMPARE(l.theme.paires.first().mot2, QStringLiteral("mère"));
    }

    void fautes_data()
    {
        QTest::addColumn<int>("ligne");        // line replaced (from 1), 0: none
        QTest::addColumn<QString>("texte");    // its new text ("-" removes it)
        QTest::addColumn<int>("ligneFaute");   // line named by the message
        QTest::addColumn<QString>("message");  // part of the message
        QTest::newRow("choix sans bon") << 6 << "choix: une plante" << 2 << "« bon: »";
        QTest::newRow("un seul choix") << 7 << "-" << 2 << "de 2 à 4 choix";
        QTest::newRow("sans question") << 5 << "-" << 2 << "« question: »";
        QTest::newRow("mot inconnu du trou") << 9 << "phrase: Un {chêne} pousse." << 9 << "n'est pas un des mots étudiés";
        QTest::newRow("deux trous") << 11 << "phrase: {arbre} et {arbre}" << 11 << "plus d'un trou";
        QTest::newRow("pas de trou") << 11 << "phrase: rien" << 11 << "pas de trou";
        QTest::newRow("section manquante") << 12 << "-" << 14 << "« jeu4 » est attendue";
        QTest::newRow("clé inconnue") << 13 << "idée: forêt = arbre" << 13 << "attendu : « idee: »";
        QTest::newRow("idée sans mot") << 13 << "idee: forêt" << 13 << "idee: idée = mot étudié";
        QTest::newRow("phrase d'un groupe") << 15 << "phrase: Le chat dort." << 15 << "de 2 à 10 groupes";
        QTest::newRow("groupe vide") << 15 << "phrase: Le chat / / dort." << 15 << "groupe de mots vide";
        QTest::newRow("relation inconnue") << 17 << "paire: mer / mère = pareils" << 17 << "homophones";
        QTest::newRow("mot de ligne avec espace") << 19 << "mot: pomme de" << 19 << "sans espace";
        QTest::newRow("ligne trop courte") << 22 << "-" << 0 << "au moins 4";
        QTest::newRow("mot de grille trop long") << 26 << "grille: extraordinaires = trop." << 26 << "de 3 à 12 lettres";
        QTest::newRow("grille avec œ") << 26 << "grille: cœur = Il bat." << 26 << "de 3 à 12 lettres";
        QTest::newRow("grille trop petite") << 26 << "-" << 0 << "au moins 3";
        QTest::newRow("texte vide") << 3 << "explication:" << 3 << "sans texte";
        QTest::newRow("ligne sans clé") << 4 << "L'arbre pousse." << 4 << "sans « clé: »";
        QTest::newRow("sans titre") << 1 << "# pas de titre" << 0 << "pas de « titre: »";
    }

    void fautes()
    {
        QFETCH(int, ligne);
        QFETCH(QString, texte);
        QFETCH(int, ligneFaute);
        QFETCH(QString, message);
        QStringList lignes = petitTheme();
        // A removed line becomes a comment line rather than being deleted, so every later line
        // keeps its number from petitTheme.
        if (texte == QLatin1String("-"))
            lignes[ligne - 1] = QStringLiteral("# retirée");
        else
            lignes[ligne - 1] = texte;
        const LectureTheme l = analyseTheme(lignes);
        QVERIFY(!l.ok);
        QCOMPARE(l.ligne, ligneFaute);
        QVERIFY2(l.erreur.contains(message), qPrintable(l.erreur));
        // A failed read leaves the theme empty, with no partly filled word list.
        QVERIFY(l.theme.mots.isEmpty());
        // The full message starts with the file name, then ", ligne N : " when a line is known, or
        // just " : " when the line is 0.
        const QString complet = messageErreur(QStringLiteral("essai.lxo"), l);
        QVERIFY(complet.startsWith(ligneFaute ? QStringLiteral("essai.lxo, ligne %1 : ").arg(ligneFaute)
                                              : QStringLiteral("essai.lxo : ")));
    }

    void fichierAbsentOuLu()
    {
        // Every file read in this slot comes from the setup that tests::Installation provides. A
        // theme name with no file there fails with system error 53.
        tests::Installation inst;
        const LectureTheme absent = litTheme(QStringLiteral("mer.lxo"));
        QVERIFY(!absent.ok);
        QCOMPARE(absent.erreurSysteme, 53);
        // Installed form: Windows-1252 and CR LF.
        QByteArray octets;
        // The installed form is written here: each line in single-byte encoding ending in CR LF.
        // The reader must still return "forêt" in the grid.
        for (const QString &l : petitTheme())
            octets += l.toLatin1() + "\r\n";
        octets.replace("for\xC3\xAAt", "for\xEAt");
        inst.ecrit(QStringLiteral("essai.lxo"), octets);
        const LectureTheme lu = litTheme(QStringLiteral("essai.lxo"));
        QVERIFY2(lu.ok, qPrintable(lu.erreur));
        QCOMPARE(lu.theme.grille.first().mot, QStringLiteral("forêt"));
    }

    // titres.lxo holds pairs of values, a title and then a base file name. The reader converts the
    // title from the DOS code page and appends ".lxo" to the name.
    void titres()
    {
        tests::Installation inst;
        QStringList valeurs;
        // The title in the DOS code page: "ê" is code 136.
        valeurs << QStringLiteral("La for") + cadre::depuisCode1252(136) + QStringLiteral("t") << QStringLiteral("foret");
        valeurs << QStringLiteral("Ailleurs") << QStringLiteral("../etc");
        // Themes 3 to 20 fill the list up to the 20 pairs the reader expects.
        for (int i = 3; i <= 20; ++i)
            valeurs << QStringLiteral("Thème %1").arg(i) << QStringLiteral("t%1").arg(i);
        inst.ecritValeurs(QStringLiteral("titres.lxo"), valeurs);
        const LectureTitres t = litTitres();
        QCOMPARE(t.erreur, 0);
        QCOMPARE(t.themes.size(), 20);
        QCOMPARE(t.themes.at(0).titre, QStringLiteral("La forêt"));
        QCOMPARE(t.themes.at(0).fichier, QStringLiteral("foret.lxo"));
        // A name that reaches out of the folder names no file.
        QCOMPARE(t.themes.at(1).fichier, QString());

        // With only 10 values, the reader reports an error, yet still returns the 5 complete pairs
        // it read.
        inst.ecritValeurs(QStringLiteral("titres.lxo"), valeurs.mid(0, 10));
        const LectureTitres court = litTitres();
        QVERIFY(court.erreur != 0);
        QCOMPARE(court.themes.size(), 5);
    }

    // Accepted names use lowercase letters, digits, hyphens and underscores, and get ".lxo"
    // appended. An empty result means rejection: a path, a drive colon, uppercase, nine characters
    // and the empty name are all refused.
    void nomsDeFichier_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("simple") << "mer" << "mer.lxo";
        QTest::newRow("tiret chiffre") << "a-1_b" << "a-1_b.lxo";
        QTest::newRow("chemin") << "../mer" << "";
        QTest::newRow("lecteur") << "a:mer" << "";
        QTest::newRow("majuscules") << "Mer" << "";
        QTest::newRow("trop long") << "abcdefghi" << "";
        QTest::newRow("vide") << "" << "";
    }

    void nomsDeFichier()
    {
        QFETCH(QString, base);
        QFETCH(QString, fichier);
        QCOMPARE(nomFichierTheme(base), fichier);
    }

    // Accents are dropped and letters raised to uppercase, one output letter per input letter:
    // "récolte" stays 7 long.
    void lettresDeGrille()
    {
        QCOMPARE(majusculesSansAccents(QStringLiteral("forêt")), QStringLiteral("FORET"));
        QCOMPARE(majusculesSansAccents(QStringLiteral("maçon")), QStringLiteral("MACON"));
        QCOMPARE(majusculesSansAccents(QStringLiteral("récolte")).size(), 7);
    }
};

// QTEST_MAIN builds the test application and runs every private slot of TstTheme.
QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
