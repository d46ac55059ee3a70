// What every program's display test checks on its pages with a pupil's
// reading-friendly display (reading font, wider spacing, high contrast),
// and the screens it tries them on.
#pragma once

#include "accessible.h"
#include "horspage.h"
#include "textecoupe.h"

#include <QSize>
#include <QtTest>

namespace tests {

// The rows of column "ecran": a small screen and a wide one.
inline void ecransLisibles()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Every text of the page holds in its control, every control stays on the
// screen and has a name for a screen reader.
inline void verifieLisible(QWidget *page, const QSize &ecran)
{
    QVERIFY(page);
    const QStringList coupes = textesCoupes(page);
    QVERIFY2(coupes.isEmpty(), qPrintable(page->objectName() + ": " + coupes.join(", ")));
    const QStringList hors = controlesHorsPage(page, ecran);
    QVERIFY2(hors.isEmpty(), qPrintable(page->objectName() + ": " + hors.join(", ")));
    const QStringList sansNom = controlesSansNom(page);
    QVERIFY2(sansNom.isEmpty(), qPrintable(page->objectName() + ": " + sansNom.join(", ")));
}
}
