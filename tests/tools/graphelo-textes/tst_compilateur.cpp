// The text compiler: from the readable source to the installed values,
// the writing of a value in the files' code page, and the authoring errors
// it stops on.
#include "catalogue.h"
#include "compilation.h"
#include "textes.h"
#include "code1252.h"
#include "fichierlignes.h"
#include "texte.h"
#include "fixtures.h"

#include <QtTest>

using namespace textes;

namespace {

Compilation compileAvec(const QMap<QString, QString> &fichiers)
{
    QTemporaryDir dir;
    fixtures::ecrit(dir, fichiers);
    // The temporary folder lasts only for this call, so everything the tests check must come back
    // inside the Compilation.
    return compile(dir.path());
}

QStringList erreursTexte(const Compilation &c)
{
    QStringList l;
    for (const Erreur &e : c.erreurs)
        l << e.texte();
    return l;
}

// A single text titled Chats with two lines. It has the rewrite word *chat, a pn gap, a v3 gap
// with its own aid, and two bracketed words, [C'est] and [à].
const QString kTexte = QStringLiteral(
    "% a small text\n"
    "== Chats\n"
    "> Les *chat{pn:s} jou{v3:ent|Qui joue ? Les chats.}.\n"
    "> [C'est] beau, [à] toi.\n");

} // namespace

class TstCompilateur : public QObject {
    Q_OBJECT

private slots:
    void valeur_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("dos");
        QTest::addColumn<QByteArray>("octets"); // as the file holds it, empty when refused
        // When dos is true, the accented letters are expected as the bytes given; cadre::vers1252
        // turns the value into the file's bytes for comparison.
        QTest::newRow("accents en code DOS") << QStringLiteral("élève à côté") << true << QByteArray("\x82l\x8Ave \x85 c\x93t\x82");
        QTest::newRow("û reste en Windows") << QStringLiteral("sûr") << true << QByteArray("s\xFBr");
        QTest::newRow("majuscule accentuée") << QStringLiteral("École") << true << QByteArray("\xC9\x63ole");
        // A comma makes the value quoted, and so does a leading blank, which would otherwise be
        // lost.
        QTest::newRow("virgule entre guillemets") << QStringLiteral("oui, non") << true << QByteArray("\"oui, non\"");
        QTest::newRow("blanc en tête gardé") << QStringLiteral("  Il") << true << QByteArray("\"  Il\"");
        QTest::newRow("guillemets français") << QStringLiteral("« a »") << true << QByteArray("\xAB a \xBB");
        // Rows with empty octets expect a refusal with a message: the straight double quote, the
        // ellipsis and the long dash are refused.
        QTest::newRow("guillemet droit refusé") << QStringLiteral("dit \"oui\"") << true << QByteArray();
        QTest::newRow("points de suspension refusés") << QStringLiteral("et…") << true << QByteArray();
        // With dos false the value is kept for display as read, so é stays a single Windows-1252
        // byte.
        QTest::newRow("affiché sans conversion") << QStringLiteral("13 décembre") << false << QByteArray("13 d\xE9\x63\x65mbre");
        QTest::newRow("tiret long refusé") << QStringLiteral("a — b") << true << QByteArray();
    }
    void valeur()
    {
        QFETCH(QString, texte);
        QFETCH(bool, dos);
        QFETCH(QByteArray, octets);
        const ValeurFichier v = valeurFichier(texte, dos);
        if (octets.isEmpty()) {
            QVERIFY(!v.erreur.isEmpty());
            return;
        }
        QVERIFY2(v.erreur.isEmpty(), qPrintable(v.erreur));
        QCOMPARE(cadre::vers1252(v.valeur), octets);
        // Read back as the program reads it: one value, converted.
        const QStringList lu = cadre::decoupeValeurs(octets + "\r\n");
        QCOMPARE(lu.size(), 1);
        QCOMPARE(cadre::ascii_ansi_copie(lu.first()), texte);
    }

    // One text from source to the exact values of its level file.
    void texteInstalle()
    {
        const Compilation c = compileAvec({{QStringLiteral("ce.txt"), kTexte}});
        QVERIFY2(c.ok(), qPrintable(erreursTexte(c).join(QLatin1Char('\n'))));
        // The list starts with the title, two values of 2 that the reader gives as line count and
        // spacing, the lines with gaps as dots, and the term count. Each term then takes seven
        // values. For example, the pn gap is set 1, choice s (1), column 9 after "Les chat", row 1
        // and width 2. The v3 gap's own aid replaces set 5's first aid, and its second aid comes
        // from set 5.
        const QStringList attendu = {
            QStringLiteral("Chats"), QStringLiteral("2"), QStringLiteral("2"),
            QStringLiteral("Les chat.. jou...."),
            QStringLiteral("...   beau, ... toi."),
            QStringLiteral("4"),
            // set, right choice, column, row, width, aid 1, aid 2
            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("Regarde le petit mot devant le nom."), QStringLiteral("Combien y en a-t-il ?"),
            QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("3"),
            QStringLiteral("Qui joue ? Les chats."), QStringLiteral("Remplace-le par il ou ils."),
            QStringLiteral("26"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"),
            QStringLiteral("Ceux-là ou les siens ?"), QString(),
            QStringLiteral("21"), QStringLiteral("2"), QStringLiteral("13"), QStringLiteral("3"), QStringLiteral("3"),
            QStringLiteral("On peut dire avait : c'est le verbe avoir."),
            QStringLiteral("Essaie avait."),
            QStringLiteral("0"),                       // no set of its own
            QStringLiteral("1"), QStringLiteral("3"),  // term 3 shown with a capital
            QStringLiteral("1"), QStringLiteral("chats"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0"),
        };
        const QByteArray octets = c.fichiers.value(QStringLiteral("graphelo.ce"));
        // The values are split first and then converted in place from the file's code page.
        QStringList lu = cadre::decoupeValeurs(octets);
        for (QString &v : lu)
            cadre::ascii_ansi(v);
        QCOMPARE(lu, attendu);
        // One value per line; the line holding a comma is quoted.
        QStringList lignes = QString::fromLatin1(octets).split(QStringLiteral("\r\n"));
        QCOMPARE(lignes.takeLast(), QString()); // the last line ends with CR LF too
        QCOMPARE(lignes.size(), attendu.size());
        // Index 4 is the second text line, the only value with a comma.
        QCOMPARE(lignes.at(4), QStringLiteral("\"...   beau, ... toi.\""));
    }

    // The catalogue files: titles per section, labels, revision keys and
    // numbers, the 60 sets, the 70 thresholds, the version file.
    void catalogue()
    {
        // six.txt gets one text so that the Sixieme section lists a title, while cm1 and cm2 stay
        // empty and list 0.
        const Compilation c = compileAvec({{QStringLiteral("ce.txt"), kTexte},
                                           {QStringLiteral("six.txt"), QStringLiteral("== Été\n> Les *champ{pn:s}.\n")}});
        QVERIFY2(c.ok(), qPrintable(erreursTexte(c).join(QLatin1Char('\n'))));
        QStringList titres = cadre::decoupeValeurs(c.fichiers.value(QStringLiteral("titres.grp")));
        for (QString &t : titres)
            cadre::ascii_ansi(t);
        QCOMPARE(titres, (QStringList{QStringLiteral("CoursE"), QStringLiteral("1"), QStringLiteral("Chats"),
                                      QStringLiteral("CoursM1"), QStringLiteral("0"), QStringLiteral("CoursM2"), QStringLiteral("0"),
                                      QStringLiteral("Sixieme"), QStringLiteral("1"), QStringLiteral("Été"),
                                      QStringLiteral("Revisions"), QStringLiteral("3"), QStringLiteral("a ou à"),
                                      QStringLiteral("il ou ils"), QStringLiteral("le pluriel")}));

        const QStringList d = cadre::decoupeValeurs(c.fichiers.value(QStringLiteral("data.grp")));
        int i = 0;
        // data.grp starts with the label count 51 and the labels; label 21, at offset 20, is "a ou
        // à".
        QCOMPARE(d.at(i++), QStringLiteral("51"));
        QCOMPARE(d.at(i), QStringLiteral("Pluriel des noms"));
        QCOMPARE(cadre::ascii_ansi_copie(d.at(i + 20)), QStringLiteral("a ou à"));
        i += 51;
        // The 3 revision keys follow, then the 70 revision numbers per category, 1-based into the
        // keys. Category 1 gives 3, which is "le pluriel".
        QCOMPARE(d.at(i++), QStringLiteral("3"));
        QCOMPARE(cadre::ascii_ansi_copie(d.at(i)), QStringLiteral("a ou à"));
        i += 3;
        const QStringList revisions = d.mid(i, 70);
        QCOMPARE(revisions.at(0), QStringLiteral("3"));  // category 1 -> "le pluriel"
        QCOMPARE(revisions.at(1), QStringLiteral("0"));  // no revision
        QCOMPARE(revisions.at(4), QStringLiteral("2"));  // "il ou ils"
        QCOMPARE(revisions.at(20), QStringLiteral("1")); // "a ou à"
        QCOMPARE(revisions.at(60), QStringLiteral("1")); // category 61
        i += 70;
        // Each set follows as its choice count and then its choices: set 1 gives 3, s, x, rien.
        QCOMPARE(d.mid(i, 4), (QStringList{QStringLiteral("3"), QStringLiteral("s"), QStringLiteral("x"), QStringLiteral("rien")}));
        for (int n = 1; n <= 60; ++n)
            i += 1 + d.at(i).toInt();
        const QStringList seuils = d.mid(i);
        QCOMPARE(seuils.size(), 70);
        QCOMPARE(seuils.at(0), QStringLiteral("6"));
        // Set 2 has no SEUIL line, and 19 is what the compiler writes for it.
        QCOMPARE(seuils.at(1), QStringLiteral("19")); // no threshold given: never
        QCOMPARE(seuils.at(60), QStringLiteral("3"));

        const QStringList s = cadre::decoupeValeurs(c.fichiers.value(QStringLiteral("systeme.grp")));
        // systeme.grp holds five values; only the second, the version, is checked.
        QCOMPARE(s.size(), 5);
        // The version date is shown as read: Windows-1252, not DOS.
        QCOMPARE(s.at(1), QStringLiteral("1er décembre"));
    }

    // Revision heading, a set defined by the text, bracketed word found
    // in it without naming it.
    void revisionEtEnsemblePropre()
    {
        const QString rev = fixtures::revisions()
                            + QStringLiteral("== quand\nENSEMBLE 61 qq: quand | quant\n> [Quand|Essaie « lorsque ».] il pleut.\n");
        const Compilation c = compileAvec({{QStringLiteral("rev.txt"), rev}});
        QVERIFY2(c.ok(), qPrintable(erreursTexte(c).join(QLatin1Char('\n'))));
        const QStringList v = cadre::decoupeValeurs(c.fichiers.value(QStringLiteral("graphelo.rev")));
        // First text: 4 lines at double spacing; its 2 heading lines take rows 1 to 3.
        QCOMPARE(v.mid(0, 3), (QStringList{QString(QStringLiteral("a ou ")) + cadre::depuisCode1252(133), QStringLiteral("304"), QStringLiteral("2")}));
        const int k = v.indexOf(QStringLiteral("quand"));
        QVERIFY(k > 0);
        QCOMPARE(v.mid(k, 4), (QStringList{QStringLiteral("quand"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("...   il pleut.")}));
        // Its single term is set 61, right choice 1 (quand), column 1, row 1 and width 5.
        QCOMPARE(v.mid(k + 4, 6), (QStringList{QStringLiteral("1"), QStringLiteral("61"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5")}));
        QCOMPARE(cadre::ascii_ansi_copie(v.at(k + 10)), QStringLiteral("Essaie « lorsque »."));
        QCOMPARE(v.at(k + 11), QString()); // no default aid for a text's own set
        // The text's own set comes next: 1 set with 2 choices, quand and quant.
        QCOMPARE(v.mid(k + 12, 4), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("quand"), QStringLiteral("quant")}));
        QCOMPARE(v.mid(k + 16), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    }

    // Compiled files read back through the dictation program's readers
    // give the text, the sets and the catalogue as the source wrote them.
    void allerRetourLecteur()
    {
        // Both folders must outlive the reads below, so they are kept here rather than made
        // through compileAvec.
        QTemporaryDir source, sortie;
        fixtures::ecrit(source, {{QStringLiteral("ce.txt"), kTexte}});
        const Compilation c = compile(source.path());
        QString message;
        QVERIFY(c.ok() && ecrit(c, sortie.path(), message));
        QList<Erreur> erreurs;
        const Ensembles ensembles = litEnsembles(fixtures::ensembles(), QStringLiteral("ensembles.txt"), erreurs);
        // The expected text is parsed from the same source with the fixture sets, so the read-back
        // terms can be compared one by one.
        const Texte attendu = litNiveau(kTexte, QStringLiteral("ce.txt"), ensembles, false, erreurs).first();
        QVERIFY(erreurs.isEmpty());

        const graphelo::LectureTexte l = graphelo::litTexte(QDir(sortie.path()).filePath(QStringLiteral("graphelo.ce")), QStringLiteral("Chats"));
        QVERIFY2(l.ok(), qPrintable(l.message));
        const graphelo::Texte &t = l.texte;
        QCOMPARE(t.lignes, 2);
        QCOMPARE(t.interligne, 2);
        QCOMPARE(t.entete, 0);
        // The reader gives each line padded to 80 columns.
        QCOMPARE(t.lignesTexte.at(1), QStringLiteral("...   beau, ... toi.").leftJustified(80));
        QCOMPARE(t.termes.size(), attendu.termes.size());
        for (int k = 0; k < t.termes.size(); ++k) {
            const graphelo::Terme &lu = t.termes.at(k);
            const Terme &a = attendu.termes.at(k);
            QCOMPARE(QList<int>({lu.ensemble, lu.bonChoix, lu.colonne, lu.rangee, lu.largeur}),
                     QList<int>({a.ensemble, a.bonChoix, a.colonne, a.rangee, a.largeur}));
            QCOMPARE(lu.aide1, a.aide1);
            QCOMPARE(lu.aide2, a.aide2);
            QCOMPARE(lu.majuscule, a.majuscule);
        }
        QCOMPARE(t.mots.size(), 1);
        QCOMPARE(t.mots.first().mot, QStringLiteral("chats"));
        QCOMPARE(t.mots.first().colonne, 5);
        QCOMPARE(t.mots.first().rangee, 1);
        QVERIFY(graphelo::defautsTexte(t).isEmpty());

        const graphelo::LectureDonnees d = graphelo::litDonnees(QDir(sortie.path()).filePath(QStringLiteral("data.grp")));
        QVERIFY2(d.ok(), qPrintable(d.message));
        QCOMPARE(d.donnees.etiquette(21), QStringLiteral("a ou à"));
        // ensembles is indexed from 0, while etiquette, revision and seuil take the set number, so
        // set 21 sits at index 20.
        QCOMPARE(d.donnees.ensembles.at(20), (QStringList{QStringLiteral("a"), QStringLiteral("à")}));
        QCOMPARE(d.donnees.revision(1), 3);
        QCOMPARE(d.donnees.seuil(1), 6);
        QCOMPARE(d.donnees.seuil(61), 3);
        const graphelo::LectureTitres r = graphelo::litTitres(QStringLiteral("Revisions"), QDir(sortie.path()).filePath(QStringLiteral("titres.grp")));
        QVERIFY2(r.ok(), qPrintable(r.message));
        // The revision keys of data.grp must match the Revisions section of titres.grp.
        QCOMPARE(r.titres, d.donnees.clesRevision);
        QCOMPARE(r.titres.first(), QStringLiteral("a ou à"));
    }

    void erreurs_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        const QString ce = QStringLiteral("ce.txt");
        QTest::newRow("ensemble inconnu") << ce << "== T\n> Les *chat{zz:s}.\n" << "ensemble « zz » inconnu";
        QTest::newRow("réponse hors ensemble") << ce << "== T\n> Les *chat{pn:t}.\n" << "« t » n'est pas un choix de l'ensemble 1";
        QTest::newRow("terminaison entre crochets") << ce << "== T\n> Les *chat[pn:s].\n" << "ensemble de terminaisons";
        QTest::newRow("mot entre accolades") << ce << "== T\n> Il *{a:a} faim.\n" << "ensemble de mots";
        // ces is a choice of both set 26 and set 47, so a bracket without a key is ambiguous.
        QTest::newRow("mot de deux ensembles") << ce << "== T\n> *Vois [ces] chats.\n" << "plusieurs ensembles";
        QTest::newRow("titre trop long") << ce << "== Un long titre\n> Les *chat{pn:s}.\n" << "titre de 1 à 11";
        QTest::newRow("titre répété") << ce << "== T\n> Les *chat{pn:s}.\n== T\n> Les *rat{pn:s}.\n" << "titre déjà pris";
        // 75 letters plus the rest of the line push it past 80 characters.
        QTest::newRow("ligne trop longue") << ce << QStringLiteral("== T\n> %1 *chat{pn:s}.\n").arg(QString(75, QLatin1Char('a')))
                                           << "80 au plus";
        // The ten extra lines make 11 lines, so spacing times lines goes past 20.
        QTest::newRow("trop de lignes") << ce << QStringLiteral("== T\n> Les *chat{pn:s}.\n") + QStringLiteral("> a\n").repeated(10)
                                        << "interligne x lignes dépasse 20";
        QTest::newRow("mot sur un crochet") << ce << "== T\n> Il *[a] faim.\n" << "touche un mot entre crochets";
        QTest::newRow("accolade isolée") << ce << "== T\n> Les *chat}.\n" << "« } » isolé";
        QTest::newRow("aucun mot à réécrire") << ce << "== T\n> Les chat{pn:s}.\n" << "aucun mot à réécrire";
        // Set 2, used by pa, has no REVISION line in the fixtures.
        QTest::newRow("catégorie sans révision") << ce << "== T\n> Les *chat{pn:s} gris{pa:}.\n" << "catégorie 2 utilisée";
        // A text defines set 62 while no set 61 exists.
        QTest::newRow("ensemble 62 sans 61") << ce << "== T\nENSEMBLE 62 qq: a | b\n> Les *chat{pn:s}.\n" << "à partir de 61";
        QTest::newRow("guillemet droit") << ce << "== T\n> Il dit \"oui\" aux *chat{pn:s}.\n" << "impossible dans les fichiers installés";
        // Set 5 names the revision "il ou ils", but this rev.txt has no such heading.
        QTest::newRow("révision absente")
            << QStringLiteral("rev.txt") << "== a ou à\n> Il [a] faim.\n== le pluriel\n> Des chat{pn:s}.\n"
            << "le texte de révision « il ou ils » n'existe pas";
    }
    void erreurs()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, source);
        QFETCH(QString, message);
        const Compilation c = compileAvec({{fichier, source}});
        const QString tout = erreursTexte(c).join(QLatin1Char('\n'));
        // The check is containment, not equality, so other messages may come with the expected
        // one.
        QVERIFY2(tout.contains(message), qPrintable(tout));
    }

    // The build writes the files; nothing is written when the source has an error.
    void ecriture()
    {
        QTemporaryDir sortie;
        const Compilation c = compileAvec({{QStringLiteral("ce.txt"), kTexte}});
        QString message;
        QVERIFY(ecrit(c, sortie.path(), message));
        QFile f(QDir(sortie.path()).filePath(QStringLiteral("graphelo.ce")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        // The file on disk must equal the bytes kept in the Compilation.
        QCOMPARE(octets, c.fichiers.value(QStringLiteral("graphelo.ce")));
        QVERIFY(octets.endsWith("\r\n"));
        // Each LF in the file must be part of a CR LF.
        QCOMPARE(octets.count("\n"), octets.count("\r\n"));
        // The output folder must hold exactly eight files.
        QCOMPARE(QDir(sortie.path()).entryList(QDir::Files).size(), 8);
    }
};

QTEST_GUILESS_MAIN(TstCompilateur)
#include "tst_compilateur.moc"
