// The pictures of the class: cell colours at known points, the figure
// written in each cell, the hatching of an unchanged file, the ramps'
// lightness (black and white printing), the pagination, and the text of
// the A4 landscape PDF as pdftotext reads it.
#include "classe_fixture.h"
#include "dessinsclasse.h"
#include "pixels.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace resultats;
using namespace resultats::classe;

namespace {

Options options() { return Options{QDate(2026, 12, 13), 7}; }

// A page drawn at its logical size (one pixel per unit).
QImage dessin(const VueClasse &v, const Page &page)
{
    QImage img(int(kLargeurPage), int(kHauteurPage), QImage::Format_RGB32);
    QPainter p(&img);
    dessinePage(p, v, page, options(), 1, 1);
    return img;
}

// The fill of a cell, read near its top left corner, clear of the figure.
QColor fond(const QImage &img, const QRectF &r) { return img.pixelColor(QPoint(int(r.left()) + 3, int(r.top()) + 3)); }

// Pixels of the cell's middle close to the colour: the figure's ink.
int encre(const QImage &img, const QRectF &r, const QColor &c)
{
    const QImage milieu = img.copy(r.adjusted(2, 2, -2, -2).toRect());
    return int(tests::part(milieu, c) * milieu.width() * milieu.height());
}

// Pixels of the cell's middle far from its fill: the figure written on it.
int figure(const QImage &img, const QRectF &r)
{
    const QColor f = fond(img, r);
    const QImage milieu = img.copy(r.adjusted(2, 2, -2, -2).toRect());
    int n = 0;
    for (int y = 0; y < milieu.height(); ++y)
        for (int x = 0; x < milieu.width(); ++x)
            n += !tests::proche(milieu.pixelColor(x, y), f, 60);
    return n;
}

double luminance(const QColor &c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

QString pdftotext(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

class TstDessinsClasse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rampes();
    void grille_data();
    void grille();
    void inchange();
    void erreurs();
    void vitesses();
    void trouve();
    void pagination();
    void pdf();

private:
    std::unique_ptr<tests::Installation> m_inst;
    VueClasse m_v;
};

void TstDessinsClasse::init()
{
    m_inst = std::make_unique<tests::Installation>();
    tests::classe::fichiersClasse(*m_inst);
    m_v = construit();
}

void TstDessinsClasse::cleanup() { m_inst.reset(); }

void TstDessinsClasse::rampes()
{
    // Printed in grey, a larger value stays a darker shade.
    for (auto couleur : {couleurProgres, couleurErreurs}) {
        double avant = 2;
        for (int i = 0; i <= 20; ++i) {
            const double l = luminance(couleur(i / 20.0));
            QVERIFY2(l < avant, qPrintable(QString::number(i)));
            avant = l;
        }
        QVERIFY(luminance(couleur(0)) - luminance(couleur(1)) > 0.5);
    }
}

void TstDessinsClasse::grille_data()
{
    QTest::addColumn<int>("eleve");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QColor>("attendu");
    // ANNE: level 5 of 10, 3 texts of 12, 2 themes of 20.
    QTest::newRow("ANNE BAHUTEX") << 0 << 0 << couleurProgres(4 / 9.0);
    QTest::newRow("ANNE GRAPHELO") << 0 << 1 << couleurProgres(0.25);
    QTest::newRow("ANNE LEXO") << 0 << 3 << couleurProgres(0.1);
    // BRUNO: no BAHUTEX (empty cell), ZORB grey.
    QTest::newRow("BRUNO BAHUTEX") << 1 << 0 << QColor(Qt::white);
    QTest::newRow("BRUNO ZORB") << 1 << 4 << QColor(0xDD, 0xDD, 0xDD);
    QTest::newRow("CHLOE LEXO") << 2 << 3 << QColor(Qt::white);
}

void TstDessinsClasse::grille()
{
    QFETCH(int, eleve);
    QFETCH(int, colonne);
    QFETCH(QColor, attendu);
    const Page page = pages(m_v, Sorte::Grille).first();
    const QImage img = dessin(m_v, page);
    const QRectF r = rectCellule(m_v, page, eleve, colonne);
    QVERIFY2(tests::proche(fond(img, r), attendu, 6), qPrintable(fond(img, r).name() + " " + attendu.name()));
    // The figure (or the dash of an empty cell) is written over the fill.
    QVERIFY2(figure(img, r) >= 4, qPrintable(QString::number(figure(img, r))));
}

void TstDessinsClasse::inchange()
{
    // CHLOE's file is 12 days old: her name is hatched; ANNE's is not
    // (the right end of the name column, clear of the names).
    const Page page = pages(m_v, Sorte::Grille).first();
    const QImage img = dessin(m_v, page);
    const QColor hachure(0x80, 0x80, 0x80);
    const auto finDuNom = [&](int eleve) {
        const QRectF c = rectCellule(m_v, page, eleve, 0);
        return QRectF(c.left() - 70, c.top(), 68, c.height());
    };
    const QRectF chloe = finDuNom(2);
    const QRectF anne = finDuNom(0);
    QVERIFY(encre(img, chloe, hachure) > 20);
    QCOMPARE(encre(img, anne, hachure), 0);
}

void TstDessinsClasse::erreurs()
{
    const Page page = pages(m_v, Sorte::Erreurs).first();
    const QImage img = dessin(m_v, page);
    // Counters scaled on the largest one (5, ANNE's second category).
    QVERIFY(tests::proche(fond(img, rectErreur(page, 0, 1)), couleurErreurs(1.0), 6));
    QVERIFY(tests::proche(fond(img, rectErreur(page, 1, 1)), couleurErreurs(3 / 5.0), 6));
    QVERIFY(tests::proche(fond(img, rectErreur(page, 0, 2)), Qt::white, 2));
    // Class totals: 8 is the largest, 2 a quarter of it, each written.
    QVERIFY(tests::proche(fond(img, rectTotalErreur(page, 1)), couleurErreurs(1.0), 6));
    QVERIFY(tests::proche(fond(img, rectTotalErreur(page, 0)), couleurErreurs(0.25), 6));
    QVERIFY(encre(img, rectTotalErreur(page, 1), Qt::white) > 3);
    QVERIFY(encre(img, rectTotalErreur(page, 0), Qt::black) > 3);
}

void TstDessinsClasse::vitesses()
{
    const QImage img = dessin(m_v, pages(m_v, Sorte::Vitesses).first());
    QVERIFY(tests::proche(fond(img, rectVitesse(0, 0)), couleurProgres(0.55), 6));
    QVERIFY(tests::proche(fond(img, rectVitesse(0, 1)), couleurProgres(0.1), 6));
    QVERIFY(encre(img, rectVitesse(0, 0), Qt::white) > 3);
}

void TstDessinsClasse::trouve()
{
    const Page page = pages(m_v, Sorte::Grille).first();
    int eleve = -1, colonne = -1;
    QVERIFY(trouveCellule(m_v, page, rectCellule(m_v, page, 2, 3).center(), eleve, colonne));
    QCOMPARE(eleve, 2);
    QCOMPARE(colonne, 3);
    // Below the last pupil, left of the first column: no cell.
    QVERIFY(!trouveCellule(m_v, page, rectCellule(m_v, page, 4, 0).center(), eleve, colonne));
    QVERIFY(!trouveCellule(m_v, page, QPointF(30, rectCellule(m_v, page, 0, 0).center().y()), eleve, colonne));
    int op = -1, type = -1;
    QVERIFY(trouveVitesse(rectVitesse(3, 25).center(), op, type));
    QCOMPARE(op, 3);
    QCOMPARE(type, 25);
    QVERIFY(!trouveVitesse(rectVitesse(3, 25).center() + QPointF(0, 50), op, type));
    // The error map: a pupil's row, not the totals below nor another picture.
    const Page erreurs = pages(m_v, Sorte::Erreurs).first();
    QVERIFY(trouveEleveErreurs(erreurs, rectErreur(erreurs, 3, 50).center(), eleve));
    QCOMPARE(eleve, 3);
    QVERIFY(!trouveEleveErreurs(erreurs, rectTotalErreur(erreurs, 0).center(), eleve));
    QVERIFY(!trouveEleveErreurs(page, rectErreur(erreurs, 0, 0).center(), eleve));
}

void TstDessinsClasse::pagination()
{
    // 35 pupils fit one grid page; 40 take two, every pupil once.
    QVERIFY(lignesParPage(Sorte::Grille) >= 35);
    VueClasse v = m_v;
    while (v.eleves.size() < 40)
        v.eleves.append(v.eleves.at(v.eleves.size() % 4));
    const QList<Page> g = pages(v, Sorte::Grille);
    QCOMPARE(g.size(), 2);
    QCOMPARE(g.at(0).premier, 0);
    QCOMPARE(g.at(1).premier, g.at(0).nombre);
    QCOMPARE(g.at(0).nombre + g.at(1).nombre, 40);
    QCOMPARE(pages(v).size(), 2 + int(pages(v, Sorte::Erreurs).size()) + 2);
    // No pupil: one page still says so.
    QCOMPARE(pages(VueClasse{}, Sorte::Grille).size(), 1);
}

void TstDessinsClasse::pdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) absent");
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("classe.pdf"));
    QVERIFY(ecritPdf(f, m_v, options()));
    const QString t = pdftotext(f);
    for (const char *attendu : {"Vue de la classe : où en est chaque élève", "ANNE", "BRUNO", "CHLOE (12 j)",
                                "DAVID (fichier absent)", "ZORB", "2-1-0-0", "R1 C1", "± ",
                                "GRAPHELO : les erreurs de dictée par sorte", "Révisions à faire", "1. Pluriel", "2. Accents",
                                "PRESTIX : la vitesse de calcul de la classe", "Additions", "Divisions",
                                "addition 2 (médiane 1) : BRUNO (0), ANNE (2)", "page 4/4"})
        QVERIFY2(t.contains(QString::fromUtf8(attendu)), attendu);
    // Four A4 landscape pages.
    QCOMPARE(t.count(u'\f'), 4);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {f});
    QVERIFY(info.waitForFinished(30000));
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(i.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(i));
    // The error map (second page): ANNE's revision due at the end of her
    // row, none on BRUNO's.
    const QStringList lignes = t.split(u'\f').value(1).split(u'\n');
    const auto ligne = [&](const QString &nom) {
        for (const QString &l : lignes) {
            if (l.trimmed().startsWith(nom))
                return l.trimmed();
        }
        return QString();
    };
    QVERIFY2(ligne(QStringLiteral("ANNE")).endsWith(QStringLiteral("2 Le pluriel")), qPrintable(t));
    QVERIFY2(!ligne(QStringLiteral("BRUNO")).isEmpty(), qPrintable(t));
    QVERIFY2(!ligne(QStringLiteral("BRUNO")).contains(QStringLiteral("pluriel")), qPrintable(t));
}

QTEST_MAIN(TstDessinsClasse)
#include "tst_dessinsclasse.moc"
