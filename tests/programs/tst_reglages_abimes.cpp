// The settings file of each exercise program missing, empty, cut or written
// over with other bytes, while the pupil is identified: the go button of
// the program's own welcome page names the file and says what to do,
// instead of taking the pupil for unknown.
#include "coquille.h"
#include "fakes.h"
#include "graphelo1.h"
#include "lexo1.h"
#include "prestix1.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// For one program: its settings file, that file whole and cut short, and factories for its
// parameters and its welcome page, which the two tests install before loading.
struct Programme {
    QString fichier;
    QByteArray sain;  // the file as installed
    // A partly written last line counts as a line: the graphelo cut keeps 2 of 5 lines, the lexo
    // cut 2 of 3, and the prestix cut "13/12/2" is 1 of 2.
    QByteArray coupe; // the same, cut in its middle
    std::function<cadre::ParametresProgramme()> parametres;
    std::function<cadre::PageAccueil *()> accueil;
};

Programme programme(const QString &nom)
{
    // The é is stored as the single byte E9, and the literal is split right after it so that the
    // next letter is not read as part of the hex escape.
    if (nom == "graphelo")
        return {"systeme.grp", "1\r\n13 d\xE9" "cembre 2026\r\nGRAPHELOTES\r\nTextes de dict\xE9" "e\r\n0\r\n",
                "1\r\n13 d\xE9" "cembre", graphelo::parametresGraphelo, [] { return new graphelo::Graphelo1; }};
    if (nom == "prestix")
        return {"systeme.prx", "13/12/2026\r\n120\r\n", "13/12/2", prestix::parametresPrestix,
                [] { return new prestix::Prestix1; }};
    // Any name other than graphelo or prestix is given lexo's file.
    return {"systeme.LXO", "LEXO\r\n13/12/2026\r\n20\r\n", "LEXO\r\n13/1", lexo::parametresLexo,
            [] { return new lexo::Lexo1; }};
}

// Bytes of another kind of file: control characters, no line structure.
const QByteArray kOctetsAuHasard("\x9c\x01\xd3\x7f\x10\xfe\x02\x88\x1b\xc4\r\n\x05\xa7\x00\x93\x11\xee\x06\x81",
                                 20);

// %1 takes the program's name in capitals; an absent file always gets this remedy, and so do
// damaged files of graphelo and lexo.
const QString kReinstaller = "Préviens ton maître : il remettra ce fichier en état en réinstallant les fichiers de %1.";
// The remedy given for every damaged prestix settings file.
const QString kSupprimer = "Préviens ton maître : il remettra ce fichier en état en le supprimant du dossier de la "
                           "classe, puis en réinstallant les fichiers de %1.";
}

class TstReglagesAbimes : public QObject {
    Q_OBJECT
private slots:
    void boutonNommeLeFichier_data();
    void boutonNommeLeFichier();
    void fichierSainLuJusquAuBout_data();
    void fichierSainLuJusquAuBout();
};

// For each program there are four rows (absent, empty, cut, bytes of another kind), plus one
// prestix row whose record line is not a number.
void TstReglagesAbimes::boutonNommeLeFichier_data()
{
    QTest::addColumn<QString>("prog");
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("texte");
    const struct {
        const char *prog;
        const char *nom;
        const char *fichier;
        const char *lignes; // what the cut file keeps, over what it must hold
        // A reference to one of the two remedy strings in the namespace, which outlive this array.
        const QString &remede;
    } programmes[] = {{"graphelo", "GRAPHELO", "systeme.grp", "que 2 lignes sur les 5", kReinstaller},
                      {"prestix", "PRESTIX", "systeme.prx", "qu'une ligne sur les 2", kSupprimer},
                      {"lexo", "LEXO", "systeme.LXO", "que 2 lignes sur les 3", kReinstaller}};
    for (const auto &p : programmes) {
        const Programme prog = programme(p.prog);
        const QString debut = QStringLiteral("Le fichier « %1 » de %2 ").arg(p.fichier, p.nom);
        const QString remede = QLatin1Char('\n') + p.remede.arg(p.nom);
        // The absent case has its own title, and its remedy is kReinstaller for prestix too.
        QTest::addRow("%s absent", p.fichier) << p.prog << true << QByteArray() << "FICHIER ABSENT"
                                              << debut + "est absent." + QLatin1Char('\n') + kReinstaller.arg(p.nom);
        QTest::addRow("%s vide", p.fichier) << p.prog << false << QByteArray() << "FICHIER ABIME"
                                            << debut + "est vide." + remede;
        // For example, prestix's cut file reads "Le fichier « systeme.prx » de PRESTIX est coupé :
        // il n'a qu'une ligne sur les 2 attendues." followed by the kSupprimer remedy.
        QTest::addRow("%s coupe", p.fichier)
            << p.prog << false << prog.coupe << "FICHIER ABIME"
            << debut + QStringLiteral("est coupé : il n'a %1 attendues.").arg(p.lignes) + remede;
        QTest::addRow("%s octets au hasard", p.fichier)
            << p.prog << false << kOctetsAuHasard << "FICHIER ABIME"
            << debut + "est abîmé : sa ligne 1 ne contient pas ce qui est attendu." + remede;
    }
    // Text where the record, a whole number, stands.
    QTest::newRow("systeme.prx sans record") << "prestix" << false << QByteArray("13/12/2026\r\nLEXO\r\n")
                                             << "FICHIER ABIME"
                                             << "Le fichier « systeme.prx » de PRESTIX est abîmé : sa ligne 2 ne "
                                                "contient pas ce qui est attendu."
                                                    + QLatin1Char('\n') + kSupprimer.arg("PRESTIX");
}

// The pupil is identified through elvactif.res, so the only thing wrong is the settings file.
// Loading has to fail without a message box; the go button then shows exactly one OK box with the
// expected title and text, and no page is opened.
void TstReglagesAbimes::boutonNommeLeFichier()
{
    QFETCH(QString, prog);
    QFETCH(bool, absent);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, titre);
    QFETCH(QString, texte);
    const Programme p = programme(prog);
    tests::Installation inst;
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
    if (!absent)
        inst.ecrit(p.fichier, contenu);
    QList<int> pages;
    cadre::coquille::etat() = {};
    cadre::coquille::definitParametres(p.parametres());
    // Records every page code requested and builds nothing, so any attempt to navigate would show
    // up in pages.
    cadre::coquille::definitFabrique([&pages](int code) -> QWidget * {
        pages << code;
        return nullptr;
    });
    std::unique_ptr<cadre::PageAccueil> accueil(p.accueil());
    QVERIFY(!accueil->chargement());
    // The start-up reading stops at the settings file, without a message.
    QVERIFY(inst.boites->vues.isEmpty());
    accueil->show();
    QVERIFY(QTest::qWaitForWindowExposed(accueil.get()));
    QTest::mouseClick(accueil->cmdVersTravail(), Qt::LeftButton);
    QCOMPARE(inst.boites->vues.size(), 1);
    QCOMPARE(inst.boites->vues.at(0).titre, titre);
    QCOMPARE(inst.boites->vues.at(0).texte, texte);
    QCOMPARE(inst.boites->vues.at(0).boutons, cadre::Boutons::OK);
    // The pupil stays on the welcome page, his results untouched.
    QTest::qWait(20);
    QVERIFY(pages.isEmpty());
    // The pupil's results file must not have been created.
    QVERIFY(!inst.existe("LEA.res"));
    // Cleared because the factory captures the local list pages by reference.
    cadre::coquille::definitFabrique({});
}

void TstReglagesAbimes::fichierSainLuJusquAuBout_data()
{
    QTest::addColumn<QString>("prog");
    QTest::newRow("graphelo") << "graphelo";
    QTest::newRow("prestix") << "prestix";
    QTest::newRow("lexo") << "lexo";
}

void TstReglagesAbimes::fichierSainLuJusquAuBout()
{
    QFETCH(QString, prog);
    const Programme p = programme(prog);
    tests::Installation inst;
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    inst.ecritValeurs("elvactif.res", {"LEA", "secret", "0"});
    inst.ecrit(p.fichier, p.sain);
    cadre::coquille::etat() = {};
    cadre::coquille::definitParametres(p.parametres());
    std::unique_ptr<cadre::PageAccueil> accueil(p.accueil());
    accueil->chargement();
    QVERIFY(cadre::coquille::etat().defautReglages.ok());
    QCOMPARE(accueil->cmdVersTravail()->text(), QString("LEA. Clique ici pour travailler."));
    // Only graphelo keeps its date as words; this literal is UTF-8 in the source, while the file
    // holds the é as one byte.
    QVERIFY(accueil->lblVersion()->text().endsWith(prog == "graphelo" ? QString::fromUtf8("13 décembre 2026")
                                                                      : QString("13/12/2026")));
}

QTEST_MAIN(TstReglagesAbimes)
#include "tst_reglages_abimes.moc"
