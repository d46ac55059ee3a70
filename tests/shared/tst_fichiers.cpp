// Line files, their three write forms, and the shared record operations.
#include "fakes.h"
#include "fichierlignes.h"
#include "fichierlignes_dossier.h"
#include "enregistrements.h"

#include <QProcess>
#include <QtTest>

using namespace cadre;

// Each `*_data` slot below feeds rows to the slot of the same name without that suffix. Every test
// except `prefixes` and `refusNomsEtCodes` makes a fresh `tests::Installation` and reads and
// writes its files through that installation.
class TstFichiers : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void lectureApresFin();
    void entiers_data();
    void entiers();
    void reecritureGardeChaqueValeur_data();
    void reecritureGardeChaqueValeur();
    void ecrituresEnCRLF();
    void octets1252Conserves();
    void fichierAbsentEtDisqueNonPret();
    void fichierAbsentSansAttenteSurDisqueLocal();
    void ecritureRateeGardeLAncien();
    void corrSyst_data();
    void corrSyst();
    void chercheEtAjouteSection();
    void sauveResult_data();
    void sauveResult();
    void sauveResultDisquetteGardeLesCopiesAPart();
    void prefixes_data();
    void prefixes();
    void refusNomsEtCodes_data();
    void refusNomsEtCodes();
    void ecrituresDeDeuxProcessus();
    void eleveActifParPoste_data();
    void eleveActifParPoste();
};

// These rows set the splitting rules. A comma cuts a line into values, and blanks outside quotes
// go. Quotes keep a comma inside one value. An empty line still gives an empty value, so
// "TOTO\r\nabc\r\n\r\n" gives three values with the third one empty, but the last line end adds
// none. LF alone also ends a line, and an empty file gives no values.
void TstFichiers::lecture_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("valeurs");
    QTest::newRow("une valeur par ligne") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
    QTest::newRow("virgule coupe") << QByteArray("A,B\r\nC\r\n") << QStringList{"A", "B", "C"};
    QTest::newRow("blancs retires") << QByteArray("  code \r\n") << QStringList{"code"};
    QTest::newRow("guillemets") << QByteArray("\"a, b\"\r\n\"x\"\r\n") << QStringList{"a, b", "x"};
    QTest::newRow("ligne vide") << QByteArray("TOTO\r\nabc\r\n\r\n") << QStringList{"TOTO", "abc", ""};
    QTest::newRow("sans fin de ligne") << QByteArray("A\r\nB") << QStringList{"A", "B"};
    QTest::newRow("fin LF seul") << QByteArray("A\nB\n") << QStringList{"A", "B"};
    QTest::newRow("vide") << QByteArray() << QStringList{};
}

void TstFichiers::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, valeurs);
    tests::Installation inst;
    inst.ecrit("f.txt", contenu);
    // `litValeurs` returns the whole file at once as a `Lecture`, which holds both an error code
    // and the list of values, so a good file must report 0 next to its values.
    const Lecture l = litValeurs("f.txt");
    QCOMPARE(l.erreur, 0);
    QCOMPARE(l.valeurs, valeurs);
}

// `LecteurValeurs` hands out one value per `lit` call. With two values in the file, the third call
// must fail and record `LectureApresFin` rather than give an empty string.
void TstFichiers::lectureApresFin()
{
    tests::Installation inst;
    inst.ecrit("systeme.gen", "CODE\r\n0\r\n");
    LecteurValeurs r("systeme.gen");
    QString v;
    QVERIFY(r.lit(v));
    QVERIFY(r.lit(v));
    QVERIFY(!r.lit(v));
    QCOMPARE(r.erreur(), erreur::LectureApresFin);
}

// Numbers are rounded to the nearest whole, so 12.6 gives 13, and an exponent such as 1e3 is
// accepted. An empty value reads as 0. 2147483647 is the largest accepted value, and one more is
// refused, as are inf, nan and words.
void TstFichiers::entiers_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<int>("valeur");
    QTest::newRow("ordinaire") << QByteArray(" 42 ") << true << 42;
    QTest::newRow("vide") << QByteArray("") << true << 0;
    QTest::newRow("arrondi") << QByteArray("12.6") << true << 13;
    QTest::newRow("exposant") << QByteArray("1e3") << true << 1000;
    QTest::newRow("plus grand") << QByteArray("2147483647") << true << 2147483647;
    QTest::newRow("trop grand") << QByteArray("3e9") << false << 0;
    QTest::newRow("trop petit") << QByteArray("-3e9") << false << 0;
    QTest::newRow("un de trop") << QByteArray("2147483648") << false << 0;
    QTest::newRow("infini") << QByteArray("inf") << false << 0;
    QTest::newRow("pas un nombre") << QByteArray("nan") << false << 0;
    QTest::newRow("texte") << QByteArray("douze") << false << 0;
}

void TstFichiers::entiers()
{
    // A whole number that no int can hold is a malformed file, like a text.
    QFETCH(QByteArray, texte);
    QFETCH(bool, lu);
    QFETCH(int, valeur);
    tests::Installation inst;
    inst.ecrit("depart.fic", texte + "\r\nBAHUTEX\r\n");
    LecteurValeurs r("depart.fic");
    // `n` starts at -1, so the check on `n` proves that `litEntier` stores 0 on a refusal too,
    // rather than leaving the variable untouched.
    int n = -1;
    QCOMPARE(r.litEntier(n), lu);
    QCOMPARE(n, valeur);
    QCOMPARE(r.erreur(), lu ? 0 : 13);
}

// Each row opens with a value whose quoting matters: a comma, a blank, a CRLF inside quotes, a
// stray quote in mid-value, or an empty value. A rewrite that dropped the quotes would change the
// number of values. "\"\"\r\n\r\n" reads as two empty values.
void TstFichiers::reecritureGardeChaqueValeur_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("valeurs");
    QTest::newRow("virgule entre guillemets") << QByteArray("\"A,B\"\r\nBAHUTEX\r\nx\r\n")
                                              << QStringList{"A,B", "BAHUTEX", "x"};
    QTest::newRow("blancs entre guillemets") << QByteArray("\" \"\r\nBAHUTEX\r\nx\r\n")
                                             << QStringList{" ", "BAHUTEX", "x"};
    QTest::newRow("fin de ligne entre guillemets") << QByteArray("\"a\r\nb\"\r\nBAHUTEX\r\nx\r\n")
                                                   << QStringList{"a\r\nb", "BAHUTEX", "x"};
    QTest::newRow("guillemet au milieu") << QByteArray("a\"b\r\nBAHUTEX\r\nx\r\n")
                                         << QStringList{"a\"b", "BAHUTEX", "x"};
    QTest::newRow("vides") << QByteArray("\"\"\r\n\r\nBAHUTEX\r\nx\r\n")
                           << QStringList{"", "", "BAHUTEX", "x"};
}

void TstFichiers::reecritureGardeChaqueValeur()
{
    // What reads as one value still reads as that value after SauveResult
    // and CorrSyst rewrote the file; the values after it do not move.
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, valeurs);
    tests::Installation inst;
    inst.ecrit("PAUL.res", contenu);
    QCOMPARE(litValeurs("PAUL.res").valeurs, valeurs);
    QCOMPARE(SauveResult(QString(), "PAUL.res", "BAHUTEX", "y"), 0);
    // `SauveResult` replaces only the value after the BAHUTEX name, which is the last in each row,
    // so the expected list changes only there.
    valeurs.last() = "y";
    QCOMPARE(litValeurs("PAUL.res").valeurs, valeurs);
    // `CorrSyst` takes a zero-based index, so `size() - 1` points at the last value: 2 for the
    // three-value rows, 3 for "vides".
    QCOMPARE(CorrSyst("PAUL.res", valeurs.size() - 1, "z"), 0);
    valeurs.last() = "z";
    QCOMPARE(litValeurs("PAUL.res").valeurs, valeurs);
    // A value that needs no quotes is written bare, as before.
    QVERIFY(inst.lit("PAUL.res").endsWith("BAHUTEX\r\nz\r\n"));
}

void TstFichiers::ecrituresEnCRLF()
{
    // `ecritTout` replaces the whole file, `ajoute` appends to it, and `creeVide` empties it but
    // leaves it in place. Each writes CRLF after every value.
    tests::Installation inst;
    QCOMPARE(ecritTout("f.res", {"A", "B"}), 0);
    QCOMPARE(inst.lit("f.res"), QByteArray("A\r\nB\r\n"));
    QCOMPARE(ajoute("f.res", {"C"}), 0);
    QCOMPARE(inst.lit("f.res"), QByteArray("A\r\nB\r\nC\r\n"));
    QCOMPARE(ecritTout("f.res", {"Z"}), 0);
    QCOMPARE(inst.lit("f.res"), QByteArray("Z\r\n"));
    QCOMPARE(creeVide("f.res"), 0);
    QVERIFY(inst.existe("f.res"));
    QCOMPARE(inst.lit("f.res"), QByteArray());
    // An append creates a missing file.
    QCOMPARE(ajoute("neuf.res", {"X"}), 0);
    QCOMPARE(inst.lit("neuf.res"), QByteArray("X\r\n"));
    // A last line typed by hand without its line end keeps its own value.
    inst.ecrit("main.res", "LEA\r\ncodeLEA");
    QCOMPARE(ajoute("main.res", {"PAUL", "codePAUL"}), 0);
    QCOMPARE(litValeurs("main.res").valeurs, (QStringList{"LEA", "codeLEA", "PAUL", "codePAUL"}));
}

void TstFichiers::octets1252Conserves()
{
    tests::Installation inst;
    // "RESULT£", a DOS-coded "é" (130) and a Windows "é" (233).
    const QByteArray contenu("RESULT\xA3\r\nBAHUTEX\r\nc\x82t\xE9\r\n");
    // The values go through a read and a write unchanged, and the copy must match the original
    // byte for byte. The first value must also equal `kMarqueSection`, so the marker's last byte
    // reads as the same character.
    inst.ecrit("e.res", contenu);
    const Lecture l = litValeurs("e.res");
    QCOMPARE(l.valeurs.first(), kMarqueSection);
    QCOMPARE(ecritTout("copie.res", l.valeurs), 0);
    QCOMPARE(inst.lit("copie.res"), contenu);
}

void TstFichiers::fichierAbsentEtDisqueNonPret()
{
    // With no floppy inserted, "a:" paths give `DisqueNonPret` for both reading and writing. After
    // `insereDisquette`, a missing file gives `FichierIntrouvable`, as on the hard disk, and a
    // write creates it.
    tests::Installation inst;
    QCOMPARE(litValeurs("absent.res").erreur, erreur::FichierIntrouvable);
    QCOMPARE(litValeurs("a:elvactif.res").erreur, erreur::DisqueNonPret);
    QCOMPARE(ecritTout("a:elvactif.res", {"X"}), erreur::DisqueNonPret);
    inst.insereDisquette();
    QCOMPARE(litValeurs("a:elvactif.res").erreur, erreur::FichierIntrouvable);
    QCOMPARE(ecritTout("a:elvactif.res", {"X"}), 0);
    QCOMPARE(litValeurs("a:elvactif.res").valeurs, QStringList{"X"});
}

// On a local disk a missing file is told at once: an optional file that
// the class does not use (affichage.gen, parole.gen) must not slow every
// page by the network mounts' brief reprise. With its lock present (a
// writer at work), the reader still waits for it.
void TstFichiers::fichierAbsentSansAttenteSurDisqueLocal()
{
    tests::Installation inst;
    // This check is the precondition for the no-wait path: the test folder must not count as a
    // network mount, or the timing below would measure the reprise.
    QVERIFY(!dossier::surReseau(QDir::currentPath() + QStringLiteral("/affichage.gen")));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(litValeurs(QStringLiteral("affichage.gen")).erreur, erreur::FichierIntrouvable);
    // Ten brief reprises would take at least 300 ms.
    QVERIFY2(t.elapsed() < 150, qPrintable(QString::number(t.elapsed())));

    // An empty lock file next to the absent `parole.gen` stands for a writer at work. The reader
    // then waits at least 2900 ms before it gives up with `FichierIntrouvable`.
    inst.ecrit("parole.gen.verrou", "");
    t.restart();
    QCOMPARE(litValeurs(QStringLiteral("parole.gen")).erreur, erreur::FichierIntrouvable);
    QVERIFY(t.elapsed() >= 2900);
}

void TstFichiers::ecritureRateeGardeLAncien()
{
    // Root would write into the read-only folder anyway, and the test would fail for that reason
    // alone, so it is skipped.
    if (geteuid() == 0)
        QSKIP("root ignores file permissions");
    tests::Installation inst;
    QDir().mkdir("ro");
    inst.ecrit("ro/f.res", "ANCIEN\r\n");
    // Write permission is taken from the folder rather than from the file, so the write cannot put
    // a new file in place there. The failed write must leave "ANCIEN" as it was.
    QFile::setPermissions("ro", QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(ecritTout("ro/f.res", {"NOUVEAU"}) != 0);
    // Write permission is given back before the content check, so the folder is not left
    // read-only.
    QFile::setPermissions("ro", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(inst.lit("ro/f.res"), QByteArray("ANCIEN\r\n"));
}

void TstFichiers::corrSyst_data()
{
    // `index` is the zero-based value to replace. 2 is the third value, "c:", and 0 is the first.
    // 9 lies past the five values, so the file stays unchanged and `CorrSyst` still returns 0.
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray base("MAITRE\r\n007\r\nc:\r\n0\r\n12\r\n");
    QTest::newRow("lecteur") << 2 << QByteArray("MAITRE\r\n007\r\na:\r\n0\r\n12\r\n");
    QTest::newRow("code") << 0 << QByteArray("a:\r\n007\r\nc:\r\n0\r\n12\r\n");
    QTest::newRow("au-dela") << 9 << base;
}

void TstFichiers::corrSyst()
{
    QFETCH(int, index);
    QFETCH(QByteArray, attendu);
    tests::Installation inst;
    inst.ecrit("systeme.gen", "MAITRE\r\n007\r\nc:\r\n0\r\n12\r\n");
    QCOMPARE(CorrSyst("systeme.gen", index, "a:"), 0);
    QCOMPARE(inst.lit("systeme.gen"), attendu);
    // `CorrSyst` goes through a file named "temporaire", which ends up with the same bytes as the
    // result, even for the row that changes nothing.
    QCOMPARE(inst.lit("temporaire"), attendu);
}

void TstFichiers::chercheEtAjouteSection()
{
    tests::Installation inst;
    inst.ecritValeurs("PAUL.res", {kMarqueSection, "PRESTIX", "xyz", kMarqueSection, "BAHUTEX", "C",
                                   kMarqueSection, "BAHUTEX", "F"});
    // `chercheResultat` returns the value after the first section whose name matches exactly.
    // PAUL.res has two BAHUTEX sections, and "C", from the first, wins. The lowercase name finds
    // nothing, and an empty file has no section at all.
    ChaineLue r = chercheResultat("PAUL.res", "BAHUTEX");
    QCOMPARE(r.erreur, 0);
    QCOMPARE(r.chaine.value(), QString("C"));
    QVERIFY(!chercheResultat("PAUL.res", "bahutex").chaine.has_value());

    QCOMPARE(creeVide("LEA.res"), 0);
    QVERIFY(!chercheResultat("LEA.res", "BAHUTEX").chaine.has_value());
    QCOMPARE(ajouteSection("LEA.res", "BAHUTEX", "A"), 0);
    // `ajouteSection` appends the marker, the name and the value, each on its own CRLF line.
    QCOMPARE(inst.lit("LEA.res"), QByteArray("RESULT\xA3\r\nBAHUTEX\r\nA\r\n"));
    QCOMPARE(chercheResultat("LEA.res", "BAHUTEX").chaine.value(), QString("A"));
}

void TstFichiers::sauveResult_data()
{
    // `SauveResult` sets D in every BAHUTEX section, as "deux sections" shows. It leaves alone a
    // name that is the file's last value, because no value follows it. It also splits an unquoted
    // "a,b" line into two lines, since it writes back values rather than lines.
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QStringList>("apres");
    const QString m = kMarqueSection;
    QTest::newRow("une section") << QStringList{m, "GRAPHELO", "g", m, "BAHUTEX", "A"}
                                 << QStringList{m, "GRAPHELO", "g", m, "BAHUTEX", "D"};
    QTest::newRow("deux sections") << QStringList{m, "BAHUTEX", "A", m, "BAHUTEX", "B"}
                                   << QStringList{m, "BAHUTEX", "D", m, "BAHUTEX", "D"};
    QTest::newRow("nom en dernier") << QStringList{m, "LEXO", "x", m, "BAHUTEX"}
                                    << QStringList{m, "LEXO", "x", m, "BAHUTEX"};
    QTest::newRow("virgule dans une ligne") << QStringList{"a,b", m, "BAHUTEX", "A"}
                                            << QStringList{"a", "b", m, "BAHUTEX", "D"};
}

void TstFichiers::sauveResult()
{
    QFETCH(QStringList, avant);
    QFETCH(QStringList, apres);
    tests::Installation inst;
    inst.ecritValeurs("PAUL.res", avant);
    QCOMPARE(SauveResult(QString(), "PAUL.res", "BAHUTEX", "D"), 0);
    QCOMPARE(inst.lit("PAUL.res"), composeValeurs(apres));
    // A save to the hard disk, with an empty first argument, must not create the folder of floppy
    // copies.
    QVERIFY(!QDir(kDossierCopiesDisquette).exists());
}

void TstFichiers::sauveResultDisquetteGardeLesCopiesAPart()
{
    tests::Installation inst;
    inst.insereDisquette();
    // A hard-disk pupil of the same name keeps his own file.
    inst.ecritValeurs("PAUL.res", {kMarqueSection, "BAHUTEX", "J"});
    inst.ecritValeurs("a:PAUL.res", {kMarqueSection, "BAHUTEX", "A"});
    // A save to the floppy writes both the floppy file and a copy at `nomCopieDisquette`, and
    // leaves the hard-disk PAUL.res alone. Once the floppy is out, the same save returns
    // `DisqueNonPret`.
    QCOMPARE(SauveResult("a:", "a:PAUL.res", "BAHUTEX", "B"), 0);
    const QByteArray attendu = composeValeurs({kMarqueSection, "BAHUTEX", "B"});
    QCOMPARE(inst.lit("a:PAUL.res"), attendu);
    QCOMPARE(inst.lit(nomCopieDisquette("a:PAUL.res")), attendu);
    QCOMPARE(inst.lit("PAUL.res"), composeValeurs({kMarqueSection, "BAHUTEX", "J"}));
    inst.retireDisquette();
    QCOMPARE(SauveResult("a:", "a:PAUL.res", "BAHUTEX", "C"), erreur::DisqueNonPret);
}

void TstFichiers::prefixes_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QString>("lanceur");
    QTest::addColumn<QString>("exercice");
    QTest::newRow("c:") << "c:" << "" << "";
    QTest::newRow("a:") << "a:" << "a:" << "a:";
    QTest::newRow("C:") << "C:" << "a:" << "";
    QTest::newRow("vide") << "" << "a:" << "";
}

// The rows show that only "a:" yields the "a:" exercise prefix. The launcher prefix is empty only
// for "c:", so "C:" and an empty drive both give "a:".
void TstFichiers::prefixes()
{
    QFETCH(QString, lecteur);
    QFETCH(QString, lanceur);
    QFETCH(QString, exercice);
    QCOMPARE(prefixeLanceur(lecteur), lanceur);
    QCOMPARE(prefixeExercice(lecteur), exercice);
}

void TstFichiers::refusNomsEtCodes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("nomRefuse");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("codeRefuse");
    // A name is refused if it holds "..", a backslash, a colon or a comma, or if it is the
    // reserved TOUTDEBUT. A code is refused for a comma, a quote, or a leading or trailing blank.
    // An empty code and an accented one pass.
    QTest::newRow("ordinaires") << "PAUL-2" << false << "Ma1é" << false;
    QTest::newRow("chemin") << "../X" << true << "a,b" << true;
    QTest::newRow("barre") << "A\\B" << true << "\"x" << true;
    QTest::newRow("deux points") << "A:B" << true << " x" << true;
    QTest::newRow("reserve") << "TOUTDEBUT" << true << "x " << true;
    QTest::newRow("virgule") << "A,B" << true << "" << false;
}

void TstFichiers::refusNomsEtCodes()
{
    QFETCH(QString, nom);
    QFETCH(bool, nomRefuse);
    QFETCH(QString, code);
    QFETCH(bool, codeRefuse);
    QCOMPARE(!refusNomEleve(nom).isEmpty(), nomRefuse);
    QCOMPARE(!refusCode(code).isEmpty(), codeRefuse);
}

namespace {
// Work of one of the processes of ecrituresDeDeuxProcessus(): registers
// pupils and rewrites its own results file, checking each rewrite.
int travailEnfant(const QString &dossier, const QString &nom, int n)
{
    // The child is a new process, so it must enter the installation folder passed on its command
    // line. Exit codes 2, 3 and 4 tell the parent which step failed.
    QDir::setCurrent(dossier);
    for (int i = 0; i < n; ++i) {
        const QString r = nom + QString::number(i);
        if (ajoute(kFichierListeElv, {r, "code" + r}) != 0)
            return 2;
        if (SauveResult(QString(), nom + ".res", "BAHUTEX", r) != 0)
            return 3;
        // This read-back comes straight after each save. If the other process's rewrite had mixed
        // into this file through the shared "temporaire", the list would differ here.
        if (litValeurs(nom + ".res").valeurs != QStringList{kMarqueSection, "BAHUTEX", r})
            return 4;
    }
    return 0;
}
}

void TstFichiers::ecrituresDeDeuxProcessus()
{
    // Two machines sharing the folder: no registration is lost, and each
    // rewrite keeps its own file's content although both use "temporaire".
    tests::Installation inst;
    const int n = 60;
    QList<QProcess *> enfants;
    for (const QString nom : {"PAUL", "LEA"}) {
        inst.ecritValeurs(nom + ".res", {kMarqueSection, "BAHUTEX", "A"});
        auto *p = new QProcess(this);
        // Each child is this same test binary started again with "--enfant", which `main` hands to
        // `travailEnfant`. Both children run at the same time.
        p->start(QCoreApplication::applicationFilePath(),
                 {"--enfant", inst.chemin(), nom, QString::number(n)});
        enfants.append(p);
    }
    for (QProcess *p : enfants) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
        delete p;
    }
    const QStringList v = litValeurs(kFichierListeElv).valeurs;
    // Each registration adds two values, a name and its code. Two processes doing n = 60
    // registrations each give 4 × 60 = 240 values, and any lost append would show as fewer.
    QCOMPARE(v.size(), 4 * n);
    QStringList attendus;
    // The values are walked two at a time, so `v[i]` is a name and `v[i + 1]` must be its own
    // code, which shows no append was cut into another.
    for (int i = 0; i < v.size(); i += 2) {
        QCOMPARE(v[i + 1], "code" + v[i]);
        attendus.append(v[i]);
    }
    for (const QString nom : {"PAUL", "LEA"})
        for (int i = 0; i < n; ++i)
            QVERIFY(attendus.contains(nom + QString::number(i)));
}

void TstFichiers::eleveActifParPoste_data()
{
    // The installation's file, a pupil list already there or not, and what
    // a machine that comes to the folder for the first time reads.
    QTest::addColumn<QStringList>("installe");
    QTest::addColumn<bool>("liste");
    QTest::addColumn<QStringList>("premier");
    // A fresh install's values are copied as they are. When a pupil list exists, the name is
    // blanked. In an old shared file, the third value is reset to 0.
    QTest::newRow("installation neuve") << QStringList{"TOUTDEBUT", "0", "0"} << false
                                        << QStringList{"TOUTDEBUT", "0", "0"};
    QTest::newRow("classe deja inscrite") << QStringList{"TOUTDEBUT", "0", "0"} << true
                                          << QStringList{"", "0", "0"};
    QTest::newRow("ancien fichier partage") << QStringList{"PAUL", "x", "1"} << true
                                            << QStringList{"PAUL", "x", "0"};
}

void TstFichiers::eleveActifParPoste()
{
    // Two machines work at once in one folder: each keeps its own pupil.
    QFETCH(QStringList, installe);
    QFETCH(bool, liste);
    QFETCH(QStringList, premier);
    tests::Installation inst;
    inst.ecritValeurs(kFichierElvActif, installe);
    if (liste)
        inst.ecritValeurs(kFichierListeElv, {"PAUL", "x"});
    plateforme::definitNomPoste("PC-1");
    // Once a machine name is set, `fichierElvActif(QString())` points at that machine's own file.
    // Each machine's first read gives `premier`, even after the other machine has saved.
    QCOMPARE(litValeurs(fichierElvActif(QString())).valeurs, premier);
    QCOMPARE(SauveEA(QString(), "ANNE", "a", "1"), 0);
    plateforme::definitNomPoste("PC-2");
    QCOMPARE(litValeurs(fichierElvActif(QString())).valeurs, premier);
    QCOMPARE(SauveEA(QString(), "BOB", "b", "0"), 0);
    plateforme::definitNomPoste("PC-1");
    QCOMPARE(litValeurs(fichierElvActif(QString())).valeurs, (QStringList{"ANNE", "a", "1"}));
    plateforme::definitNomPoste("PC-2");
    QCOMPARE(litValeurs(fichierElvActif(QString())).valeurs, (QStringList{"BOB", "b", "0"}));
    // The machine name is cleared here so that later tests see no machine name.
    plateforme::definitNomPoste(QString());
    // The installation's file, the floppy's place and the pupil list stay.
    QCOMPARE(litValeurs(kFichierElvActif).valeurs, installe);
    // The floppy path does not change with the machine name.
    QCOMPARE(fichierElvActif("a:"), "a:" + kFichierElvActif);
    QCOMPARE(existe(kFichierListeElv), liste);
    // The file for "PC-1" sits under postes/pc-1, with the machine name in lowercase.
    QCOMPARE(inst.lit("postes/pc-1/elvactif.res"), QByteArray("ANNE\r\na\r\n1\r\n"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // With "--enfant" and exactly four arguments, the binary runs as a child of
    // `ecrituresDeDeuxProcessus` and exits with the code from `travailEnfant`. Otherwise it runs
    // the tests through QtTest.
    if (argc == 5 && qstrcmp(argv[1], "--enfant") == 0)
        return travailEnfant(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    TstFichiers t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_fichiers.moc"
