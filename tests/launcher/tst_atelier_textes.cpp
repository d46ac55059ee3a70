// The workshop as a new teacher meets it: the teacher code opens
// "Atelier du maître"; a CE text is typed, five gaps and a rewrite word
// are marked on selected letters, a spelling mistake is underlined and
// mended with the dictionary's word, the text is previewed and saved for
// the class; exported, deleted and imported again, it keeps every byte.
#include "apercu.h"
#include "atelier.h"
#include "depotmaitre.h"
#include "fakes.h"
#include "accueil.h"
#include "pagetextes.h"
#include "pagethemes.h"
#include "etat.h"
#include "textesmaitre.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

using namespace lanceur;

namespace {
const QByteArray kSysteme = "MAITRE\r\n007\r\nc:\r\n12\r\n0\r\n";

QByteArray source(const QString &nom)
{
    QFile f(QStringLiteral(GRAPHELO_SOURCES_DIR "/") + nom);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Selects `longueur` characters from column `debut` of line `ligne` with
// the keyboard, as a teacher would.
void selectionne(QPlainTextEdit *e, int ligne, int debut, int longueur)
{
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < ligne; ++i)
        QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Home);
    for (int i = 0; i < debut; ++i)
        QTest::keyClick(e, Qt::Key_Right);
    for (int i = 0; i < longueur; ++i)
        QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
}

// Types a text key by key, accented letters and line ends included.
void tape(QWidget *w, const QString &texte)
{
    for (QChar c : texte) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(w, Qt::Key_Return);
        } else if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &k);
        }
    }
}

QString ligne(QPlainTextEdit *e, int n) { return e->document()->findBlockByNumber(n).text(); }

QStringList remarques(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

struct Atelier {
    tests::Installation inst;
    Depart1 *accueil;
    lanceur::atelier::PageAtelierTextes *page = nullptr;
    lanceur::atelier::PageAtelier *m_menu = nullptr;

    Atelier()
    {
        reinitialiseEtat();
        inst.ecrit("systeme.gen", kSysteme);
        inst.ecritValeurs("elvactif.res", {"TOUTDEBUT", "", "0"});
        inst.ecrit("graphelo-ensembles.txt", source("ensembles.txt"));
        inst.ecrit("graphelo-mots-admis.txt", source("mots-admis.txt"));
        accueil = new Depart1;
        accueil->charge();
        accueil->show();
    }
    ~Atelier() { delete accueil; }
    template<typename T = QWidget> T *w(const char *nom) const { return page->findChild<T *>(QString::fromLatin1(nom)); }
    void clic(const char *nom) { QTest::mouseClick(w<QPushButton>(nom), Qt::LeftButton); }

    // The teacher code, then "Atelier du maître", then "Textes de dictée".
    void ouvre()
    {
        QAction *item = accueil->item("mnuAtelierHD");
        QVERIFY(!item->isEnabled());
        emit accueil->menuResHD()->aboutToShow();
        accueil->item("mnuEcriCodHD")->trigger();
        auto *code = accueil->findChild<QLineEdit *>("txtEcritCode");
        QTest::keyClicks(code, "MAITRE");
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(item->isEnabled());
        item->trigger();
        auto *menu = accueil->findChild<lanceur::atelier::PageAtelier *>("PageAtelier");
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!menu->findChild<QPushButton *>("cmdThemes")->accessibleName().isEmpty());
        m_menu = menu;
        QTest::mouseClick(menu->findChild<QPushButton *>("cmdTextes"), Qt::LeftButton);
        page = menu->findChild<lanceur::atelier::PageAtelierTextes *>("PageAtelierTextes");
        QVERIFY(page && page->isVisible());
    }

    // Marks a gap of set `n` on the selected letters, checking the right
    // choice preselected.
    void trou(int ligneTexte, int debut, int longueur, int n, const QString &bonChoix)
    {
        auto *texte = w<QPlainTextEdit>("txtTexte");
        selectionne(texte, ligneTexte, debut, longueur);
        auto *categorie = w<QComboBox>("cboCategorie");
        categorie->setCurrentIndex(categorie->findData(n));
        QCOMPARE(w<QComboBox>("cboBonChoix")->currentText(), bonChoix);
        QVERIFY(w<QLabel>("lblChoix")->text().contains(bonChoix));
        clic("cmdMarquer");
    }
};
} // namespace

class TstAtelierTextes : public QObject {
    Q_OBJECT
private slots:
    void texteDeCE();
    void changementsNonEnregistres();
    void themesDepuisLeMenu();
};

// The menu's second button opens the page of the vocabulary themes.
void TstAtelierTextes::themesDepuisLeMenu()
{
    Atelier a;
    a.ouvre();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(a.m_menu->findChild<QPushButton *>("cmdThemes"), Qt::LeftButton);
    auto *themes = a.m_menu->findChild<lanceur::atelier::PageAtelierThemes *>("PageAtelierThemes");
    QVERIFY(themes && themes->isVisible());
    themes->close();
}

// A text being written is not lost by "Nouveau", another text of the list
// or closing the page: the teacher is asked, "Non" keeps it.
void TstAtelierTextes::changementsNonEnregistres()
{
    Atelier a;
    a.ouvre();
    if (QTest::currentTestFailed())
        return;
    a.clic("cmdNouveau");
    QTest::keyClicks(a.w<QLineEdit>("txtTitre"), "Brouillon");
    tape(a.w<QPlainTextEdit>("txtTexte"), QStringLiteral("Le chat dort."));
    tests::FausseBoite *boites = a.inst.boites;
    const qsizetype avant = boites->vues.size(); // the teacher code's box

    boites->reponses.enqueue(cadre::Bouton::Non);
    a.clic("cmdNouveau");
    QCOMPARE(boites->vues.size(), avant + 1);
    QCOMPARE(boites->vues.last().boutons, cadre::Boutons::OuiNonDefautNon);
    QVERIFY(boites->vues.last().texte.contains(QStringLiteral("« Brouillon »")));
    QCOMPARE(a.w<QLineEdit>("txtTitre")->text(), QStringLiteral("Brouillon"));
    QCOMPARE(a.w<QPlainTextEdit>("txtTexte")->toPlainText(), QStringLiteral("Le chat dort."));

    boites->reponses.enqueue(cadre::Bouton::Non);
    QVERIFY(!a.page->close());
    QVERIFY(a.page->isVisible());
    QCOMPARE(boites->vues.size(), avant + 2);

    boites->reponses.enqueue(cadre::Bouton::Oui);
    a.clic("cmdNouveau");
    QCOMPARE(boites->vues.size(), avant + 3);
    QVERIFY(a.w<QLineEdit>("txtTitre")->text().isEmpty());
    QVERIFY(a.w<QPlainTextEdit>("txtTexte")->toPlainText().isEmpty());
    // Nothing typed since: no question.
    a.clic("cmdNouveau");
    QCOMPARE(boites->vues.size(), avant + 3);
}

void TstAtelierTextes::texteDeCE()
{
    Atelier a;
    a.ouvre();
    if (QTest::currentTestFailed())
        return;
    a.clic("cmdNouveau");
    QTest::keyClicks(a.w<QLineEdit>("txtTitre"), "Le parc");
    auto *texte = a.w<QPlainTextEdit>("txtTexte");
    tape(texte, QStringLiteral("Les enfants jouent dans le parc.\nPaul a un balon rouge et il court vite.\n"
                                           "Les filles sont sur les balançoires."));
    // The check runs a moment after the typing: the mistake is underlined,
    // explained beside its line, with the dictionary's words.
    auto *liste = a.w<QListWidget>("lstRemarques");
    QTRY_VERIFY_WITH_TIMEOUT(remarques(liste).join('\n').contains(QStringLiteral("« balon »")), 10000);
    QVERIFY(remarques(liste).join('\n').contains("Ligne 2"));
    QCOMPARE(texte->extraSelections().size(), 1);
    QCOMPARE(texte->extraSelections().first().cursor.selectedText(), QString("balon"));

    a.trou(0, 10, 1, 1, "s");    // enfant{pn:s}
    QCOMPARE(ligne(texte, 0), QString("Les enfant{pn:s} jouent dans le parc."));
    a.trou(0, 20, 3, 5, "ent");  // jou{v3:ent}
    a.trou(1, 5, 1, 21, "a");    // [a:a]
    a.trou(1, 26, 2, 22, "et");  // [et:et]
    a.trou(2, 11, 4, 23, "sont"); // [son:sont]
    selectionne(texte, 0, 40, 0);
    a.clic("cmdReecrire");
    QCOMPARE(ligne(texte, 0), QString("Les enfant{pn:s} jou{v3:ent} dans le *parc."));
    QCOMPARE(ligne(texte, 1), QString("Paul [a:a] un balon rouge [et:et] il court vite."));
    QCOMPARE(ligne(texte, 2), QString("Les filles [son:sont] sur les balançoires."));

    // The mistake mended with the dictionary's word, once the check that
    // follows the last key has run (on a busy machine its timer may not
    // have fired yet).
    a.page->verifie();
    selectionne(texte, 1, 15, 0);
    auto *suggestions = a.w<QListWidget>("lstSuggestions");
    QVERIFY(!suggestions->findItems("ballon", Qt::MatchExactly).isEmpty());
    suggestions->setCurrentItem(suggestions->findItems("ballon", Qt::MatchExactly).first());
    a.clic("cmdRemplacer");
    QVERIFY(ligne(texte, 1).contains("un ballon rouge"));
    QVERIFY(texte->extraSelections().isEmpty());
    QVERIFY2(a.page->controle().ok(), qPrintable(a.page->controle().messages().join('\n')));

    // The preview: the lines as the work page shows them.
    a.clic("cmdApercu");
    auto *apercu = a.page->findChild<lanceur::atelier::ApercuTexte *>("ApercuTexte");
    QVERIFY(apercu && apercu->isVisible());
    const QString l1 = apercu->findChild<QLabel *>("lblLigne_0")->text();
    QVERIFY2(l1.startsWith("Les enfant.. jou... dans le parc."), qPrintable(l1));
    QCOMPARE(l1.size(), 80);
    QVERIFY(apercu->findChild<QLabel *>("lblLigne_1")->text().startsWith("Paul [1] un ballon rouge [2]"));
    QVERIFY(apercu->findChild<QLabel *>("lblCrochets")->text().contains(QStringLiteral("a  -  à")));
    QTest::mouseClick(apercu->findChild<QPushButton *>("cmdFermer"), Qt::LeftButton);

    // Saved for the class: the dictation program lists and reads it.
    a.clic("cmdEnregistrer");
    QCOMPARE(a.w<QListWidget>("lstTextes")->count(), 1);
    QCOMPARE(graphelo::litTitresMaitre().titres, QStringList{"Le parc"});
    const graphelo::LectureTexte lu = graphelo::litTexte(graphelo::kFichierTextesMaitre, "Le parc");
    QVERIFY2(lu.ok(), qPrintable(lu.message));
    QCOMPARE(lu.texte.termes.size(), 5);
    QCOMPARE(lu.texte.mots.size(), 1);

    // Exported, deleted, imported again: every byte kept.
    const QByteArray avant = a.inst.lit(graphelo::kFichierSourcesMaitre);
    const QString fichier = a.inst.chemin() + "/../parc-export.txt";
    lanceur::atelier::definitChoixFichier([&](QWidget *, bool, const QString &) { return fichier; });
    a.w<QListWidget>("lstTextes")->setCurrentRow(0);
    a.clic("cmdExporter");
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray exporte = f.readAll();
    QCOMPARE(exporte, QStringLiteral("== Le parc\n> Les enfant{pn:s} jou{v3:ent} dans le *parc.\n"
                                     "> Paul [a:a] un ballon rouge [et:et] il court vite.\n"
                                     "> Les filles [son:sont] sur les balançoires.\n").toUtf8());
    a.clic("cmdSupprimer");
    QCOMPARE(a.w<QListWidget>("lstTextes")->count(), 0);
    QVERIFY(graphelo::litTitresMaitre().titres.isEmpty());
    a.clic("cmdImporter");
    QCOMPARE(a.w<QListWidget>("lstTextes")->count(), 1);
    QCOMPARE(a.inst.lit(graphelo::kFichierSourcesMaitre), avant);
    a.w<QListWidget>("lstTextes")->setCurrentRow(0);
    a.clic("cmdExporter");
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), exporte);
    f.close();
    f.remove();
    // Every control can be named by a screen reader.
    for (QWidget *c : a.page->findChildren<QWidget *>())
        if ((qobject_cast<QPushButton *>(c) || qobject_cast<QLineEdit *>(c) || qobject_cast<QListWidget *>(c)
             || qobject_cast<QComboBox *>(c) || qobject_cast<QPlainTextEdit *>(c)) && c->isVisible())
            QVERIFY2(!c->objectName().isEmpty() && !c->accessibleName().isEmpty(), qPrintable(c->objectName()));
}

QTEST_MAIN(TstAtelierTextes)
#include "tst_atelier_textes.moc"
