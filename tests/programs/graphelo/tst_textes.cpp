// Reading the installed dictation files: a text by its key (heading
// count, terms, aids in the DOS code page, sets, capitals, rewrite words),
// the limits, bracket numbers, the choice sets of the run, "data.grp" and
// "titres.grp".
#include "catalogue.h"
#include "code1252.h"
#include "fakes.h"
#include "textes.h"

#include <QtTest>

using namespace graphelo;

namespace {

// Joins lines of a file with CR LF (bytes as given: DOS accents stay).
QByteArray fichier(const QList<QByteArray> &lignes)
{
    // Every line, the last one included, ends with CR LF.
    QByteArray b;
    for (const QByteArray &l : lignes)
        b += l + "\r\n";
    return b;
}

// A level file of three texts: "Le chat" (2 lines, double spacing, two
// terms, set 61 defined, one capital, one rewrite word), "Deux" (set 61
// defined again) and "Trois" (no set of its own).
QByteArray niveauTroisTextes()
{
    // The layout of each text is its key, then "lines,spacing", then the text lines. Next come a
    // term count and, for each term, five numbers and two aid lines. Then a set count with, for
    // each set, a choice count and its choices. Then a capital count and term indices, and finally
    // a word count with word, column, row and capital flag.
    return fichier({
        "Le chat", "2,2",
        "\"Les chat.. jouent, ils ont faim.\"",
        "    chien dort.",
        "2",
        "1,2,9,1,2", "\"Ajoute un s : il y a plusieurs chats.\"", "Regarde le d\x82" "terminant.",
        "61,1,1,3,4", "On peut dire : le chien.", "",
        "1", "2", "le", "la",
        "1", "2",
        "1", "chats", "5", "1", "0",
        "Deux", "1,1", "[1] maison.",
        "1", "61,2,1,1,3", "Aide", "",
        "1", "3", "une", "la", "le",
        "0", "0",
        "Trois", "1,1", "Fin.", "0", "0", "0", "0",
    });
}

struct Fixture {
    tests::Installation inst;
};
} // namespace

class TstTextes : public QObject {
    Q_OBJECT
private slots:
    void litUnTexteComplet();
    void compteEnTete();
    void cleEnCodeDos();
    void ensembleRedefiniParUnTexteSuivant();
    void numerosDeCrochets();
    void listeDesCrochets();
    void echecs_data();
    void echecs();
    void cleVide();
    void texteTronqueGardeCeQuiEstLu();
    void bonChoixHorsEnsemble();
    void donnees();
    void donneesCourtes();
    void citationsConvertiesDuCodeDos();
    void titres();
};

void TstTextes::litUnTexteComplet()
{
    Fixture f;
    f.inst.ecrit("graphelo.ce", niveauTroisTextes());
    // The text is found by its key line inside the level file.
    const LectureTexte l = litTexte("graphelo.ce", "Le chat");
    QVERIFY2(l.ok(), qPrintable(l.message));
    const Texte &t = l.texte;
    QCOMPARE(t.lignes, 2);
    QCOMPARE(t.interligne, 2);
    QCOMPARE(t.entete, 0);
    QCOMPARE(t.lignesTexte.size(), 2);
    // The quotes around the value are removed and every line is padded to 80 columns.
    QCOMPARE(t.lignesTexte.at(0), QString("Les chat.. jouent, ils ont faim.").leftJustified(80));
    // Blanks in front of an unquoted value are dropped by the line reader.
    QCOMPARE(t.lignesTexte.at(1), QString("chien dort.").leftJustified(80));
    QCOMPARE(t.termes.size(), 2);
    const Terme &a = t.termes.at(0);
    QCOMPARE(a.ensemble, 1);
    QCOMPARE(a.bonChoix, 2);
    QCOMPARE(a.colonne, 9);
    QCOMPARE(a.rangee, 1);
    QCOMPARE(a.largeur, 2);
    // The term of set 1 counts as an ending; the term of set 61 does not.
    QVERIFY(a.estTerminaison());
    QCOMPARE(a.aide1, QString("Ajoute un s : il y a plusieurs chats."));
    // The expected string shows that the aids are converted from the DOS code page as they are
    // read.
    QCOMPARE(a.aide2, QString("Regarde le déterminant."));
    QVERIFY(!a.majuscule);
    const Terme &b = t.termes.at(1);
    QVERIFY(!b.estTerminaison());
    QCOMPARE(b.aide2, QString());
    // The capital list holds 2, which marks the second term.
    QVERIFY(b.majuscule);
    QCOMPARE(t.ensemblesDefinis, QList<QStringList>({{"le", "la"}}));
    QCOMPARE(t.majuscules, QList<int>({2}));
    QCOMPARE(t.mots.size(), 1);
    QCOMPARE(t.mots.at(0).mot, QString("chats"));
    QCOMPARE(t.mots.at(0).colonne, 5);
    QCOMPARE(t.mots.at(0).rangee, 1);
    QVERIFY(!t.mots.at(0).majuscule);
    QCOMPARE(t.ligneDeRangee(3), 2);
}

void TstTextes::compteEnTete()
{
    Fixture f;
    // The count "305" gives 3 heading lines and 5 lines in all.
    f.inst.ecrit("graphelo.rev", fichier({"Rev", "305,1", "Titre", "Regle", "Exemple", "Une", "Deux", "0", "0", "0", "0"}));
    const LectureTexte l = litTexte("graphelo.rev", "Rev");
    QVERIFY2(l.ok(), qPrintable(l.message));
    QCOMPARE(l.texte.entete, 3);
    QCOMPARE(l.texte.lignes, 5);
    QCOMPARE(l.texte.lignesTexte.size(), 5);
    // The fifth line read is the last one, "Deux".
    QCOMPARE(l.texte.lignesTexte.at(4).trimmed(), QString("Deux"));
}

void TstTextes::cleEnCodeDos()
{
    // The catalogue gives converted titles; a key written with DOS accents
    // in the level file is still found.
    Fixture f;
    f.inst.ecrit("graphelo.ce", fichier({"L'\x82t\x82", "1,1", "Soleil.", "0", "0", "0", "0"}));
    // The converted key matches the key written with DOS bytes in the level file.
    const LectureTexte l = litTexte("graphelo.ce", QStringLiteral("L'été"));
    QVERIFY2(l.ok(), qPrintable(l.message));
    QCOMPARE(l.texte.lignesTexte.at(0).trimmed(), QString("Soleil."));
}

void TstTextes::ensembleRedefiniParUnTexteSuivant()
{
    Fixture f;
    f.inst.ecrit("graphelo.ce", niveauTroisTextes());
    Ensembles e;
    // Set 1 is defined outside any text, as the loaded data would do.
    e.definit(1, {"rien", "s"});
    e.appliqueTexte(litTexte("graphelo.ce", "Le chat").texte);
    QCOMPARE(e.choix(61), QStringList({"le", "la"}));
    e.appliqueTexte(litTexte("graphelo.ce", "Deux").texte);
    QCOMPARE(e.choix(61), QStringList({"une", "la", "le"}));
    // A text without sets of its own leaves the last ones in place.
    e.appliqueTexte(litTexte("graphelo.ce", "Trois").texte);
    QCOMPARE(e.choix(61), QStringList({"une", "la", "le"}));
    QCOMPARE(e.choix(1), QStringList({"rien", "s"}));
    // Set numbers outside 1 to 70 give an empty list.
    QCOMPARE(e.choix(71), QStringList());
    QCOMPARE(e.choix(0), QStringList());
}

void TstTextes::numerosDeCrochets()
{
    Texte t;
    t.lignes = 1;
    t.interligne = 1;
    // The 26 letters with single spaces make 51 characters, padded to 80.
    t.lignesTexte = {QString("a b c d e f g h i j k l m n o p q r s t u v w x y z").leftJustified(80)};
    for (int k = 1; k <= 10; ++k)
        t.termes.append({21, 1, 6 * k - 5, 1, 3, {}, {}});
    // Without rewrite words the lines are left as they are.
    const QString avant = t.lignesTexte.at(0);
    // The call returns the term count, 10, even though it writes nothing.
    QCOMPARE(ecritNumerosCrochets(t), 10);
    QCOMPARE(t.lignesTexte.at(0), avant);

    // One rewrite word is enough to make the bracket numbers appear in the text.
    t.mots.append({"a", 1, 1, false});
    ecritNumerosCrochets(t);
    const QString ligne = t.lignesTexte.at(0);
    QCOMPARE(ligne.size(), 80);
    // Each bracket starts at its term's column minus 1. Term 9 at column 49 starts at index 48,
    // and term 10 at column 55 starts at index 54 and takes four characters.
    QCOMPARE(ligne.mid(0, 3), QString("[1]"));
    QCOMPARE(ligne.mid(48, 3), QString("[9]"));
    QCOMPARE(ligne.mid(54, 4), QString("[10]"));
    // What follows the four characters is untouched.
    QCOMPARE(ligne.mid(58, 3), avant.mid(58, 3));
}

void TstTextes::listeDesCrochets()
{
    Texte t;
    // There are three terms, of sets 1, 21 and 61. Only those of sets 21 and 61 are listed,
    // numbered from 1.
    t.termes = {{1, 1, 1, 1, 1, {}, {}}, {21, 1, 5, 1, 3, {}, {}}, {61, 2, 9, 1, 3, {}, {}}};
    Ensembles e;
    e.definit(21, {"a", "à"});
    e.definit(61, {"et", "est"});
    // Each entry is seven blanks, the number right-aligned in a bracket, six blanks, then the
    // choices joined by "  -  " with two trailing blanks.
    QCOMPARE(listeCrochets(t, e),
             QStringList({"       [  1 ]      a  -  à  ", "       [  2 ]      et  -  est  "}));
}

void TstTextes::echecs_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("motDuMessage");

    // The helper puts key "T" in front of each body, so the lookup reaches the failing part.
    const auto texte = [](const QList<QByteArray> &corps) { return fichier(QList<QByteArray>{"T"} + corps); };
    const int hors = int(EtatLecture::HorsLimites);
    QTest::newRow("clé absente") << fichier({"Autre", "1,1", "x", "0", "0", "0", "0"})
                                << int(EtatLecture::CleIntrouvable) << "ne se trouve pas";
    // A term count of 41 is refused.
    QTest::newRow("41 termes") << texte({"1,1", "x", "41"}) << hors << "41 termes";
    // 7 lines at spacing 3 make 21 rows, which is refused.
    QTest::newRow("21 rangées") << texte({"7,3", "a", "b", "c", "d", "e", "f", "g", "0", "0", "0", "0"}) << hors
                               << "rangées";
    // Set number 71 is refused.
    QTest::newRow("ensemble 71") << texte({"1,1", "x..", "1", "71,1,2,1,2", "a", "b", "0", "0", "0"}) << hors
                                << "ensemble 71";
    // One line at spacing 2 has no row 3.
    QTest::newRow("rangée sous le texte") << texte({"1,2", "x..", "1", "1,1,2,3,2", "a", "b", "0", "0", "0"})
                                         << hors << "rangée 3";
    QTest::newRow("11 ensembles") << texte({"1,1", "x", "0", "11"}) << hors << "11 ensembles";
    QTest::newRow("12 choix") << texte({"1,1", "x", "0", "1", "12"}) << hors << "12 choix";
    QTest::newRow("21 majuscules") << texte({"1,1", "x", "0", "0", "21"}) << hors << "21 termes à majuscule";
    // The capital index 3 points to a term that does not exist, since the text has none.
    QTest::newRow("majuscule sans terme") << texte({"1,1", "x", "0", "0", "1", "3", "0"}) << hors
                                         << "terme à majuscule 3";
    QTest::newRow("21 mots") << texte({"1,1", "x", "0", "0", "0", "21"}) << hors << "21 mots";
    // A text line of 81 characters is refused.
    QTest::newRow("ligne de 81") << texte({"1,1", QByteArray(81, 'a'), "0", "0", "0", "0"}) << hors << "81 caractères";
    // "bonjour" has 7 letters and starts at column 78, so it runs past column 80.
    QTest::newRow("mot au-delà de la ligne") << texte({"1,1", "x", "0", "0", "0", "1", "bonjour", "78", "1", "0"})
                                            << hors << "ne tient pas";
    // A count that is not a number is quoted in the message, and so is a negative count in the
    // next row.
    QTest::newRow("mot au lieu d'un nombre") << texte({"1,1", "x", "deux"}) << hors << "« deux »";
    QTest::newRow("compte négatif") << texte({"1,1", "x", "-1"}) << hors << "-1 termes";
}

void TstTextes::echecs()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, etat);
    QFETCH(QString, motDuMessage);
    Fixture f;
    f.inst.ecrit("graphelo.six", contenu);
    const LectureTexte l = litTexte("graphelo.six", "T");
    QCOMPARE(int(l.etat), etat);
    QVERIFY2(l.message.contains(motDuMessage), qPrintable(l.message));
    QVERIFY(!l.ok());
}

void TstTextes::cleVide()
{
    // A revision number without a key gives an empty key: it finds no text,
    // not the empty aid of one.
    Fixture f;
    f.inst.ecrit("graphelo.rev", niveauTroisTextes());
    // An empty key matches nothing, not even an empty line in the file.
    QCOMPARE(litTexte("graphelo.rev", QString()).etat, EtatLecture::CleIntrouvable);
}

void TstTextes::texteTronqueGardeCeQuiEstLu()
{
    Fixture f;
    // No file has been written yet, so the read reports the file as absent and names it.
    LectureTexte absent = litTexte("graphelo.cm2", "T");
    QCOMPARE(absent.etat, EtatLecture::FichierAbsent);
    QVERIFY(absent.message.contains("graphelo.cm2"));

    // The file stops inside the second term: the first is kept whole.
    f.inst.ecrit("graphelo.cm2", fichier({"T", "1,1", "Les chat..", "2", "1,2,9,1,2", "Aide un", "", "1,2,1"}));
    // A truncated read still returns the complete parts it managed to read.
    const LectureTexte l = litTexte("graphelo.cm2", "T");
    QCOMPARE(l.etat, EtatLecture::Tronque);
    QCOMPARE(l.texte.lignesTexte.size(), 1);
    QCOMPARE(l.texte.termes.size(), 1);
    QCOMPARE(l.texte.termes.at(0).aide1, QString("Aide un"));
    QVERIFY(l.message.contains("s'arrête"));
}

void TstTextes::bonChoixHorsEnsemble()
{
    Texte t;
    t.cle = "T";
    t.lignes = 1;
    t.lignesTexte = {QString("x..").leftJustified(80)};
    // The first term asks for choice 3 of set 1, which has only 2 choices. The second term uses
    // set 61, which is never defined.
    t.termes = {{1, 3, 2, 1, 2, {}, {}}, {61, 1, 10, 1, 3, {}, {}}};
    // Without sets to check against, no fault is reported.
    QVERIFY(defautsTexte(t).isEmpty());
    Ensembles e;
    e.definit(1, {"rien", "s"});
    const QStringList d = defautsTexte(t, &e);
    QCOMPARE(d.size(), 2);
    QVERIFY2(d.at(0).contains("n'a que 2 choix"), qPrintable(d.at(0)));
    QVERIFY2(d.at(1).contains("ensemble 61 est vide"), qPrintable(d.at(1)));
}

namespace {
// A data file: 3 labels, 2 revision keys, revision numbers and thresholds
// given for categories 1 and 2, sets 1 and 2 given, the others of one
// choice.
QList<QByteArray> donneesFixture()
{
    // The data file holds a label count and the labels, a revision-key count and the keys, 70
    // revision numbers, 60 sets each given as a count and its choices, and 70 thresholds.
    QList<QByteArray> l = {"3", "Pluriel des noms", "Accord sujet-verbe", "a \x85 ou a", "2", "R\x82vision 1", "Rev2"};
    for (int c = 1; c <= 70; ++c)
        l.append(c == 1 ? "2" : c == 2 ? "1" : "0");
    l += {"3", "rien", "s", "x"};
    // A quoted choice is read without its quotes, so set 2 holds "a" and the converted second
    // choice.
    l += {"2", "\"a\"", "\x85"};
    for (int e = 3; e <= 60; ++e)
        l += {"1", "rien"};
    for (int c = 1; c <= 70; ++c)
        l.append(c == 1 ? "5" : "19");
    return l;
}
} // namespace

void TstTextes::donnees()
{
    Fixture f;
    f.inst.ecrit("data.grp", fichier(donneesFixture()));
    const LectureDonnees l = litDonnees();
    QVERIFY2(l.ok(), qPrintable(l.message));
    const Donnees &d = l.donnees;
    QCOMPARE(d.etiquettes.size(), 3);
    // Labels are kept as read and converted when shown.
    QCOMPARE(cadre::code1252(d.etiquettes.at(2).at(2)), 133);
    QCOMPARE(d.etiquette(3), QStringLiteral("a à ou a"));
    // Label 4 is beyond the label count, so it is empty.
    QCOMPARE(d.etiquette(4), QString());
    QCOMPARE(d.clesRevision, QStringList({QStringLiteral("Révision 1"), "Rev2"}));
    QCOMPARE(d.revision(1), 2);
    QCOMPARE(d.revision(2), 1);
    QCOMPARE(d.revision(70), 0);
    QCOMPARE(d.ensembles.size(), 60);
    QCOMPARE(d.ensembles.at(1), QStringList({"a", QStringLiteral("à")}));
    QCOMPARE(d.seuil(1), 5);
    QCOMPARE(d.seuil(70), 19);
    Ensembles e;
    // chargeEnsembles copies the 60 sets of the data into the choice sets.
    chargeEnsembles(d, e);
    QCOMPARE(e.choix(1), QStringList({"rien", "s", "x"}));
    QCOMPARE(e.choix(60), QStringList({"rien"}));
}

void TstTextes::donneesCourtes()
{
    Fixture f;
    QList<QByteArray> court = donneesFixture();
    // Dropping the last 30 lines removes thresholds 41 to 70.
    court = court.mid(0, court.size() - 30); // the thresholds stop at category 40
    f.inst.ecrit("data.grp", fichier(court));
    const LectureDonnees l = litDonnees();
    QVERIFY(!l.ok());
    QVERIFY(l.message.contains("trop tôt"));
    // Everything read before the early end is kept, and a threshold that was not read reads as 0.
    QCOMPARE(l.donnees.ensembles.size(), 60);
    QCOMPARE(l.donnees.seuils.size(), 40);
    QCOMPARE(l.donnees.seuil(41), 0);

    // After the two keys, the first revision number reads as 1 and the next line, "deux", is where
    // a number is expected.
    f.inst.ecrit("data.grp", fichier({"3", "a", "b", "c", "2", "x", "y", "1", "deux"}));
    QVERIFY(litDonnees().message.contains("« deux »"));
}

void TstTextes::citationsConvertiesDuCodeDos()
{
    // A line of text where a number is expected, as a cut or shifted file
    // gives: the message quotes it as the pupil reads it.
    Fixture f;
    // With one text line, the accented line sits where the term count is expected.
    f.inst.ecrit("graphelo.six", fichier({"T", "1,1", "x", "L\x82o et Nina : c'est d\x82licieux !", "0", "0", "0"}));
    const LectureTexte l = litTexte("graphelo.six", "T");
    QCOMPARE(int(l.etat), int(EtatLecture::HorsLimites));
    QCOMPARE(l.message, QStringLiteral("Texte « T » : « Léo et Nina : c'est délicieux ! » se trouve là où un nombre est "
                                       "attendu (termes)."));
    // Here the accented line takes the place of the first revision number.
    f.inst.ecrit("data.grp", fichier({"3", "a", "b", "c", "2", "x", "y", "1", "L'\x82t\x82"}));
    QCOMPARE(litDonnees().message, QStringLiteral("Le fichier « data.grp » : « L'été » se trouve là où un nombre est "
                                                  "attendu (numéro de révision d'une catégorie)."));
}

void TstTextes::titres()
{
    Fixture f;
    // No titles file exists yet, so the message says it is not found.
    QVERIFY(litTitres("CoursE").message.contains("introuvable"));
    // Each level in the titles file is its name, a count, then that many titles.
    f.inst.ecrit("titres.grp", fichier({"CoursE", "2", "Le chat", "L'\x82t\x82", "Revisions", "1", "Accords"}));
    const LectureTitres ce = litTitres("CoursE");
    QVERIFY2(ce.ok(), qPrintable(ce.message));
    QCOMPARE(ce.titres, QStringList({"Le chat", QStringLiteral("L'été")}));
    QCOMPARE(litTitres("Revisions").titres, QStringList({"Accords"}));
    const LectureTitres manque = litTitres("Sixieme");
    QVERIFY(!manque.ok());
    QVERIFY(manque.message.contains("Sixieme"));
    // Each level entry is indented by six blanks. Entry 0 is level 1 and entry 4 is the revisions.
    QCOMPARE(niveaux().at(0).entree, QString("      Niveau  1"));
    QCOMPARE(niveaux().at(4).entree, QStringLiteral("      Révisions"));
}

QTEST_GUILESS_MAIN(TstTextes)
#include "tst_textes.moc"
