// Plain rules of the drill: time allowed, points, appreciation and level
// raise, result string and its bounded total, answers typed with a comma,
// verdicts, and the drill's files (record, custom operations, damaged ones).
#include "fakes.h"
#include "fichiersprestix.h"
#include "hasardfixe.h"
#include "regles.h"
#include "serieencours.h"
#include "texte.h"

#include <QtTest>

using namespace prestix;

class TstPrestixRegles : public QObject {
    Q_OBJECT
private slots:
    void tempsDansLesBornes();
    void temps_data();
    void temps();
    void niveauSurMesure_data();
    void niveauSurMesure();
    void points_data();
    void points();
    void appreciation_data();
    void appreciation();
    void chaineResultat_data();
    void chaineResultat();
    void totalLu_data();
    void totalLu();
    void totalAjoute_data();
    void totalAjoute();
    void reponses_data();
    void reponses();
    void verdicts_data();
    void verdicts();
    void texteResultatsAvecTotal();
    void record_data();
    void record();
    void operationSurMesure_data();
    void operationSurMesure();
    void operationSurMesureAbimee_data();
    void operationSurMesureAbimee();
    void resultatSurMesureAjoute();
    void serieEnCours();
    void serieEpuisee();
};

// Walks every type of the catalogue through levels 0 to kNiveauMax and expects each time to lie
// between 3 and 20 s. The non-increasing check starts at level 2, so it compares 2 with 1 and
// upward, and level 0 is only held to the bounds.
void TstPrestixRegles::tempsDansLesBornes()
{
    for (const TypeOperation &t : catalogue()) {
        for (int niveau = 0; niveau <= kNiveauMax; ++niveau) {
            const int s = tempsAccorde(t.ajustement(), niveau);
            // The failure message names the type number, the level and the time found, so a single
            // out-of-range case can be spotted among all types and levels.
            QVERIFY2(s >= 3 && s <= 20, qPrintable(QString("type %1 niveau %2: %3").arg(t.numero).arg(niveau).arg(s)));
        }
        // Faster at every level, down to the floor.
        for (int niveau = 2; niveau <= kNiveauMax; ++niveau)
            QVERIFY(tempsAccorde(t.ajustement(), niveau) <= tempsAccorde(t.ajustement(), niveau - 1));
    }
}

// For x 1 the time falls 2 s per level: 20, 18, and so on down to 4 at level 9. Level 10 gives 3
// rather than 2, so the floor is reached there. For x 9 the time stays at 20 up to level 5, then
// falls to 18 at level 6 and to 10 at level 10.
void TstPrestixRegles::temps_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("secondes");
    QTest::newRow("classe 1 niveau 1") << 1 << 1 << 20;
    QTest::newRow("classe 1 niveau 2") << 1 << 2 << 18;
    QTest::newRow("classe 1 niveau 9") << 1 << 9 << 4;
    QTest::newRow("classe 1 niveau 10") << 1 << 10 << 3;
    QTest::newRow("classe 5 niveau 1") << 9 << 1 << 20;
    QTest::newRow("classe 5 niveau 5") << 9 << 5 << 20;
    QTest::newRow("classe 5 niveau 6") << 9 << 6 << 18;
    QTest::newRow("classe 5 niveau 10") << 9 << 10 << 10;
}

void TstPrestixRegles::temps()
{
    QFETCH(int, x);
    QFETCH(int, niveau);
    QFETCH(int, secondes);
    QCOMPARE(tempsAccorde(x, niveau), secondes);
}

void TstPrestixRegles::niveauSurMesure_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<int>("niveau");
    // Each triple is {lowest seconds, highest seconds, level}. Every band is two seconds wide,
    // except the first (0 to 3 s gives level 10) and the last (20 to 90 s gives level 1).
    const int bornes[][3] = {{0, 3, 10}, {4, 5, 9}, {6, 7, 8}, {8, 9, 7}, {10, 11, 6},
                             {12, 13, 5}, {14, 15, 4}, {16, 17, 3}, {18, 19, 2}, {20, 90, 1}};
    for (const auto &b : bornes) {
        // Both ends of each band become rows, so every boundary is tested on both of its sides.
        QTest::addRow("%d s", b[0]) << b[0] << b[2];
        QTest::addRow("%d s", b[1]) << b[1] << b[2];
    }
}

void TstPrestixRegles::niveauSurMesure()
{
    QFETCH(int, secondes);
    QFETCH(int, niveau);
    QCOMPARE(prestix::niveauSurMesure(secondes), niveau);
}

// A try number of 0 means the answer was shown, which gives 0 points whether on time or not.
// Otherwise the first try gives 4 or 3 and the second gives 2 or 1, depending on whether the
// answer came in time.
void TstPrestixRegles::points_data()
{
    QTest::addColumn<int>("essai");
    QTest::addColumn<bool>("aTemps");
    QTest::addColumn<int>("attendu");
    QTest::newRow("premiere a temps") << 1 << true << 4;
    QTest::newRow("premiere trop tard") << 1 << false << 3;
    QTest::newRow("deuxieme a temps") << 2 << true << 2;
    QTest::newRow("deuxieme trop tard") << 2 << false << 1;
    QTest::newRow("reponse montree") << 0 << true << 0;
    QTest::newRow("reponse montree tard") << 0 << false << 0;
}

void TstPrestixRegles::points()
{
    QFETCH(int, essai);
    QFETCH(bool, aTemps);
    QFETCH(int, attendu);
    QCOMPARE(prestix::points(essai, aTemps), attendu);
    // Ten calculations at the best give exactly the 40 points of a series.
    QCOMPARE(kCalculsParSerie * prestix::points(1, true), kScoreMax);
}

// 38 is the lowest score that raises the level (38 at level 9 goes to 10, while 37 does not
// raise). 30 to 37 gives "bien", 20 to 29 "pas mal", 10 to 19 "aïe", and below 10 the two-sentence
// "difficile" text. A score of 40 adds the faultless sentence first. At level 10 the maximum
// sentence replaces the raise. Level 0 acts like level 1, so 40 leads to 2 and 0 leads to 1. A
// custom operation never changes its level.
void TstPrestixRegles::appreciation_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("surMesure");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<int>("nouveau");
    const QString sansFaute = "Voilà un sans faute. Tu es un champion ou une championne !";
    const QString superieure = "Tu pourras jouer à la vitesse supérieure.";
    const QString maximum = "Tu as atteint la vitesse maximum. Bravo !";
    const QString excellent = "Voilà un excellent résultat. Le prochain sera sûrement un sans faute.";
    const QString bien = "C'est bien. Encore un petit effort, et tu pourras faire un sans faute.";
    const QString pasMal = "Pas mal, mais il faudra refaire cet exercice pour améliorer ton résultat.";
    const QString aie = "Aïe ! Tu t'en vois avec cet exercice. Mais ne perds pas courage. Tu finiras pas y arriver.";
    const QStringList difficile{"Je crois que cet exercice est trop difficile pour toi. Abandonne-le pour le moment.",
                                "Tu y reviendras plus tard."};
    QTest::newRow("39 au niveau 3") << 39 << 3 << false << QStringList{superieure} << 4;
    QTest::newRow("38 au niveau 9") << 38 << 9 << false << QStringList{superieure} << 10;
    QTest::newRow("40 au niveau 10") << 40 << 10 << false << QStringList{sansFaute, maximum} << 10;
    QTest::newRow("40 au niveau 5") << 40 << 5 << false << QStringList{sansFaute, superieure} << 6;
    QTest::newRow("40 type pas commence") << 40 << 0 << false << QStringList{sansFaute, superieure} << 2;
    QTest::newRow("37 au niveau 3") << 37 << 3 << false << QStringList{bien} << 3;
    QTest::newRow("30") << 30 << 3 << false << QStringList{bien} << 3;
    QTest::newRow("29") << 29 << 3 << false << QStringList{pasMal} << 3;
    QTest::newRow("20") << 20 << 3 << false << QStringList{pasMal} << 3;
    QTest::newRow("19") << 19 << 3 << false << QStringList{aie} << 3;
    QTest::newRow("10") << 10 << 3 << false << QStringList{aie} << 3;
    QTest::newRow("9") << 9 << 3 << false << difficile << 3;
    QTest::newRow("0 type pas commence") << 0 << 0 << false << difficile << 1;
    QTest::newRow("sur mesure 40") << 40 << 7 << true << QStringList{sansFaute, excellent} << 7;
    QTest::newRow("sur mesure 38") << 38 << 7 << true << QStringList{excellent} << 7;
    QTest::newRow("sur mesure 25") << 25 << 7 << true << QStringList{pasMal} << 7;
}

void TstPrestixRegles::appreciation()
{
    QFETCH(int, score);
    QFETCH(int, niveau);
    QFETCH(bool, surMesure);
    QFETCH(QStringList, phrases);
    QFETCH(int, nouveau);
    // apprecie returns both the sentences to show and the level to keep. Both are compared, so a
    // wrong sentence order fails as well.
    const Appreciation a = apprecie(score, niveau, surMesure);
    QCOMPARE(a.phrases, phrases);
    QCOMPARE(a.nouveauNiveau, nouveau);
}

// A result string holds one letter per type, with A for level 0 up to K for level 10 (so D reads
// as 3), then the total. A letter past K reads as 10 and is written back as K. A short string
// reads the missing types as level 0. A missing or unreadable total reads as 0 and is written back
// as " 0".
void TstPrestixRegles::chaineResultat_data()
{
    QTest::addColumn<QString>("chaine");
    QTest::addColumn<int>("niveau1");
    QTest::addColumn<int>("niveau104");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("reecrite");
    const QString a103(103, 'A');
    QTest::newRow("initiale") << resultatInitial() << 0 << 0 << qint64(0) << QString(104, 'A') + " 0";
    QTest::newRow("avec total") << "D" + a103 + " 152" << 3 << 0 << qint64(152) << "D" + a103 + " 152";
    QTest::newRow("niveau 10") << a103 + "K 7" << 0 << 10 << qint64(7) << a103 + "K 7";
    QTest::newRow("104 lettres seules") << QString(104, 'B') << 1 << 1 << qint64(0) << QString(104, 'B') + " 0";
    QTest::newRow("lettre hors bornes") << "Z" + a103 + "x" << 10 << 0 << qint64(0) << "K" + a103 + " 0";
    QTest::newRow("chaine courte") << "C" << 2 << 0 << qint64(0) << "C" + a103 + " 0";
}

void TstPrestixRegles::chaineResultat()
{
    QFETCH(QString, chaine);
    QFETCH(int, niveau1);
    QFETCH(int, niveau104);
    QFETCH(qint64, total);
    QFETCH(QString, reecrite);
    // Reads the string, then writes it back. This shows that any input, damaged or short, comes
    // out as the full normal form.
    const Progres p = litProgres(chaine);
    // The level list always has kNombreTypes entries, even when the string is shorter or longer.
    QCOMPARE(p.niveaux.size(), kNombreTypes);
    QCOMPARE(p.niveaux.first(), niveau1);
    QCOMPARE(p.niveaux.last(), niveau104);
    QCOMPARE(p.total, total);
    QCOMPARE(prestix::chaineResultat(p), reecrite);
}

void TstPrestixRegles::totalLu_data()
{
    // What follows the 104 letters; the total read; what the pupil is told.
    QTest::addColumn<QString>("lu");
    // The notice quotes the text found without its leading space. Totals too large are cut to
    // 999999999 with the ceiling notice. A sign, letters or nothing at all reset the total to 0
    // with the unreadable notice. Leading zeros and exactly 999999999 are accepted without a
    // notice.
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("avis");
    const QString illisible = "Ton total de points n'a pas pu être lu : ton fichier de résultats contient « %1 » à "
                              "sa place. Il repart de 0.\nPréviens ton maître.";
    const QString plafond = "Ton total de points, « %1 », dépasse le plus grand total que PRESTIX peut garder : il "
                            "est ramené à 999999999.\nPréviens ton maître.";
    QTest::newRow("au plafond") << " 999999999" << qint64(999999999) << "";
    QTest::newRow("zeros en tete") << " 0000000000000000120" << qint64(120) << "";
    QTest::newRow("un de trop") << " 1000000000" << qint64(999999999) << plafond.arg("1000000000");
    // Values at or beyond the largest qint64 must still give the ceiling notice, not an overflow
    // or an unreadable total.
    QTest::newRow("plus grand entier machine")
        << " 9223372036854775807" << qint64(999999999) << plafond.arg("9223372036854775807");
    QTest::newRow("20 chiffres") << " 12345678901234567890" << qint64(999999999) << plafond.arg("12345678901234567890");
    QTest::newRow("negatif d'un total qui a deborde")
        << "-9223372036854775769" << qint64(0) << illisible.arg("-9223372036854775769");
    QTest::newRow("lettres") << " 12a" << qint64(0) << illisible.arg("12a");
    QTest::newRow("absent") << "" << qint64(0)
                            << "Ton total de points n'a pas pu être lu : il manque dans ton fichier de résultats. Il "
                               "repart de 0.\nPréviens ton maître.";
}

void TstPrestixRegles::totalLu()
{
    QFETCH(QString, lu);
    QFETCH(qint64, total);
    QFETCH(QString, avis);
    // 104 letters C put every type at level 2. The check on the last level shows that a bad total
    // leaves the levels untouched.
    const Progres p = litProgres(QString(kNombreTypes, 'C') + lu);
    QCOMPARE(p.total, total);
    QCOMPARE(p.avisTotal, avis);
    QCOMPARE(p.niveaux.last(), 2);
    // What is stored again reads back as it is, without a word.
    const Progres relu = litProgres(prestix::chaineResultat(p));
    QCOMPARE(relu.total, total);
    QCOMPARE(relu.avisTotal, QString());
}

void TstPrestixRegles::totalAjoute_data()
{
    // Totals saturate at 999999999. 999999959 + 40 lands exactly on it, 999999960 + 40 would be
    // 1000000000 and is cut, and adding to the largest qint64 must not wrap round.
    QTest::addColumn<qint64>("avant");
    QTest::addColumn<int>("points");
    QTest::addColumn<qint64>("apres");
    QTest::newRow("ordinaire") << qint64(120) << 40 << qint64(160);
    QTest::newRow("jusqu'au plafond") << qint64(999999959) << 40 << qint64(999999999);
    QTest::newRow("au-dela du plafond") << qint64(999999960) << 40 << qint64(999999999);
    QTest::newRow("deja au plafond") << qint64(999999999) << 38 << qint64(999999999);
    QTest::newRow("plus grand entier machine") << qint64(9223372036854775807) << 40 << qint64(999999999);
}

void TstPrestixRegles::totalAjoute()
{
    QFETCH(qint64, avant);
    QFETCH(int, points);
    QFETCH(qint64, apres);
    const qint64 total = ajouteAuTotal(avant, points);
    QCOMPARE(total, apres);
    // A default Progres is expected to write 104 letters A, then the total as given by
    // cadre::texteSigne.
    Progres p;
    p.total = total;
    QCOMPARE(prestix::chaineResultat(p), QString(kNombreTypes, 'A') + cadre::texteSigne(apres));
}

void TstPrestixRegles::reponses_data()
{
    // Values are held in ten-thousandths: 12,5 gives 125000 and 0,0025 gives 25. A comma or a
    // point is accepted, as are blanks around the number and a missing whole or decimal part.
    // Inner blanks, an empty text, a lone comma, two commas and a sign are refused.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("nombre");
    QTest::addColumn<qint64>("valeur");
    QTest::newRow("12,5") << "12,5" << true << qint64(125000);
    QTest::newRow("12,50") << "12,50" << true << qint64(125000);
    QTest::newRow("012,5") << "012,5" << true << qint64(125000);
    QTest::newRow(",5") << ",5" << true << qint64(5000);
    QTest::newRow("12,") << "12," << true << qint64(120000);
    QTest::newRow("point") << "12.5" << true << qint64(125000);
    QTest::newRow("blancs autour") << " 7 " << true << qint64(70000);
    QTest::newRow("0,0025") << "0,0025" << true << qint64(25);
    QTest::newRow("1 2") << "1 2" << false << qint64(0);
    QTest::newRow("abc") << "abc" << false << qint64(0);
    QTest::newRow("vide") << "" << false << qint64(0);
    QTest::newRow("virgule seule") << "," << false << qint64(0);
    QTest::newRow("deux virgules") << "1,2,3" << false << qint64(0);
    QTest::newRow("signe") << "-3" << false << qint64(0);
}

void TstPrestixRegles::reponses()
{
    QFETCH(QString, texte);
    QFETCH(bool, nombre);
    QFETCH(qint64, valeur);
    const std::optional<ReponseLue> r = VirgPoint(texte);
    QCOMPARE(r.has_value(), nombre);
    if (nombre) {
        QCOMPARE(r->valeur, valeur);
        // None of these rows has more than four decimals, so none may be flagged as too precise.
        QVERIFY(!r->tropPrecise);
    }
}

void TstPrestixRegles::verdicts_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("derniere");
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("explication");
    // 2,5 x 5 = 12,5
    QTest::newRow("juste") << "12,5" << false << int(Verdict::Juste) << "";
    QTest::newRow("zero en trop")
        << "12,50" << false << int(Verdict::Juste)
        << "La réponse exacte est : 12,5\nLa différence entre 12,5 et 12,50 est : 0. Donc ta réponse est acceptée.";
    QTest::newRow("faux premiere") << "12,4" << false << int(Verdict::Faux) << "";
    QTest::newRow("faux derniere")
        << "12,4" << true << int(Verdict::Faux)
        << "La réponse exacte est : 12,5\nLa différence entre 12,5 et 12,4 est : 0,1 Donc ta réponse est refusée.";
    QTest::newRow("trop de decimales") << "12,50001" << true << int(Verdict::Faux) << "";
    QTest::newRow("illisible") << "1 2" << true << int(Verdict::Illisible) << "";
}

void TstPrestixRegles::verdicts()
{
    QFETCH(QString, texte);
    QFETCH(bool, derniere);
    QFETCH(int, etat);
    QFETCH(QString, explication);
    const Calcul c = calcul('x', {decimal(25, 1), entier(5)});
    // The third argument is true here, for a type with decimals. It is false in the check below,
    // where no explanation may ever be given.
    const Verdict v = AnalyseRep(c, texte, true, derniere);
    QCOMPARE(int(v.etat), etat);
    QCOMPARE(v.explication, explication);
    // A whole-number type never explains.
    QVERIFY(AnalyseRep(c, texte, false, derniere).explication.isEmpty());
}

void TstPrestixRegles::texteResultatsAvecTotal()
{
    const Appreciation a = apprecie(39, 3, false);
    // The arguments are not custom, level 3, score 39, total 1234, and a record of 2000 that is
    // not beaten. The text shows speed 3, the level played, even though the appreciation raises it
    // to 4.
    const QString t = texteResultats(typeOperation(12).description, false, 3, 39, 1234, a, phraseRecord(1234, 2000));
    QCOMPARE(t, QString("Opération choisie :\n"
                        "ADDITIONS de 2 nombres de 2 chiffres avec retenue possible (Niv.2)\n\n"
                        "Vitesse de calcul : 3\n"
                        "Points gagnés :  39     Ton Total : 1234\n"
                        "Score :  39 sur 40.\n\n"
                        "Tu pourras jouer à la vitesse supérieure.\n"
                        "Tu n'as pas battu le record qui est  2000. Courage !"));
}

void TstPrestixRegles::record_data()
{
    // The record file holds a first line and the record on the second. The record is beaten only
    // by a strictly greater total: 150 against 150 is not beaten. A missing second line counts as
    // a record of 0, so 8 beats it. The file is rewritten with CRLF endings, keeping the first
    // line and the larger of the two values.
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("avant");
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("battu") << QStringList{"13/12/2026", "120"} << qint64(150) << qint64(120)
                           << QByteArray("13/12/2026\r\n150\r\n") << "Tu as battu le record. Excellent !";
    QTest::newRow("egale") << QStringList{"13/12/2026", "150"} << qint64(150) << qint64(150)
                           << QByteArray("13/12/2026\r\n150\r\n")
                           << "Tu n'as pas battu le record qui est  150. Courage !";
    QTest::newRow("pas battu") << QStringList{"13/12/2026", "900"} << qint64(40) << qint64(900)
                               << QByteArray("13/12/2026\r\n900\r\n")
                               << "Tu n'as pas battu le record qui est  900. Courage !";
    QTest::newRow("sans record") << QStringList{"13/12/2026"} << qint64(8) << qint64(0)
                                 << QByteArray("13/12/2026\r\n8\r\n") << "Tu as battu le record. Excellent !";
    // A record written before totals were bounded counts as the largest
    // total kept, and is written back so.
    QTest::newRow("record de 20 chiffres")
        << QStringList{"13/12/2026", "12345678901234567890"} << qint64(150) << qint64(999999999)
        << QByteArray("13/12/2026\r\n999999999\r\n") << "Tu n'as pas battu le record qui est  999999999. Courage !";
}

void TstPrestixRegles::record()
{
    QFETCH(QStringList, fichier);
    QFETCH(qint64, total);
    QFETCH(qint64, avant);
    QFETCH(QByteArray, apres);
    QFETCH(QString, phrase);
    tests::Installation inst;
    inst.ecritValeurs("systeme.prx", fichier);
    // -1 matches no expected record, so the comparison proves litRecord really wrote the value it
    // read.
    qint64 lu = -1;
    QCOMPARE(litRecord(lu), 0);
    QCOMPARE(lu, avant);
    qint64 recordAvant = -1;
    // SauveSysCme returns 0 on success and hands back the record found before saving. That earlier
    // record, not the one rewritten, is what phraseRecord compares the total against.
    QCOMPARE(SauveSysCme(total, recordAvant), 0);
    QCOMPARE(recordAvant, avant);
    QCOMPARE(inst.lit("systeme.prx"), apres);
    QCOMPARE(phraseRecord(total, recordAvant), phrase);
}

void TstPrestixRegles::operationSurMesure_data()
{
    // The file layout is the operation count, the chosen number (starting at 1, with 0 for none),
    // then for each operation its name, seconds, calculation count and text/answer pairs. Quotes
    // around fields are dropped. An answer written with a point, 3.5, is shown with a comma.
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("secondes");
    QTest::addColumn<QStringList>("calculs");
    const QByteArray deux = "2\r\n2\r\nDoubles\r\n8\r\n1\r\n6 x 2\r\n12\r\n"
                            "Moities\r\n12\r\n3\r\n\"5 : 2\"\r\n\"2,5\"\r\n7 : 2\r\n3.5\r\n9 : 2\r\nneuf\r\n";
    // With choice 0 or no file, reading succeeds with 0 and no operation. It is not treated as an
    // error.
    QTest::newRow("aucune choisie") << QByteArray("1\r\n0\r\nDoubles\r\n8\r\n1\r\n6 x 2\r\n12\r\n") << "" << 0
                                    << QStringList{};
    QTest::newRow("deuxieme choisie") << deux << "Moities" << 12 << QStringList{"5 : 2=2,5", "7 : 2=3,5"};
    QTest::newRow("fichier absent") << QByteArray() << "" << 0 << QStringList{};
}

void TstPrestixRegles::operationSurMesure()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, nom);
    QFETCH(int, secondes);
    QFETCH(QStringList, calculs);
    tests::Installation inst;
    // An empty array leaves the file unwritten, so "fichier absent" really has no file. This
    // differs from the empty file of the damaged cases.
    if (!fichier.isEmpty())
        inst.ecrit("operatio.prx", fichier);
    std::optional<OperationSurMesure> op;
    QCOMPARE(litOperationChoisie(op), 0);
    // An operation is expected exactly when a name is given for the row.
    QCOMPARE(op.has_value(), !nom.isEmpty());
    if (!op)
        return;
    QCOMPARE(op->nom, nom);
    QCOMPARE(op->secondes, secondes);
    QStringList vus;
    for (const Calcul &c : op->calculs)
        vus << c.texte + "=" + PoinVirg(c.reponse);
    // The calculation whose answer is not a number is left out.
    QCOMPARE(vus, calculs);
}

void TstPrestixRegles::operationSurMesureAbimee_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("nature");
    QTest::addColumn<QString>("detail");
    // Each damaged file makes the read fail. Nature tells an empty file, a cut file and a bad
    // value apart, and the detail quotes what was found. An empty file here is written, unlike the
    // absent file above, which succeeds.
    const QByteArray doubles = "Doubles\r\n8\r\n1\r\n6 x 2\r\n12\r\n";
    QTest::newRow("vide") << QByteArray() << int(cadre::DefautFichier::Vide) << "";
    QTest::newRow("choix hors liste") << QByteArray("1\r\n3\r\n") + doubles << int(cadre::DefautFichier::Contenu)
                                      << "l'opération choisie est la n° 3, mais il en décrit 1";
    QTest::newRow("choix negatif") << QByteArray("1\r\n-1\r\n") + doubles << int(cadre::DefautFichier::Contenu)
                                   << "l'opération choisie est la n° -1, mais il en décrit 1";
    QTest::newRow("nombre d'operations illisible") << QByteArray("deux\r\n1\r\n") + doubles
                                                   << int(cadre::DefautFichier::Contenu)
                                                   << "« deux » se trouve là où est attendu le nombre d'opérations";
    QTest::newRow("choix illisible") << QByteArray("1\r\nla\x82\r\n") + doubles << int(cadre::DefautFichier::Contenu)
                                     << "« la\u201A » se trouve là où est attendu le numéro de l'opération choisie";
    QTest::newRow("coupe avant le choix") << QByteArray("2\r\n") << int(cadre::DefautFichier::Coupe)
                                          << "il s'arrête avant le numéro de l'opération choisie";
    QTest::newRow("coupe avant l'operation choisie")
        << QByteArray("2\r\n2\r\n") + doubles + "Moities\r\n" << int(cadre::DefautFichier::Coupe)
        << "il s'arrête avant le temps de l'opération choisie (n° 2)";
    // The cut falls inside operation 1 while operation 2 is chosen. Earlier operations must be
    // read in full to reach the chosen one, so the error names operation 1.
    QTest::newRow("coupe dans une operation precedente")
        << QByteArray("2\r\n2\r\nDoubles\r\n8\r\n2\r\n6 x 2\r\n") << int(cadre::DefautFichier::Coupe)
        << "il s'arrête avant la fin des calculs de l'opération n° 1";
    QTest::newRow("temps illisible") << QByteArray("1\r\n1\r\nMoities\r\nvite\r\n1\r\n8 : 2\r\n4\r\n")
                                     << int(cadre::DefautFichier::Contenu)
                                     << "« vite » se trouve là où est attendu le temps de l'opération choisie (n° 1)";
}

void TstPrestixRegles::operationSurMesureAbimee()
{
    QFETCH(QByteArray, fichier);
    QFETCH(int, nature);
    QFETCH(QString, detail);
    tests::Installation inst;
    inst.ecrit("operatio.prx", fichier);
    std::optional<OperationSurMesure> op;
    cadre::DefautFichier defaut;
    // A failing read must return non-zero, give no operation and fill in the defect it was given.
    QVERIFY(litOperationChoisie(op, &defaut) != 0);
    QVERIFY(!op.has_value());
    QCOMPARE(int(defaut.nature), nature);
    QCOMPARE(defaut.detail, detail);
}

void TstPrestixRegles::resultatSurMesureAjoute()
{
    tests::Installation inst;
    // Each call appends five CRLF lines: pupil, operation, date as day/month/four-digit year,
    // seconds and score. The expected content shows that the second call is added after the first
    // rather than replacing it.
    QCOMPARE(ajouteResultatSurMesure("LEA", "Moities", QDate(2026, 12, 13), 12, 34), 0);
    QCOMPARE(ajouteResultatSurMesure("MAX", "Moities", QDate(2026, 12, 14), 12, 40), 0);
    QCOMPARE(inst.lit(QString::fromUtf8("résult.prx")),
             QByteArray("LEA\r\nMoities\r\n13/12/2026\r\n12\r\n34\r\nMAX\r\nMoities\r\n14/12/2026\r\n12\r\n40\r\n"));
}

void TstPrestixRegles::serieEnCours()
{
    // Calculations n + 1, a new one at each draw.
    tests::HasardFixe hasard;
    int n = 0;
    auto serie = std::make_unique<Serie>(
        [&n](Tirage &) {
            ++n;
            return calcul('+', {entier(n), entier(1)});
        },
        hasard);
    // The time and level given here are returned unchanged by temps() and niveau().
    SerieEnCours s(std::move(serie), 12, 3, false);
    QCOMPARE(s.temps(), 12);
    QCOMPARE(s.niveau(), 3);

    QCOMPARE(s.suivant(), SerieEnCours::Tirage::Nouveau);
    QCOMPARE(s.numero(), 1);
    QCOMPARE(s.calcul().texte, QStringLiteral("1 + 1"));
    // An unreadable answer does not use up a try. The wrong "3" that follows is the first try,
    // answered with Redonne, and "2" is right on the second try, worth points(2, true).
    QCOMPARE(s.repond(QStringLiteral("x"), true).etat, SerieEnCours::Reponse::Illisible);
    QCOMPARE(s.repond(QStringLiteral("3"), true).etat, SerieEnCours::Reponse::Redonne);
    SerieEnCours::Reponse r = s.repond(QStringLiteral("2"), true);
    QCOMPARE(r.etat, SerieEnCours::Reponse::Juste);
    QCOMPARE(r.points, prestix::points(2, true));
    QCOMPARE(s.score(), prestix::points(2, true));

    // Two wrong answers: the answer shown, no point; a new calculation has
    // its two tries again.
    QCOMPARE(s.suivant(), SerieEnCours::Tirage::Nouveau);
    // The second calculation is 2 + 1. Two wrong answers end it with Fausse, 0 points and the
    // answer 3 shown.
    QCOMPARE(s.repond(QStringLiteral("5"), true).etat, SerieEnCours::Reponse::Redonne);
    r = s.repond(QStringLiteral("5"), true);
    QCOMPARE(r.etat, SerieEnCours::Reponse::Fausse);
    QCOMPARE(r.points, 0);
    QCOMPARE(r.message, QStringLiteral("LA REPONSE EST : 3"));
    QCOMPARE(s.suivant(), SerieEnCours::Tirage::Nouveau);
    // The third calculation, 3 + 1, is right on the first try but late, worth points(1, false).
    // This is added to the earlier points to give the score.
    r = s.repond(QStringLiteral("4"), false);
    QCOMPARE(r.points, prestix::points(1, false));
    QCOMPARE(s.score(), prestix::points(2, true) + prestix::points(1, false));

    // The series ends after kCalculsParSerie calculations.
    while (s.numero() < kCalculsParSerie)
        QCOMPARE(s.suivant(), SerieEnCours::Tirage::Nouveau);
    QCOMPARE(s.suivant(), SerieEnCours::Tirage::Finie);
}

void TstPrestixRegles::serieEpuisee()
{
    // A type whose only calculation has been asked: nothing new to draw.
    tests::HasardFixe hasard;
    // The generator always gives 2 + 2. After the first draw no new calculation exists, so the
    // second draw reports Epuisee and numero stays at 1.
    auto serie = std::make_unique<Serie>([](Tirage &) { return calcul('+', {entier(2), entier(2)}); }, hasard);
    SerieEnCours s(std::move(serie), 12, 1, false);
    QCOMPARE(s.suivant(), SerieEnCours::Tirage::Nouveau);
    QCOMPARE(s.suivant(), SerieEnCours::Tirage::Epuisee);
    QCOMPARE(s.numero(), 1);
}

// Runs the test slots without a GUI. The moc file must be included because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TstPrestixRegles)
#include "tst_prestix_regles.moc"
