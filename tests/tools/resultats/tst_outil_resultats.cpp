// tremplin-resultats on a small installation folder: the same text as the
// window, its encodings, the PDF, the failures, and a folder left as found.
#include "code1252.h"
#include "fakes.h"
#include "rapport.h"
#include "enregistrements.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace {
// In the fixture files, M comes before each program name to start a section.
const QString M = cadre::kMarqueSection;

// sortie holds raw bytes so the encoding tests can compare the exact bytes the tool produced.
struct Resultat {
    int code = -1;
    QByteArray sortie;
    QString erreurs;
};

// Every file of a folder with a digest of its content and its date.
QStringList etat(const QString &dossier)
{
    QStringList l;
    // Walks subfolders and hidden files too, so a change anywhere under the installation folder is
    // caught.
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile fichier(f);
        QByteArray h;
        // Folders and unreadable files get an empty digest and are compared by path and date only.
        if (it.fileInfo().isFile() && fichier.open(QIODevice::ReadOnly))
            h = QCryptographicHash::hash(fichier.readAll(), QCryptographicHash::Md5).toHex();
        l << f + QLatin1Char(' ') + h + QLatin1Char(' ') + it.fileInfo().lastModified().toString(Qt::ISODateWithMs);
    }
    // Sorting makes the comparison independent of the iterator's order.
    l.sort();
    return l;
}
}

// Runs the built tool as a child process against a small class and compares what it prints, writes
// or refuses. The comparisons use the in-process report builders, the CSV layout and the exit
// codes 0, 1, 2 and 3. Every test ends with the installation folder unchanged.
class TstOutilResultats : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void memeTexteQueLaFenetre_data();
    void memeTexteQueLaFenetre();
    void windows1252();
    void themesDuMaitre();
    void texteSansInterfaceGraphique_data();
    void texteSansInterfaceGraphique();
    void pdf();
    void pdfSansSonProgramme();
    void echecs_data();
    void echecs();
    void usage_data();
    void usage();
    void csvDeLaClasse_data();
    void csvDeLaClasse();
    void dossierDeLaClasse_data();
    void dossierDeLaClasse();

private:
    // plateforme: a Qt platform forced on the tool (QT_QPA_PLATFORM).
    Resultat lance(const QStringList &args, const QString &lecteurA = QString(), const QString &plateforme = QString());
    // The tool started from `dossier` with `env` (the test's class folder
    // given by TREMPLIN_CLASSE unless `env` says otherwise).
    Resultat lanceDans(const QString &dossier, const QStringList &args, const QProcessEnvironment &env);
    std::unique_ptr<tests::Installation> m_inst;
    // Taken at the end of init. Tests that rewrite the fixture take it again, so cleanup compares
    // against their own setup.
    QStringList m_etatAvant;
};

// The fixture has three listed pupils. ANNE has BAHUTEX and LEXO, ZOÉ has BAHUTEX, and LEO has an
// empty file. There are twenty LEXO themes, a program catalogue, and a drive A holding pupil MIA.
// The snapshot is taken last.
void TstOutilResultats::init()
{
    m_inst = std::make_unique<tests::Installation>();
    auto &inst = *m_inst;
    // The tool reads the real clock: the expected texts use the same day.
    inst.horloge->date = QDate::currentDate();
    // The list alternates a pupil's name with a second value.
    inst.ecritValeurs(QStringLiteral("listelv.res"), {"ANNE", "a1", QStringLiteral("ZOÉ"), "z2", "LEO", "l3"});
    inst.ecritValeurs(QStringLiteral("ANNE.res"), {M, "BAHUTEX", "C", M, "LEXO", "BBBAAAAAAAAAAAAAAAAA"});
    inst.ecritValeurs(QStringLiteral("ZOÉ.res"), {M, "BAHUTEX", "J"});
    // LEO's file is empty, which drives the "rien fait" case and leaves LEO without a CSV row.
    inst.ecrit(QStringLiteral("LEO.res"), QByteArray());
    QStringList themes;
    // Pairs of a title and "x": "Thème 1", "x", "Thème 2", "x", and so on up to 20.
    for (int i = 1; i <= 20; ++i)
        themes << QStringLiteral("Thème %1").arg(i) << "x";
    inst.ecritValeurs(QStringLiteral("titres.lxo"), themes);
    inst.ecritValeurs(QStringLiteral("depart.fic"), {"3", "bahutex", "1", "lexo", "1", "prestix", "0"});
    inst.insereDisquette();
    inst.ecritValeurs(QStringLiteral("a:elvactif.res"), {"MIA", "m1", "0"});
    inst.ecritValeurs(QStringLiteral("a:MIA.res"), {M, "BAHUTEX", "D"});
    m_etatAvant = etat(inst.chemin());
}

void TstOutilResultats::cleanup()
{
    // Whatever it did, the tool wrote nothing in the installation folder.
    QCOMPARE(etat(m_inst->chemin()), m_etatAvant);
    m_inst.reset();
}

// A null lecteurA means the test's own drive A. A non-null value replaces it, and an empty one
// removes the variable through lanceDans. An empty plateforme adds nothing, so QT_QPA_PLATFORM
// stays removed.
Resultat TstOutilResultats::lance(const QStringList &args, const QString &lecteurA, const QString &plateforme)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TREMPLIN_LECTEUR_A"), lecteurA.isNull() ? m_inst->dossierA() : lecteurA);
    if (!plateforme.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), plateforme);
    return lanceDans(m_inst->chemin(), args, env);
}

// Builds the environment in layers: the system environment with display variables removed, then
// TREMPLIN_CLASSE set, then the entries of env. An empty value in env removes the variable instead
// of setting it. For example, classe "" in dossierDeLaClasse unsets TREMPLIN_CLASSE.
Resultat TstOutilResultats::lanceDans(const QString &dossier, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    QProcessEnvironment tout = QProcessEnvironment::systemEnvironment();
    // A terminal without a display.
    tout.remove(QStringLiteral("DISPLAY"));
    tout.remove(QStringLiteral("WAYLAND_DISPLAY"));
    tout.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The class folder, found as the programs find it.
    tout.insert(QStringLiteral("TREMPLIN_CLASSE"), m_inst->chemin());
    for (const QString &k : env.keys()) {
        if (env.value(k).isEmpty())
            tout.remove(k);
        else
            tout.insert(k, env.value(k));
    }
    p.setProcessEnvironment(tout);
    p.start(QStringLiteral(TREMPLIN_RESULTATS_EXE), args);
    Resultat r;
    // On a timeout, code stays -1 and both outputs stay empty.
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.sortie = p.readAllStandardOutput();
    r.erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

void TstOutilResultats::memeTexteQueLaFenetre_data()
{
    QTest::addColumn<QStringList>("args");
    // voie picks the in-process builder for the expected text: 0 for a pupil, 1 for a program, 2
    // for the diskette.
    QTest::addColumn<int>("voie");
    QTest::addColumn<QString>("nom");
    QTest::newRow("élève") << QStringList{"--eleve", "ANNE"} << 0 << "ANNE";
    // A lower-case name typed with an accent must match the listed ZOÉ, and the =value form is
    // accepted.
    QTest::newRow("élève en minuscules, accent") << QStringList{QStringLiteral("--eleve=zoé")} << 0 << QStringLiteral("ZOÉ");
    QTest::newRow("exercice") << QStringList{"--exercice", "bahutex"} << 1 << "bahutex";
    QTest::newRow("disquette") << QStringList{"--disquette"} << 2 << "MIA";
}

void TstOutilResultats::memeTexteQueLaFenetre()
{
    QFETCH(QStringList, args);
    QFETCH(int, voie);
    QFETCH(QString, nom);
    const Resultat r = lance(args);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.erreurs.isEmpty(), qPrintable(r.erreurs));
    const resultats::Rapport attendu = voie == 0 ? resultats::rapportEleve(nom)
        : voie == 1                             ? resultats::rapportExercice(nom)
                                                : resultats::rapportDisquette(resultats::litEleveDisquette());
    QVERIFY(attendu.affiche);
    // The tool prints the report followed by a newline, with each CR LF turned into LF.
    QCOMPARE(QString::fromUtf8(r.sortie), QString(attendu.texte + "\n").replace("\r\n", "\n"));
    // The program report heading uses single spaces; the pupil and diskette headings use double
    // spaces.
    QVERIFY(r.sortie.contains(voie == 1 ? "RESULTATS DE " : "RESULTATS  DE  "));
}

void TstOutilResultats::windows1252()
{
    const Resultat r = lance({"--eleve", QStringLiteral("ZOÉ"), "--windows-1252"});
    QCOMPARE(r.code, 0);
    // With --windows-1252 the CR LF endings stay, including the final one added after the text.
    QCOMPARE(r.sortie, cadre::vers1252(resultats::rapportEleve(QStringLiteral("ZOÉ")).texte + "\r\n"));
    QVERIFY(r.sortie.contains("ZO\xC9"));
}

// The teacher's LEXO themes: their own section, after the 20-letter one,
// titled from "maitre.lxo"; the tool gives the window's text.
void TstOutilResultats::themesDuMaitre()
{
    auto &inst = *m_inst;
    // ANNE's file gains a LEXO-MAITRE section after the LEXO one.
    inst.ecritValeurs(QStringLiteral("ANNE.res"), {M, "BAHUTEX", "C", M, "LEXO", "BBBAAAAAAAAAAAAAAAAA", M,
                                                  "LEXO-MAITRE", "1:B 2:E 3:A 9:C"});
    inst.ecritValeurs(QStringLiteral("maitre.lxo"),
                      {"LEXO-MAITRE", "10", "3", "1", "Mon verger", "2", "Les oiseaux", "3", "La classe"});
    // The snapshot is taken again so cleanup expects the files this test has just written.
    m_etatAvant = etat(inst.chemin());
    const Resultat r = lance({"--eleve", "ANNE"});
    QCOMPARE(r.code, 0);
    const QString texte = QString::fromUtf8(r.sortie);
    QCOMPARE(texte, QString(resultats::rapportEleve("ANNE").texte + "\n").replace("\r\n", "\n"));
    // Takes the text from the heading to the end, so the lines below are looked for only within
    // that section.
    const QString section = texte.mid(texte.indexOf(QStringLiteral("Thèmes du maître")));
    QVERIFY2(texte.contains(QStringLiteral("Les thèmes suivants ont été faits entièrement")), qPrintable(texte));
    // Titles are padded to a fixed column before the status.
    for (const QString &ligne : {QStringLiteral("Mon verger            réussi"),
                                 QStringLiteral("Les oiseaux           fait jusqu'à l'étape 2/8"),
                                 QStringLiteral("(thème 9 effacé)      à refaire")})
        QVERIFY2(section.contains(ligne), qPrintable(section));
    // A theme not started is not listed.
    QVERIFY2(!section.contains(QStringLiteral("La classe")), qPrintable(section));
}

void TstOutilResultats::texteSansInterfaceGraphique_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("élève") << QStringList{"--eleve", "ANNE"};
    QTest::newRow("exercice") << QStringList{"--exercice", "bahutex"};
    QTest::newRow("élèves") << QStringList{"--eleves"};
    QTest::newRow("aide") << QStringList{"--aide"};
}

// Text output runs as a console program: it loads no graphical platform,
// so a platform that does not exist changes nothing to it.
void TstOutilResultats::texteSansInterfaceGraphique()
{
    QFETCH(QStringList, args);
    const Resultat attendu = lance(args);
    QCOMPARE(attendu.code, 0);
    QVERIFY(!attendu.sortie.isEmpty());
    // The second run forces a platform that does not exist; it must produce the same bytes and no
    // errors.
    const Resultat r = lance(args, QString(), QStringLiteral("plateforme-absente"));
    QCOMPARE(r.code, 0);
    QVERIFY2(r.erreurs.isEmpty(), qPrintable(r.erreurs));
    QCOMPARE(r.sortie, attendu.sortie);
}

void TstOutilResultats::pdf()
{
    // Enough pupils for several pages.
    QStringList liste;
    // Seventy pupils, each with a BAHUTEX section, so the program report spans several pages.
    for (int i = 0; i < 70; ++i) {
        const QString n = QStringLiteral("E%1").arg(i);
        liste << n << "c";
        m_inst->ecritValeurs(n + ".res", {M, "BAHUTEX", "B"});
    }
    m_inst->ecritValeurs(QStringLiteral("listelv.res"), liste);
    // The snapshot is taken again after the pupil files are added.
    m_etatAvant = etat(m_inst->chemin());
    // Lines ended by CR LF, then the closing rule.
    const int retours = int(resultats::rapportExercice("bahutex").texte.count(u'\r'));
    // More than 120 lines guarantees at least three pages.
    QVERIFY(retours > 120);
    // Integer division plus one for the last partial page; for example, 130 returns gives 130 / 60
    // + 1 = 3.
    const int pages = retours / 60 + 1;

    QTemporaryDir ailleurs;
    const QString fichier = ailleurs.filePath(QStringLiteral("classe.pdf"));
    const Resultat r = lance({"--exercice", "bahutex", "--pdf", fichier});
    QCOMPARE(r.code, 0);
    // With --pdf nothing goes to standard output; the page count is reported on standard error.
    QVERIFY(r.sortie.isEmpty());
    QVERIFY2(r.erreurs.contains(QStringLiteral("(%1 page").arg(pages)), qPrintable(r.erreurs));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // Counts page objects only: the character after /Page must not be s, which excludes /Pages.
    QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
             pages);

    // The parent folder does not exist, so writing fails with code 3.
    const Resultat impossible = lance({"--exercice", "bahutex", "--pdf", ailleurs.filePath("absent/x.pdf")});
    QCOMPARE(impossible.code, 3);
    QVERIFY(impossible.erreurs.contains(QStringLiteral("Impossible d'écrire le PDF")));
}

// The console program alone, without the PDF program beside it: --pdf says
// so and fails, the text report still works.
void TstOutilResultats::pdfSansSonProgramme()
{
    // The executable is copied alone into an empty folder, and the working directory is elsewhere.
    QTemporaryDir seul, ailleurs;
    const QString copie = seul.filePath(QStringLiteral("tremplin-resultats"));
    QVERIFY(QFile::copy(QStringLiteral(TREMPLIN_RESULTATS_EXE), copie));
    const auto lanceCopie = [&](const QStringList &args) {
        QProcess p;
        p.setWorkingDirectory(ailleurs.path());
        // Unlike lanceDans, this keeps the system's display variables.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TREMPLIN_CLASSE"), m_inst->chemin());
        p.setProcessEnvironment(env);
        p.start(copie, args);
        Resultat r;
        // code stays -1 on a timeout or crash.
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
            r.code = p.exitCode();
        r.sortie = p.readAllStandardOutput();
        r.erreurs = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    };
    const Resultat pdf = lanceCopie({"--eleve", "ANNE", "--pdf", ailleurs.filePath("anne.pdf")});
    QCOMPARE(pdf.code, 3);
    QVERIFY2(pdf.erreurs.contains(QStringLiteral("Impossible de lancer")), qPrintable(pdf.erreurs));
    QVERIFY(pdf.erreurs.contains(QStringLiteral("tremplin-resultats-pdf")));
    // A failed --pdf leaves no file behind.
    QVERIFY(!QFileInfo::exists(ailleurs.filePath("anne.pdf")));
    const Resultat texte = lanceCopie({"--eleve", "ANNE"});
    QCOMPARE(texte.code, 0);
    QVERIFY(texte.sortie.contains("RESULTATS  DE  ANNE"));
}

void TstOutilResultats::echecs_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("retire");    // file removed first
    QTest::addColumn<QString>("lecteurA");  // null: the test's drive A
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("sortie");       // a report is still written

    // The remaining columns are the file removed first (empty for none), drive A (null for the
    // test's own), the exit code, the expected message, and whether standard output holds
    // anything.
    QTest::newRow("élève inconnu") << QStringList{"--eleve", "PAUL"} << "" << QString() << 2 << QStringLiteral("Élève inconnu : « PAUL »") << false;
    QTest::newRow("fichier de l'élève absent") << QStringList{"--eleve", "ANNE"} << "ANNE.res" << QString() << 2
                                               << QStringLiteral("FICHIER INTROUVABLE : Les résultats de cet élève sont introuvables.") << false;
    QTest::newRow("liste absente") << QStringList{"--exercice", "lexo"} << "listelv.res" << QString() << 2
                                   << QStringLiteral("PAS DE RESULTATS : Aucun résultat n'est encore enregistré.") << false;
    QTest::newRow("fichier d'un élève absent") << QStringList{"--exercice", "lexo"} << "LEO.res" << QString() << 2
                                               << QStringLiteral("RESULTATS INTROUVABLES : Les résultats de LEO sont absents.") << false;
    // A drive A path that does not exist.
    QTest::newRow("disquette absente") << QStringList{"--disquette"} << "" << "/nulle/part" << 2
                                       << QStringLiteral("DISQUETTE ABSENTE OU NON FORMATEE") << false;
    // The report is still written, without the part of the missing file.
    QTest::newRow("fichier de données absent") << QStringList{"--eleve", "ANNE"} << "titres.lxo" << QString() << 2
                                               << QStringLiteral("le fichier « titres.lxo » de LEXO est absent") << true;
    // Exit code 0, yet the message still goes to standard error and the report to standard output.
    QTest::newRow("rien fait") << QStringList{"--eleve", "LEO"} << "" << QString() << 0
                               << QStringLiteral("PAS DE TRAVAIL : LEO n'a encore rien fait.") << true;
    // The table is written without the pupil whose file is missing.
    QTest::newRow("tableau, fichier d'un élève absent") << QStringList{"--csv"} << "LEO.res" << QString() << 2
                                                        << QStringLiteral("RESULTATS INTROUVABLES : Les résultats de LEO sont absents.") << true;
    // "-" after --csv writes the table to standard output, as the row for one pupil in
    // csvDeLaClasse_data shows.
    QTest::newRow("tableau, fichier de données absent") << QStringList{"--csv", "-"} << "titres.lxo" << QString() << 2
                                                        << QStringLiteral("Tableau incomplet : les résultats LEXO de ANNE sont incomplets (fichier « titres.lxo »)") << true;
    QTest::newRow("catalogue absent") << QStringList{"--exercices"} << "depart.fic" << QString() << 2
                                      << QStringLiteral("« depart.fic » est absent") << false;
}

void TstOutilResultats::echecs()
{
    QFETCH(QStringList, args);
    QFETCH(QString, retire);
    QFETCH(QString, lecteurA);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, sortie);
    if (!retire.isEmpty()) {
        QVERIFY(QFile::remove(retire));
        // The snapshot is taken again, so cleanup expects the removed file to stay absent.
        m_etatAvant = etat(m_inst->chemin());
    }
    const Resultat r = lance(args, lecteurA);
    QCOMPARE(r.code, code);
    QVERIFY2(r.erreurs.contains(message), qPrintable(r.erreurs));
    // Standard output must be non-empty exactly when the row says a report is still written.
    QCOMPARE(!r.sortie.isEmpty(), sortie);
}

void TstOutilResultats::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("attendu"); // on the output for 0, on errors otherwise
    QTest::newRow("aide") << QStringList{"--aide"} << 0 << QStringLiteral("--exercice PROGRAMME");
    QTest::newRow("help") << QStringList{"-h"} << 0 << QStringLiteral("Écrit le rapport des résultats");
    // No arguments at all is refused with code 1.
    QTest::newRow("sans rapport") << QStringList() << 1 << QStringLiteral("choisissez un rapport");
    QTest::newRow("option inconnue") << QStringList{"--tout"} << 1 << QStringLiteral("option inconnue « --tout »");
    QTest::newRow("deux rapports") << QStringList{"--disquette", "--eleve", "ANNE"} << 1 << QStringLiteral("un seul rapport");
    QTest::newRow("nom manquant") << QStringList{"--eleve"} << 1 << QStringLiteral("il manque le nom");
    QTest::newRow("PDF dans le dossier d'installation")
        << QStringList{"--eleve", "ANNE", "--pdf", "rapport.pdf"} << 1
        << QStringLiteral("le fichier de --pdf ne peut pas être écrit dans le dossier de la classe");
    // A path that passes through .. and comes back into the class folder is still refused.
    QTest::newRow("PDF dans un sous-dossier")
        << QStringList{"--eleve", "ANNE", "--pdf=lecteur-a/../lecteur-a/rapport.pdf"} << 1
        << QStringLiteral("le fichier de --pdf ne peut pas être écrit dans le dossier de la classe");
    QTest::newRow("tableau dans le dossier de la classe")
        << QStringList{"--csv", "notes.csv"} << 1
        << QStringLiteral("le fichier de --csv ne peut pas être écrit dans le dossier de la classe");
    // --csv with no file, followed by --pdf, is refused before anything is written.
    QTest::newRow("tableau et PDF") << QStringList{"--csv", "--pdf", "/tmp/x.pdf"} << 1 << QStringLiteral("un seul fichier à la fois");
    QTest::newRow("tableau d'une liste") << QStringList{"--eleves", "--csv"} << 1 << QStringLiteral("retirez --eleves");
    // Names one per line, in list order, ending with LF.
    QTest::newRow("liste des élèves") << QStringList{"--eleves"} << 0 << QStringLiteral("ANNE\nZOÉ\nLEO\n");
    // prestix, whose catalogue value is 0, is not listed.
    QTest::newRow("programmes installés") << QStringList{"--exercices"} << 0 << QStringLiteral("bahutex\nlexo\n");
}

void TstOutilResultats::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, attendu);
    const Resultat r = lance(args);
    QCOMPARE(r.code, code);
    if (code == 0)
        QVERIFY2(QString::fromUtf8(r.sortie).contains(attendu), r.sortie.constData());
    else
        QVERIFY2(r.erreurs.contains(attendu), qPrintable(r.erreurs));
}

namespace {
// A row of the table: its first cells, empty ones, and its last cells.
QString rangee(const QStringList &debut, const QStringList &fin = QStringList())
{
    QStringList l = debut;
    while (l.size() + fin.size() < 166)
        l << QString();
    return (l + fin).join(u';') + QStringLiteral("\r\n");
}
}

void TstOutilResultats::csvDeLaClasse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("fichier"); // written to a file given after --csv
    QTest::addColumn<QStringList>("lignes");

    const QString anneBahutex = rangee({"ANNE", "BAHUTEX", "3"});
    // The cells of fin land at the far right, in the last three columns.
    const QString anneLexo = rangee({"ANNE", "LEXO"}, {"", "3", QStringLiteral("Thème 1, Thème 2, Thème 3")});
    const QString zoe = rangee({QStringLiteral("ZOÉ"), "BAHUTEX", "10"});
    QTest::newRow("classe") << QStringList{"--csv"} << false << QStringList{anneBahutex, anneLexo, zoe};
    QTest::newRow("classe dans un fichier") << QStringList{"--csv"} << true << QStringList{anneBahutex, anneLexo, zoe};
    QTest::newRow("un programme") << QStringList{"--exercice", "lexo", "--csv"} << false << QStringList{anneLexo};
    // --csv - may come before the report option.
    QTest::newRow("un élève") << QStringList{"--csv", "-", QStringLiteral("--eleve=zoé")} << false << QStringList{zoe};
    QTest::newRow("élève de la disquette") << QStringList{"--disquette", "--csv"} << false
                                           << QStringList{rangee({"MIA", "BAHUTEX", "4"})};
}

// The CSV of the fixture class: a fixed header, then one row per pupil and
// program, in list and file order; LEO, who did nothing, has no row.
void TstOutilResultats::csvDeLaClasse()
{
    QFETCH(QStringList, args);
    QFETCH(bool, fichier);
    QFETCH(QStringList, lignes);
    QTemporaryDir ailleurs;
    const QString chemin = ailleurs.filePath(QStringLiteral("notes.csv"));
    // The bare --csv becomes --csv=path, which writes to the file.
    if (fichier)
        args.replaceInStrings(QRegularExpression(QStringLiteral("^--csv$")), "--csv=" + chemin);
    const Resultat r = lance(args);
    QCOMPARE(r.code, 0);
    QByteArray octets = r.sortie;
    if (fichier) {
        QVERIFY(octets.isEmpty());
        // Standard error names the file and its three rows.
        QVERIFY2(r.erreurs.contains(QStringLiteral("Tableau écrit dans « %1 » (3 ligne(s)").arg(chemin)), qPrintable(r.erreurs));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        octets = f.readAll();
        // The byte order mark, for spreadsheets that would guess otherwise.
        QVERIFY(octets.startsWith("\xEF\xBB\xBF"));
        // The mark is stripped so the rest compares as plain text.
        octets.remove(0, 3);
    } else {
        QVERIFY2(r.erreurs.isEmpty(), qPrintable(r.erreurs));
    }
    const QString texte = QString::fromUtf8(octets);
    // The header is everything before the first CR LF.
    const QString entete = texte.section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY(entete.startsWith(QStringLiteral("Élève;Logiciel;Niveau atteint;Textes CE;Textes CM1;Textes CM2;Textes Sixième;"
                                             "Erreurs en tout;Erreurs sorte 1;Erreurs sorte 2;")));
    QVERIFY(entete.endsWith(QStringLiteral(";Vitesse division 26;Points;Thèmes achevés;Titres des thèmes achevés")));
    // 165 separators mean 166 columns, matching rangee.
    QCOMPARE(entete.count(u';'), 165);
    // The whole table is the header, CR LF, then each row with its own CR LF, and nothing after.
    QCOMPARE(texte, entete + QStringLiteral("\r\n") + lignes.join(QString()));
}

void TstOutilResultats::dossierDeLaClasse_data()
{
    QTest::addColumn<QString>("classe");       // TREMPLIN_CLASSE: "test" for the test's class folder
    QTest::addColumn<bool>("utilisateur");     // the class laid out in the user's data folder
    QTest::addColumn<bool>("dossier");         // --dossier given with the test's class folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("attendu");      // on the output for 0, on errors otherwise

    const QString eleves = QStringLiteral("ANNE\nZOÉ\nLEO\n");
    QTest::newRow("TREMPLIN_CLASSE") << "test" << true << false << 0 << eleves;
    // With TREMPLIN_CLASSE unset, the tool reads the list from tremplin/classe under
    // XDG_DATA_HOME.
    QTest::newRow("dossier de l'utilisateur") << "" << true << false << 0 << QStringLiteral("UTILISATEUR\n");
    // --dossier takes precedence over a TREMPLIN_CLASSE that does not exist.
    QTest::newRow("--dossier d'abord") << "/nulle/part" << true << true << 0 << eleves;
    // A TREMPLIN_CLASSE that does not exist fails with code 2 even though the user folder is
    // present.
    QTest::newRow("TREMPLIN_CLASSE absent") << "/nulle/part" << true << false << 2
                                            << QStringLiteral("Dossier de la classe introuvable : « /nulle/part »");
    QTest::newRow("dossier de l'utilisateur absent") << "" << false << false << 2
                                                     << QStringLiteral("Dossier de la classe introuvable");
}

// The class folder is found as the programs find it, from anywhere; a
// folder that does not exist is said, never created.
void TstOutilResultats::dossierDeLaClasse()
{
    QFETCH(QString, classe);
    QFETCH(bool, utilisateur);
    QFETCH(bool, dossier);
    QFETCH(int, code);
    QFETCH(QString, attendu);
    QTemporaryDir donnees, ailleurs;
    const QString dossierUtilisateur = donnees.filePath(QStringLiteral("tremplin/classe"));
    if (utilisateur) {
        QVERIFY(QDir().mkpath(dossierUtilisateur));
        QFile f(QDir(dossierUtilisateur).filePath(QStringLiteral("listelv.res")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A list holding one pupil, with CR LF endings.
        f.write("UTILISATEUR\r\nu1\r\n");
    }
    QProcessEnvironment env;
    // Points the user data folder at a temporary directory.
    env.insert(QStringLiteral("XDG_DATA_HOME"), donnees.path());
    env.insert(QStringLiteral("TREMPLIN_CLASSE"), classe == QLatin1String("test") ? m_inst->chemin() : classe);
    QStringList args{"--eleves"};
    if (dossier)
        args << "--dossier" << m_inst->chemin();
    const Resultat r = lanceDans(ailleurs.path(), args, env);
    QCOMPARE(r.code, code);
    if (code == 0)
        QCOMPARE(QString::fromUtf8(r.sortie), attendu);
    else
        QVERIFY2(r.erreurs.contains(attendu), qPrintable(r.erreurs));
    // The user folder exists only when the test made it, so the tool never creates it.
    QCOMPARE(QFileInfo::exists(dossierUtilisateur), utilisateur);
    // The tool leaves nothing in its working directory.
    QVERIFY(QDir(ailleurs.path()).isEmpty());
}

QTEST_MAIN(TstOutilResultats)
#include "tst_outil_resultats.moc"
