// The dictation heard: the completed text in sentences, the "Écouter"
// button and its key on the work page, and the real French voice reading a
// sentence of a shipped text into a WAV file.
#include "dictee.h"
#include "graphelo3.h"
#include "installationgraphelo.h"
#include "lecturehaute.h"
#include "voix.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace graphelo;

class TestVoix : public QObject {
    Q_OBJECT
private slots:
    void phrasesCompletees();
    void phrasesCoupees_data();
    void phrasesCoupees();
    void ecouterPhraseParPhrase();
    void ecouterCacheSiLeMaitreRefuse();
    void voixReelleSurUnTexteLivre();
};

void TestVoix::phrasesCompletees()
{
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    const LectureTexte l = litTexte("graphelo.ce", "Les chats");
    QVERIFY(l.ok());
    Ensembles e = etatGraphelo().ensembles;
    e.appliqueTexte(l.texte);
    // Endings, a bracketed word, "rien" and a capital filled in.
    QCOMPARE(lignesCompletes(l.texte, e), QStringList({"Les chats jouent dans le jardin", "Et le chien dort."}));
    QCOMPARE(phrasesDuTexte(l.texte, e), QStringList({"Les chats jouent dans le jardin Et le chien dort."}));
}

void TestVoix::phrasesCoupees_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("deux lignes, une phrase") << QStringList{"Le chat dort", "sous la table. Il rêve."}
                                             << QStringList{"Le chat dort sous la table.", "Il rêve."};
    QTest::newRow("guillemets") << QStringList{"« Un jour, je serai savant ! » dit-il. Puis il part."}
                                << QStringList{"« Un jour, je serai savant ! » dit-il.", "Puis il part."};
    QTest::newRow("fin entre guillemets") << QStringList{"Il crie : « Au secours ! » Tout le monde court."}
                                          << QStringList{"Il crie : « Au secours ! »", "Tout le monde court."};
    QTest::newRow("points de suspension") << QStringList{"Il attend... Rien ne vient ? Tant pis !"}
                                          << QStringList{"Il attend...", "Rien ne vient ?", "Tant pis !"};
    QTest::newRow("sans point final") << QStringList{"Il pleut"} << QStringList{"Il pleut"};
}

void TestVoix::phrasesCoupees()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, phrases);
    Texte t;
    t.lignesTexte = lignes;
    QCOMPARE(phrasesDuTexte(t, Ensembles()), phrases);
}

void TestVoix::ecouterPhraseParPhrase()
{
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *ecouter = page.findChild<QPushButton *>("cmdEcouter");
    QVERIFY(ecouter && !ecouter->isHidden());
    QCOMPARE(ecouter->text(), QString("Écouter"));
    QVERIFY(g.inst.voix->dits.isEmpty()); // nothing is read unasked
    // One sentence (the text has no full stop before "Et"), then the whole
    // text, then the sentence again.
    const QString phrase = "Les chats jouent dans le jardin Et le chien dort.";
    QTest::mouseClick(ecouter, Qt::LeftButton);
    QTest::keyClick(&page, Qt::Key_F2);
    QTest::keyClick(&page, Qt::Key_F2);
    QCOMPARE(g.inst.voix->dits, QStringList({phrase, phrase, phrase}));
    // Each new request stopped the one still being read.
    QCOMPARE(g.inst.voix->arrets, 2);
    g.inst.voix->finit();
    // The key still reads in the choice phase, the list keeping the focus.
    page.cmdVersTravail_Click();
    QWidget *liste = QApplication::focusWidget();
    QCOMPARE(liste->objectName(), QString("lstQcm"));
    QTest::keyClick(liste, Qt::Key_F2);
    QCOMPARE(g.inst.voix->dits.size(), 4);
    QCOMPARE(g.inst.voix->arrets, 2);
    QCOMPARE(liste->objectName(), QApplication::focusWidget()->objectName());
}

void TestVoix::ecouterCacheSiLeMaitreRefuse()
{
    tests::InstallationGraphelo g;
    g.inst.ecritValeurs(cadre::voix::kFichierParole, {"graphelo", "0"});
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QVERIFY(page.findChild<QPushButton *>("cmdEcouter")->isHidden());
    QTest::keyClick(&page, Qt::Key_F2);
    QVERIFY(g.inst.voix->dits.isEmpty());
}

// The real voice, as the programs use it, on the first sentences of the
// first shipped text of level 1.
void TestVoix::voixReelleSurUnTexteLivre()
{
    tests::Installation inst;
    for (const char *nom : {"data.grp", "graphelo.ce"})
        QVERIFY(QFile::copy(QStringLiteral(GRAPHELO_FICHIERS_DIR "/") + nom, inst.chemin() + "/" + nom));
    Ensembles e;
    chargeEnsembles(litDonnees().donnees, e);
    const LectureTexte l = litTexte("graphelo.ce", QStringLiteral("Le goûter"));
    QVERIFY(l.ok());
    e.appliqueTexte(l.texte);
    const QStringList phrases = phrasesDuTexte(l.texte, e);
    QCOMPARE(phrases.value(0), QString("Après l'école, Léo et Nina rentrent à la maison."));
    QCOMPARE(phrases.value(1), QString("Maman a préparé des crêpes et du chocolat chaud."));

    const cadre::voix::Enregistrement lent = cadre::voix::enregistre(phrases.at(0), 120);
    if (lent.frequence == 0)
        QSKIP(qPrintable("Pas de voix française : " + lent.raison));
    const QString wav = inst.chemin() + "/phrase.wav";
    QVERIFY(cadre::voix::ecritWav(wav, lent));
    QFile f(wav);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    QCOMPARE(octets.left(4), QByteArray("RIFF"));
    QCOMPARE(octets.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(octets.size(), 44 + 2 * int(lent.echantillons.size()));
    // Ten words at 120 words a minute: about five seconds, pauses included.
    const double attendu = 10 * 60.0 / 120;
    QVERIFY2(lent.secondes() > 0.6 * attendu && lent.secondes() < 1.6 * attendu, qPrintable(QString::number(lent.secondes())));
    // It is speech, not silence: a good share of loud samples.
    int forts = 0;
    for (qint16 s : lent.echantillons)
        forts += qAbs(int(s)) > 1000;
    QVERIFY(forts > lent.echantillons.size() / 10);
    // A faster pace gives shorter audio; the longer sentence longer audio.
    QVERIFY(cadre::voix::enregistre(phrases.at(0), 240).secondes() < 0.75 * lent.secondes());
    QVERIFY(cadre::voix::enregistre(phrases.at(0) + " " + phrases.at(1), 120).secondes() > 1.5 * lent.secondes());
}

QTEST_MAIN(TestVoix)
#include "tst_voix.moc"
