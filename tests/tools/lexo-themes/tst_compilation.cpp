// The build tool of the themes: what it writes, and the faults that stop
// the build with the source's line.
#include "code1252.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Sortie {
    // Stays -1 when the tool does not exit normally, so a crash never passes as exit code 0 or 1.
    int code = -1;
    QString erreurs;
};

// Runs the built tool with the given arguments and returns its exit code and its standard error,
// read as UTF-8.
Sortie lance(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(LEXO_OUTIL), args);
    // Waits up to 30 seconds for the tool to finish.
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

void ecrit(const QString &chemin, const QString &texte)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a header line, then the given line as the first theme, then "t2: Thème 2" through "t20:
// Thème 20": twenty themes in all.
QString titres(const QString &premier)
{
    QString t = QStringLiteral("# titres\n") + premier + QLatin1Char('\n');
    for (int i = 2; i <= 20; ++i)
        t += QStringLiteral("t%1: Thème %1\n").arg(i);
    return t;
}
}

class TstCompilation : public QObject {
    Q_OBJECT
private slots:
    void titresEnCodeDos()
    {
        QTemporaryDir dir;
        ecrit(dir.filePath("titres.txt"), titres(QStringLiteral("foret: La forêt")));
        const Sortie s = lance({"titres", dir.filePath("titres.txt"), dir.filePath("titres.lxo")});
        QCOMPARE(s.code, 0);
        const QByteArray octets = lit(dir.filePath("titres.lxo"));
        // "ê" and "è" in the DOS code page are 136 and 138; two lines a theme, CR LF.
        QVERIFY(octets.startsWith(QByteArray("La for\x88t\r\nforet\r\nTh\x8Ame 2\r\nt2\r\n")));
        // Twenty themes at two lines each give 40 line ends and no blank line.
        QCOMPARE(octets.count("\r\n"), 40);
    }

    void titresRefuses_data()
    {
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("message");
        QTest::newRow("trop long") << "mer: Les animaux sauvages" << "ligne 2 : titre de 1 à 19";
        QTest::newRow("virgule") << "mer: Mer, plage" << "ligne 2 : ni virgule";
        QTest::newRow("nom de chemin") << "../mer: La mer" << "ligne 2 : nom de fichier";
        QTest::newRow("lettre sans code") << "mer: Océan Œ" << "ligne 2 : lettre « Œ »";
        QTest::newRow("û non converti par le lanceur") << "mer: La flûte" << "ligne 2 : lettre « û »";
    }
    void titresRefuses()
    {
        QFETCH(QString, premier);
        QFETCH(QString, message);
        QTemporaryDir dir;
        ecrit(dir.filePath("titres.txt"), titres(premier));
        const Sortie s = lance({"titres", dir.filePath("titres.txt"), dir.filePath("titres.lxo")});
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains(message), qPrintable(s.erreurs));
        // A refused build must leave no output file behind.
        QVERIFY(!QFile::exists(dir.filePath("titres.lxo")));
    }

    void dixNeufThemes()
    {
        QTemporaryDir dir;
        QString t = titres(QStringLiteral("mer: La mer"));
        // Dropping the last theme line leaves nineteen themes.
        t.chop(QStringLiteral("t20: Thème 20\n").size());
        ecrit(dir.filePath("titres.txt"), t);
        const Sortie s = lance({"titres", dir.filePath("titres.txt"), dir.filePath("titres.lxo")});
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains("19 thèmes au lieu de 20"), qPrintable(s.erreurs));
    }

    void themeCompile()
    {
        QTemporaryDir dir;
        const Sortie s = lance({"theme", QStringLiteral(LEXO_SOURCES "/jardin.theme"), dir.filePath("jardin.lxo")});
        QCOMPARE(s.code, 0);
        const QByteArray octets = lit(dir.filePath("jardin.lxo"));
        // The literal is split so the hex escape ends before "c", which would otherwise be read as
        // another hex digit.
        QVERIFY(octets.contains("mot: s\xE9" "cateur\r\n"));
        // No blank line may reach the output.
        QVERIFY(!octets.contains("\n\n"));
        // No 0xC3 byte may appear; it is a UTF-8 lead byte of accented letters, so its absence
        // shows the source's UTF-8 was converted.
        QVERIFY(!octets.contains(QByteArray("\xC3")));
    }

    void themeFautif()
    {
        QTemporaryDir dir;
        QFile f(QStringLiteral(LEXO_SOURCES "/jardin.theme"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString texte = QString::fromUtf8(f.readAll());
        texte.replace(QStringLiteral("paire: semer / semis = famille"), QStringLiteral("paire: semer / semis = cousins"));
        // The expected line number is one more than the count of newlines before the changed
        // relation.
        const int ligne = int(texte.left(texte.indexOf(QStringLiteral("= cousins"))).count(QLatin1Char('\n'))) + 1;
        ecrit(dir.filePath("faux.theme"), texte);
        const Sortie s = lance({"theme", dir.filePath("faux.theme"), dir.filePath("faux.lxo")});
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains(QStringLiteral("faux.theme, ligne %1 :").arg(ligne)), qPrintable(s.erreurs));
        QVERIFY(!QFile::exists(dir.filePath("faux.lxo")));
        // A character that Windows-1252 cannot hold is refused too.
        texte = QString::fromUtf8(lit(QStringLiteral(LEXO_SOURCES "/jardin.theme")));
        texte.replace(QStringLiteral("titre: Le jardin"), QStringLiteral("titre: Le jardin \u2192"));
        ecrit(dir.filePath("fleche.theme"), texte);
        const Sortie s2 = lance({"theme", dir.filePath("fleche.theme"), dir.filePath("fleche.lxo")});
        QCOMPARE(s2.code, 1);
        QVERIFY2(s2.erreurs.contains(QStringLiteral("ligne 3 : caractère")), qPrintable(s2.erreurs));
    }
};

QTEST_MAIN(TstCompilation)
#include "tst_compilation.moc"
