// Data layer and report building, measured with Google Benchmark: the value
// reader, SauveResult on a 100-section results file, the by-exercise
// report of a class of 40 pupils with 16 sections each, the pictures of
// the class at a glance for the same class.
#include "code1252.h"
#include "dessinsclasse.h"
#include "fichierlignes.h"
#include "rapport.h"
#include "enregistrements.h"

#include <QGuiApplication>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kMarque = QStringLiteral("RESULT\u00A3");

// A temporary installation folder, current while it lives.
class Dossier {
public:
    Dossier() : m_ancien(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~Dossier() { QDir::setCurrent(m_ancien); }
    void ecrit(const QString &nom, const QStringList &valeurs)
    {
        QFile f(nom);
        if (f.open(QIODevice::WriteOnly))
            f.write(cadre::composeValeurs(valeurs));
    }

private:
    QTemporaryDir m_dir;
    QString m_ancien;
};

// A results file of n sections; the program name lines are PROG1..PROGn.
QStringList sections(int n, const QString &dernier = {})
{
    QStringList v;
    for (int i = 1; i <= n; ++i) {
        v << kMarque << (i == n && !dernier.isEmpty() ? dernier : QStringLiteral("PROG%1").arg(i))
          << QStringLiteral("ABCDEFGHIJ").repeated(3);
    }
    return v;
}

void LectureValeurs(benchmark::State &etat)
{
    Dossier d;
    d.ecrit(QStringLiteral("ELEVE.res"), sections(100));
    for (auto _ : etat) {
        const cadre::Lecture l = cadre::litValeurs(QStringLiteral("ELEVE.res"));
        benchmark::DoNotOptimize(l.valeurs.size());
    }
}
BENCHMARK(LectureValeurs)->Unit(benchmark::kMicrosecond);

void SauveResultCentSections(benchmark::State &etat)
{
    Dossier d;
    d.ecrit(QStringLiteral("ELEVE.res"), sections(100));
    int i = 0;
    for (auto _ : etat) {
        const int err = cadre::SauveResult(QString(), QStringLiteral("ELEVE.res"), QStringLiteral("PROG50"),
                                           QStringLiteral("RESULTAT%1").arg(++i % 2));
        if (err)
            etat.SkipWithError("SauveResult a échoué");
    }
}
BENCHMARK(SauveResultCentSections)->Unit(benchmark::kMillisecond);

void RapportParExercice(benchmark::State &etat)
{
    Dossier d;
    QStringList liste;
    for (int e = 1; e <= 40; ++e) {
        const QString nom = QStringLiteral("ELEVE%1").arg(e);
        liste << nom << QStringLiteral("code%1").arg(e);
        // The program's section last: every line of the file is looked at.
        QStringList v = sections(16, QStringLiteral("BAHUTEX"));
        v.last() = QString(QChar(u'A' + e % 10));
        d.ecrit(nom + QStringLiteral(".res"), v);
    }
    d.ecrit(QStringLiteral("listelv.res"), liste);
    for (auto _ : etat) {
        const resultats::Rapport r = resultats::rapportExercice(QStringLiteral("bahutex"));
        if (!r.affiche)
            etat.SkipWithError("rapport non établi");
        benchmark::DoNotOptimize(r.texte.size());
    }
}
BENCHMARK(RapportParExercice)->Unit(benchmark::kMillisecond);

// 40 pupils who each did the four programs of the suite and the twelve
// others, with the data files of the dictations and of the reading themes.
void classeDeQuarante(Dossier &d)
{
    QStringList titres;
    for (const char *niveau : {"CoursE", "CoursM1", "CoursM2", "Sixieme"}) {
        titres << QString::fromLatin1(niveau) << QStringLiteral("45");
        for (int t = 1; t <= 45; ++t)
            titres << QStringLiteral("Texte %1").arg(t);
    }
    d.ecrit(QStringLiteral("titres.grp"), titres);
    QStringList donnees{QStringLiteral("51")};
    for (int k = 1; k <= 51; ++k)
        donnees << QStringLiteral("Sorte %1").arg(k);
    d.ecrit(QStringLiteral("data.grp"), donnees);
    QStringList themes;
    for (int t = 1; t <= 20; ++t)
        themes << QStringLiteral("Thème %1").arg(t) << QStringLiteral("x");
    d.ecrit(QStringLiteral("titres.lxo"), themes);
    const QStringList freres{"MYSTRA", "ENIGLO", "ZORB", "TIVU", "CHIFRALO", "TESSEL",
                             "FABRO", "VORTILLE", "KIPO", "ENOZ", "INDA", "MOZA"};
    QStringList liste;
    for (int e = 1; e <= 40; ++e) {
        const QString nom = QStringLiteral("ELEVE%1").arg(e);
        liste << nom << QStringLiteral("code%1").arg(e);
        const auto lettre = [e](int i) { return QChar(u'A' + (e * 7 + i * 3) % 11); };
        QString graphelo, prestix, lexo;
        for (int i = 1; i <= 115; ++i)
            graphelo += i <= 45 ? QChar(u'A' + (e + i) % 16) : QChar(u'A' + (e * i) % 6);
        for (int i = 1; i <= 104; ++i)
            prestix += lettre(i);
        for (int i = 1; i <= 20; ++i)
            lexo += QChar(u'A' + (e + i) % 10);
        QStringList v{kMarque, QStringLiteral("BAHUTEX"), QString(QChar(u'A' + e % 10)),
                      kMarque, QStringLiteral("GRAPHELO"), graphelo,
                      kMarque, QStringLiteral("PRESTIX"), prestix + QStringLiteral(" 1234"),
                      kMarque, QStringLiteral("LEXO"), lexo};
        for (const QString &f : freres)
            v << kMarque << f << QStringLiteral("C");
        d.ecrit(nom + QStringLiteral(".res"), v);
    }
    d.ecrit(QStringLiteral("listelv.res"), liste);
}

// Draws the pages of one picture on a page-sized image.
void dessine(const resultats::classe::VueClasse &v, resultats::classe::Sorte sorte)
{
    using namespace resultats::classe;
    QImage img(int(kLargeurPage), int(kHauteurPage), QImage::Format_RGB32);
    for (const Page &page : pages(v, sorte)) {
        QPainter p(&img);
        dessinePage(p, v, page, {QDate(2026, 12, 13), 7});
    }
    benchmark::DoNotOptimize(img.constBits());
}

// The class grid: every file read and decoded, then its pages drawn.
void VueDeLaClasse(benchmark::State &etat)
{
    Dossier d;
    classeDeQuarante(d);
    for (auto _ : etat) {
        const resultats::classe::VueClasse v = resultats::classe::construit();
        if (v.eleves.size() != 40 || v.programmes.size() != 16)
            etat.SkipWithError("classe mal lue");
        dessine(v, resultats::classe::Sorte::Grille);
    }
}
BENCHMARK(VueDeLaClasse)->Unit(benchmark::kMillisecond);

// The other pictures of the same class, from its figures already read.
void CartesDeLaClasse(benchmark::State &etat)
{
    Dossier d;
    classeDeQuarante(d);
    const resultats::classe::VueClasse v = resultats::classe::construit();
    for (auto _ : etat) {
        for (auto s : {resultats::classe::Sorte::Erreurs, resultats::classe::Sorte::Totaux,
                       resultats::classe::Sorte::Vitesses})
            dessine(v, s);
    }
}
BENCHMARK(CartesDeLaClasse)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // The class pictures draw text: the graphical part of Qt, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
