// What the dictation program stores, read back by the launcher's report:
// a text worked on the work page appears under its level, with the errors
// of its categories.
#include "graphelo3.h"
#include "installationgraphelo.h"
#include "sections.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace graphelo;

class TstRapport : public QObject {
    Q_OBJECT
private slots:
    void texteFaitDansLeRapport();
};

void TstRapport::texteFaitDansLeRapport()
{
    tests::InstallationGraphelo g;
    g.choisit(0, 1, "Les chats", "Les chats");
    Graphelo3 page;
    QVERIFY(page.chargement());
    page.show();
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersTravail"), Qt::LeftButton);
    auto *qcm = page.findChild<QListWidget *>("lstQcm");
    // Term 1: one wrong pick, then the right one; terms 2 to 4 right.
    for (int ligne : {2, 1, 0, 0, 0}) {
        qcm->setCurrentRow(ligne);
        QTest::keyClick(qcm, Qt::Key_Return);
    }
    QTest::mouseClick(page.findChild<QPushButton *>("cmdVersUsage"), Qt::LeftButton);

    const QList<QByteArray> lignes = g.inst.lit("LEA.res").split('\n');
    QCOMPARE(lignes.size(), 4);
    const QString stockee = QString::fromLatin1(lignes.at(2).trimmed());
    QCOMPARE(stockee.size(), 115);
    const resultats::Section s = resultats::construitSection("GRAPHELO", stockee);
    QVERIFY2(s.ok(), qPrintable(s.fichier));
    QVERIFY(s.texte.contains("\r\n\tNIVEAU 1 (CE)\r\n\tLes chats  "));
    QVERIFY(!s.texte.contains("NIVEAU 2"));
    QVERIFY(s.texte.contains("Pluriel des noms     1\t"));
    QVERIFY(s.texte.contains("et / est             0\t"));
}

QTEST_MAIN(TstRapport)
#include "tst_rapport.moc"
