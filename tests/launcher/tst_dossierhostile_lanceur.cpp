// The launcher over a class folder that any pupil account can write in: a
// symbolic link planted in the place of each file a registration writes,
// names that registration refuses in the active-pupil file and in the
// pupil list, a line of 10 MB in each file it reads. Driven as a pupil
// drives it: the welcome page, the greeting button, a new pupil registered.
// Nothing changes outside the class folder, a French message says what is
// wrong, and nothing hangs.
#include "etatdossier.h"
#include "pagesouvertes.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tests;

namespace {
// Types a text in a control of the page and validates it with Enter.
void tape(QWidget *page, const char *nom, const QString &texte)
{
    auto *t = page ? page->findChild<QLineEdit *>(nom) : nullptr;
    if (!t || !t->isVisible())
        return;
    frappe(t, texte);
    QTest::keyClick(t, Qt::Key_Return);
}
} // namespace

class TstDossierHostileLanceur : public QObject {
    Q_OBJECT
private slots:
    void init() { cadre::plateforme::definitNomPoste("poste1"); }
    void cleanup() { cadre::plateforme::definitNomPoste(QString()); }
    void rienHorsDuDossier_data();
    void rienHorsDuDossier();
};

void TstDossierHostileLanceur::rienHorsDuDossier_data()
{
    QTest::addColumn<QString>("genre");   // "lien", "nom actif", "nom liste" or "ligne"
    QTest::addColumn<QString>("fichier"); // the file planted, or the pupil name
    QTest::addColumn<QString>("message"); // what a box shown says (a pattern)
    const QString lien = QStringLiteral("« %1 » est un lien symbolique");
    const QString actif = QStringLiteral("postes/poste1/elvactif.res");
    for (const QString &f : {QStringLiteral("listelv.res"), actif, QStringLiteral("PAUL.res")})
        QTest::addRow("lien %s", qPrintable(f)) << "lien" << f << lien.arg(QFileInfo(f).fileName());
    for (const QString &nom : {QStringLiteral("../dehors/LEA"), QStringLiteral("/tmp/tremplin-dehors/LEA")}) {
        QTest::addRow("eleve actif %s", qPrintable(nom))
            << "nom actif" << nom << QStringLiteral("« elvactif.res » contient un nom qui ne peut pas");
        QTest::addRow("liste %s", qPrintable(nom))
            << "nom liste" << nom << QStringLiteral("« listelv.res » contient un nom qui ne peut pas");
    }
    for (const QString &f : {QStringLiteral("systeme.gen"), actif, QStringLiteral("listelv.res")})
        QTest::addRow("10 Mo dans %s", qPrintable(f))
            << "ligne" << f << QStringLiteral("« %1 ».*(trop long|abîmé|absent)").arg(QFileInfo(f).fileName());
}

void TstDossierHostileLanceur::rienHorsDuDossier()
{
    QFETCH(QString, genre);
    QFETCH(QString, fichier);
    QFETCH(QString, message);
    Lanceur inst("c:", {});
    // The installation's folder is the class folder's parent, watched whole.
    QVERIFY(QDir().mkpath("classe/postes/poste1") && QDir().mkpath("dehors"));
    inst.ecrit("dehors/cible", "SECRET\r\nsecret\r\n0\r\n");
    const QString parent = inst.chemin();
    const QString classe = parent + "/classe";
    QVERIFY(QDir::setCurrent(classe));
    inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
    const QStringList actif{genre == "nom actif" ? fichier : "ANNE", "x", genre == "nom actif" ? "1" : "0"};
    inst.ecritValeurs("elvactif.res", actif);
    inst.ecritValeurs("postes/poste1/elvactif.res", actif);
    inst.ecritValeurs("listelv.res", {"ANNE", "a1", genre == "nom liste" ? fichier : "BOB", "b2"});
    if (genre == "lien") {
        QFile::remove(fichier);
        QVERIFY(QFile::link(parent + "/dehors/cible", fichier));
    } else if (genre == "ligne") {
        inst.ecrit(fichier, QByteArray(10 * 1024 * 1024, 'A') + "\r\n");
    }
    const QMap<QString, QByteArray> avant = etatDossier(parent, classe);

    QElapsedTimer t;
    t.start();
    lanceur::demarreLanceur();
    if (QWidget *accueil = pageVisible("depart1"))
        QTest::mouseClick(accueil->findChild<QPushButton *>("cmdBonjour"), Qt::LeftButton);
    QWidget *identification = pageVisible("depart2");
    tape(identification, "txtNom", "paul");
    tape(identification, "txtEcrisCode", "c1");
    QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));

    QCOMPARE(etatDossier(parent, classe), avant);
    QVERIFY(!QFileInfo::exists("/tmp/tremplin-dehors"));
    QStringList vues;
    for (const BoiteVue &v : inst.boites->vues)
        vues << v.titre + " | " + v.texte;
    QVERIFY2(vues.join('\n').contains(QRegularExpression(message)), qPrintable(vues.join('\n')));
    if (genre == "lien")
        QVERIFY(QFileInfo(fichier).isSymLink());
}

QTEST_MAIN(TstDossierHostileLanceur)
#include "tst_dossierhostile_lanceur.moc"
