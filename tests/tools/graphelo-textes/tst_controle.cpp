// The content checks of the text compiler, with the French conjugator and
// hunspell-fr's morphology: one hand-broken source per class of defect
// fails the build; the sound form of the same sentence passes; warnings
// are listed until the reviewed exceptions file accepts them.
#include "compilation.h"
#include "fixtures.h"

#include <QtTest>

using namespace textes;

namespace {

// Writes the given files into a fresh temporary folder and compiles it. The folder is deleted when
// the function returns, so each call sees only the files passed in.
Compilation compileAvec(const QMap<QString, QString> &fichiers)
{
    QTemporaryDir dir;
    fixtures::ecrit(dir, fichiers);
    return compile(dir.path());
}

// Joins the texts of all errors, one per line. A failing check then prints every error, and a
// row's message can be looked for as a substring.
QString erreurs(const Compilation &c)
{
    QStringList l;
    for (const Erreur &e : c.erreurs)
        l << e.texte();
    return l.join(QLatin1Char('\n'));
}

// Joins the warnings the same way. The result is used both to print them and to look for a rule
// name.
QString avertissements(const Compilation &c)
{
    QStringList l;
    for (const Avertissement &a : c.avertissements)
        l << a.texte();
    return l.join(QLatin1Char('\n'));
}

// The future set of the fixture with two spellings of one person.
QString ensemblesFuturDouble()
{
    // Replaces one choice line of the fixture's sets with a three-choice line. In it, "iéra" and
    // "oira" both complete "s'ass" as the future for the same person. If the searched line is
    // absent, replace changes nothing, and the row fails for lack of its message.
    return fixtures::ensembles().replace(QStringLiteral("CHOIX: ai | as | a | ons | ez | ont"), QStringLiteral("CHOIX: iéra | oira | ont"));
}

} // namespace

class TstControle : public QObject {
    Q_OBJECT

private slots:
    // Each row: a text (or a set) with one defect, the message that stops
    // the build, and the text mended, which compiles with the fixture's sets.
    void defauts_data()
    {
        // An empty cell writes no ensembles.txt of its own. Only the row for two choices of one
        // person fills it.
        QTest::addColumn<QString>("ensembles"); // empty: the fixture's
        QTest::addColumn<QString>("casse");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("repare");
        // The broken and mended sentences differ only at the defect. Here the verb becomes an -er
        // verb, so the second build also shows that the check accepts a real -er present.
        QTest::newRow("e / ent sur un verbe qui n'est pas en -er")
            << QString() << "== T\n> Les *lapin{pn:s} sort{v3:ent} du terrier.\n"
            << "« sortent » (sortir) : la catégorie « Verbe : il ou ils » ne va qu'avec le présent d'un verbe en -er"
            << "== T\n> Les *lapin{pn:s} rentr{v3:ent} au terrier.\n";
        QTest::newRow("Présent en -er sur voir")
            << QString() << "== T\n> Vous voy{pr:ez} les *chat{pn:s}.\n"
            << "« voyez » (voir) : la catégorie « Présent en -er » ne va qu'avec"
            << "== T\n> Vous regard{pr:ez} les *chat{pn:s}.\n";
        QTest::newRow("Présent en -er sur aller")
            << QString() << "== T\n> Nous all{pr:ons} voir les *chat{pn:s}.\n"
            << "« allons » (aller) : la catégorie « Présent en -er » ne va qu'avec"
            << "== T\n> Nous march{pr:ons} vers les *chat{pn:s}.\n";
        QTest::newRow("temps qui n'est pas celui de la catégorie")
            << QString() << "== T\n> Demain, la comète travers{fu:a} le ciel des *chat{pn:s}.\n"
            << "« traversa » : la catégorie « Futur » enseigne le futur, et ce mot n'en est pas une forme"
            << "== T\n> Demain, la comète traverser{fu:a} le ciel des *chat{pn:s}.\n";
        // The mended text no longer uses "iéra". It compiles with the fixture's unchanged sets,
        // because defauts drops the altered ensembles.txt before the second build.
        QTest::newRow("deux choix pour la même personne")
            << ensemblesFuturDouble() << "== T\n> Demain, le *chat s'ass{fu:iéra} ici.\n"
            << "« assiéra » et « assoira » : deux choix justes pour la même personne"
            << "== T\n> Demain, le *chat s'assoir{fu:a} ici.\n";
        QTest::newRow("participe d'un verbe qui n'est pas en -er")
            << QString() << "== T\n> Les *chat{pn:s} ont pr{pv:és} le lait.\n"
            << "la catégorie « Participe avec avoir » enseigne le participe passé d'un verbe en -er"
            << "== T\n> Les *chat{pn:s} ont bu le lait que j'ai vers{pv:é}.\n";
        QTest::newRow("nom : deux pluriels justes")
            << QString() << "== T\n> Des v{al:aux} et des *chat{pn:s}.\n"
            << "« vals » et « vaux » : deux choix justes après « Des »"
            << "== T\n> Des chev{al:aux} et des *chat{pn:s}.\n";
        QTest::newRow("nom qui ne s'accorde pas")
            << QString() << "== T\n> Il voit des *chat{pn:}.\n" << "« chat » ne s'accorde pas avec « des »"
            << "== T\n> Il voit des *chat{pn:s}.\n";
        QTest::newRow("adjectif : deux accords justes")
            << QString() << "== T\n> Il a des *manteau{pn:x} marron{aa:}.\n"
            << "« marrons » et « marron » : deux choix justes après « manteaux »"
            << "== T\n> Il a des *manteau{pn:x} noir{aa:s}.\n";
        // In the mended text the noun is no longer a hole and is written out in the plural, so
        // only "leurs plantations" remains possible.
        QTest::newRow("leur devant un nom au pluriel troué")
            << QString() << "== T\n> Ils arrosent [leurs] *plantation{pn:s}.\n"
            << "deux combinaisons justes : « leur plantation » et « leurs plantations »"
            << "== T\n> Ils arrosent [leurs] *plantations.\n";
    }
    void defauts()
    {
        QFETCH(QString, ensembles);
        QFETCH(QString, casse);
        QFETCH(QString, message);
        QFETCH(QString, repare);
        QMap<QString, QString> fichiers;
        if (!ensembles.isEmpty())
            fichiers.insert(QStringLiteral("ensembles.txt"), ensembles);
        fichiers.insert(QStringLiteral("ce.txt"), casse);
        const Compilation mauvais = compileAvec(fichiers);
        // The broken text must fail and carry the message as a substring. A row may therefore give
        // only the start of a message, as "ne va qu'avec" for the -er present rows. The full error
        // list is printed on failure.
        QVERIFY2(!mauvais.ok() && erreurs(mauvais).contains(message), qPrintable(erreurs(mauvais)));
        // Removing the set file before the second build means the mended text is checked against
        // the fixture's own sets, never the altered one.
        fichiers.remove(QStringLiteral("ensembles.txt")); // a broken set is mended too
        fichiers.insert(QStringLiteral("ce.txt"), repare);
        const Compilation bon = compileAvec(fichiers);
        QVERIFY2(bon.ok(), qPrintable(erreurs(bon)));
        // The mended text must also be free of warnings, so a repair that only turns an error into
        // a warning fails the row.
        QVERIFY2(bon.avertissements.isEmpty(), qPrintable(avertissements(bon)));
    }

    // What a check can only suspect is listed, and the reviewed exceptions
    // file accepts it with a reason; an exception must match a warning.
    void avertissementsEtExceptions_data()
    {
        // texte compiles with warnings only. regle is the rule name its warning shows. exception
        // is one exceptions-file line: source file, text, rule, word and reason, split by bars.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("regle");
        QTest::addColumn<QString>("exception");
        QTest::newRow("leur devant un nom invariable")
            << "== T\n> Les *chat{pn:s} mangent [leur] repas.\n" << "leur-invariable"
            << "ce.txt | T | leur-invariable | leur | Chaque chat n'a qu'un repas, servi une fois par jour.";
        QTest::newRow("participe après l'")
            << "== T\n> La *pomme, Léo l'a mang{pv:ée}.\n" << "pronom-l"
            << "ce.txt | T | pronom-l | mangée | « l' » ne peut reprendre que « la pomme ».";
        QTest::newRow("verbe en -er qui est aussi la forme d'un autre")
            << "== T\n> Au soleil, les *glaçon{pn:s} fond{v3:ent}.\n" << "verbe-double"
            << "ce.txt | T | verbe-double | fondent | Fixture : l'avertissement est lu et accepté.";
        QTest::newRow("tous devant un adjectif masculin pluriel")
            << "== T\n> Les *chat{pn:s} sont [tous] contents.\n" << "tout-adjectif"
            << "ce.txt | T | tout-adjectif | tous | Fixture : l'avertissement est lu et accepté.";
        QTest::newRow("aide qui donne la réponse")
            << "== T\n> Les *joue{pn:s} froid{aa:es|Le nom est féminin et au pluriel.}.\n" << "aide-reponse"
            << "ce.txt | T | aide-reponse | froides | Relue : cette aide est gardée pour un élève qui bloque.";
    }
    void avertissementsEtExceptions()
    {
        QFETCH(QString, texte);
        QFETCH(QString, regle);
        QFETCH(QString, exception);
        // Without exceptions the text must still compile, since warnings alone do not stop the
        // build.
        const Compilation sans = compileAvec({{QStringLiteral("ce.txt"), texte}});
        QVERIFY2(sans.ok(), qPrintable(erreurs(sans)));
        // Warnings show their rule in parentheses, so "(pronom-l)" is looked for rather than the
        // bare name.
        QVERIFY2(avertissements(sans).contains(QStringLiteral("(%1)").arg(regle)), qPrintable(avertissements(sans)));

        const Compilation avec = compileAvec({{QStringLiteral("ce.txt"), texte}, {QStringLiteral("exceptions.txt"), exception}});
        QVERIFY2(avec.ok(), qPrintable(erreurs(avec)));
        // With the matching exception, the same text compiles with no warning left.
        QVERIFY2(avec.avertissements.isEmpty(), qPrintable(avertissements(avec)));

        // Keeps everything up to and including the last bar. "ce.txt | T | pronom-l | mangée | «
        // l' » ..." becomes "ce.txt | T | pronom-l | mangée |", whose reason is empty.
        QString sansRaison = exception.left(exception.lastIndexOf(QLatin1Char('|')) + 1);
        const Compilation courte = compileAvec({{QStringLiteral("ce.txt"), texte}, {QStringLiteral("exceptions.txt"), sansRaison}});
        QVERIFY(erreurs(courte).contains(QStringLiteral("exception sans raison")));

        // With no ce.txt nothing can warn, so the exception is left over and must be reported as
        // an error.
        const Compilation perimee = compileAvec({{QStringLiteral("exceptions.txt"), exception}});
        QVERIFY(erreurs(perimee).contains(QStringLiteral("aucun avertissement ne lui correspond")));
    }

    // The shipped texts pass every check, their warnings all reviewed.
    void textesLivres()
    {
        // Compiles the real sources, found in the folder the build defines, instead of a fixture.
        const Compilation c = compile(QStringLiteral(GRAPHELO_SOURCES_DIR));
        QVERIFY2(c.ok(), qPrintable(erreurs(c)));
        // Any warning left here means a shipped text has a suspicion its exceptions file does not
        // accept.
        QVERIFY2(c.avertissements.isEmpty(), qPrintable(avertissements(c)));
    }
};

QTEST_GUILESS_MAIN(TstControle)
#include "tst_controle.moc"
