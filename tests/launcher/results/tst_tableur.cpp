// The results table of the CSV export: the figures of each program's
// result string in their columns, the quoting of cells, and the rows of a
// class with a pupil whose file is missing.
#include "code1252.h"
#include "fakes.h"
#include "enregistrements.h"
#include "tableur.h"

#include <QtTest>

using namespace resultats;

namespace {

const QString M = cadre::kMarqueSection;

// Dictation files: three CE texts, six CM1, one CM2, two "Sixième";
// three error-category labels.
void fichiersGraphelo(tests::Installation &inst, bool avecData = true)
{
    inst.ecritValeurs("titres.grp", {"CoursE", "3", "Le chat", "La pluie", "Un ete", "CoursM1", "6", "M1a",
                                     "M1b", "M1c", "M1d", "M1e", "M1f", "CoursM2", "1", "C2", "Sixieme", "2",
                                     "S1", "S2"});
    if (avecData)
        inst.ecritValeurs("data.grp", {"3", "Accents", "Pluriel", "Conjugaison", "0"});
}

// Reading themes: twenty titles, the second with a separator and quotes,
// the third with a DOS "è" (converted as in the report).
void fichiersLexo(tests::Installation &inst)
{
    QStringList v;
    for (int i = 1; i <= 20; ++i) {
        const QString titre = i == 2 ? QStringLiteral("Jeux; \"sports\"")
            : i == 3                 ? cadre::depuis1252(QByteArray("Rivi\x8Are"))
                                     : QStringLiteral("T%1").arg(i);
        v << titre << "x";
    }
    inst.ecritValeurs("titres.lxo", v);
}

// The non-empty cells of a row, as "column=value", in column order.
QStringList remplies(const QStringList &ligne)
{
    const QStringList e = tableur::entete();
    QStringList r;
    for (int i = 0; i < ligne.size(); ++i) {
        if (!ligne.at(i).isEmpty())
            r << e.value(i) + QLatin1Char('=') + ligne.at(i);
    }
    return r;
}

QStringList erreursSortes(const QMap<int, int> &compte)
{
    QStringList r;
    for (int k = 1; k <= 51; ++k)
        r << QStringLiteral("Erreurs sorte %1=%2").arg(k).arg(compte.value(k));
    return r;
}
}

class TstTableur : public QObject {
    Q_OBJECT
private slots:
    void entete();
    void ligne_data();
    void ligne();
    void cellule_data();
    void cellule();
    void classe();
};

void TstTableur::entete()
{
    const QStringList e = tableur::entete();
    // Every column named once, so that a spreadsheet can sort by any.
    QCOMPARE(QSet<QString>(e.begin(), e.end()).size(), e.size());
    QCOMPARE(e.mid(0, 9), (QStringList{QStringLiteral("Élève"), "Logiciel", "Niveau atteint", "Textes CE",
                                       "Textes CM1", "Textes CM2", QStringLiteral("Textes Sixième"),
                                       "Erreurs en tout", "Erreurs sorte 1"}));
    QCOMPARE(e.size(), 3 + 4 + 1 + 51 + 104 + 3);
    QCOMPARE(e.at(e.size() - 4), QStringLiteral("Vitesse division 26"));
    QCOMPARE(tableur::texteLigne({"a", "b;c", ""}), QStringLiteral("a;\"b;c\";\r\n"));
}

void TstTableur::ligne_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("chaine");
    QTest::addColumn<bool>("dataGrp");
    QTest::addColumn<int>("echec");
    QTest::addColumn<QStringList>("attendu"); // non-empty cells after pupil and program

    const int aucun = int(EchecSection::Aucun);
    QTest::newRow("bahutex") << "BAHUTEX" << "C" << true << aucun << QStringList{"Niveau atteint=3"};
    QTest::newRow("bahutex sans chaîne") << "BAHUTEX" << "" << true << int(EchecSection::Interrompue)
                                         << QStringList();

    // Text 1 done at CE and CM1 ("D"), text 3 at every level ("P"), all six
    // CM1 texts; errors: 2 of category 1, 19 of category 2, 5 of the 51st.
    const QString dictees = "DCPCGK" + QString(39, 'A') + "CT" + QString(48, 'A') + "F" + QString(19, 'A');
    const QStringList textes{"Textes CE=2", "Textes CM1=6", "Textes CM2=0", QStringLiteral("Textes Sixième=0")};
    QTest::newRow("graphelo") << "GRAPHELO" << dictees << true << aucun
                              << textes + QStringList{"Erreurs en tout=26"} + erreursSortes({{1, 2}, {2, 19}, {51, 5}});
    // Without its labels file, the texts only: the error cells stay empty.
    QTest::newRow("graphelo sans data.grp") << "GRAPHELO" << dictees << false << int(EchecSection::FichierAbsent)
                                            << textes;
    // Counters cut short: the categories read are given, no total.
    QTest::newRow("graphelo compteurs coupés") << "GRAPHELO" << dictees.left(47) << true
                                               << int(EchecSection::Interrompue)
                                               << textes + QStringList{"Erreurs sorte 1=2", "Erreurs sorte 2=19"};

    // Addition 1 at level 10, subtraction 26 at level 2, 1234 points.
    QString vitesses(104, 'A');
    vitesses[0] = 'K';
    vitesses[51] = 'C';
    QStringList prestix;
    const char *ops[] = {"addition", "soustraction", "multiplication", "division"};
    for (int o = 0; o < 4; ++o) {
        for (int i = 1; i <= 26; ++i) {
            const int v = o == 0 && i == 1 ? 10 : o == 1 && i == 26 ? 2 : 0;
            prestix << QStringLiteral("Vitesse %1 %2=%3").arg(QLatin1String(ops[o])).arg(i).arg(v);
        }
    }
    QTest::newRow("prestix") << "PRESTIX" << vitesses + " 1234" << true << aucun << prestix + QStringList{"Points=1234"};
    QTest::newRow("prestix sans points") << "PRESTIX" << vitesses << true << aucun << prestix + QStringList{"Points=0"};

    QTest::newRow("lexo") << "LEXO" << "ABB" + QString(16, 'A') + "B" << true << aucun
                          << QStringList{QStringLiteral("Thèmes achevés=3"),
                                         QStringLiteral("Titres des thèmes achevés=Jeux; \"sports\", Rivière, T20")};
    QTest::newRow("lexo aucun") << "LEXO" << QString(20, 'A') << true << aucun
                                << QStringList{QStringLiteral("Thèmes achevés=0")};
    // A sibling program: a row without figures.
    QTest::newRow("programme voisin") << "ZORB" << "C" << true << aucun << QStringList();
}

void TstTableur::ligne()
{
    QFETCH(QString, programme);
    QFETCH(QString, chaine);
    QFETCH(bool, dataGrp);
    QFETCH(int, echec);
    QFETCH(QStringList, attendu);
    tests::Installation inst;
    fichiersGraphelo(inst, dataGrp);
    fichiersLexo(inst);
    const Chiffres c = chiffresDe(programme, chaine);
    QCOMPARE(int(c.echec), echec);
    const QStringList l = tableur::ligne(QStringLiteral("ZOÉ"), programme, c);
    QCOMPARE(l.size(), tableur::entete().size());
    QCOMPARE(remplies(l), QStringList({QStringLiteral("Élève=ZOÉ"), "Logiciel=" + programme}) + attendu);
}

void TstTableur::cellule_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("simple") << QStringLiteral("Rivière, T20") << QStringLiteral("Rivière, T20");
    QTest::newRow("vide") << "" << "";
    QTest::newRow("séparateur") << "Jeux; sports" << "\"Jeux; sports\"";
    QTest::newRow("guillemets") << "Le \"grand\" jeu" << "\"Le \"\"grand\"\" jeu\"";
    QTest::newRow("retour à la ligne") << "a\r\nb" << "\"a\r\nb\"";
    QTest::newRow("formule") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("commence par @") << "@SOMME(A1)" << "'@SOMME(A1)";
    QTest::newRow("commence par +") << "+33 1" << "'+33 1";
    QTest::newRow("tiret seul") << "-" << "'-";
    QTest::newRow("nombre négatif") << "-3" << "-3";
}

void TstTableur::cellule()
{
    QFETCH(QString, valeur);
    QFETCH(QString, ecrit);
    QCOMPARE(tableur::cellule(valeur), ecrit);
}

void TstTableur::classe()
{
    tests::Installation inst;
    fichiersLexo(inst);
    inst.ecritValeurs("listelv.res", {"ANNE", "a1", "PAUL", "p2", "ZOE", "z3", "LEO", "l4"});
    inst.ecritValeurs("ANNE.res", {M, "BAHUTEX", "C", M, "LEXO", "BB", M, "INCONNU", "x"});
    inst.ecritValeurs("ZOE.res", {M, "LEXO", "AAB", M, "BAHUTEX", "J"});
    inst.ecrit("LEO.res", QByteArray());
    const auto debut = [](const tableur::Tableau &t) {
        QStringList r;
        for (const QStringList &l : t.lignes)
            r << l.at(0) + QLatin1Char(' ') + l.at(1) + QLatin1Char(' ') + l.at(2) + l.at(l.size() - 2);
        return r;
    };

    // PAUL's file is missing: said, and the others follow; an unknown
    // program line and a pupil who did nothing give no row.
    const tableur::Tableau t = tableur::tableauClasse();
    QCOMPARE(debut(t), (QStringList{"ANNE BAHUTEX 3", "ANNE LEXO 2", "ZOE LEXO 1", "ZOE BAHUTEX 10"}));
    QCOMPARE(t.erreur, 53);
    QCOMPARE(t.avis, QList<Avis>{avisResultatsIntrouvables("PAUL")});
    QCOMPARE(t.details, QStringList{QStringLiteral("fichier « PAUL.res » introuvable")});

    const tableur::Tableau lexo = tableur::tableauClasse("lexo");
    QCOMPARE(debut(lexo), (QStringList{"ANNE LEXO 2", "ZOE LEXO 1"}));

    const QStringList lignes = tableur::texte(lexo).split("\r\n");
    QCOMPARE(lignes.size(), 4); // header, two rows, nothing after the last CR LF
    QCOMPARE(lignes.at(0), tableur::entete().join(';'));
    QVERIFY(lignes.at(1).startsWith("ANNE;LEXO;;"));
    QVERIFY(lignes.at(1).endsWith(";2;\"T1, Jeux; \"\"sports\"\"\""));
    QCOMPARE(lignes.at(3), QString());

    QFile::remove("listelv.res");
    const tableur::Tableau sansListe = tableur::tableauClasse();
    QVERIFY(sansListe.lignes.isEmpty());
    QCOMPARE(sansListe.avis, QList<Avis>{avisPasDeResultats()});
}

QTEST_MAIN(TstTableur)
#include "tst_tableur.moc"
