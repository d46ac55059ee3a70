// A theme list "titres.lxo" missing, empty or cut: the go button lists the
// themes it could read and says what it found, instead of listing fewer
// themes without a word.
#include "coquille.h"
#include "etatlexo.h"
#include "fakes.h"
#include "lexo1.h"
#include "navigation.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace lexo;

class TstTitresAbimes : public QObject {
    Q_OBJECT
private slots:
    void listeEtMessage_data();
    void listeEtMessage();
};

void TstTitresAbimes::listeEtMessage_data()
{
    // Themes written (title and file), -1 for no file; values after them
    // (a theme cut between its title and its file); what the box says.
    QTest::addColumn<int>("themes");
    // Lines added after the complete themes; one line alone is a theme cut between its title and
    // its file.
    QTest::addColumn<int>("valeursEnPlus");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("texte");
    // Every expected message shares this opening and ends with the same advice (remede).
    const QString debut = "Le fichier « titres.lxo » de LEXO ";
    const QString remede =
        "\nPréviens ton maître : il remettra ce fichier en état en réinstallant les fichiers de LEXO.";
    QTest::newRow("12 themes") << 12 << 0 << "FICHIER ABIME"
                               << debut + "est coupé : il ne donne que 12 thèmes sur les 20 attendus.\n"
                                          "Seuls les 12 premiers thèmes sont proposés."
            + remede;
    // A lone title after 12 themes gives the same message as 12 themes: a theme without its file
    // is not counted.
    QTest::newRow("coupe dans le 13e theme") << 12 << 1 << "FICHIER ABIME"
                                             << debut + "est coupé : il ne donne que 12 thèmes sur les 20 attendus.\n"
                                                        "Seuls les 12 premiers thèmes sont proposés."
            + remede;
    QTest::newRow("19 themes") << 19 << 0 << "FICHIER ABIME"
                               << debut + "est coupé : il ne donne que 19 thèmes sur les 20 attendus.\n"
                                          "Seuls les 19 premiers thèmes sont proposés."
            + remede;
    // With one theme the message takes singular forms: "qu'un thème" and "Seul le premier".
    QTest::newRow("1 theme") << 1 << 0 << "FICHIER ABIME"
                             << debut + "est coupé : il ne donne qu'un thème sur les 20 attendus.\n"
                                        "Seul le premier thème est proposé."
            + remede;
    // A single title with no file gives no complete theme, which differs from an empty file.
    QTest::newRow("un titre sans fichier") << 0 << 1 << "FICHIER ABIME"
                                           << debut + "est coupé : il ne donne aucun thème entier sur les 20 attendus.\n"
                                                      "Aucun thème ne peut être proposé."
            + remede;
    QTest::newRow("vide") << 0 << 0 << "FICHIER ABIME"
                          << debut + "est vide.\nAucun thème ne peut être proposé." + remede;
    // -1 writes no file at all, which gives the "ABSENT" title instead of "ABIME".
    QTest::newRow("absent") << -1 << 0 << "FICHIER ABSENT"
                            << debut + "est absent.\nAucun thème ne peut être proposé." + remede;
}

void TstTitresAbimes::listeEtMessage()
{
    QFETCH(int, themes);
    QFETCH(int, valeursEnPlus);
    QFETCH(QString, titre);
    QFETCH(QString, texte);
    tests::Installation inst;
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("systeme.LXO", {"LEXO", "13/12/2026", "20"});
    inst.ecritValeurs("elvactif.res", {"PAUL", "abc", "0"});
    if (themes >= 0) {
        // Titles are stored in the DOS code page: "Fêtes" with DOS code 136.
        QByteArray titres;
        // Each theme is two CRLF lines, a title and a file name: for i = 3, "F\x88tes
        // 3\r\nt3\r\n".
        for (int i = 1; i <= themes; ++i)
            titres += QByteArray("F\x88tes ") + QByteArray::number(i) + "\r\nt" + QByteArray::number(i) + "\r\n";
        for (int i = 0; i < valeursEnPlus; ++i)
            titres += "Suite\r\n";
        inst.ecrit("titres.lxo", titres);
    }
    // Shared shell and LEXO state is emptied so that nothing carries over from an earlier row.
    cadre::coquille::etat() = {};
    etatLexo() = {};
    installeNavigation();
    QList<int> pages;
    // The factory records the page codes asked for and builds no page, so the click stays on the
    // welcome page.
    cadre::coquille::definitFabrique([&pages](int code) -> QWidget * {
        pages << code;
        return nullptr;
    });
    auto accueil = std::make_unique<Lexo1>();
    QVERIFY(accueil->chargement());
    accueil->show();
    QVERIFY(QTest::qWaitForWindowExposed(accueil.get()));
    QTest::mouseClick(accueil->cmdVersTravail(), Qt::LeftButton);
    // The go button must show exactly one box, whose title and text are checked next.
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues.at(0).titre, titre);
    QCOMPARE(inst.boites->vues.at(0).texte, texte);
    auto *liste = accueil->findChild<QListWidget *>("lstChoixThème");
    QVERIFY(liste);
    // The list holds exactly the themes that were read; qMax turns -1 for a missing file into an
    // empty list.
    QCOMPARE(liste->count(), qMax(themes, 0));
    if (themes > 0)
        QCOMPARE(liste->item(themes - 1)->text(), QString("Pas fait :  Fêtes %1").arg(themes));
    // The factory captures the local list pages, so it is cleared before that list goes out of
    // scope.
    cadre::coquille::definitFabrique({});
}

QTEST_MAIN(TstTitresAbimes)
#include "tst_titres_abimes.moc"
