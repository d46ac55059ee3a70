// tremplin-resultats --pdf or --csv given a symbolic link: the file that the
// link finally names is judged, and replaced rather than written through.
#include "fakes.h"
#include "enregistrements.h"

#include <QProcess>
#include <QtTest>

// Each row passes a symbolic link as the --pdf or --csv file. Links that resolve into the class
// folder must be refused. A link to a file elsewhere must have its target replaced while the link
// itself stays intact.
class TstOutilPdfLiens : public QObject {
    Q_OBJECT
private slots:
    void lienVersLInstallation_data();
    void lienVersLInstallation();
    void lienVersAilleurs_data();
    void lienVersAilleurs();
};

namespace {
// Runs the tool for pupil ANNE, using the class folder as both the working directory and
// TREMPLIN_CLASSE. Returns -1 on a timeout or crash. Standard error is stored only when erreurs is
// non-null and the process finished.
int lance(const QString &dossier, const QString &option, const QString &fichier, QString *erreurs = nullptr)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TREMPLIN_CLASSE"), dossier);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TREMPLIN_RESULTATS_EXE), {"--eleve", "ANNE", option, fichier});
    if (!p.waitForFinished(60000))
        return -1;
    if (erreurs)
        *erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The smallest class that yields a report: one pupil, ANNE, whose file holds one BAHUTEX section.
void classe(tests::Installation &inst)
{
    inst.ecritValeurs(cadre::kFichierListeElv, {"ANNE", "a1"});
    inst.ecritValeurs("ANNE.res", {cadre::kMarqueSection, "BAHUTEX", "C"});
}
}

void TstOutilPdfLiens::lienVersLInstallation_data()
{
    // Where the link points, from the installation folder; "" for the
    // installation folder itself (a link to the folder).
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("pdf");
    for (const char *option : {"--pdf", "--csv"}) {
        const QString o = QLatin1String(option);
        // The link points at the existing pupil list; writing through it would overwrite that
        // list.
        QTest::addRow("%s liste des élèves", option) << o << "listelv.res" << "piege.pdf";
        // A dangling link to a name not yet in the class folder; writing through it would create a
        // file there.
        QTest::addRow("%s lien pendant", option) << o << "nouveau.pdf" << "piege.pdf";
        // With an empty target, the link named piege points to the class folder itself, so
        // piege/x.pdf resolves to a file inside that folder.
        QTest::addRow("%s dossier", option) << o << "" << "piege/x.pdf";
    }
}

void TstOutilPdfLiens::lienVersLInstallation()
{
    QFETCH(QString, option);
    QFETCH(QString, cible);
    QFETCH(QString, pdf);
    tests::Installation inst;
    classe(inst);
    const QByteArray liste = inst.lit(cadre::kFichierListeElv);
    QTemporaryDir dehors;
    // For example, cible "listelv.res" gives dehors/piege.pdf, while cible "" gives dehors/piege,
    // a link to the folder.
    const QString lien = dehors.filePath(QStringLiteral("piege") + (cible.isEmpty() ? "" : ".pdf"));
    QVERIFY(QFile::link(QDir(inst.chemin()).filePath(cible), lien));
    // Hidden files are included, so a leftover temporary file would show up as a difference.
    const QStringList avant = QDir(inst.chemin()).entryList(QDir::Files | QDir::Hidden);

    QString erreurs;
    QCOMPARE(lance(inst.chemin(), option, dehors.filePath(pdf), &erreurs), 1);
    QVERIFY2(erreurs.contains(QStringLiteral("dossier de la classe")), qPrintable(erreurs));
    // The pupil list must be unchanged byte for byte, and the file list unchanged.
    QCOMPARE(inst.lit(cadre::kFichierListeElv), liste);
    QCOMPARE(QDir(inst.chemin()).entryList(QDir::Files | QDir::Hidden), avant);
}

void TstOutilPdfLiens::lienVersAilleurs_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("debut"); // first bytes of the file written
    QTest::newRow("pdf") << "--pdf" << QByteArray("%PDF");
    QTest::newRow("csv") << "--csv" << QByteArray("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;");
}

void TstOutilPdfLiens::lienVersAilleurs()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, debut);
    // The link's target is replaced by the PDF; the link stays a link and
    // nothing else is left in the target's folder.
    tests::Installation inst;
    classe(inst);
    QTemporaryDir dehors, ailleurs;
    const QString vrai = ailleurs.filePath(QStringLiteral("rapport.pdf"));
    QFile f(vrai);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Old content is written first so the test can tell whether the file was really replaced.
    f.write("ancien");
    f.close();
    const QString lien = dehors.filePath(QStringLiteral("lien.pdf"));
    QVERIFY(QFile::link(vrai, lien));

    // The target lies in another temporary folder, outside the class folder, so the tool must
    // succeed with code 0.
    QCOMPARE(lance(inst.chemin(), option, lien), 0);
    // The link must still be a link, so the tool wrote its output to the link's target, not over
    // the link itself.
    QVERIFY(QFileInfo(lien).isSymLink());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith(debut));
    // Only rapport.pdf remains in the target's folder; no temporary or backup file is left beside
    // it.
    QCOMPARE(QDir(ailleurs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rapport.pdf"});
}

QTEST_MAIN(TstOutilPdfLiens)
#include "tst_outil_pdf_liens.moc"
