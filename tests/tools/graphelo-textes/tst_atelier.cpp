// The workshop's checks of a teacher's texts against the compiler's: the
// same hand-broken sources through `graphelo-textes` and controleMaitre
// give the same messages on the same lines; a sound text exported and
// imported again keeps every byte; imported files that are not texts are
// refused with a French reason.
#include "depotmaitre.h"
#include "maitre.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace textes;

namespace {
// A CE text with five gaps and a rewrite word.
const QString kTexte = QStringLiteral("== Le parc\n"
                                      "> Les enfant{pn:s} jou{v3:ent} dans le *parc.\n"
                                      "> Paul [a] un ballon rouge [et] il court vite.\n"
                                      "> Les filles [son:sont] sur les balançoires.\n");

// Gives an empty string when the file cannot be opened.
QString litFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Referentiel referentiel()
{
    Referentiel r;
    QList<Erreur> e;
    // The real sets of the source tree are read, not the fixture ones; any errors collected in e
    // are dropped.
    r.ensembles = litEnsembles(litFichier(QStringLiteral(GRAPHELO_SOURCES_DIR "/ensembles.txt")), "ensembles.txt", e);
    return r;
}

// The compiler's errors on ce.txt, "ligne: message", for a source folder
// where ce.txt holds `source` (the other levels emptied, the revisions kept).
QStringList messagesCompilateur(const QString &source)
{
    QTemporaryDir dir;
    const QDir src(QStringLiteral(GRAPHELO_SOURCES_DIR));
    // Every source .txt file is copied first, so the revisions and sets stay as in the real tree.
    for (const QString &n : src.entryList({"*.txt"}, QDir::Files))
        QFile::copy(src.filePath(n), dir.filePath(n));
    for (const char *n : {"ce.txt", "cm1.txt", "cm2.txt", "six.txt", "exceptions.txt"}) {
        QFile f(dir.filePath(n));
        // Permissions are set before truncating because QFile::copy keeps the source file's
        // permissions.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The levels and exceptions are truncated so that only ce.txt holds text; the other files
        // are opened and left empty.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (n == QLatin1String("ce.txt"))
            f.write(source.toUtf8());
    }
    QProcess p;
    // The compiler binary is run on the folder with an output subfolder, and the wait is at most
    // two minutes.
    p.start(QStringLiteral(GRAPHELO_TEXTES), {dir.path(), dir.filePath("sortie")});
    p.waitForFinished(120000);
    QStringList m;
    // Only lines of the form ce.txt:N: message are kept, rewritten as "N: message" to match
    // messagesAtelier, so the two lists compare string for string.
    static const QRegularExpression re(QStringLiteral("^ce\\.txt:(\\d+): (.*)$"));
    for (const QString &l : QString::fromUtf8(p.readAllStandardError()).split('\n')) {
        const auto r = re.match(l);
        if (r.hasMatch())
            m.append(r.captured(1) + ": " + r.captured(2));
    }
    return m;
}

QStringList messagesAtelier(const QString &source)
{
    const ControleMaitre c = controleMaitre(source, referentiel().ensembles, {}, {true, false});
    QStringList m;
    for (const Remarque &r : c.remarques)
        m.append(QStringLiteral("%1: %2").arg(r.ligne).arg(r.message));
    return m;
}
} // namespace

class TstAtelier : public QObject {
    Q_OBJECT
private slots:
    void memesMessages_data();
    void memesMessages();
    void texteSain();
    void exportReimport();
    void importRefuse_data();
    void importRefuse();
};

void TstAtelier::memesMessages_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("attendu"); // a piece of one message
    // Each row breaks kTexte in one place. The attendu value only checks that the compiler names
    // that fault, while memesMessages compares every message.
    QTest::newRow("titre trop long") << QString(kTexte).replace("Le parc", "Un bien long titre") << "titre de 1 à 11";
    QTest::newRow("ensemble inconnu") << QString(kTexte).replace("{pn:s}", "{zz:s}") << "zz";
    QTest::newRow("réponse hors de l'ensemble") << QString(kTexte).replace("{pn:s}", "{pn:y}") << "y";
    // The added words push the Paul line past the 80-character limit.
    QTest::newRow("ligne trop longue") << QString(kTexte).replace("vite.", "vite, très vite, plus vite que le vent qui souffle.") << "80 au plus";
    QTest::newRow("sans mot à réécrire") << QString(kTexte).replace("*parc", "parc") << "aucun mot à réécrire";
    QTest::newRow("verbe du mauvais groupe") << QString(kTexte).replace("jou{v3:ent} dans", "sort{v3:ent} du") << "sort";
    QTest::newRow("accord impossible") << QString(kTexte).replace("Les enfant{pn:s}", "Des enfant{pn:}") << "enfant";
}

void TstAtelier::memesMessages()
{
    QFETCH(QString, source);
    QFETCH(QString, attendu);
    const QStringList compilateur = messagesCompilateur(source);
    const QStringList atelier = messagesAtelier(source);
    // An empty compiler output would let the loop below pass with nothing compared, so it is
    // rejected first.
    QVERIFY2(!compilateur.isEmpty(), qPrintable(source));
    QVERIFY2(compilateur.join('\n').contains(attendu), qPrintable(compilateur.join('\n')));
    // The check runs one way only: the workshop may report more than the compiler, but it must
    // include each compiler message.
    for (const QString &m : compilateur)
        QVERIFY2(atelier.contains(m), qPrintable(m + "\n -- atelier :\n" + atelier.join('\n')));
}

void TstAtelier::texteSain()
{
    // The compiler is run a second time only to build the failure text.
    QVERIFY2(messagesCompilateur(kTexte).isEmpty(), qPrintable(messagesCompilateur(kTexte).join('\n')));
    const ControleMaitre c = controleMaitre(kTexte, referentiel().ensembles, {});
    QVERIFY2(c.ok(), qPrintable(c.messages().join('\n')));
    QCOMPARE(c.textes.size(), 1);
    // The five gaps are {pn:s}, {v3:ent}, [a], [et] and [son:sont], and *parc is the single
    // rewrite word.
    QCOMPARE(c.textes.first().termes.size(), 5);
    QCOMPARE(c.textes.first().mots.size(), 1);
    // A spelling mistake is underlined with suggestions, on its line.
    const ControleMaitre f = controleMaitre(QString(kTexte).replace("ballon", "balon"), referentiel().ensembles, {});
    QCOMPARE(f.inconnus.size(), 1);
    QCOMPARE(f.inconnus.first().mot, QString("balon"));
    QCOMPARE(f.inconnus.first().ligne, 3);
    QVERIFY(f.inconnus.first().suggestions.contains("ballon"));
}

void TstAtelier::exportReimport()
{
    const Referentiel r = referentiel();
    const Import a = litImport(kTexte.toUtf8(), {}, r, {false, false});
    QVERIFY2(a.ok(), qPrintable(a.messages.join('\n')));
    const QByteArray exporte1 = exporte(a.blocs);
    // Exporting straight after import must give back kTexte byte for byte, and a second round must
    // change nothing.
    QCOMPARE(exporte1, kTexte.toUtf8());
    const Import b = litImport(exporte1, {}, r, {false, false});
    QVERIFY(b.ok());
    QCOMPARE(exporte(b.blocs), exporte1);
    // The same title twice is refused.
    const Import c = litImport(exporte1, a.blocs, r, {false, false});
    QVERIFY(!c.ok());
    QVERIFY(c.messages.join('\n').contains("existe déjà"));
}

void TstAtelier::importRefuse_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("vide") << QByteArray() << "aucun texte";
    QTest::newRow("pas de l'UTF-8") << QByteArray("== Le parc\n> Les enfants \xff\xfe jouent.\n") << "UTF-8";
    // The explicit length of 10 keeps the zero bytes, which the constructor without a length would
    // stop at.
    QTest::newRow("binaire") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10) << "caractère";
    // The array is one byte past the allowed maximum.
    QTest::newRow("trop grand") << QByteArray(kTailleImportMax + 1, 'a') << "trop grand";
    QTest::newRow("caractère hors du code de la classe") << kTexte.toUtf8().replace("Paul", "Paul \xe2\x82\xbf") << "U+20BF";
    QTest::newRow("titre vide") << kTexte.toUtf8().replace("Le parc", "") << "titre de 1 à 11";
    QTest::newRow("trou cassé") << kTexte.toUtf8().replace("{pn:s}", "{pn:s") << "ligne 2";
}

void TstAtelier::importRefuse()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, attendu);
    const Import im = litImport(octets, {}, referentiel(), {false, false});
    QVERIFY(!im.ok());
    // A refused import gives no blocks at all, not a partial list.
    QVERIFY(im.blocs.isEmpty());
    QVERIFY2(im.messages.join('\n').contains(attendu, Qt::CaseInsensitive), qPrintable(im.messages.join('\n')));
}

QTEST_GUILESS_MAIN(TstAtelier)
#include "tst_atelier.moc"
