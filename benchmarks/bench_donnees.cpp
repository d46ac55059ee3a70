// Data layer and report building, measured with Google Benchmark: the value
// reader, SauveResult on a 100-section results file, the by-exercise
// report of a class of 40 pupils with 16 sections each.
#include "codepage.h"
#include "linefile.h"
#include "rapport.h"
#include "records.h"

#include <QCoreApplication>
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
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
