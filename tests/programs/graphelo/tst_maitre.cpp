// A teacher text written in the workshop, worked by the pupil: the sixth
// list "Textes du maître" shows it, the work page takes it through its
// three phases, the pupil's work is kept in its own section "GRAPHELO
// MAITRE" (the 115 letters of "GRAPHELO" keep their places), and the
// report of the results window and of tremplin-resultats shows it.
#include "depotmaitre.h"
#include "graphelo2.h"
#include "graphelo3.h"
#include "installationgraphelo.h"
#include "resultat.h"
#include "sections.h"
#include "textesmaitre.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace graphelo;

namespace {
const QString kTexte = QStringLiteral("== Le parc\n"
                                      "> Les enfant{pn:s} jou{v3:ent} dans le *parc.\n"
                                      "> Paul [a] un ballon rouge [et] il court vite.\n"
                                      "> Les filles [son:sont] sur les balançoires.\n");

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The class folder holds the shipped catalogue and the teacher's text.
void installeTexteDuMaitre(tests::Installation &inst)
{
    for (const char *n : {"data.grp", "titres.grp"})
        inst.ecrit(n, lit(QStringLiteral(GRAPHELO_FICHIERS_DIR "/") + n));
    QList<textes::Erreur> e;
    const textes::Ensembles ensembles = textes::litEnsembles(
        QString::fromUtf8(lit(QStringLiteral(GRAPHELO_SOURCES_DIR "/ensembles.txt"))), "ensembles.txt", e);
    QString message;
    QCOMPARE(textes::enregistreDicteesMaitre(textes::decoupeBlocs(kTexte), ensembles, message), 0);
}

// Picks the entry of the choice list that reads `reponse` and presses Enter.
void repond(QWidget *page, const QString &reponse)
{
    auto *l = page->findChild<QListWidget *>("lstQcm");
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().trimmed() == reponse)
            l->setCurrentRow(i);
    QTest::keyClick(l, Qt::Key_Return);
}

QString sectionMaitre(tests::Installation &inst)
{
    const QList<QByteArray> l = inst.lit("LEA.res").split('\n');
    for (int i = 0; i + 1 < l.size(); ++i)
        if (l.at(i).trimmed() == "GRAPHELO-MAITRE")
            return QString::fromLatin1(l.at(i + 1).trimmed());
    return {};
}
} // namespace

class TstMaitre : public QObject {
    Q_OBJECT
private slots:
    void suiviRelu_data();
    void suiviRelu();
    void sixiemeListe();
    void troisPhasesEtRapport();
};

// The progress string keeps any title a teacher may type: apostrophes,
// accents, digits and "%" come back as they were, next to other texts.
void TstMaitre::suiviRelu_data()
{
    QTest::addColumn<QString>("titre");
    // Titles hold 11 characters at most.
    QTest::newRow("apostrophe et accents") << QStringLiteral("L'été à Nîm");
    QTest::newRow("chiffres") << QStringLiteral("Le 3e jour");
    QTest::newRow("pour cent") << QStringLiteral("100 % fait");
    QTest::newRow("signes") << QStringLiteral("Vite ! =/.");
    QTest::newRow("question") << QStringLiteral("Qui est-ce?");
}

void TstMaitre::suiviRelu()
{
    QFETCH(QString, titre);
    QString chaine;
    graphelo::noteSuivi(chaine, {QStringLiteral("Le parc"), 1, 0});
    graphelo::noteSuivi(chaine, {titre, 3, 2});
    const QList<graphelo::SuiviMaitre> suivi = graphelo::litSuivi(chaine);
    QCOMPARE(suivi.size(), 2);
    QCOMPARE(suivi.at(0).titre, QStringLiteral("Le parc"));
    QCOMPARE(suivi.at(1).titre, titre);
    QCOMPARE(suivi.at(1).erreurs, 3);
    QCOMPARE(suivi.at(1).aides, 2);
    QVERIFY(graphelo::suiviFait(chaine, titre));
}

void TstMaitre::sixiemeListe()
{
    tests::InstallationGraphelo g;
    installeTexteDuMaitre(g.inst);
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo2 page;
    page.chargement();
    page.show();
    auto *niveaux = page.findChild<QListWidget *>("lstNiveau");
    QCOMPARE(niveaux->count(), 6);
    QCOMPARE(niveaux->item(5)->text(), QStringLiteral("      Textes du maître"));
    QTest::mouseClick(niveaux->viewport(), Qt::LeftButton, {}, niveaux->visualItemRect(niveaux->item(5)).center());
    auto *textes = page.findChild<QListWidget *>("lstChoixtexte");
    QCOMPARE(textes->count(), 1);
    QCOMPARE(textes->item(0)->text(), kPrefixeAFaire + "Le parc");
    QTest::mouseClick(textes->viewport(), Qt::LeftButton, {}, textes->visualItemRect(textes->item(0)).center());
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("cmdOuiSélection")), Qt::LeftButton);
    QTRY_COMPARE(g.pagesOuvertes, QList<int>{PageTravail});
    const EtatGraphelo &e = etatGraphelo();
    QCOMPARE(e.niveau, kNiveauMaitre);
    QCOMPARE(e.fichierTexte, QString("graphelo.mai"));
    QCOMPARE(e.cleTexte, QString("Le parc"));
}

void TstMaitre::troisPhasesEtRapport()
{
    tests::InstallationGraphelo g;
    installeTexteDuMaitre(g.inst);
    g.choisit(0, 1, "Le parc", "Le parc");
    EtatGraphelo &e = etatGraphelo();
    e.niveau = kNiveauMaitre;
    e.fichierTexte = kFichierTextesMaitre;
    const QString avant = QString::fromLatin1(g.inst.lit("LEA.res"));
    {
        Graphelo3 page;
        QVERIFY(page.chargement());
        page.show();
        QTest::mouseClick(page.findChild<QPushButton *>("cmdVersTravail"), Qt::LeftButton);
        repond(&page, "s");
        repond(&page, "x"); // a wrong pick
        repond(&page, "ent");
        repond(&page, "a");
        repond(&page, "et");
        repond(&page, "sont");
        QVERIFY(page.findChild<QGroupBox *>("fraVersUsage")->isVisible());
        QTest::mouseClick(page.findChild<QPushButton *>("cmdVersUsage"), Qt::LeftButton);
        // The 45 done marks of "GRAPHELO" are untouched; the wrong pick
        // counts in its category, as in any text.
        QString r = QString(115, 'A');
        r[45 + 5 - 1] = 'B'; // category 5 (il ou ils)
        QVERIFY(g.inst.lit("LEA.res").contains(r.toLatin1()));
        QVERIFY(sectionMaitre(g.inst).isEmpty());
        auto *mot = page.findChild<QLineEdit *>("txtUsage_0");
        for (QChar c : QStringLiteral("parc"))
            QTest::keyClick(mot, c.toLatin1());
        QTest::keyClick(mot, Qt::Key_Return);
    }
    QTRY_COMPARE(sectionMaitre(g.inst), QString("Le%20parc=1.0"));
    QVERIFY(g.inst.lit("LEA.res").startsWith(avant.toLatin1().left(avant.indexOf("GRAPHELO") + 8)));

    // Done in the sixth list.
    Graphelo2 choix;
    choix.chargement();
    choix.show();
    choix.lstNiveau_Click(kNiveauMaitre);
    QCOMPARE(choix.findChild<QListWidget *>("lstChoixtexte")->item(0)->text(), kPrefixeFait + "Le parc");

    // The report, as the results window builds it, and tremplin-resultats.
    const resultats::Section s = resultats::construitSection("GRAPHELO-MAITRE", sectionMaitre(g.inst));
    QVERIFY(s.ok());
    QVERIFY2(s.texte.contains(QStringLiteral("Textes du maître faits :")), qPrintable(s.texte));
    QVERIFY2(s.texte.contains(QRegularExpression("Le parc +erreurs : 1 +aides : 0")), qPrintable(s.texte));
    g.inst.ecritValeurs("listelv.res", {"LEA", "secret"});
    QProcess p;
    p.start(QStringLiteral(TREMPLIN_RESULTATS), {"--dossier", g.inst.chemin(), "--eleve", "LEA"});
    QVERIFY(p.waitForFinished(30000));
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(sortie.contains(QRegularExpression("Le parc +erreurs : 1 +aides : 0")), qPrintable(sortie + p.readAllStandardError()));
}

QTEST_MAIN(TstMaitre)
#include "tst_maitre.moc"
