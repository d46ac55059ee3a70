// Printing of the report: cutting into lines, pages of 60 lines, printer
// failures, and a real PDF.
#include "fakes.h"
#include "impression.h"
#include "tabulations.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// CR LF is used both to build the input text and to split the expected printed lines.
const QString CRLF = QStringLiteral("\r\n");
// The report's closing rule of 65 underscores; a report ends with it and no line break after it,
// which is why 130 lines plus the rule count as 131 printed lines.
const QString REGLE(65, u'_');

// n numbered lines, each ended by CR LF.
QString lignes(int n)
{
    QString t;
    // Numbering from 1 lets a test pick out one line: the printer-failure test makes only
    // "ligne\t2" fail.
    for (int i = 1; i <= n; ++i)
        t += QStringLiteral("ligne\t%1").arg(i) + CRLF;
    return t;
}
}

class TstImpression : public QObject {
    Q_OBJECT
private slots:
    void decoupage_data();
    void decoupage();
    void question();
    void erreurImprimante();
    void tabulations_data();
    void tabulations();
    void pdf();
};

void TstImpression::decoupage_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nbLignes");
    // sauts lists the printed-line counts after which the fake printer saw a page break: at 60
    // lines a page, 131 lines break after 60 and 120 and leave 11 lines on the third page.
    QTest::addColumn<QList<int>>("sauts");
    QTest::addColumn<QString>("derniere");

    // A report ends with its rule, without a line break.
    QTest::newRow("130 lignes et la règle") << lignes(130) + REGLE << 131 << QList<int>{60, 120} << REGLE;
    // Exactly 60 lines break once after the 60th, and the final CR LF adds no empty 61st line.
    QTest::newRow("sélection de 60 lignes entières") << lignes(60) << 60 << QList<int>{60} << "ligne\t60";
    // Nothing to print: no printer job at all (no blank sheet).
    QTest::newRow("texte vide") << QString() << 0 << QList<int>() << QString();
    // Text without any CR LF is still printed as one line.
    QTest::newRow("sans retour chariot") << "un seul bout" << 1 << QList<int>() << "un seul bout";
    // Leading empty lines are kept: two CR LF and then "x" give three lines, the first two empty.
    QTest::newRow("lignes vides gardées") << CRLF + CRLF + "x" << 3 << QList<int>() << "x";
}

void TstImpression::decoupage()
{
    QFETCH(QString, texte);
    QFETCH(int, nbLignes);
    QFETCH(QList<int>, sauts);
    QFETCH(QString, derniere);
    tests::Installation inst;
    auto *p = inst.imprimante;
    // Every row must succeed when the callback given to envoieTexte only ever returns false.
    QVERIFY(resultats::envoieTexte(texte, *p, [] { return false; }));
    QCOMPARE(p->lignes.size(), nbLignes);
    QCOMPARE(p->sautsApres, sauts);
    // An empty text must start no document at all; any other text starts exactly one.
    QCOMPARE(p->documents, texte.isEmpty() ? 0 : 1);
    if (nbLignes) {
        QCOMPARE(p->lignes.last(), derniere);
        // The first printed line is the text up to its first CR, or the whole text when it has
        // none.
        QCOMPARE(p->lignes.first(), texte.left(texte.indexOf(u'\r') < 0 ? texte.size() : texte.indexOf(u'\r')));
    }
    // Cutting consumes the line endings: no printed line may keep a CR or an LF.
    for (const QString &l : p->lignes)
        QVERIFY(!l.contains(u'\r') && !l.contains(u'\n'));
}

void TstImpression::question()
{
    tests::Installation inst;
    inst.boites->reponses.enqueue(cadre::Bouton::Annuler);
    // Cancel on the plug-in question ends the run before any document is started.
    QCOMPARE(resultats::ImprimeRes(lignes(3)), resultats::FinImpression::Annulee);
    QVERIFY(inst.imprimante->lignes.isEmpty());
    QCOMPARE(inst.imprimante->documents, 0);
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues.first().texte, QStringLiteral("Avez-vous pensé à brancher votre imprimante?"));
    QCOMPARE(inst.boites->vues.first().titre, QStringLiteral("IMPRESSION"));
    QCOMPARE(inst.boites->vues.first().boutons, cadre::Boutons::OKAnnuler);

    // With no answer queued any more, the same call goes through and prints all three lines.
    QCOMPARE(resultats::ImprimeRes(lignes(3)), resultats::FinImpression::Imprimee);
    QCOMPARE(inst.imprimante->lignes.size(), 3);
}

void TstImpression::erreurImprimante()
{
    tests::Installation inst;
    // Two failures in a row, each followed by "Oui": the failed line is
    // printed again and printing goes on.
    for (auto b : {cadre::Bouton::OK, cadre::Bouton::Oui, cadre::Bouton::Oui})
        inst.boites->reponses.enqueue(b);

    class ImprimanteCapricieuse : public tests::FausseImprimante {
    public:
        bool imprimeLigne(const QString &l) override
        {
            // pannes-- is a post-decrement: the line fails while the count was 2 and then 1, and
            // on the third try the count is 0 and the line goes through.
            if (l == QLatin1String("ligne\t2") && pannes-- > 0)
                return false;
            return FausseImprimante::imprimeLigne(l);
        }
        int pannes = 2;
    };
    auto *capricieuse = new ImprimanteCapricieuse;
    cadre::plateforme::installe(capricieuse);
    QCOMPARE(resultats::ImprimeRes(lignes(3)), resultats::FinImpression::Imprimee);
    // Each line appears once despite the retries, because a failed attempt adds nothing to lignes.
    QCOMPARE(capricieuse->lignes, (QStringList{"ligne\t1", "ligne\t2", "ligne\t3"}));
    QCOMPARE(capricieuse->documents, 1);
    // One plug-in question plus one message for each of the two failures.
    QCOMPARE(inst.boites->vues.size(), 3);
    QCOMPARE(inst.boites->vues.at(1).texte, QStringLiteral("Voulez-vous reprendre l'impression?"));
    QCOMPARE(inst.boites->vues.at(1).titre, QStringLiteral("ERREUR D'IMPRIMANTE"));
    QCOMPARE(inst.boites->vues.at(1).boutons, cadre::Boutons::OuiNon);

    // "Non" gives the printing up.
    inst.boites->vues.clear();
    inst.boites->reponses.enqueue(cadre::Bouton::OK);
    inst.boites->reponses.enqueue(cadre::Bouton::Non);
    capricieuse->lignes.clear();
    // One failure this time; the OK answers the question and Non answers the failure message.
    capricieuse->pannes = 1;
    QCOMPARE(resultats::ImprimeRes(lignes(3)), resultats::FinImpression::Abandonnee);
    QCOMPARE(capricieuse->lignes, QStringList{"ligne\t1"});
    // documents is not reset between the runs, so its still being 1 shows that the abandoned run
    // added no document to the count.
    QCOMPARE(capricieuse->documents, 1);
}

void TstImpression::tabulations_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendu");
    // Tab stops fall every 8 columns: a tab at column 0 gives 8 spaces, after "abc" it gives 5,
    // and after a full 8-character column it jumps to 16 with 8 spaces.
    QTest::newRow("début") << "\tx" << "        x";
    QTest::newRow("milieu") << "abc\tx" << "abc     x";
    QTest::newRow("colonne pleine") << "12345678\tx" << "12345678        x";
    // Worked: "No  1" is 5 wide and is padded by 3 to column 8; "   3" reaches 12, the tab pads 4
    // to 16, the next tab pads 8 to 24, and then " 4" follows.
    QTest::newRow("deux") << "No  1\t   3\t\t 4" << "No  1      3             4";
    QTest::newRow("sans tabulation") << "abc" << "abc";
}

void TstImpression::tabulations()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendu);
    QCOMPARE(cadre::developpeTabulations(ligne), attendu);
}

void TstImpression::pdf()
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
    resultats::ImprimantePdf pdf(fichier);
    // The same 131 lines as in the printing row, so the PDF must hold three pages.
    QVERIFY(resultats::envoieTexte(lignes(130) + REGLE, pdf, [] { return false; }));
    QCOMPARE(pdf.pages(), 3);
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    QVERIFY(octets.startsWith("%PDF"));
    // [^s] keeps the "/Type /Pages" tree out of the count, so only page objects are counted.
    QCOMPARE(QString::fromLatin1(octets).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);

    // A file that cannot be written fails at the start.
    resultats::ImprimantePdf impossible(dossier.filePath(QStringLiteral("absent/rapport.pdf")));
    // The "absent" folder is never created inside the temporary directory, so the file cannot be
    // opened and the call reports failure.
    QVERIFY(!resultats::envoieTexte(QStringLiteral("x"), impossible, [] { return false; }));
}

QTEST_MAIN(TstImpression)
#include "tst_impression.moc"
