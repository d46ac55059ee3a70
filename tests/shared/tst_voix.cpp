// Reading aloud as the teacher set it: the settings file "parole.gen", the
// text handed to the voice, the one message when no voice can speak.
#include "fakes.h"
#include "lecturehaute.h"
#include "fichierlignes.h"
#include "voix.h"

#include <QtTest>

using namespace cadre;

class TestVoix : public QObject {
    Q_OBJECT
private slots:
    void reglagesLus_data();
    void reglagesLus();
    void reglagesEcritsPuisRelus();
    void ecouteSelonLeProgramme();
    void sansVoixDitUneFois();
    void texteADire_data();
    void texteADire();
};

void TestVoix::reglagesLus_data()
{
    QTest::addColumn<QStringList>("valeurs"); // empty: no file
    QTest::addColumn<QString>("actifs");      // programs on, in the file's order
    QTest::addColumn<int>("debit");
    // With no file, tremplin, graphelo and lexo speak, prestix is silent, and the rate is the
    // normal one.
    QTest::newRow("sans fichier") << QStringList() << "tremplin graphelo lexo" << voix::kDebitNormal;
    // The expected programs are listed in programmesParlants order, not in the order of the file.
    QTest::newRow("tout") << QStringList{"tremplin", "0", "graphelo", "1", "lexo", "0", "prestix", "1", "debit", "180"}
                          << "graphelo prestix" << 180;
    // A name in capitals still matches its program.
    QTest::newRow("majuscules") << QStringList{"PRESTIX", "1"} << "tremplin graphelo lexo prestix" << voix::kDebitNormal;
    // A rate above the maximum is clamped down to kDebitMax.
    QTest::newRow("debit borne") << QStringList{"debit", "9999"} << "tremplin graphelo lexo" << voix::kDebitMax;
    // Values that are not 0 or 1, an unknown name and a rate that is not a number all leave the
    // defaults in place.
    QTest::newRow("valeurs abimees") << QStringList{"lexo", "oui", "graphelo", "2", "inconnu", "1", "debit", "vite"}
                                     << "tremplin graphelo lexo" << voix::kDebitNormal;
    // A name left without a value is ignored, while the complete pair before it still applies.
    QTest::newRow("paire coupee") << QStringList{"lexo", "0", "prestix"} << "tremplin graphelo" << voix::kDebitNormal;
}

void TestVoix::reglagesLus()
{
    QFETCH(QStringList, valeurs);
    QFETCH(QString, actifs);
    QFETCH(int, debit);
    tests::Installation inst;
    if (!valeurs.isEmpty())
        inst.ecritValeurs(voix::kFichierParole, valeurs);
    const voix::Reglages r = voix::litReglages();
    QStringList on;
    for (const QString &p : voix::programmesParlants())
        if (r.actifPour(p))
            on << p;
    QCOMPARE(on.join(' '), actifs);
    QCOMPARE(r.debit, debit);
}

void TestVoix::reglagesEcritsPuisRelus()
{
    tests::Installation inst;
    voix::Reglages r;
    // Only two programs are set, yet the file written lists all four, each as a name line then a 1
    // or 0 line, followed by the rate, every line ending in CRLF.
    r.actif["graphelo"] = false;
    r.actif["prestix"] = true;
    r.debit = 100;
    QCOMPARE(voix::ecritReglages(r), 0);
    QCOMPARE(inst.lit(voix::kFichierParole),
             QByteArray("tremplin\r\n1\r\ngraphelo\r\n0\r\nlexo\r\n1\r\nprestix\r\n1\r\ndebit\r\n100\r\n"));
    // The round trip needs litReglages to give back exactly the settings written.
    QVERIFY(voix::litReglages() == r);
}

void TestVoix::ecouteSelonLeProgramme()
{
    tests::Installation inst;
    // Lexo is on, prestix is off, and every text that is spoken goes out at rate 120.
    inst.ecritValeurs(voix::kFichierParole, {"lexo", "1", "prestix", "0", "debit", "120"});
    QVERIFY(voix::ecoute("lexo", "Le chat dort."));
    QVERIFY(voix::enCours());
    // For a silent program, ecoute returns false and nothing reaches the voice.
    QVERIFY(!voix::ecoute("prestix", "3 + 4"));
    QVERIFY(voix::ecoute("lexo", "Le chien aboie."));
    QCOMPARE(inst.voix->dits, QStringList({"Le chat dort.", "Le chien aboie."}));
    QCOMPARE(inst.voix->debits, QList<int>({120, 120}));
    QCOMPARE(inst.voix->arrets, 1); // the second text stopped the first
    voix::arrete();
    QVERIFY(!voix::enCours());
    // When the voice works, no message box is shown.
    QVERIFY(inst.boites->vues.isEmpty());
}

void TestVoix::sansVoixDitUneFois()
{
    tests::Installation inst;
    // With no voice, every call fails, yet three calls from two programs show only one message.
    inst.voix->disponible = false;
    QVERIFY(!voix::ecoute("graphelo", "Une phrase."));
    QVERIFY(!voix::ecoute("graphelo", "Une autre phrase."));
    QVERIFY(!voix::ecoute("lexo", "Un mot."));
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues.at(0).titre, voix::kTitreSansVoix);
    QCOMPARE(inst.boites->vues.at(0).texte, voix::kMessageSansVoix);
}

void TestVoix::texteADire_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("dit");
    // The non-breaking spaces become plain spaces, and the guillemets are dropped along with their
    // spaces.
    QTest::newRow("guillemets") << QString::fromUtf8("Il dit\u00A0: «\u00A0Bonjour\u00A0!\u00A0»") << "Il dit : Bonjour !";
    // A line break together with the indentation after it collapses to a single space.
    QTest::newRow("lignes") << "Le chat\r\n  dort." << "Le chat dort.";
    // Text made only of blanks gives an empty string.
    QTest::newRow("vide") << "  \n " << "";
}

void TestVoix::texteADire()
{
    QFETCH(QString, texte);
    QFETCH(QString, dit);
    QCOMPARE(voix::texteADire(texte), dit);
}

QTEST_MAIN(TestVoix)
#include "tst_voix.moc"
