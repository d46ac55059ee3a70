// The texts of every shipped theme fit the places where the eight step
// pages show them: the pages are built at the design size (640 x 480, no
// rescale) and each text is measured with the font and the size of its
// control, written as the page writes it. A text that does not fit is cut
// on the pupil's screen.
#include "themeslivres.h"

#include "exercices.h"
#include "fakes.h"
#include "lexo2.h"
#include "lexo3.h"
#include "lexo4.h"
#include "lexo5.h"
#include "lexo6.h"
#include "lexo7.h"
#include "lexo8.h"
#include "lexo9.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QtTest>

#include <memory>

using namespace lexo;

namespace {

struct Texte {
    QString page;
    QString controle;
    QString texte;
};

// True when `texte` fits `w`: a label (wrapped when the label wraps), or
// one line of a list beside its vertical scroll bar.
bool tient(QWidget *w, const QString &texte)
{
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const QRect r = l->contentsRect();
        if (!l->wordWrap())
            return fm.horizontalAdvance(texte) <= r.width();
        const QRect b = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, texte);
        return b.width() <= r.width() && b.height() <= r.height();
    }
    if (auto *l = qobject_cast<QListWidget *>(w)) {
        const int marges = 2 * l->frameWidth() + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l) + 6;
        return fm.horizontalAdvance(texte) + marges <= l->width();
    }
    return false;
}

// Every text of a theme with the control that shows it, formatted as the
// pages format it.
QList<Texte> textesAffiches(const Theme &t, const QString &titre)
{
    QList<Texte> r{{"lexo2", "lblTitreTh", titre}};
    const auto explication = [&t](const QString &mot) { return t.mots.at(t.indexMot(mot)).explication; };
    for (const MotEtudie &m : t.mots) {
        r << Texte{"lexo2", "txtMotEtudié_0", m.mot} << Texte{"lexo2", "lblQuestion", m.question}
          << Texte{"lexo2", "lblPrésentePh", m.phrase}
          << Texte{"lexo2", "txtExplic_0", m.mot + QStringLiteral(" : ") + m.explication};
        for (const QString &c : choixAffiches(m))
            r << Texte{"lexo2", "lstQcm1", c};
        r << Texte{"lexo3", "lstChoixMot", m.mot} << Texte{"lexo3", "lblRép", m.mot}
          << Texte{"lexo5", "lstMotsDroite", m.mot} << Texte{"lexo8", "lblMotATrouver", m.mot}
          << Texte{"lexo5", "lblAide", QStringLiteral("Le mot à trouver veut dire : ") + m.explication};
    }
    for (const PhraseATrou &p : t.phrasesMots) {
        r << Texte{"lexo3", "lblPhrase", trouVide(p)} << Texte{"lexo3", "lblPhrase", texteATrou(p, p.forme)};
        // A wrong word is explained; at the 3rd error in a row, the missing one too.
        for (const MotEtudie &m : t.mots) {
            if (m.mot != p.mot)
                r << Texte{"lexo3", "lblAide",
                           m.mot + QStringLiteral(" : ") + m.explication
                               + QStringLiteral("\nAIDE - Le mot qui manque veut dire : ") + explication(p.mot)};
        }
    }
    for (const PhraseATrou &p : t.motsAEcrire)
        r << Texte{"lexo4", "lblPhrase", texteATrou(p, p.forme)};
    for (const Association &a : t.associations) {
        r << Texte{"lexo5", "lblMot", a.idee}
          << Texte{"lexo5", "lstMotsGauche", a.idee + QStringLiteral("  =  ") + a.mot};
    }
    for (const QStringList &groupes : t.phrasesDecoupees) {
        for (const QString &g : groupes)
            r << Texte{"lexo6", "lstGroupesMots", g};
        r << Texte{"lexo6", "lblPhrase", groupes.join(QLatin1Char(' ')) + QStringLiteral(" - PHRASE TERMINEE")};
    }
    for (const Paire &p : t.paires)
        r << Texte{"lexo7", "lblMots", p.mot1 + QStringLiteral("  -  ") + p.mot2};
    // The words of the line are numbered below it, 8 at most.
    for (const QString &m : t.motsLigne)
        r << Texte{"lexo8", "TxtMots_0", QStringLiteral("8 - ") + m};
    for (const MotGrille &g : t.grille)
        r << Texte{"lexo9", "lblDéf_0", g.definition};
    return r;
}

} // namespace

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
    QWidget *controle(const QString &page, const QString &nom);

    QList<tests::ThemeLivre> m_livres;
    std::unique_ptr<tests::Installation> m_installation;
    QMap<QString, QWidget *> m_pages;
};

void TstThemesPages::initTestCase()
{
    QVERIFY2(QDir::setCurrent(QStringLiteral(LEXO_INSTALLES)), LEXO_INSTALLES);
    m_livres = tests::themesLivres();
    m_installation = std::make_unique<tests::Installation>();
    m_pages = {{"lexo2", new Lexo2}, {"lexo3", new Lexo3}, {"lexo4", new Lexo4}, {"lexo5", new Lexo5},
               {"lexo6", new Lexo6}, {"lexo7", new Lexo7}, {"lexo8", new Lexo8}, {"lexo9", new Lexo9}};
}

void TstThemesPages::cleanupTestCase()
{
    qDeleteAll(m_pages);
    m_pages.clear();
    m_installation.reset();
}

QWidget *TstThemesPages::controle(const QString &page, const QString &nom)
{
    QWidget *p = m_pages.value(page);
    return p ? p->findChild<QWidget *>(nom) : nullptr;
}

void TstThemesPages::mesure_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("tientDedans");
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
    QWidget *w = controle(page, nom);
    QVERIFY2(w, qPrintable(page + "/" + nom));
    QCOMPARE(tient(w, texte), tientDedans);
}

void TstThemesPages::themes_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_livres.size(); ++i)
        QTest::newRow(qPrintable(m_livres.at(i).fichier)) << i;
}

void TstThemesPages::themes()
{
    QFETCH(int, index);
    const tests::ThemeLivre &l = m_livres.at(index);
    QVERIFY2(l.lecture.ok, qPrintable(messageErreur(l.fichier, l.lecture)));
    QStringList coupes;
    for (const Texte &t : textesAffiches(l.lecture.theme, l.titre)) {
        QWidget *w = controle(t.page, t.controle);
        QVERIFY2(w, qPrintable(t.page + "/" + t.controle));
        const QString coupe = t.page + "/" + t.controle + " : " + t.texte;
        if (!tient(w, t.texte))
            coupes << coupe;
    }
    coupes.removeDuplicates();
    // One message a text: the failure message alone would be truncated.
    for (const QString &c : coupes)
        qWarning().noquote() << "texte coupé :" << c;
    QVERIFY2(coupes.isEmpty(), qPrintable(QStringLiteral("%1 textes coupés").arg(coupes.size())));
}

QTEST_MAIN(TstThemesPages)
#include "tst_themes_pages.moc"
