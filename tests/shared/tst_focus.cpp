// The keyboard's place seen on the page: the thick focus frame, and the
// end-of-work frame ready for the keyboard when it shows.
#include "coquille.h"
#include "coquillefintravail.h"
#include "echelle.h"
#include "fakes.h"
#include "focusvisible.h"
#include "pixels.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace cadre;

namespace {
// Pixels of the focus frame's yellow in a picture of a control.
int jaunes(const QImage &image) { return tests::compte(image, QColor(0xFF, 0xFF, 0x00)); }
} // namespace

class TstFocus : public QObject {
    Q_OBJECT
private slots:
    void cadreEpais();
    void finDeTravailAuClavier();
};

// A focused button shows a yellow frame round its caption; without the
// focus, none.
void TstFocus::cadreEpais()
{
    installeFocusVisible();
    installeFocusVisible(); // once only
    QWidget page;
    auto *a = new QPushButton(QStringLiteral("Suite"), &page);
    auto *b = new QPushButton(QStringLiteral("Retour"), &page);
    a->setGeometry(10, 10, 150, 40);
    b->setGeometry(10, 60, 150, 40);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    a->setFocus();
    QVERIFY(a->hasFocus());
    const int avecFocus = jaunes(a->grab().toImage());
    QVERIFY2(avecFocus > 2 * 100, qPrintable(QString::number(avecFocus)));
    QCOMPARE(jaunes(b->grab().toImage()), 0);
}

void TstFocus::finDeTravailAuClavier()
{
    tests::Installation inst;
    ParametresProgramme p;
    p.nomProgramme = QStringLiteral("ESSAI");
    p.titreBoutonRester = QStringLiteral("Continuer ESSAI");
    coquille::definitParametres(p);
    auto *resultats = new QWidget;
    resultats->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> garde(resultats);
    new CadreFinTravail(resultats, {QRect(2160, 4200, 5535, 1575), QRect(120, 360, 2055, 375),
                                    QRect(2280, 360, 3135, 360), QRect(1440, 960, 2775, 375)});
    resultats->show();
    QVERIFY(QTest::qWaitForWindowActive(resultats));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdAutrTxt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdAutrEx"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(garde.isNull());
}

QTEST_MAIN(TstFocus)
#include "tst_focus.moc"
