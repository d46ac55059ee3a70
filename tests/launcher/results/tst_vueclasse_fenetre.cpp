// "Vue de la classe" from the results window: a click on a grid cell shows
// that pupil's report at that program's section; the speed map names the
// slowest pupils; the pictures go to the platform's printer, one a sheet.
#include "classe_fixture.h"
#include "fenetreclasse.h"
#include "fenetreresultats.h"
#include "pixels.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

using namespace resultats;
using namespace resultats::classe;

namespace {

template <typename T> T *enfant(QWidget &w, const char *nom)
{
    T *c = w.findChild<T *>(QString::fromLatin1(nom));
    if (!c)
        qFatal("control %s missing", nom);
    return c;
}

// The first line of the box whose text starts with `debut`.
int ligneQuiCommence(QPlainTextEdit *b, const QString &debut)
{
    for (QTextBlock bl = b->document()->begin(); bl.isValid(); bl = bl.next()) {
        if (bl.text().startsWith(debut))
            return bl.blockNumber();
    }
    return -1;
}
}

class TstVueClasseFenetre : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cliqueUneCase_data();
    void cliqueUneCase();
    void caseSansFichier();
    void vitesses();
    void revisions_data();
    void revisions();
    void imprime();

private:
    std::unique_ptr<tests::Installation> m_inst;
};

void TstVueClasseFenetre::init()
{
    m_inst = std::make_unique<tests::Installation>();
    tests::classe::fichiersClasse(*m_inst);
}

void TstVueClasseFenetre::cleanup() { m_inst.reset(); }

void TstVueClasseFenetre::cliqueUneCase_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("eleve");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("debut");
    QTest::newRow("ANNE GRAPHELO") << int(ParEleve) << 0 << 1 << " GRAPHELOTES";
    QTest::newRow("ANNE LEXO") << int(ParEleve) << 0 << 3 << "  LEXO    -";
    QTest::newRow("BRUNO ZORB, par exercice") << int(ParExercice) << 1 << 4 << " ZORB :";
    // No BAHUTEX section: the report from its top.
    QTest::newRow("BRUNO BAHUTEX") << int(ParEleve) << 1 << 0 << "=====";
}

void TstVueClasseFenetre::cliqueUneCase()
{
    QFETCH(int, mode);
    QFETCH(int, eleve);
    QFETCH(int, colonne);
    QFETCH(QString, debut);
    FenetreResultats w(mode);
    w.resize(1280, 960);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString vueOuverte;
    // The class window is modal: it is driven once it shows.
    QTimer::singleShot(0, this, [&] {
        auto *f = qobject_cast<FenetreClasse *>(QApplication::activeModalWidget());
        if (!f)
            return;
        vueOuverte = f->windowTitle();
        f->resize(1280, 960);
        PlancheClasse *p = enfant<PlancheClasse>(*f, "plancheGrille");
        const Page page = pages(f->vue(), Sorte::Grille).first();
        QTest::mouseClick(p, Qt::LeftButton, {}, p->versEcran(0, rectCellule(f->vue(), page, eleve, colonne).center()));
        // A click that does not close the window would leave the test waiting.
        if (f->isVisible())
            f->reject();
    });
    QTest::mouseClick(enfant<QPushButton>(w, "cmdVueClasse"), Qt::LeftButton);
    QCOMPARE(vueOuverte, QString("Vue de la classe"));
    auto *boite = enfant<QPlainTextEdit>(w, "txtResult");
    QVERIFY(boite->isVisible());
    QVERIFY(!enfant<QPlainTextEdit>(w, "txtResultEx")->isVisible());
    const QString nom = eleve == 0 ? "ANNE" : "BRUNO";
    QVERIFY(boite->toPlainText().contains("RESULTATS  DE  " + nom));
    const int ligne = ligneQuiCommence(boite, debut);
    QVERIFY(ligne >= 0);
    // The section's heading is the first line shown (as far as the box
    // scrolls), the caret on it, in sight.
    QCOMPARE(boite->verticalScrollBar()->value(), std::min(ligne, boite->verticalScrollBar()->maximum()));
    QCOMPARE(boite->textCursor().blockNumber(), ligne);
    QVERIFY(boite->viewport()->rect().contains(boite->cursorRect().center()));
    QCOMPARE(w.texteImp(), w.texteRes());
    if (mode == ParEleve)
        QCOMPARE(enfant<QListWidget>(w, "lstListElv2")->currentItem()->text(), nom);
}

void TstVueClasseFenetre::caseSansFichier()
{
    // DAVID's file is missing: the click says so and the window stays.
    bool ouvert = false;
    FenetreClasse f(construit(), [&](const QString &, const QString &) { ouvert = true; });
    f.resize(1280, 960);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    PlancheClasse *p = enfant<PlancheClasse>(f, "plancheGrille");
    QTest::mouseClick(p, Qt::LeftButton, {}, p->versEcran(0, rectCellule(f.vue(), Page{}, 3, 0).center()));
    QVERIFY(!ouvert);
    QVERIFY(f.isVisible());
    QCOMPARE(enfant<QLabel>(f, "lblPrecision")->text(), QString("Les résultats de DAVID sont introuvables."));
}

void TstVueClasseFenetre::vitesses()
{
    FenetreClasse f(construit(), {});
    f.resize(1280, 960);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    enfant<QTabWidget>(f, "tabVues")->setCurrentIndex(2);
    PlancheClasse *p = enfant<PlancheClasse>(f, "plancheVitesses");
    QTest::mouseClick(p, Qt::LeftButton, {}, p->versEcran(0, rectVitesse(0, 0).center()));
    QCOMPARE(enfant<QLabel>(f, "lblPrecision")->text(), QString("addition 1 : les plus lents : BRUNO (1), ANNE (10)"));
    QTest::mouseMove(p, p->versEcran(0, rectVitesse(0, 1).center()));
    QTRY_VERIFY(enfant<QLabel>(f, "lblPrecision")->text().startsWith("addition 2, médiane 1. Les plus lents : BRUNO (0), ANNE (2)"));
}

void TstVueClasseFenetre::revisions_data()
{
    QTest::addColumn<int>("eleve");
    QTest::addColumn<QString>("texte");
    QTest::newRow("ANNE, seuil dépassé") << 0 << "ANNE, révisions à faire : 2 Le pluriel.";
    QTest::newRow("BRUNO, sous le seuil") << 1 << "BRUNO : aucune révision à faire.";
}

// The mouse over a pupil's row of the error map names the revisions due.
void TstVueClasseFenetre::revisions()
{
    QFETCH(int, eleve);
    QFETCH(QString, texte);
    FenetreClasse f(construit(), {});
    f.resize(1280, 960);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    enfant<QTabWidget>(f, "tabVues")->setCurrentIndex(1);
    PlancheClasse *p = enfant<PlancheClasse>(f, "plancheErreurs");
    const Page page = pages(f.vue(), Sorte::Erreurs).first();
    QTest::mouseMove(p, p->versEcran(0, rectErreur(page, eleve, 3).center()));
    QTRY_COMPARE(enfant<QLabel>(f, "lblPrecision")->text(), texte);
}

void TstVueClasseFenetre::imprime()
{
    FenetreClasse f(construit(), {});
    f.show();
    // No pupil marked: CHLOE's name is printed without hatching.
    enfant<QSpinBox>(f, "spnJours")->setValue(0);
    QTest::mouseClick(enfant<QPushButton>(f, "cmdImprimer"), Qt::LeftButton);
    QCOMPARE(m_inst->boites->vues.size(), 1);
    QCOMPARE(m_inst->boites->vues.at(0).titre, QString("IMPRESSION"));
    auto *imp = m_inst->imprimante;
    QCOMPARE(imp->documents, 1);
    QCOMPARE(imp->dessins.size(), 4);
    QCOMPARE(imp->sautsApres.size(), 3);
    // The grid fills the sheet: ANNE's BAHUTEX cell where the page puts it.
    const QRectF r = rectCellule(f.vue(), Page{}, 0, 0);
    QVERIFY(tests::proche(imp->dessins.at(0).pixelColor(int(r.left()) + 3, int(r.top()) + 3), couleurProgres(4 / 9.0), 6));
    const QRectF nom(r.left() - 70, rectCellule(f.vue(), Page{}, 2, 0).top(), 68, r.height());
    QCOMPARE(tests::part(imp->dessins.at(0).copy(nom.toRect()), QColor(0x80, 0x80, 0x80)), 0.0);

    // A printer failure given up: no document, the window closes.
    imp->echecsRestants = 1;
    m_inst->boites->reponses << cadre::Bouton::OK << cadre::Bouton::Non;
    QTest::mouseClick(enfant<QPushButton>(f, "cmdImprimer"), Qt::LeftButton);
    QCOMPARE(imp->documents, 1);
    QVERIFY(!f.isVisible());
}

QTEST_MAIN(TstVueClasseFenetre)
#include "tst_vueclasse_fenetre.moc"
