// tremplin-resultats --classe on a small class, as a teacher runs it from a
// terminal without a display: the PDF, PNG and SVG pictures, the options
// refused, and a class folder left as found.
#include "classe_fixture.h"
#include "dessinsclasse.h"
#include "pixels.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts at -1 and keeps that value when the tool times out or crashes, so a test expecting exit
// code 1 or 2 fails instead of passing by accident.
struct Resultat {
    int code = -1;
    QString erreurs;
};

// Takes a snapshot of the folder's top-level files only: one line per file with its name, size and
// modification time to the millisecond. Two snapshots differ if a file is added, removed, resized
// or touched. Subfolders and their contents are not included.
QStringList etat(const QString &dossier)
{
    QStringList l;
    for (const QFileInfo &f : QDir(dossier).entryInfoList(QDir::Files))
        l << f.fileName() + u' ' + QString::number(f.size()) + u' ' + f.lastModified().toString(Qt::ISODateWithMs);
    return l;
}

// Runs a helper program and waits at most 30 seconds for it. Returns only its standard output,
// decoded as UTF-8. The exit code is not checked, so a failing helper shows up only as missing
// text.
QString sortieDe(const QString &programme, const QStringList &args)
{
    QProcess p;
    p.start(programme, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

// Each data row runs the built tool as a separate process against a fresh class folder. cleanup
// then checks that the folder is unchanged.
class TstOutilClasse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dessins_data();
    void dessins();
    void refuse_data();
    void refuse();

private:
    Resultat lance(const QStringList &args);
    std::unique_ptr<tests::Installation> m_inst;
    std::unique_ptr<QTemporaryDir> m_dossierSorties; // where the tool runs, per test
    QTemporaryDir &sorties() { return *m_dossierSorties; }
    QStringList m_avant;
};

// The class files are written before the snapshot is taken, so cleanup compares against the
// fixture exactly as laid out.
void TstOutilClasse::init()
{
    m_inst = std::make_unique<tests::Installation>();
    m_dossierSorties = std::make_unique<QTemporaryDir>();
    tests::classe::fichiersClasse(*m_inst);
    m_avant = etat(m_inst->chemin());
}

// This runs after every data row, so any change the tool made to the class folder fails that row.
// m_dossierSorties is not reset here; the next init replaces it.
void TstOutilClasse::cleanup()
{
    QCOMPARE(etat(m_inst->chemin()), m_avant);
    m_inst.reset();
}

// Removes every display variable so the tool runs as it would in a terminal without a display. The
// working directory is this test's outputs folder, so a relative name such as vue.pdf lands there.
// Standard output is not read.
Resultat TstOutilClasse::lance(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TREMPLIN_CLASSE"), m_inst->chemin());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(sorties().path());
    p.start(QStringLiteral(TREMPLIN_RESULTATS_EXE), args);
    Resultat r;
    // On a timeout, code stays -1 and erreurs stays empty.
    if (!p.waitForFinished(60000))
        return r;
    // A crash is reported as -1, like a timeout.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

void TstOutilClasse::dessins_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("pdf") << "vue.pdf";
    QTest::newRow("png") << "vue.png";
    // The upper-case extension checks that the tool accepts any case. Because endsWith is
    // case-sensitive here, this row falls through to the SVG branch.
    QTest::newRow("svg") << "vue.SVG";
}

void TstOutilClasse::dessins()
{
    QFETCH(QString, fichier);
    const QString chemin = sorties().filePath(fichier);
    // Code 2 is expected because one pupil's file is missing, yet the picture must still be
    // written.
    const Resultat r = lance({"--classe", fichier});
    // DAVID's file is missing: said, and the others drawn all the same.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.erreurs.contains("RESULTATS INTROUVABLES : Les résultats de DAVID sont absents."), qPrintable(r.erreurs));
    QVERIFY2(r.erreurs.contains("4 élève(s), 4 page(s)"), qPrintable(r.erreurs));
    QVERIFY(QFileInfo::exists(chemin));
    if (fichier.endsWith("pdf")) {
        // Skips the row rather than failing it when pdftotext is missing; the file's existence was
        // already checked.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) absent");
        const QString t = sortieDe("pdftotext", {"-layout", chemin, "-"});
        QVERIFY(t.contains("ANNE") && t.contains("CHLOE (") && t.contains("Pluriel"));
        // pdftotext writes a form feed after each page, so four form feeds mean four pages.
        QCOMPARE(t.count(u'\f'), 4);
    } else if (fichier.endsWith("png")) {
        // The pages one under the other, at one pixel per unit.
        const QImage img(chemin);
        QCOMPARE(img.width(), 1280);
        // Taller than four times 905, so the four pages are stacked vertically.
        QVERIFY(img.height() > 4 * 905);
        // A view where only the five program names are set; rectCellule gives the cell at (0, 0)
        // from it.
        const resultats::classe::VueClasse v = [] {
            resultats::classe::VueClasse x;
            x.programmes = QStringList{"BAHUTEX", "GRAPHELO", "PRESTIX", "LEXO", "ZORB"};
            return x;
        }();
        const QRectF cellule = resultats::classe::rectCellule(v, {}, 0, 0);
        // The pixel is sampled 3 units inside the cell's top-left corner, away from its border.
        const QColor c = img.pixelColor(int(cellule.left()) + 3, int(cellule.top()) + 3);
        QVERIFY2(tests::proche(c, resultats::classe::couleurProgres(4 / 9.0), 6), qPrintable(c.name()));
    } else {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        QVERIFY(svg.contains("<svg") && svg.contains("ANNE") && svg.contains("Vue de la classe"));
    }
}

void TstOutilClasse::refuse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("extension") << QStringList{"--classe", "vue.txt"} << "doit finir par .pdf, .png ou .svg";
    QTest::newRow("sans fichier") << QStringList{"--classe"} << "il manque le nom du fichier après --classe";
    QTest::newRow("avec --csv") << QStringList{"--classe", "vue.pdf", "--csv"} << "ne va avec aucun autre";
    QTest::newRow("avec --eleve") << QStringList{"--eleve", "ANNE", "--classe=vue.pdf"} << "ne va avec aucun autre";
    // --jours without --classe is refused, even alongside another valid report option.
    QTest::newRow("jours seuls") << QStringList{"--jours", "3", "--eleve", "ANNE"} << "--jours ne va qu'avec --classe";
    QTest::newRow("jours negatifs") << QStringList{"--classe", "vue.png", "--jours", "-2"} << "de 0 à 3650";
    // The =value form with non-numeric text gets the same range message as a negative number.
    QTest::newRow("jours texte") << QStringList{"--classe", "vue.png", "--jours=sept"} << "de 0 à 3650";
}

void TstOutilClasse::refuse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Resultat r = lance(args);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.erreurs.contains(message), qPrintable(r.erreurs));
    // A refused command line must leave the outputs folder empty.
    QVERIFY(QDir(sorties().path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TstOutilClasse)
#include "tst_outil_classe.moc"
