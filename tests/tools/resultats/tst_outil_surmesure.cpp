// tremplin-resultats --sur-mesure: the results of PRESTIX's custom
// operations, stored by PRESTIX itself, as text by pupil or by operation
// and as CSV; a missing or damaged "résult.prx"; the class folder left as
// found.
#include "fakes.h"
#include "fichiersprestix.h"

#include <QProcess>
#include <QtTest>

namespace {
// code stays -1 when the tool does not finish in time or does not exit normally; stdout is read as
// UTF-8 and stderr in the local 8-bit encoding.
struct Resultat {
    int code = -1;
    QString sortie;
    QString erreurs;
};

// The tests read this file before and after a run to check that the tool leaves it byte for byte
// as it was.
const QString kFichier = QString::fromUtf8("résult.prx");
}

// Each test runs the real executable as a child process against a fresh class installation, made
// in init and dropped in cleanup.
class TstOutilSurMesure : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_inst.reset(); }
    void texte_data();
    void texte();
    void csv();
    void fichierAbsentOuAbime_data();
    void fichierAbsentOuAbime();

private:
    Resultat lance(const QStringList &args);
    std::unique_ptr<tests::Installation> m_inst;
};

void TstOutilSurMesure::init()
{
    m_inst = std::make_unique<tests::Installation>();
    // Five values written as the installation's system file before any series is added.
    m_inst->ecritValeurs(QStringLiteral("systeme.gen"), {"MAITRE", "0", "c:", "0", "0"});
    // Written as PRESTIX writes a series.
    const struct {
        const char *eleve, *operation;
        QDate date;
        int secondes, score;
    } series[] = {{"LEA", "Tables de 11 et 12 en 6 s", QDate(2026, 12, 13), 6, 40},
                  {"TOM", "Moitiés, vite", QDate(2026, 12, 14), 4, 31},
                  {"LEA", "Moitiés, vite", QDate(2026, 12, 14), 4, 22}};
    // A failed QCOMPARE in init stops the test before it runs; each call must return 0.
    for (const auto &s : series)
        QCOMPARE(prestix::ajouteResultatSurMesure(QString::fromUtf8(s.eleve), QString::fromUtf8(s.operation), s.date,
                                                  s.secondes, s.score),
                 0);
}

Resultat TstOutilSurMesure::lance(const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(QDir::tempPath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY the tool gets no X display to connect to.
    env.remove(QStringLiteral("DISPLAY"));
    // TREMPLIN_CLASSE points the tool at this test's installation folder.
    env.insert(QStringLiteral("TREMPLIN_CLASSE"), m_inst->chemin());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TREMPLIN_RESULTATS_EXE), args);
    Resultat r;
    // After a 60-second timeout the result keeps code -1 and empty outputs.
    if (!p.waitForFinished(60000))
        return r;
    // A crash gives -1, so any expected code fails.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Within a pupil or operation the newest series comes first, and the first column is written only
// on the group's first line.
void TstOutilSurMesure::texte_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("par élève") << QStringList{"--sur-mesure"}
                               << QStringList{"RESULTATS DES OPERATIONS SUR MESURE, PAR ELEVE",
                                              "Elève Date Opération Score Temps",
                                              "LEA 14/12/2026 Moitiés, vite 22/40 4 s",
                                              "13/12/2026 Tables de 11 et 12 en 6 s 40/40 6 s",
                                              "TOM 14/12/2026 Moitiés, vite 31/40 4 s"};
    QTest::newRow("par opération") << QStringList{"--sur-mesure=operation"}
                                   << QStringList{"RESULTATS DES OPERATIONS SUR MESURE, PAR OPERATION",
                                                  "Opération Date Elève Score Temps",
                                                  "Moitiés, vite 14/12/2026 LEA 22/40 4 s",
                                                  "14/12/2026 TOM 31/40 4 s",
                                                  "Tables de 11 et 12 en 6 s 13/12/2026 LEA 40/40 6 s"};
}

void TstOutilSurMesure::texte()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, lignes);
    // Read before the run, to prove afterwards that reading never rewrites the file.
    const QByteArray avant = m_inst->lit(kFichier);
    const Resultat r = lance(args);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.erreurs.isEmpty(), qPrintable(r.erreurs));
    QStringList lues;
    // Blank lines are dropped and runs of spaces collapsed, so the column padding is not compared.
    for (const QString &l : r.sortie.split('\n', Qt::SkipEmptyParts))
        lues << l.simplified();
    QCOMPARE(lues, lignes);
    QCOMPARE(m_inst->lit(kFichier), avant);
}

void TstOutilSurMesure::csv()
{
    // With no path, the CSV goes to stdout: ';' separated, score as a bare number, units in the
    // header.
    Resultat r = lance({"--sur-mesure", "--csv"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie, QString::fromUtf8("Élève;Date;Opération;Score sur 40;Temps par calcul (s)\n"
                                         "LEA;14/12/2026;Moitiés, vite;22;4\n"
                                         "LEA;13/12/2026;Tables de 11 et 12 en 6 s;40;6\n"
                                         "TOM;14/12/2026;Moitiés, vite;31;4\n"));
    // Into a file outside the class folder; never inside it.
    QTemporaryDir ailleurs;
    const QString fichier = ailleurs.filePath("sur-mesure.csv");
    r = lance({"--sur-mesure", "--csv", fichier});
    QCOMPARE(r.code, 0);
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The first bytes of the file are compared with a fixed prefix, so the encoding is tested as
    // well as the header text.
    QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Date;"));
    // A target inside the class folder must be refused with exit code 1 and no file created.
    r = lance({"--sur-mesure", "--csv", m_inst->chemin() + "/sur-mesure.csv"});
    QCOMPARE(r.code, 1);
    QVERIFY(!m_inst->existe("sur-mesure.csv"));
    // An unknown sort key is refused with code 1 and its message on stderr.
    r = lance({"--sur-mesure=classe"});
    QCOMPARE(r.code, 1);
    QVERIFY(r.erreurs.contains(QString::fromUtf8("--sur-mesure se classe par « eleve » ou par « operation ».")));
}

void TstOutilSurMesure::fichierAbsentOuAbime_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lignes");
    QTest::newRow("absent") << QByteArray() << QString::fromUtf8("PAS DE RESULTATS : aucune série d'opération sur mesure "
                                                                 "n'est enregistrée (fichier « résult.prx » absent).")
                            << 0;
    // A series takes five CRLF lines: pupil, operation, date, seconds, score. TOM stops after two,
    // leaving title, header and one row.
    QTest::newRow("coupé") << QByteArray("LEA\r\nTables\r\n13/12/2026\r\n6\r\n40\r\nTOM\r\nTables\r\n")
                           << QString::fromUtf8("Le fichier « résult.prx » est abîmé : la dernière série est incomplète.")
                           << 3;
    // Four series: a score of 41, a date that does not exist, a seconds field that is not an
    // integer, and one valid series, which alone is printed.
    QTest::newRow("valeurs impossibles")
        << QByteArray("LEA\r\nTables\r\n13/12/2026\r\n6\r\n41\r\nTOM\r\nTables\r\n31/02/2026\r\n6\r\n30\r\n"
                      "ZOE\r\nTables\r\n13/12/2026\r\n3e9\r\n30\r\nLEO\r\nTables\r\n13/12/2026\r\n6\r\n12\r\n")
        << QString::fromUtf8("Le fichier « résult.prx » est abîmé : 3 série(s) aux valeurs impossibles laissée(s) de côté.")
        << 3;
}

void TstOutilSurMesure::fichierAbsentOuAbime()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    QFETCH(int, lignes);
    // init created the file, so it is removed first; the "absent" row then runs with no file.
    QFile::remove(m_inst->chemin() + "/" + kFichier);
    if (!contenu.isEmpty())
        m_inst->ecrit(kFichier, contenu);
    const Resultat r = lance({"--sur-mesure"});
    // Exit code 2 in every case, even when rows are still printed.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.erreurs.trimmed(), message);
    QCOMPARE(r.sortie.split('\n', Qt::SkipEmptyParts).size(), lignes);
}

QTEST_GUILESS_MAIN(TstOutilSurMesure)
#include "tst_outil_surmesure.moc"
