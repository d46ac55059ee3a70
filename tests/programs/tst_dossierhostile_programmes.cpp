// The four exercise programs over a class folder that any pupil account can
// write in: a symbolic link planted in the place of each file a program
// writes, a pupil name leading out of the folder in the active-pupil file,
// a line of 10 MB in each settings file it reads. Each program is driven as
// a pupil drives it: its welcome page loads, the go button, a result saved
// by the program's own saving. Nothing changes outside the class folder, a
// French message says what is wrong, and nothing hangs.
#include "coquille.h"
#include "etatdossier.h"
#include "fakes.h"
#include "enregistrements.h"

#include "bahu1.h"
#include "etatbahutex.h"
#include "etatlexo.h"
#include "etatprestix.h"
#include "graphelo1.h"
#include "lexo1.h"
#include "prestix1.h"
#include "../../programs/bahutex/navigation.h"
#include "resultatsbahutex.h"
#include "../../programs/graphelo/navigation.h"
#include "../../programs/lexo/navigation.h"
#include "../../programs/prestix/navigation.h"
#include "resultatsprestix.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QByteArray kLigne10Mo = QByteArray(10 * 1024 * 1024, 'A') + "\r\n";

struct Programme {
    QMap<QString, QStringList> fichiers; // installed, as values
    QStringList ecrits;                  // written on the pages driven
    QStringList reglages;                // settings files read there
    std::function<void()> installe;
    std::function<cadre::PageAccueil *()> accueil;
    std::function<void()> sauve;         // a result saved as the program saves it
};

Programme programme(const QString &nom)
{
    Programme p;
    const QStringList gen{"MAITRE", "0", "c:", "0", "0"};
    if (nom == "bahutex") {
        p.fichiers = {{"systeme.gen", gen},
                      {"systeme.bhx", {"1", "BAHUTEX", "JEU", "13/12/2026", "10", "24", "0", "0", "0"}}};
        p.ecrits = QStringList{"LEA.res", "temporaire"};
        p.reglages = QStringList{"systeme.gen", "systeme.bhx"};
        p.installe = [] {
            bahutex::etatJeu() = {};
            bahutex::installeNavigation();
        };
        p.accueil = [] { return new bahutex::Bahu1; };
        p.sauve = [] {
            bahutex::EtatJeu &j = bahutex::etatJeu();
            j.niveauChoisi = 1;
            j.resultat = "B";
            j.sauve = 1;
            bahutex::ResultatsBahutex page;
            page.chargement();
        };
    } else if (nom == "graphelo") {
        p.fichiers = {{"systeme.gen", gen},
                      {"systeme.grp", {"1", "13 décembre 2026", "GRAPHELOTES", "Textes de dictée", "0"}}};
        p.ecrits = QStringList{"LEA.res", "temporaire"};
        p.reglages = QStringList{"systeme.gen", "systeme.grp"};
        p.installe = [] { graphelo::installeNavigation(); };
        p.accueil = [] { return new graphelo::Graphelo1; };
        p.sauve = [] {
            cadre::coquille::etat().resultat = "B";
            graphelo::stockeResultat();
        };
    } else if (nom == "prestix") {
        p.fichiers = {{"systeme.gen", gen}, {"systeme.prx", {"13/12/2026", "120"}}};
        p.ecrits = QStringList{"LEA.res", "temporaire", "systeme.prx"};
        p.reglages = QStringList{"systeme.gen", "systeme.prx", "operatio.prx"};
        p.installe = [] {
            prestix::etatPrestix() = {};
            prestix::installeNavigation();
        };
        p.accueil = [] { return new prestix::Prestix1; };
        p.sauve = [] {
            prestix::EtatPrestix &e = prestix::etatPrestix();
            e.typeChoisi = 1;
            e.score = 12;
            e.serieFinie = true;
            prestix::ResultatsPrestix page;
            page.chargement();
        };
    } else {
        QStringList titres;
        for (int i = 1; i <= 20; ++i)
            titres << QStringLiteral("Theme %1").arg(i) << QStringLiteral("t%1").arg(i);
        p.fichiers = {{"systeme.gen", gen},
                      {"systeme.LXO", {"LEXO", "13/12/2026", "20"}},
                      {"titres.lxo", titres},
                      {"systeme.mza", {"LEXO", "2"}}};
        p.ecrits = QStringList{"LEA.res", "temporaire", "systeme.mza"};
        p.reglages = QStringList{"systeme.gen", "systeme.LXO", "titres.lxo", "systeme.mza"};
        p.installe = [] {
            lexo::etatLexo() = {};
            lexo::installeNavigation();
        };
        p.accueil = [] { return new lexo::Lexo1; };
        p.sauve = [] {
            lexo::etatLexo().theme = 1;
            lexo::retientTheme(1);
            lexo::enregistreLettre(QLatin1Char('B'));
        };
    }
    // The machine's own active-pupil file, as a path of the class folder.
    p.ecrits.prepend(cadre::fichierElvActif(QString()).mid(2));
    return p;
}

const QStringList kProgrammes{"bahutex", "graphelo", "prestix", "lexo"};
} // namespace

class TstDossierHostileProgrammes : public QObject {
    Q_OBJECT
private slots:
    void init() { cadre::plateforme::definitNomPoste("poste1"); }
    void cleanup()
    {
        cadre::coquille::definitFabrique({});
        QCoreApplication::processEvents();
        cadre::coquille::etat() = {};
        cadre::plateforme::definitNomPoste(QString());
    }
    void rienHorsDuDossier_data();
    void rienHorsDuDossier();
};

void TstDossierHostileProgrammes::rienHorsDuDossier_data()
{
    QTest::addColumn<QString>("prog");
    QTest::addColumn<QString>("genre");   // "lien", "nom" or "ligne"
    QTest::addColumn<QString>("fichier"); // the file planted, or the pupil name
    QTest::addColumn<QString>("message"); // what a box shown says (a pattern)
    const QString lien = QStringLiteral("« %1 » est un lien symbolique");
    const QString inconnu = QStringLiteral("Aucun élève n'est identifié");
    // A settings file read through the link is found damaged first.
    const QString lienOuAbime = QStringLiteral("« %1 » (est un lien symbolique|de [A-Z]+ est abîmé)");
    cadre::plateforme::definitNomPoste("poste1");
    for (const QString &prog : kProgrammes) {
        const Programme p = programme(prog);
        for (const QString &f : p.ecrits)
            QTest::addRow("%s, lien %s", qPrintable(prog), qPrintable(f))
                << prog << "lien" << f << (p.reglages.contains(f) ? lienOuAbime : lien).arg(QFileInfo(f).fileName());
        for (const QString &nom : {QStringLiteral("../dehors/LEA"), QStringLiteral("/tmp/tremplin-dehors/LEA")})
            QTest::addRow("%s, eleve %s", qPrintable(prog), qPrintable(nom)) << prog << "nom" << nom << inconnu;
        for (const QString &f : p.reglages)
            QTest::addRow("%s, 10 Mo dans %s", qPrintable(prog), qPrintable(f))
                << prog << "ligne" << f << QStringLiteral("« %1 ».* (est trop long|est abîmé)").arg(f);
    }
    cadre::plateforme::definitNomPoste(QString());
}

void TstDossierHostileProgrammes::rienHorsDuDossier()
{
    QFETCH(QString, prog);
    QFETCH(QString, genre);
    QFETCH(QString, fichier);
    QFETCH(QString, message);
    tests::Installation inst;
    const Programme p = programme(prog);
    // The installation's folder is the class folder's parent, watched whole.
    QVERIFY(QDir().mkpath("classe/postes/poste1") && QDir().mkpath("dehors"));
    inst.ecrit("dehors/cible", "SECRET\r\nsecret\r\n0\r\n");
    const QString parent = inst.chemin();
    QVERIFY(QDir::setCurrent("classe"));
    for (auto it = p.fichiers.cbegin(); it != p.fichiers.cend(); ++it)
        inst.ecritValeurs(it.key(), it.value());
    inst.ecritValeurs(cadre::fichierElvActif(QString()), {genre == "nom" ? fichier : "LEA", "secret", "0"});
    if (genre == "lien") {
        QFile::remove(fichier);
        QVERIFY(QFile::link(parent + "/dehors/cible", fichier));
    } else if (genre == "ligne") {
        inst.ecrit(fichier, kLigne10Mo);
    }
    const QString classe = parent + "/classe";
    const QMap<QString, QByteArray> avant = tests::etatDossier(parent, classe);
    // A retry offered is declined: the pupil goes on.
    for (int i = 0; i < 10; ++i)
        inst.boites->reponses.enqueue(cadre::Bouton::Annuler);

    QElapsedTimer t;
    t.start();
    cadre::coquille::etat() = {};
    p.installe();
    cadre::coquille::definitFabrique([](int) -> QWidget * { return nullptr; });
    std::unique_ptr<cadre::PageAccueil> accueil(p.accueil());
    accueil->chargement();
    accueil->show();
    QVERIFY(QTest::qWaitForWindowExposed(accueil.get()));
    QTest::mouseClick(accueil->cmdVersTravail(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // A result is saved only where the go button let the pupil in: his
    // section found or made in his results file.
    const cadre::EtatCoquille &e = cadre::coquille::etat();
    if (!e.fichierRes.isEmpty() && cadre::chercheResultat(e.fichierRes, cadre::coquille::parametres().nomProgramme).chaine)
        p.sauve();
    QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));

    QCOMPARE(tests::etatDossier(parent, classe), avant);
    QVERIFY(!QFileInfo::exists("/tmp/tremplin-dehors"));
    QStringList vues;
    for (const tests::BoiteVue &v : inst.boites->vues)
        vues << v.titre + " | " + v.texte;
    QVERIFY2(vues.join('\n').contains(QRegularExpression(message)), qPrintable(vues.join('\n')));
    if (genre == "lien")
        QVERIFY(QFileInfo(fichier).isSymLink());
}

QTEST_MAIN(TstDossierHostileProgrammes)
#include "tst_dossierhostile_programmes.moc"
