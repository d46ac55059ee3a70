// The teacher zone of the welcome page: the code entry and its limit, the
// lock, the change of the teacher code and the storage switch.
#include "accueil.h"
#include "etat.h"
#include "fakes.h"
#include "fenetreresultats.h"
#include "zoneenseignant.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

using namespace lanceur;
using cadre::Bouton;

namespace {
// Types a text key by key, accented letters included.
void tape(QWidget *w, const QString &texte)
{
    // ASCII goes through QTest::keyClick. Any other character is sent as a single KeyPress with
    // Qt::Key_unknown and the character as its text, without a release event.
    for (QChar c : texte) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &k);
        }
    }
}

// A frame's caption shows whole within the frame.
bool titreEntier(const QGroupBox *fra)
{
    // The caption width is measured in the frame's own font and must stay below the frame's width.
    return fra->fontMetrics().horizontalAdvance(fra->title()) < fra->width();
}

// Five CRLF-separated values with the teacher code first. The third value "c:" puts results on the
// hard disk; rows that give "a:" there show the floppy menu instead.
const QByteArray kSysteme = "MAITRE\r\n007\r\nc:\r\n12\r\n0\r\n";

// A fresh installation with the welcome page loaded and shown.
struct Accueil {
    tests::Installation inst;
    Depart1 *page;
    ZoneEnseignant *zone;

    explicit Accueil(const QByteArray &systeme = kSysteme)
    {
        // Resets the shared state before systeme.gen is written, so etat() holds only what this
        // page loads.
        reinitialiseEtat();
        inst.ecrit("systeme.gen", systeme);
        inst.ecritValeurs("elvactif.res", {"TOUTDEBUT", "", "0"});
        page = new Depart1;
        // The zone is found before charge(), as a child of the page.
        zone = page->findChild<ZoneEnseignant *>();
        page->charge();
        page->show();
    }
    ~Accueil() { delete page; }

    template<typename T = QWidget>
    T *w(const char *nom) const { return page->findChild<T *>(QString::fromLatin1(nom)); }
    // An action of the page looked up by its name, for trigger and isEnabled checks.
    QAction *item(const char *nom) const { return page->item(QString::fromLatin1(nom)); }
    QStringList titres() const
    {
        QStringList t;
        for (const auto &v : inst.boites->vues)
            t << v.titre;
        return t;
    }
    // Opens the hard-disk menu, asks for the code entry and validates `code`.
    void valide(const QString &code)
    {
        // Only clears, types and validates. The code frame must already be open, through
        // ouvreMenuEtCode or a menu item.
        auto *txt = w<QLineEdit>("txtEcritCode");
        txt->clear();
        tape(txt, code);
        QTest::keyClick(txt, Qt::Key_Return);
    }
    void ouvreMenuEtCode()
    {
        // Emitting aboutToShow stands for opening the menu, which resets the count of tries before
        // the item is triggered.
        emit page->menuResHD()->aboutToShow();
        item("mnuEcriCodHD")->trigger();
    }
    int actifs() const
    {
        int n = 0;
        // Counts enabled teacher items over both the hard-disk and floppy lists. It is 21 once
        // unlocked and 0 while locked.
        for (const QString &nom : itemsEnseignantHD() + itemsEnseignantD())
            n += page->item(nom)->isEnabled();
        return n;
    }
};
} // namespace

class TstEnseignant : public QObject {
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void quatriemeValidationArrete();
    void rouvrirLeMenuRemetLesEssais();
    void echapRetourALAccueil();
    void verrouillageParMenu();
    void changementDuCode();
    void codeIllisibleRefuse();
    void echapDansLeNouveauCodeVerrouille();
    void bascule();
    void fenetreResultats_data();
    void fenetreResultats();
    void fermetureAvantLesControles();
};

void TstEnseignant::validation_data()
{
    QTest::addColumn<QByteArray>("systeme");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("deverrouille");
    QTest::newRow("juste") << kSysteme << "MAITRE" << true;
    // The typed code is compared in capitals, so "maitre" matches "MAITRE". A lowercase code in
    // the file, however, is never matched.
    QTest::newRow("tape en minuscules") << kSysteme << "maitre" << true;
    QTest::newRow("faux") << kSysteme << "MAITR" << false;
    QTest::newRow("code du fichier en minuscules") << QByteArray("maitre\r\n0\r\nc:\r\n0\r\n0\r\n") << "maitre" << false;
    // The file's byte 0xC9 is read as É, so the typed "ÉtÉ" matches.
    QTest::newRow("accent garde") << QByteArray("\xC9T\xC9\r\n0\r\nc:\r\n0\r\n0\r\n") << "ÉtÉ" << true;
}

void TstEnseignant::validation()
{
    QFETCH(QByteArray, systeme);
    QFETCH(QString, tape);
    QFETCH(bool, deverrouille);
    Accueil a(systeme);
    a.ouvreMenuEtCode();
    QVERIFY(!a.w("cmdBonjour")->isVisible());
    QVERIFY(a.w("fraEcritCode")->isVisible());
    QVERIFY(titreEntier(a.w<QGroupBox>("fraEcritCode")));
    auto *txt = a.w<QLineEdit>("txtEcritCode");
    QCOMPARE(txt->echoMode(), QLineEdit::Password);
    // The password character is checked through the style of the box, as '*'.
    QCOMPARE(txt->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, txt), int('*'));
    a.valide(tape);
    QCOMPARE(a.inst.boites->vues.size(), 1);
    const auto vue = a.inst.boites->vues.at(0);
    if (deverrouille) {
        QCOMPARE(vue.titre, QString("Code correct. La zone protégée est déverrouillée."));
        QCOMPARE(vue.texte, QString("Cliquez sur OK puis sur <Résultats des élèves>. Pour faire travailler les élèves, "
                                    "il faudra VERROUILLER la zone protégée."));
        QCOMPARE(a.actifs(), 21);
        QVERIFY(!a.w("fraEcritCode")->isVisible());
    } else {
        QCOMPARE(vue.titre, QString("Code secret non valable"));
        QCOMPARE(vue.texte, QString());
        QCOMPARE(a.actifs(), 0);
        QVERIFY(a.w("fraEcritCode")->isVisible());
    }
    // The box is emptied after both a right and a wrong code.
    QCOMPARE(a.w<QLineEdit>("txtEcritCode")->text(), QString());
    QVERIFY(!a.w("cmdBonjour")->isVisible());
    // The menu item that asks for the code stays enabled in either case.
    QVERIFY(a.item("mnuEcriCodHD")->isEnabled());
}

void TstEnseignant::quatriemeValidationArrete()
{
    Accueil a;
    a.ouvreMenuEtCode();
    // Three wrong codes are allowed. The fourth validation, even with the right code, shows the
    // limit box and ends the launcher, leaving everything locked.
    for (int i = 0; i < 3; ++i)
        a.valide("FAUX");
    QCOMPARE(a.inst.demarreur->fins, 0);
    a.valide("MAITRE");
    QCOMPARE(a.inst.demarreur->fins, 1);
    QCOMPARE(a.inst.boites->vues.size(), 4);
    QCOMPARE(a.inst.boites->vues.last().titre, QString("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
    QCOMPARE(a.inst.boites->vues.last().texte,
             QString("Vous trouverez le code d'accès dans la documentation jointe au logiciel."));
    QCOMPARE(a.actifs(), 0);
}

void TstEnseignant::rouvrirLeMenuRemetLesEssais()
{
    Accueil a;
    a.ouvreMenuEtCode();
    for (int i = 0; i < 3; ++i)
        a.valide("FAUX");
    // Escape closes the frame. Reopening the menu restarts the count, so the fourth validation
    // succeeds and does not end the launcher.
    QTest::keyClick(a.w<QLineEdit>("txtEcritCode"), Qt::Key_Escape);
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    QCOMPARE(a.inst.demarreur->fins, 0);
    QCOMPARE(a.actifs(), 21);
    // The floppy menu's opening resets the count too.
    Accueil b(QByteArray("MAITRE\r\n0\r\na:\r\n0\r\n0\r\n"));
    QVERIFY(!b.page->menuResHD()->menuAction()->isVisible());
    QVERIFY(b.page->menuResD()->menuAction()->isVisible());
    b.item("mnuEcriCodD")->trigger();
    for (int i = 0; i < 3; ++i)
        b.valide("FAUX");
    emit b.page->menuResD()->aboutToShow();
    b.valide("MAITRE");
    QCOMPARE(b.inst.demarreur->fins, 0);
    QCOMPARE(b.actifs(), 21);
}

void TstEnseignant::echapRetourALAccueil()
{
    Accueil a;
    a.ouvreMenuEtCode();
    // A partly typed code is dropped on Escape: the greeting comes back, nothing is unlocked and
    // no box appears.
    tape(a.w<QLineEdit>("txtEcritCode"), "MAI");
    QTest::keyClick(a.w<QLineEdit>("txtEcritCode"), Qt::Key_Escape);
    QVERIFY(!a.w("fraEcritCode")->isVisible());
    QVERIFY(a.w("cmdBonjour")->isVisible());
    QCOMPARE(a.actifs(), 0);
    QCOMPARE(a.inst.boites->vues.size(), 0);
}

void TstEnseignant::verrouillageParMenu()
{
    Accueil a;
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    a.item("mnuChangeCodEnseignHD")->trigger();
    // Locking while the new-code frame is open also closes that frame.
    a.item("mnuVerrouHD")->trigger();
    QCOMPARE(a.titres().last(), QString("La zone protégée est verrouillée."));
    QCOMPARE(a.inst.boites->vues.last().texte, QString());
    QVERIFY(a.w("cmdBonjour")->isVisible());
    QVERIFY(!a.w("FraNewCode")->isVisible());
    for (const QString &nom : itemsEnseignantHD())
        QVERIFY2(!a.page->item(nom)->isEnabled(), qPrintable(nom));
    // The hidden floppy menu keeps its items as the unlock left them.
    for (const QString &nom : itemsEnseignantD())
        QVERIFY2(a.page->item(nom)->isEnabled(), qPrintable(nom));
}

void TstEnseignant::changementDuCode()
{
    Accueil a;
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    a.item("mnuChangeCodEnseignHD")->trigger();
    auto *fra = a.w<QGroupBox>("FraNewCode");
    auto *txt = a.w<QLineEdit>("txtNewCode");
    QVERIFY(fra->isVisible());
    QCOMPARE(fra->title(), QString("Entrez le nouveau code et pressez ENTREE.(Esc=Retour)"));
    QVERIFY(titreEntier(fra));
    QVERIFY(!a.w("cmdNewCodeOk")->isVisible());
    // Letters are capitalized only in ASCII: "prof-é2" becomes "PROF-é2", é unchanged.
    tape(txt, "prof-é2");
    QCOMPARE(txt->text(), QString("PROF-é2"));
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(fra->title(), QString("Le nouveau code est enregistré."));
    QVERIFY(!txt->isVisible());
    QVERIFY(a.w("cmdNewCodeOk")->isVisible());
    // Only the first line changes, with é saved as the single byte 0xE9.
    QCOMPARE(a.inst.lit("systeme.gen"), QByteArray("PROF-\xE9" "2\r\n007\r\nc:\r\n12\r\n0\r\n"));
    QCOMPARE(etat().CodEns, QString("PROF-é2"));
    a.w<QPushButton>("cmdNewCodeOk")->click();
    QVERIFY(!fra->isVisible());
    // Confirming returns to the unlocked state with all 21 items enabled.
    QCOMPARE(a.actifs(), 21);
    // The new code is the one asked from now on.
    a.item("mnuVerrouHD")->trigger();
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    QCOMPARE(a.titres().last(), QString("Code secret non valable"));
    a.valide("PROF-é2");
    QCOMPARE(a.actifs(), 21);
}

void TstEnseignant::codeIllisibleRefuse()
{
    Accueil a;
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    a.item("mnuChangeCodEnseignHD")->trigger();
    // A code holding a comma is refused. systeme.gen and CodEns are left as they were, and the
    // entry stays open for another try.
    tape(a.w<QLineEdit>("txtNewCode"), "A,B");
    QTest::keyClick(a.w<QLineEdit>("txtNewCode"), Qt::Key_Return);
    QCOMPARE(a.titres().last(), QString("CODE NON VALABLE"));
    QCOMPARE(a.inst.lit("systeme.gen"), kSysteme);
    QCOMPARE(etat().CodEns, QString("MAITRE"));
    QVERIFY(a.w("txtNewCode")->isVisible());
}

void TstEnseignant::echapDansLeNouveauCodeVerrouille()
{
    Accueil a;
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    const int boites = a.inst.boites->vues.size();
    a.item("mnuChangeCodEnseignHD")->trigger();
    tape(a.w<QLineEdit>("txtNewCode"), "X");
    // Escape in the new-code box locks the whole zone again, shows no box and writes nothing.
    QTest::keyClick(a.w<QLineEdit>("txtNewCode"), Qt::Key_Escape);
    QCOMPARE(a.actifs(), 0);
    QVERIFY(a.w("cmdBonjour")->isVisible());
    QVERIFY(!a.w("FraNewCode")->isVisible());
    QCOMPARE(a.inst.boites->vues.size(), boites);
    QCOMPARE(a.inst.lit("systeme.gen"), kSysteme);
}

void TstEnseignant::bascule()
{
    Accueil a;
    a.ouvreMenuEtCode();
    a.valide("MAITRE");
    // Rewrites only the third value of systeme.gen, from "c:" to "a:". It also sets ModeDisq to 1
    // and both result paths to "a:", and swaps which menu is shown.
    a.item("mnuBasculeD")->trigger();
    QCOMPARE(a.inst.lit("systeme.gen"), QByteArray("MAITRE\r\n007\r\na:\r\n12\r\n0\r\n"));
    QCOMPARE(a.inst.boites->vues.last().titre, QString("Enregistrement des résultats"));
    QCOMPARE(a.inst.boites->vues.last().texte,
             QString("Maintenant, les résultats seront enregistrés sur la disquette individuelle de chaque élève."));
    QCOMPARE(etat().ModeDisq, 1);
    QCOMPARE(etat().LecteurRes, QString("a:"));
    QCOMPARE(etat().PrefixeRes, QString("a:"));
    QVERIFY(!a.page->menuResHD()->menuAction()->isVisible());
    QVERIFY(a.page->menuResD()->menuAction()->isVisible());
    // Still unlocked, the greeting hidden until the lock.
    QVERIFY(!a.w("cmdBonjour")->isVisible());
    QVERIFY(a.item("mnuVerrouD")->isEnabled());
    a.item("mnuVerrouD")->trigger();
    QVERIFY(a.w("cmdBonjour")->isVisible());
    QCOMPARE(a.w<QPushButton>("cmdBonjour")->text(), QString("BONJOUR. Insère ta disquette et clique ici."));

    // And back, through a new unlock on the floppy menu.
    emit a.page->menuResD()->aboutToShow();
    a.item("mnuEcriCodD")->trigger();
    a.valide("MAITRE");
    a.item("mnuBasculeHD")->trigger();
    // Switching back restores the file exactly, empties PrefixeRes and changes the greeting text.
    QCOMPARE(a.inst.lit("systeme.gen"), kSysteme);
    QCOMPARE(a.inst.boites->vues.last().texte, QString("Maintenant, les résultats seront enregistrés sur le disque dur."));
    QCOMPARE(etat().ModeDisq, 0);
    QCOMPARE(etat().PrefixeRes, QString());
    QVERIFY(a.page->menuResHD()->menuAction()->isVisible());
    QVERIFY(!a.page->menuResD()->menuAction()->isVisible());
    QCOMPARE(a.w<QPushButton>("cmdBonjour")->text(), QString("BONJOUR. Pour travailler, clique ici."));
}

void TstEnseignant::fenetreResultats_data()
{
    QTest::addColumn<QByteArray>("systeme");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("modeRes");
    QTest::newRow("par eleve") << kSysteme << "mnuResElvHD" << 0;
    QTest::newRow("par exercice") << kSysteme << "mnuResExerHD" << 1;
    // In the floppy row, mnuLireResD opens the results window in mode 2.
    QTest::newRow("disquette") << QByteArray("MAITRE\r\n0\r\na:\r\n0\r\n0\r\n") << "mnuLireResD" << 2;
}

void TstEnseignant::fenetreResultats()
{
    QFETCH(QByteArray, systeme);
    QFETCH(QString, item);
    QFETCH(int, modeRes);
    Accueil a(systeme);
    a.inst.insereDisquette();
    // Inserts the disk and writes an active pupil on it before the results item is triggered.
    a.inst.ecritValeurs("a:elvactif.res", {"PAUL", "p", "0"});
    // Triggers the hard-disk code item directly, with no aboutToShow, in every row including the
    // floppy one.
    a.page->item("mnuEcriCodHD")->trigger();
    a.valide("MAITRE");
    int vu = -1;
    // The results window is modal, so trigger() below blocks. This zero-delay timer runs inside
    // its event loop, records modeRes and rejects the window so trigger() returns. vu stays -1 if
    // no such window is the active modal one.
    QTimer::singleShot(0, [&] {
        if (auto *r = qobject_cast<resultats::FenetreResultats *>(QApplication::activeModalWidget())) {
            vu = r->modeRes();
            r->reject();
        }
    });
    a.page->item(item)->trigger();
    QCOMPARE(vu, modeRes);
}

void TstEnseignant::fermetureAvantLesControles()
{
    // The zone filters the events of the code boxes and of the codes list:
    // it must be gone before they are, or their last events reach it while
    // the list it looks at is already freed.
    Accueil a;
    a.ouvreMenuEtCode();
    a.w<QLineEdit>("txtEcritCode")->setFocus();
    QStringList ordre;
    // Records the order in which the zone, the code list and both code boxes are destroyed when
    // the page is deleted.
    QObject::connect(a.zone, &QObject::destroyed, [&] { ordre << "zone"; });
    for (const char *nom : {"lstLireCodSHD", "txtEcritCode", "txtNewCode"})
        QObject::connect(a.w(nom), &QObject::destroyed, [&ordre, nom] { ordre << nom; });
    delete a.page;
    a.page = nullptr;
    // Four destructions are recorded, and the zone's comes first.
    QCOMPARE(ordre.size(), 4);
    QCOMPARE(ordre.first(), "zone");
}

QTEST_MAIN(TstEnseignant)
#include "tst_enseignant.moc"
