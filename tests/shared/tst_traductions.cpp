// Qt's own texts are French once the start-up has loaded its translations:
// the right-click menu of a text box, opened as a pupil opens it, and the
// buttons of the standard dialogs.
#include "traductions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// Each test checks one translated text at a time, so a missing French entry fails only its own
// row.
class TstTraductions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // initTestCase runs once before every row, so a failed load fails the whole run with the
        // folder that was searched, instead of every row failing on English texts.
        QVERIFY2(cadre::chargeTraductionsQt(),
                 qPrintable("traductions de Qt absentes de " + cadre::dossierTraductionsQt()
                            + " (paquet qt6-translations-l10n)"));
    }

    void menuDeLaZoneDeTexte_data()
    {
        QTest::addColumn<QString>("entree");
        // Each entry is both the row name and the expected text; the ampersand marking the access
        // key is part of an action's text, so it is kept.
        for (const char *e : {"&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller", "Supprimer",
                              "Tout sélectionner"})
            QTest::newRow(e) << QString::fromUtf8(e);
    }
    void menuDeLaZoneDeTexte()
    {
        QFETCH(QString, entree);
        QLineEdit texte;
        texte.setText(QStringLiteral("Paul"));
        texte.show();
        QVERIFY(QTest::qWaitForWindowExposed(&texte));
        // A mouse context event at (5, 5), given in both widget and screen coordinates, makes the
        // text box open its standard menu just as a right click would; once sendEvent returns,
        // that menu is the active popup.
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), texte.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&texte, &clic);
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList textes;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                textes << a->text().section(QLatin1Char('\t'), 0, 0);
        // The menu is closed before the check, so a failing row does not leave it open for the
        // next one.
        menu->close();
        QVERIFY2(textes.contains(entree), qPrintable(textes.join(" | ")));
    }

    void boutonsDesDialogues_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("texte");
        // The button is stored as an int and cast back to StandardButton in the test.
        QTest::newRow("Annuler") << int(QDialogButtonBox::Cancel) << "Annuler";
        QTest::newRow("Fermer") << int(QDialogButtonBox::Close) << "Fermer";
        // Oui is the only row whose expected text keeps its access-key ampersand, because the
        // comparison is exact.
        QTest::newRow("Oui") << int(QDialogButtonBox::Yes) << "&Oui";
        QTest::newRow("Enregistrer") << int(QDialogButtonBox::Save) << "Enregistrer";
    }
    void boutonsDesDialogues()
    {
        QFETCH(int, bouton);
        QFETCH(QString, texte);
        const auto standard = QDialogButtonBox::StandardButton(bouton);
        QDialogButtonBox boutons(standard);
        QCOMPARE(boutons.button(standard)->text(), texte);
    }
};

QTEST_MAIN(TstTraductions)
#include "tst_traductions.moc"
