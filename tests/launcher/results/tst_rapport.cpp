// Report text of the results window: the three ways in, their reading
// rules and the messages of their failures.
#include "fakes.h"
#include "rapport.h"
#include "enregistrements.h"
#include "sections.h"

#include <QtTest>

using resultats::Avis;
using resultats::Rapport;

namespace {
// The section marker comes from cadre; the test lists put it before each program name.
const QString M = cadre::kMarqueSection;
const QString CRLF = QStringLiteral("\r\n");
const QString DATE = QStringLiteral("13/12/2026"); // the fake clock's day

// Sections the reader should have appended, from (program, string) pairs.
QString sections(const QStringList &paires)
{
    QString t;
    // Values are taken two at a time; an odd last element has no partner and is skipped by the i +
    // 1 bound.
    for (int i = 0; i + 1 < paires.size(); i += 2)
        t += resultats::AjouteSection(paires.at(i), paires.at(i + 1));
    return t;
}
}

class TstRapport : public QObject {
    Q_OBJECT
private slots:
    void entetes();
    void parEleve_data();
    void parEleve();
    void parEleveEchecs_data();
    void parEleveEchecs();
    void sectionEnEchec();
    void rienFait();
    void parExercice();
    void parExerciceEchecs_data();
    void parExerciceEchecs();
    void eleveDisquette();
    void disquetteRetiree();
    void catalogue();
};

void TstRapport::entetes()
{
    tests::Installation inst;
    // Both headers are framed by rules of 65 "="; the program header also starts with CR LF, so it
    // opens on an empty line when it is appended after other text.
    const QString egal(65, u'=');
    QCOMPARE(resultats::enteteEleve(QStringLiteral("LUC")),
             egal + CRLF + DATE + QStringLiteral(" ======= RESULTATS  DE  LUC") + CRLF + egal + CRLF);
    QCOMPARE(resultats::enteteProgramme(QStringLiteral("LEXO")),
             CRLF + egal + CRLF + DATE + QStringLiteral("   ====== LEXO ====== LEXO ====== LEXO ======") + CRLF + egal
                 + CRLF);
}

void TstRapport::parEleve_data()
{
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("attendu"); // program, string pairs
    // premiere is whether the file's first line is a section marker: noise before the first marker
    // is the only row where it is false.
    QTest::addColumn<bool>("premiere");

    QTest::newRow("sections dans l'ordre du fichier")
        << QStringList{M, "BAHUTEX", "C", M, "MYSTRA", "7", M, "VORTILLE", "4"}
        << QStringList{"BAHUTEX", "C", "MYSTRA", "7", "VORTILLE", "4"} << true;
    QTest::newRow("deux sections du même programme")
        << QStringList{M, "BAHUTEX", "C", M, "BAHUTEX", "E"} << QStringList{"BAHUTEX", "C", "BAHUTEX", "E"} << true;
    // An unknown program's section is still added with its string, and reading goes on to the next
    // section.
    QTest::newRow("programme inconnu puis connu")
        << QStringList{M, "INCONNU", "xyz", M, "ZORB", "B"} << QStringList{"INCONNU", "xyz", "ZORB", "B"} << true;
    // Lines outside any section are skipped, whether they come before the first marker or between
    // sections.
    QTest::newRow("lignes hors section passées")
        << QStringList{"bruit", M, "ZORB", "D", "encore", M, "MYSTRA", "3"}
        << QStringList{"ZORB", "D", "MYSTRA", "3"} << false;
    // A value ends at a comma: the rest of the line is the next value.
    QTest::newRow("virgule dans la chaîne")
        << QStringList{M, "MYSTRA", "7,8", M, "ZORB", "C"} << QStringList{"MYSTRA", "7", "ZORB", "C"} << true;
    // A marker right after a marker is read as the program name, so the first pair is (marker,
    // "A").
    QTest::newRow("marqueur lu comme nom de programme")
        << QStringList{M, M, "A", M, "ZORB", "C"} << QStringList{M, "A", "ZORB", "C"} << true;
}

void TstRapport::parEleve()
{
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, attendu);
    QFETCH(bool, premiere);
    tests::Installation inst;
    inst.ecritValeurs(QStringLiteral("LUC.res"), fichier);

    const Rapport r = resultats::rapportEleve(QStringLiteral("LUC"));
    QVERIFY(r.affiche);
    QCOMPARE(r.texte, resultats::enteteEleve(QStringLiteral("LUC")) + sections(attendu));
    // By pupil, the print text starts as the whole report.
    QCOMPARE(r.texteImp, r.texte);
    QCOMPARE(r.premiereLigneSection, premiere);
    QVERIFY(r.avis.isEmpty());
    QCOMPARE(r.erreur, 0);
    QVERIFY(!r.rienFait);
}

void TstRapport::parEleveEchecs_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu"); // empty: no file
    QTest::addColumn<QList<Avis>>("avis");
    QTest::addColumn<int>("erreur");

    // Both the missing-file row and the folder-name row pair code 53 with the not-found notice.
    const QList<Avis> introuvable{resultats::avisFichierIntrouvable()};
    QTest::newRow("fichier absent") << "LUC" << QByteArray() << introuvable << 53;
    // A name holding a folder part is never turned into a path.
    QTest::newRow("nom avec un dossier") << "sous/LUC" << QByteArray("RESULT\xA3\r\nZORB\r\nC\r\n") << introuvable << 53;
    // A section cut after its program name: the report is given up silently.
    QTest::newRow("section coupée") << "LUC" << QByteArray("RESULT\xA3\r\nZORB\r\nC\r\nRESULT\xA3\r\nZORB\r\n")
                                    << QList<Avis>() << 62;
}

void TstRapport::parEleveEchecs()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QList<Avis>, avis);
    QFETCH(int, erreur);
    tests::Installation inst;
    // The folder is created so that "sous/LUC.res" really exists; the row then shows that the name
    // itself is refused, not that the path is absent.
    QDir(inst.chemin()).mkdir(QStringLiteral("sous"));
    // Empty content means no file is written at all.
    if (!contenu.isEmpty())
        inst.ecrit(nom + QStringLiteral(".res"), contenu);
    const Rapport r = resultats::rapportEleve(nom);
    // No failure row shows the report; the cut section gives code 62 and no notice.
    QVERIFY(!r.affiche);
    QCOMPARE(r.avis, avis);
    QCOMPARE(r.erreur, erreur);
}

void TstRapport::sectionEnEchec()
{
    tests::Installation inst;
    // Twenty result characters for the LEXO section.
    const QString lexo = QStringLiteral("BBAAAAAAAAAAAAAAAAAA");
    // "titres.lxo" missing: the LEXO section stops, the next one follows.
    inst.ecritValeurs(QStringLiteral("LUC.res"), {M, "LEXO", lexo, M, "ZORB", "C"});
    Rapport r = resultats::rapportEleve(QStringLiteral("LUC"));
    // The missing data file raises the not-found notice with code 53, yet the report is still
    // shown.
    QVERIFY(r.affiche);
    QCOMPARE(r.avis, QList<Avis>{resultats::avisFichierIntrouvable()});
    QCOMPARE(r.erreur, 53);
    // The LEXO part is whatever construitSection produced before it stopped, and the ZORB section
    // follows as usual.
    QCOMPARE(r.texte, resultats::enteteEleve("LUC") + resultats::construitSection("LEXO", lexo).texte
                          + resultats::AjouteSection("ZORB", "C"));
    // The report still closes on its rule of 65 underscores.
    QVERIFY(r.texte.endsWith(QString(65, u'_')));

    // By exercise the same missing file names the pupil, and nothing is shown.
    inst.ecritValeurs(QStringLiteral("listelv.res"), {"LUC", "l"});
    // The program is asked for in lowercase; the LEXO failure of the listed pupil turns into the
    // results-not-found notice and hides the whole report.
    r = resultats::rapportExercice(QStringLiteral("lexo"));
    QVERIFY(!r.affiche);
    QCOMPARE(r.avis, QList<Avis>{resultats::avisResultatsIntrouvables("LUC")});

    // A result string too short for its section: given up, no message.
    inst.ecritValeurs(QStringLiteral("LUC.res"), {M, "ZORB", "C", M, "BAHUTEX", ""});
    // An empty string for BAHUTEX: only a nonzero code is required, with a description in detail.
    r = resultats::rapportEleve(QStringLiteral("LUC"));
    QVERIFY(!r.affiche);
    QVERIFY(r.avis.isEmpty());
    QVERIFY(r.erreur != 0);
    QVERIFY(!r.detail.isEmpty());
}

void TstRapport::rienFait()
{
    tests::Installation inst;
    // An empty file is a pupil who has done nothing, not an error.
    inst.ecrit(QStringLiteral("LUC.res"), QByteArray());
    Rapport r = resultats::rapportEleve(QStringLiteral("LUC"));
    QVERIFY(r.affiche);
    QVERIFY(r.rienFait);
    // By pupil the list stays shown next to the empty report.
    QVERIFY(r.montreListe);
    QCOMPARE(r.texte, resultats::enteteEleve(QStringLiteral("LUC")));
    // Only the header is shown, so nothing is left to print.
    QVERIFY(r.texteImp.isEmpty());
    QCOMPARE(r.avis, (QList<Avis>{{QStringLiteral("LUC n'a encore rien fait."), QStringLiteral("PAS DE TRAVAIL")}}));

    // On a floppy the message gives the pupil's code, and reads drive A.
    inst.insereDisquette();
    // The "a:" prefix puts the file on the fake floppy.
    inst.ecrit(QStringLiteral("a:ZOE.res"), QByteArray());
    // The three fields are the error code, the name and the pupil's code; the code is quoted in
    // the message.
    r = resultats::rapportDisquette({0, QStringLiteral("ZOE"), QStringLiteral("x9")});
    QVERIFY(r.affiche);
    // Read from a floppy, no pupil list is shown.
    QVERIFY(!r.montreListe);
    QCOMPARE(r.texte, resultats::enteteEleve(QStringLiteral("ZOE")));
    QCOMPARE(r.avis, (QList<Avis>{{QStringLiteral("ZOE n'a encore rien fait. Son code est x9"),
                                   QStringLiteral("PAS DE TRAVAIL")}}));
}

void TstRapport::parExercice()
{
    tests::Installation inst;
    // A code holding a comma, "b,2", does not shift the name/code pairs: CLEO is still read as a
    // name and appears in the report.
    inst.ecritValeurs(QStringLiteral("listelv.res"),
                      {"ANNE", "a1", "BOB", "b,2", "CLEO", "c3", "DAN", "d4"});
    // Only the first section of the program counts.
    inst.ecritValeurs(QStringLiteral("ANNE.res"), {M, "ZORB", "C", M, "ZORB", "E"});
    // This pupil has no ZORB section and is left out without any notice.
    inst.ecritValeurs(QStringLiteral("BOB.res"), {M, "MYSTRA", "5"});
    // Every line is searched, and the string is the whole next line.
    inst.ecritValeurs(QStringLiteral("CLEO.res"), {"bruit", "ZORB", "J,K"});
    // An empty file also leaves its pupil out, again without a notice.
    inst.ecrit(QStringLiteral("DAN.res"), QByteArray());

    // A lowercase program name still yields an uppercase header, and the ZORB sections are found.
    const Rapport r = resultats::rapportExercice(QStringLiteral("zorb"));
    QVERIFY(r.affiche);
    QVERIFY(r.avis.isEmpty());
    // Each pupil part is CR LF, the indented "RESULTATS DE" line with the name and the date, then
    // the section; the second ZORB section ("E") never appears.
    const QString attendu = resultats::enteteProgramme(QStringLiteral("ZORB")) + CRLF
        + QStringLiteral("    RESULTATS DE ANNE ===== ") + DATE + resultats::AjouteSection("ZORB", "C") + CRLF
        + QStringLiteral("    RESULTATS DE CLEO ===== ") + DATE + resultats::AjouteSection("ZORB", "J,K");
    QCOMPARE(r.texte, attendu);
    QCOMPARE(r.texteImp, r.texte);
}

void TstRapport::parExerciceEchecs_data()
{
    QTest::addColumn<QStringList>("liste"); // empty: no list file
    QTest::addColumn<QStringList>("fichierBob"); // empty: no file
    QTest::addColumn<QList<Avis>>("avis");
    QTest::addColumn<bool>("affiche");
    QTest::addColumn<bool>("enteteSeule");

    const QStringList liste{"ANNE", "a1", "BOB", "b2"};
    const QStringList bob{M, "MYSTRA", "5"};
    // Without the list file the notice is "no results" and nothing is shown.
    QTest::newRow("liste absente") << QStringList() << bob
                                   << QList<Avis>{resultats::avisPasDeResultats()} << false << false;
    QTest::newRow("fichier d'un élève absent")
        << liste << QStringList()
        << QList<Avis>{{QStringLiteral("Les résultats de BOB sont absents. Supprimez son nom de la liste."),
                        QStringLiteral("RESULTATS INTROUVABLES")}}
        << false << false;
    // A program name on the last line, with no string after it, gives up the report with no
    // notice.
    QTest::newRow("programme en dernière ligne") << liste << QStringList{M, "ZORB"} << QList<Avis>() << false << false;
    // An odd number of list values, a name without its code, also gives up silently.
    QTest::newRow("liste coupée après un nom")
        << QStringList{"ANNE", "a1", "BOB"} << bob << QList<Avis>() << false << false;
    // Neither pupil used ZORB: the report is shown but holds only the header and leaves nothing to
    // print.
    QTest::newRow("programme jamais utilisé") << liste << bob << QList<Avis>() << true << true;
}

void TstRapport::parExerciceEchecs()
{
    QFETCH(QStringList, liste);
    QFETCH(QStringList, fichierBob);
    QFETCH(QList<Avis>, avis);
    QFETCH(bool, affiche);
    QFETCH(bool, enteteSeule);
    tests::Installation inst;
    if (!liste.isEmpty())
        inst.ecritValeurs(QStringLiteral("listelv.res"), liste);
    // The first pupil never has a ZORB section, so each row is decided by the list and the second
    // pupil's file.
    inst.ecritValeurs(QStringLiteral("ANNE.res"), {M, "MYSTRA", "2"});
    if (!fichierBob.isEmpty())
        inst.ecritValeurs(QStringLiteral("BOB.res"), fichierBob);

    const Rapport r = resultats::rapportExercice(QStringLiteral("ZORB"));
    QCOMPARE(r.avis, avis);
    QCOMPARE(r.affiche, affiche);
    // An error code is set exactly when the report is not shown.
    QCOMPARE(r.erreur != 0, !affiche);
    if (enteteSeule) {
        QCOMPARE(r.texte, resultats::enteteProgramme(QStringLiteral("ZORB")));
        QVERIFY(r.texteImp.isEmpty());
    }
}

void TstRapport::eleveDisquette()
{
    tests::Installation inst;
    // The codes by stage are 71 with no floppy, 53 with a floppy but no active-pupil file, and 62
    // with an empty file.
    QCOMPARE(resultats::litEleveDisquette().erreur, 71);
    inst.insereDisquette();
    QCOMPARE(resultats::litEleveDisquette().erreur, 53);
    inst.ecrit(QStringLiteral("a:elvactif.res"), QByteArray());
    QCOMPARE(resultats::litEleveDisquette().erreur, 62);
    // The values are the name, the code, and a third value that is read but not checked here.
    inst.ecritValeurs(QStringLiteral("a:elvactif.res"), {"ZOE", QStringLiteral("sésame"), "1"});
    const resultats::EleveDisquette e = resultats::litEleveDisquette();
    QCOMPARE(e.erreur, 0);
    QCOMPARE(e.nom, QStringLiteral("ZOE"));
    QCOMPARE(e.code, QStringLiteral("sésame"));

    inst.ecritValeurs(QStringLiteral("a:ZOE.res"), {M, "ZORB", "C"});
    inst.ecritValeurs(QStringLiteral("ZOE.res"), {M, "MYSTRA", "9"}); // a hard-disk file of the same name
    // The report comes from the floppy's file, not from the hard-disk file of the same name.
    const Rapport r = resultats::rapportDisquette(e);
    QVERIFY(r.affiche);
    QCOMPARE(r.texte, resultats::enteteEleve("ZOE") + resultats::AjouteSection("ZORB", "C"));
}

void TstRapport::disquetteRetiree()
{
    tests::Installation inst;
    // The active-pupil file was read, then the floppy was taken out.
    const resultats::EleveDisquette e{0, QStringLiteral("ZOE"), QStringLiteral("z")};
    // demandes counts the calls to the callback that asks for the floppy back.
    int demandes = 0;
    // Returning false declines the request: it is made once, then the report fails with code 71
    // and is not shown.
    Rapport r = resultats::rapportDisquette(e, [&demandes] { ++demandes; return false; });
    QCOMPARE(demandes, 1);
    QVERIFY(!r.affiche);
    QCOMPARE(r.erreur, 71);

    // Put back when asked: read again.
    demandes = 0;
    // This callback puts back the floppy and the pupil's file before it returns true; the file is
    // then read once more and the report is shown.
    r = resultats::rapportDisquette(e, [&] {
        ++demandes;
        inst.insereDisquette();
        inst.ecritValeurs(QStringLiteral("a:ZOE.res"), {M, "ZORB", "C"});
        return true;
    });
    QCOMPARE(demandes, 1);
    QVERIFY(r.affiche);
    QCOMPARE(r.texte, resultats::enteteEleve("ZOE") + resultats::AjouteSection("ZORB", "C"));
}

void TstRapport::catalogue()
{
    tests::Installation inst;
    // A count comes first, then name/flag pairs; "absent" has flag 0 and is left out, and names
    // keep their case.
    inst.ecritValeurs(QStringLiteral("depart.fic"), {"4", "bahutex", "1", "absent", "0", "Lexo", "1", "prestix", "1"});
    resultats::ProgrammesInstalles c = resultats::programmesInstalles();
    QCOMPARE(c.erreur, 0);
    QCOMPARE(c.installes, (QStringList{"bahutex", "Lexo", "prestix"}));

    // A catalogue shorter than announced keeps what was read.
    inst.ecritValeurs(QStringLiteral("depart.fic"), {"16", "bahutex", "1", "lexo"});
    c = resultats::programmesInstalles();
    // The count announces 16 entries, but the file ends inside the second pair, so "lexo" without
    // its flag is dropped and code 62 is set.
    QCOMPARE(c.erreur, 62);
    QCOMPARE(c.installes, QStringList{"bahutex"});

    // A count that no whole number holds is a malformed catalogue, not an
    // empty one.
    inst.ecrit(QStringLiteral("depart.fic"), "3e9\r\nBAHUTEX\r\n1\r\n");
    c = resultats::programmesInstalles();
    // Code 13 here, distinct from the 62 of a short catalogue, and nothing is kept.
    QCOMPARE(c.erreur, 13);
    QVERIFY(c.installes.isEmpty());
}

QTEST_MAIN(TstRapport)
#include "tst_rapport.moc"
