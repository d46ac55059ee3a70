// Themes that come from outside: the sample theme imported and exported
// byte for byte, untrusted files refused with a French message and nothing
// written, and the faults of hand-broken sources told by the workshop as
// the build tool tells them.
#include "atelierthemes.h"

#include "themeapercu.h"
#include "themesmaitre.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace lanceur::atelier;

namespace {

// The sample with every line matching `motif` replaced by `par`.
QByteArray jardinModifie(const QString &motif, const QString &par)
{
    QString texte = QString::fromUtf8(tests::litFichier(QStringLiteral(LEXO_SOURCES "/jardin.theme")));
    texte.replace(QRegularExpression(motif, QRegularExpression::MultilineOption), par);
    return texte.toUtf8();
}

// What the build tool says of a source, without the file's name.
QStringList messagesOutil(const QString &source)
{
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral(LEXO_OUTIL), {QStringLiteral("theme"), source, dir.filePath(QStringLiteral("x.lxo"))});
    p.waitForFinished(30000);
    QStringList r = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &m : r)
        m = m.mid(source.size()).remove(QRegularExpression(QStringLiteral("^(, | : )")));
    return r;
}
} // namespace

class TstThemesImportes : public QObject {
    Q_OBJECT
private slots:
    void exportOctetPourOctet();
    void importRefuse_data();
    void importRefuse();
    void memesMessagesQueLOutil_data();
    void memesMessagesQueLOutil();
};

// The shipped sample imports as it is, exports as it was written, and the
// export imports back to the same file.
void TstThemesImportes::exportOctetPourOctet()
{
    tests::Atelier a;
    QTemporaryDir dir;
    a.fichierChoisi = QStringLiteral(LEXO_SOURCES "/jardin.theme");
    a.clique("cmdImporter");
    QVERIFY2(a.derniereBoite().contains(QStringLiteral("est importé")), qPrintable(a.derniereBoite()));
    a.fichierChoisi = dir.filePath(QStringLiteral("jardin.theme"));
    a.clique("cmdExporter");
    const QByteArray exporte = tests::litFichier(a.fichierChoisi);
    QCOMPARE(exporte, tests::litFichier(QStringLiteral(LEXO_SOURCES "/jardin.theme")));

    a.clique("cmdImporter");
    QVERIFY2(a.derniereBoite().contains(QStringLiteral("est importé")), qPrintable(a.derniereBoite()));
    a.fichierChoisi = dir.filePath(QStringLiteral("encore.theme"));
    a.clique("cmdExporter");
    QCOMPARE(tests::litFichier(a.fichierChoisi), exporte);
    QCOMPARE(a.inst.lit(lexo::maitre::fichierTheme(2)), a.inst.lit(lexo::maitre::fichierTheme(1)));
    // The installed file is the source in Windows-1252, CR LF, as the build writes it.
    QVERIFY(a.inst.lit(lexo::maitre::fichierTheme(1)).contains("mot: s\xE9" "cateur\r\n"));
}

void TstThemesImportes::importRefuse_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("message");
    QTest::newRow("trop grand") << QByteArray(300 * 1024, 'a') << "trop grand";
    QTest::newRow("vide") << QByteArray("\n\n") << "vide";
    QTest::newRow("pas de l'UTF-8") << QByteArray("titre: Le jardin \xE9t\xE9\n") << "UTF-8";
    QTest::newRow("octet nul") << QByteArray("titre: a\0b\n", 11) << "UTF-8";
    QTest::newRow("faute de lecture") << jardinModifie("= famille$", "= cousins") << "forme attendue";
    QTest::newRow("faute de contenu") << jardinModifie("^paire: .* = homophones$", "") << "aucune paire « homophones »";
    QTest::newRow("caractère impossible") << jardinModifie("^titre: Le jardin$", "titre: Le jardin \u2192")
                                          << "caractère « \u2192 »";
    QTest::newRow("titre trop long") << jardinModifie("^titre: Le jardin$", "titre: Le jardin de mes grands-parents")
                                     << "Le titre a 31 caractères";
}

// An untrusted file: the teacher is told why, nothing is written.
void TstThemesImportes::importRefuse()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, message);
    tests::Atelier a;
    QTemporaryDir dir;
    a.fichierChoisi = dir.filePath(QStringLiteral("../venu d'ailleurs.theme"));
    QFile f(a.fichierChoisi);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    const QStringList avant = QDir(a.inst.chemin()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    a.clique("cmdImporter");
    QVERIFY2(a.derniereBoite().contains(QStringLiteral("ne peut pas être importé")), qPrintable(a.derniereBoite()));
    QVERIFY2(a.derniereBoite().contains(message), qPrintable(a.derniereBoite()));
    QCOMPARE(QDir(a.inst.chemin()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
    QFile::remove(a.fichierChoisi);
}

void TstThemesImportes::memesMessagesQueLOutil_data()
{
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("par");
    // dansLaPage: the page's boxes can hold the fault (they always keep
    // the section markers, so a missing marker is only met on import).
    QTest::addColumn<bool>("dansLaPage");
    QTest::newRow("sans titre") << "^titre: .*$" << "" << true;
    QTest::newRow("mot inconnu") << "\\{potager\\}" << "{navet}" << true;
    QTest::newRow("relation inconnue") << "= famille$" << "= cousins" << true;
    QTest::newRow("marque manquante") << "^jeu5$" << "" << false;
    QTest::newRow("sans homophones") << "^paire: .* = homophones$" << "" << true;
    QTest::newRow("idée qui donne le mot") << "^idee: .* = potager$" << "idee: un grand potager = potager" << true;
    QTest::newRow("deux fautes de contenu") << "^grille: semis = .*$" << "grille: potager = un jardin" << true;
    QTest::newRow("caractères impossibles") << "^titre: Le jardin$" << "titre: Le jardin \u2192\nmot: ©\u2603" << true;
}

// The build tool and the workshop (its import, and its page's boxes) tell
// the same faults of the same hand-broken sources.
void TstThemesImportes::memesMessagesQueLOutil()
{
    QFETCH(QString, motif);
    QFETCH(QString, par);
    QFETCH(bool, dansLaPage);
    QTemporaryDir dir;
    const QByteArray octets = jardinModifie(motif, par);
    const QString source = dir.filePath(QStringLiteral("casse.theme"));
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    const QStringList outil = messagesOutil(source);
    QVERIFY(!outil.isEmpty());

    const Import im = litImport(octets);
    QStringList atelier;
    for (const QString &m : im.fautes)
        atelier << QString(m).remove(QRegularExpression(QStringLiteral("^Thème importé(, | : )")));
    QCOMPARE(atelier, outil);

    // The page shows each of them beside its field (the line counted in its box).
    if (!dansLaPage)
        return;
    tests::Installation inst;
    const Problemes p = Verificateur().verifie(decoupe(lexo::verification::lignesSource(octets)));
    QStringList page = p.titre;
    for (const QStringList &e : p.etapes)
        page += e;
    for (const QString &m : outil) {
        const QString texte = QString(m).remove(QRegularExpression(QStringLiteral("^(ligne \\d+ : |jeu\\d : )")));
        QVERIFY2(std::any_of(page.cbegin(), page.cend(), [&](const QString &x) { return x.endsWith(texte); }),
                 qPrintable(texte + "\n" + page.join('\n')));
    }
}

QTEST_MAIN(TstThemesImportes)
#include "tst_themes_importes.moc"
