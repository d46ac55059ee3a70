// Registration rules without the page: names and codes accepted or refused,
// the files a new pupil is written to in each mode, a write that fails,
// and a known pupil's code.
#include "fakes.h"
#include "inscription.h"

#include "enregistrements.h"
#include "fichierlignes.h"
#include "lecteurs.h"

#include <QDir>
#include <QtTest>

using lanceur::Inscription;
using lanceur::Refus;

class TstInscription : public QObject {
    Q_OBJECT
private slots:
    void nom_data();
    void nom();
    void code_data();
    void code();
    void enregistrement_data();
    void enregistrement();
    void reprisApresEchecSansDoublon();
    void codeJuste_data();
    void codeJuste();
};

void TstInscription::nom_data()
{
    QTest::addColumn<bool>("disquette");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("titre");  // empty when accepted
    QTest::addColumn<bool>("efface");
    QTest::newRow("nouveau") << false << "PAUL" << "" << false;
    QTest::newRow("deja dans la liste") << false << "ANNE" << "Ce nom a déjà été utilisé." << true;
    QTest::newRow("sur disquette, la liste ne compte pas") << true << "ZOE" << "" << false;
    QTest::newRow("nom reserve") << false << "TOUTDEBUT" << "NOM REFUSE" << false;
    QTest::newRow("fichier de la suite") << false << "LISTELV" << "NOM REFUSE" << false;
    QTest::newRow("virgule") << false << "A,B" << "NOM REFUSE" << false;
    QTest::newRow("chemin") << false << "../B" << "NOM REFUSE" << false;
}

void TstInscription::nom()
{
    QFETCH(bool, disquette);
    QFETCH(QString, nom);
    QFETCH(QString, titre);
    QFETCH(bool, efface);
    const Inscription i(disquette, disquette ? QStringList{} : QStringList{"ANNE", "BOB"}, "7");
    const Refus r = i.refusNom(nom);
    QCOMPARE(r.titre, titre);
    QCOMPARE(r.accepte(), titre.isEmpty());
    QCOMPARE(r.efface, efface);
    // A refusal says why, except the short one given by its title alone.
    QCOMPARE(r.texte.isEmpty(), titre != "NOM REFUSE");
}

void TstInscription::code_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("ordinaire") << "Zébu1" << true;
    QTest::newRow("vide") << "" << true;
    QTest::newRow("virgule") << "a,b" << false;
    QTest::newRow("guillemet") << "a\"b" << false;
    QTest::newRow("blanc devant") << " ab" << false;
}

void TstInscription::code()
{
    QFETCH(QString, code);
    QFETCH(bool, accepte);
    const Refus r = Inscription::refusCode(code);
    QCOMPARE(r.accepte(), accepte);
    QCOMPARE(r.titre, accepte ? QString() : QStringLiteral("CODE REFUSE"));
    QCOMPARE(r.texte.isEmpty(), accepte);
}

void TstInscription::enregistrement_data()
{
    QTest::addColumn<bool>("disquette");
    QTest::addColumn<QString>("bloque");  // a folder put in this file's place; "a:" no floppy
    QTest::addColumn<bool>("fait");
    QTest::addColumn<int>("ecritures");  // writes tried: the first failure stops
    QTest::addColumn<QStringList>("liste");  // "listelv.res" afterwards
    QTest::addColumn<QStringList>("actif");  // the active-pupil file afterwards
    const QStringList avant{"BOB", "b"};
    const QStringList inscrit{"BOB", "b", "PAUL", "p1"};
    // Hard disk: the active-pupil file keeps the code read at the page's
    // load; a floppy holds its owner's own code.
    QTest::newRow("disque dur") << false << "" << true << 3 << inscrit << QStringList{"PAUL", "7", "0"};
    QTest::newRow("disquette") << true << "" << true << 2 << avant << QStringList{"PAUL", "p1", "0"};
    QTest::newRow("liste illisible") << false << "listelv.res" << false << 1 << QStringList{}
                                     << QStringList{"BOB", "7", "0"};
    QTest::newRow("resultats impossibles") << false << "PAUL.res" << false << 3 << inscrit
                                           << QStringList{"PAUL", "7", "0"};
    QTest::newRow("disquette absente") << true << "a:" << false << 1 << avant << QStringList{};
}

void TstInscription::enregistrement()
{
    QFETCH(bool, disquette);
    QFETCH(QString, bloque);
    QFETCH(bool, fait);
    QFETCH(int, ecritures);
    QFETCH(QStringList, liste);
    QFETCH(QStringList, actif);
    tests::Installation inst;
    inst.ecritValeurs(cadre::kFichierElvActif, {"BOB", "7", "0"});
    if (bloque != "a:")
        inst.insereDisquette();
    if (bloque != "listelv.res")
        inst.ecritValeurs(cadre::kFichierListeElv, {"BOB", "b"});
    if (bloque == "listelv.res" || bloque == "PAUL.res")
        QVERIFY(QDir().mkdir(bloque));

    QList<int> erreurs;
    const Inscription::Ecriture ecris = [&](const std::function<int()> &operation) {
        erreurs.append(operation());
        return erreurs.last() == 0;
    };
    const Inscription i(disquette, {"BOB"}, "7");
    QCOMPARE(i.enregistre("PAUL", "p1", ecris), fait);
    QCOMPARE(erreurs.size(), ecritures);
    QCOMPARE(erreurs.count(0), fait ? ecritures : ecritures - 1);

    const QString prefixe = disquette ? QStringLiteral("a:") : QString();
    QCOMPARE(cadre::litValeurs(cadre::kFichierListeElv).valeurs, liste);
    QCOMPARE(cadre::litValeurs(cadre::fichierElvActif(prefixe)).valeurs, actif);
    const QFileInfo resultats(cadre::lecteurs::chemin(prefixe + "PAUL.res"));
    QCOMPARE(resultats.isFile() && resultats.size() == 0, fait);
    if (disquette)
        QVERIFY(!inst.existe("PAUL.res"));
}

// The results file could not be made after the list was written: the
// pupil's next try (page still open, its list of names read at load)
// finishes the registration and leaves one line pair for the pupil.
void TstInscription::reprisApresEchecSansDoublon()
{
    tests::Installation inst;
    inst.ecritValeurs(cadre::kFichierElvActif, {"BOB", "7", "0"});
    inst.ecritValeurs(cadre::kFichierListeElv, {"BOB", "b"});
    QVERIFY(QDir().mkdir("PAUL.res"));
    const Inscription::Ecriture ecris = [](const std::function<int()> &operation) { return operation() == 0; };
    const Inscription i(false, {"BOB"}, "7");
    QVERIFY(!i.enregistre("PAUL", "p1", ecris));
    QVERIFY(QDir().rmdir("PAUL.res"));
    QVERIFY(i.enregistre("PAUL", "p1", ecris));
    QCOMPARE(cadre::litValeurs(cadre::kFichierListeElv).valeurs, (QStringList{"BOB", "b", "PAUL", "p1"}));
    QVERIFY(inst.existe("PAUL.res"));
}

void TstInscription::codeJuste_data()
{
    QTest::addColumn<QByteArray>("stocke");  // as in the file (Windows-1252 bytes, DOS accents)
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("juste");
    QTest::newRow("egal") << QByteArray("a1") << "a1" << true;
    QTest::newRow("casse differente") << QByteArray("a1") << "A1" << false;
    QTest::newRow("accent DOS") << QByteArray("\x82t\x82") << "été" << true;
    QTest::newRow("vide") << QByteArray("") << "" << true;
    QTest::newRow("vide mais tape") << QByteArray("") << "x" << false;
}

void TstInscription::codeJuste()
{
    QFETCH(QByteArray, stocke);
    QFETCH(QString, tape);
    QFETCH(bool, juste);
    const QString lu = cadre::decoupeValeurs(stocke + "\r\n").value(0);
    QCOMPARE(Inscription::codeJuste(tape, lu), juste);
}

QTEST_MAIN(TstInscription)
#include "tst_inscription.moc"
