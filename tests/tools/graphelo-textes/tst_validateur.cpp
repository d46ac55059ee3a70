// The validator of the installed dictation files: the shipped pack passes
// every check and the French spelling check; a compiled fixture passes, and
// each hand-made fault in a copy of it is reported.
#include "compilation.h"
#include "fixtures.h"
#include "verification.h"

#include <QtTest>

using namespace textes;

namespace {

// One text, "Chats", with a noun hole, a verb hole, two bracketed words and a line with no marks.
// installeFixture compiles it together with kRev.
const QString kCe = QStringLiteral(
    "== Chats\n"
    "> Les *chat{pn:s} jou{v3:ent}.\n"
    "> [C'est] beau, [à] toi.\n"
    "> Le chat dort.\n");

// Three revision texts, so together with kCe the fixture yields four texts. The first adds an
// ENTETE value and an explanation line before its sentences.
const QString kRev = QStringLiteral(
    "== a ou à\nENTETE: 1\n> On écrit « a » quand on peut dire « avait ».\n> Il [a] faim.\n> Il va [à] l'école.\n> [C'est] tard.\n"
    "== il ou ils\n> Le chat jou{v3:e}.\n> Les chats jou{v3:ent}.\n> Le chien aboi{v3:e}.\n"
    "== le pluriel\n> Des chat{pn:s}.\n> Un chien{pn:}.\n> Des rat{pn:s}.\n");

// Compiles the fixture into a folder of installed files.
bool installeFixture(const QTemporaryDir &sortie)
{
    // The sources exist only during this call; only the installed files in sortie outlive it.
    QTemporaryDir source;
    fixtures::ecrit(source, {{QStringLiteral("ce.txt"), kCe}, {QStringLiteral("rev.txt"), kRev}});
    const Compilation c = compile(source.path());
    QString message;
    // Fails if compiling fails or if writing the installed files fails. The writer's message is
    // not shown.
    return c.ok() && ecrit(c, sortie.path(), message);
}

// "fichier|ligne|valeur": replaces one line (one value) of an installed
// file; a negative line counts from the end; a value holding CR LF adds lines.
void change(const QString &dossier, const QString &changement)
{
    // The value is split on bars, so a value cannot itself hold a bar. p.at(0) is the file,
    // p.at(1) the line index and p.at(2) the new value.
    const QStringList p = changement.split(QLatin1Char('|'));
    QFile f(QDir(dossier).filePath(p.at(0)));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Installed files are read as Latin-1 and split on CR LF. The text ends with CR LF, so the
    // last piece is empty and is dropped next.
    QStringList lignes = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    lignes.removeLast();
    // A negative index counts back from the end. For example, -70 on a file of N lines gives N -
    // 70, the first of the last seventy lines.
    int i = p.at(1).toInt();
    if (i < 0)
        i += lignes.size();
    // On failure QVERIFY returns from this function and records the failure for the calling test.
    QVERIFY(i >= 0 && i < lignes.size());
    // The two characters backslash and n in the row data become CR LF. For example, "0\nRats"
    // writes two lines in place of one.
    lignes[i] = QString(p.at(2)).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Opening for writing truncates the file. The whole file is then written back in Latin-1 with
    // its final CR LF restored, so a value holding the 0x82 character lands as that single byte.
    f.write((lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

} // namespace

class TstValidateur : public QObject {
    Q_OBJECT

private slots:
    // Every shipped file, through the program's readers.
    void pack()
    {
        // The installed pack from the folder the build defines, checked through the same readers
        // the program uses.
        const Verification v = verifieDossier(QStringLiteral(GRAPHELO_FICHIERS_DIR));
        QVERIFY2(v.defauts.isEmpty(), qPrintable(v.defauts.join(QLatin1Char('\n'))));
        // There are five title lists; only the first four are held to at least ten titles each.
        QCOMPARE(v.titres.size(), 5);
        for (int niveau = 0; niveau < 4; ++niveau)
            QVERIFY2(v.titres.at(niveau).size() >= 10, qPrintable(QString::number(niveau)));
        int lus = 0;
        for (const QStringList &t : v.titres)
            lus += t.size();
        // Each title read must give exactly one text, so the text count equals the sum of the list
        // sizes.
        QCOMPARE(v.textes.size(), lus);
    }

    // The completed texts, their aids, the labels and the titles, spelled
    // as Debian's French dictionary spells them.
    void orthographe()
    {
        const Verification v = verifieDossier(QStringLiteral(GRAPHELO_FICHIERS_DIR));
        // Gathers the labels, all titles, and every completed sentence and aid into one list for
        // the spelling check.
        QStringList textes = v.etiquettes;
        for (const QStringList &t : v.titres)
            textes += t;
        for (const TexteComplete &t : v.textes)
            textes += t.phrases + t.aides;
        // Stops a gather that finds next to nothing from passing the spelling check trivially.
        QVERIFY(textes.size() > 100);
        QString erreur;
        // Words the dictionary lacks but the texts need are admitted from the sources' list.
        // erreur is checked apart from the unknown words.
        const QStringList inconnus = motsInconnus(textes, litMotsAdmis(QStringLiteral(GRAPHELO_SOURCES_DIR "/mots-admis.txt")), erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QVERIFY2(inconnus.isEmpty(), qPrintable(QStringLiteral("Mots inconnus : ") + inconnus.join(QStringLiteral(", "))));
    }

    // The spelling check finds a misspelt word and lets an allowed one through.
    void orthographeSignale()
    {
        QString erreur;
        const QStringList inconnus = motsInconnus({QStringLiteral("Les enfants mangent des pome avec Zorglub.")},
                                                  {QStringLiteral("Zorglub")}, erreur);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        // The comparison is exact: "Zorglub" passes only through the allowed list, and no word but
        // "pome" may be flagged.
        QCOMPARE(inconnus, QStringList{QStringLiteral("pome")});
    }

    void fixtureSaine()
    {
        QTemporaryDir sortie;
        QVERIFY(installeFixture(sortie));
        const Verification v = verifieDossier(sortie.path());
        QVERIFY2(v.defauts.isEmpty(), qPrintable(v.defauts.join(QLatin1Char('\n'))));
        // One text from kCe plus three from kRev.
        QCOMPARE(v.textes.size(), 4);
        // The first text comes from kCe, with its marks gone: "*chat{pn:s}" reads "chats" and
        // "[C'est]" reads "C'est".
        const TexteComplete &chats = v.textes.first();
        QCOMPARE(chats.phrases, (QStringList{QStringLiteral("Les chats jouent."), QStringLiteral("C'est beau, à toi."),
                                             QStringLiteral("Le chat dort.")}));
    }

    void defauts_data()
    {
        // The changes apply in order to one fresh install. attendu is looked for as a substring of
        // all reported faults.
        QTest::addColumn<QStringList>("changements");
        QTest::addColumn<QString>("attendu");
        // graphelo.ce: 0 key, 1 L, 2 S, 3-5 lines, 6 T, terms from 7 (seven
        // values each: set, right choice, column, row, width, aid 1, aid 2),
        // 35 K, 36 P, 37 capitalised term, 38 W, 39 word, 40 column, 41 row.
        QTest::newRow("trou hors des points") << QStringList{"graphelo.ce|9|8"} << "ne sont pas des points";
        QTest::newRow("crochet hors de sa place") << QStringList{"graphelo.ce|23|2"} << "ne sont pas la place d'un mot entre crochets";
        // 201 characters, one past the limit named in the message.
        QTest::newRow("aide trop longue") << QStringList{QStringLiteral("graphelo.ce|12|") + QString(201, QLatin1Char('a'))}
                                          << "une aide de plus de 200 caractères";
        QTest::newRow("trou trop étroit") << QStringList{"graphelo.ce|18|2"} << "plus longue que ses 2 points";
        QTest::newRow("rangée entre deux lignes") << QStringList{"graphelo.ce|10|2"} << "n'est pas celle d'une ligne";
        QTest::newRow("bon choix hors de l'ensemble") << QStringList{"graphelo.ce|29|3"} << "n'a que 2 choix";
        QTest::newRow("catégorie sans libellé") << QStringList{"graphelo.ce|21|52", "graphelo.ce|22|1"} << "n'a pas de libellé";
        QTest::newRow("ensemble propre absent") << QStringList{"graphelo.ce|21|61"} << "n'est pas défini par ce texte";
        QTest::newRow("mot à réécrire absent") << QStringList{"graphelo.ce|39|chiens"} << "le texte complété porte « chats  »";
        QTest::newRow("mot à réécrire décalé") << QStringList{"graphelo.ce|40|6"} << "porte « hats  »";
        QTest::newRow("clé répétée dans le texte") << QStringList{"graphelo.ce|5|Chats"} << "apparaît 2 fois";
        // Index 42 becomes two lines, which leaves values after the last text; the message counts
        // them.
        QTest::newRow("valeurs sans titre") << QStringList{"graphelo.ce|42|0\\nRats"} << "1 valeurs hors des textes";
        QTest::newRow("titre hors du fichier") << QStringList{"titres.grp|2|Chatons"} << "« Chatons » apparaît 0 fois";
        // The title is changed both in titres.grp and in the text's key, so only its length is at
        // fault.
        QTest::newRow("titre trop long") << QStringList{"titres.grp|2|Les chats gris", "graphelo.ce|0|Les chats gris"}
                                         << "doit avoir de 1 à 11 caractères";
        QTest::newRow("titre en double") << QStringList{"titres.grp|1|2", "titres.grp|2|Chats\\nChats"} << "est là deux fois";
        // data.grp: 0 count, 1-51 labels, 52 R, 53-55 keys, 56-125 revision numbers, ..., last 70 thresholds.
        QTest::newRow("libellé trop long") << QStringList{"data.grp|1|Pluriel des noms communs"} << "doit avoir de 1 à 20 caractères";
        QTest::newRow("catégorie sans révision") << QStringList{"data.grp|56|0"} << "la catégorie 1 n'a pas de texte de révision";
        // An index of -70 reaches the first of the seventy thresholds at the file's end, which
        // belongs to category 1.
        QTest::newRow("seuil jamais dépassé") << QStringList{"data.grp|-70|19"} << "la catégorie 1 a le seuil 19";
        QTest::newRow("révision sans trou de sa catégorie") << QStringList{"data.grp|81|2"}
                                                           << "la catégorie 26 renvoie à la révision 2 « il ou ils », qui n'a aucun trou";
        QTest::newRow("révision d'aucune catégorie") << QStringList{"data.grp|60|0"} << "la révision 2 « il ou ils » ne sert à aucune catégorie";
        QTest::newRow("trou d'une autre révision") << QStringList{"data.grp|81|3"}
                                                   << "« a ou à » a des trous de la catégorie 26, qui renvoie à une autre révision ; ses erreurs iraient à la catégorie 21";
        QTest::newRow("clés de révision") << QStringList{"data.grp|53|a ou b"} << "les titres de titres.grp et les clés de data.grp diffèrent";
        QTest::newRow("date de version en code DOS") << QStringList{QStringLiteral("systeme.grp|1|1er d") + QChar(0x82) + QStringLiteral("cembre")} << "la date de version";
        // Splitting one value into two raises the count read from five to six.
        QTest::newRow("version trop longue") << QStringList{"systeme.grp|0|1\\n2"} << "systeme.grp : 5 valeurs attendues, 6 lues";
    }
    void defauts()
    {
        QFETCH(QStringList, changements);
        QFETCH(QString, attendu);
        QTemporaryDir sortie;
        QVERIFY(installeFixture(sortie));
        for (const QString &c : changements)
            change(sortie.path(), c);
        // Other faults may be reported too; only the expected one must be among them.
        const QString tout = verifieDossier(sortie.path()).defauts.join(QLatin1Char('\n'));
        QVERIFY2(tout.contains(attendu), qPrintable(tout));
    }
};

QTEST_GUILESS_MAIN(TstValidateur)
#include "tst_validateur.moc"
