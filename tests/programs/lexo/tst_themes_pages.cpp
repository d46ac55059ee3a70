// The texts of every shipped theme fit the places where the eight step
// pages show them, measured as the workshop measures them (mesuretheme.h).
#include "themeslivres.h"

#include "fakes.h"
#include "mesuretheme.h"

#include <QtTest>

#include <memory>

using namespace lexo;

using namespace lexo::mesure;

class TstThemesPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mesure_data();
    void mesure();
    void themes_data();
    void themes();

private:
    // Filled in initTestCase, which QtTest runs before themes_data, so the data function can count
    // the themes and each row can pass an index into this list.
    QList<tests::ThemeLivre> m_livres;
    // Created before m_pages and destroyed after it (cleanupTestCase), so the pages never outlive
    // the fake installation.
    std::unique_ptr<tests::Installation> m_installation;
    std::unique_ptr<Pages> m_pages;
};

void TstThemesPages::initTestCase()
{
    QVERIFY2(QDir::setCurrent(QStringLiteral(LEXO_INSTALLES)), LEXO_INSTALLES);
    m_livres = tests::themesLivres();
    m_installation = std::make_unique<tests::Installation>();
    m_pages = std::make_unique<Pages>();
}

void TstThemesPages::cleanupTestCase()
{
    m_pages.reset();
    m_installation.reset();
}

void TstThemesPages::mesure_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tientDedans");
    // The same too-long text serves both the grid definition and the word group, each of which
    // must report it as cut.
    const QString longue = QStringLiteral("Une définition beaucoup trop longue pour tenir sur une seule ligne de la grille.");
    QTest::newRow("définition courte") << "lexo9" << "lblDéf_0" << "Bord de la forêt." << true;
    QTest::newRow("définition sur deux lignes") << "lexo9" << "lblDéf_0" << longue << false;
    QTest::newRow("paire courte") << "lexo7" << "lblMots" << "pin  -  pain" << true;
    QTest::newRow("paire trop large") << "lexo7" << "lblMots" << "anticonstitutionnel  -  inconstitutionnel" << false;
    QTest::newRow("groupe court") << "lexo6" << "lstGroupesMots" << "au pied" << true;
    QTest::newRow("groupe trop large") << "lexo6" << "lstGroupesMots" << longue << false;
}

// The measure tells a text that fits from one that is cut.
void TstThemesPages::mesure()
{
    QFETCH(QString, page);
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(bool, tientDedans);
    // controle finds a control by page name and object name; a null result fails with "page/name".
    QWidget *w = m_pages->controle(page, nom);
    QVERIFY2(w, qPrintable(page + "/" + nom));
    QCOMPARE(tient(w, texte), tientDedans);
}

void TstThemesPages::themes_data()
{
    QTest::addColumn<int>("index");
    // Rows carry an index into m_livres, so a theme already read is not read again.
    for (int i = 0; i < m_livres.size(); ++i)
        QTest::newRow(qPrintable(m_livres.at(i).fichier)) << i;
}

void TstThemesPages::themes()
{
    QFETCH(int, index);
    const tests::ThemeLivre &l = m_livres.at(index);
    // A theme the reader refused fails here before any measure.
    QVERIFY2(l.lecture.ok, qPrintable(messageErreur(l.fichier, l.lecture)));
    QStringList coupes;
    for (const Texte &t : textesAffiches(l.lecture.theme, l.titre)) {
        QWidget *w = m_pages->controle(t.page, t.controle);
        QVERIFY2(w, qPrintable(t.page + "/" + t.controle));
        const QString coupe = t.page + "/" + t.controle + " : " + t.texte;
        // Each cut text is collected rather than failing at once, so one run lists every text that
        // does not fit.
        if (!tient(w, t.texte))
            coupes << coupe;
    }
    // The same text on the same control may come up more than once; each is reported once.
    coupes.removeDuplicates();
    // One message a text: the failure message alone would be truncated.
    for (const QString &c : coupes)
        qWarning().noquote() << "texte coupé :" << c;
    QVERIFY2(coupes.isEmpty(), qPrintable(QStringLiteral("%1 textes coupés").arg(coupes.size())));
}

QTEST_MAIN(TstThemesPages)
#include "tst_themes_pages.moc"
