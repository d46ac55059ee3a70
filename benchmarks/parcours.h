// Running the programs of the table: a start to the first page, the steps
// of a round (clicks and keys through XTest), and the page-switch rounds:
// every program in turn in each round, each switch timed from the input
// to the next page painted and set against the floor's switch of the same
// round.
#pragma once

#include "ecranx.h"
#include "table.h"

#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

struct Serie {
    QList<double> valeurs;
    bool vide() const { return valeurs.isEmpty(); }
    double min() const { return *std::min_element(valeurs.begin(), valeurs.end()); }
    double max() const { return *std::max_element(valeurs.begin(), valeurs.end()); }
    double mediane() const
    {
        QList<double> v = valeurs;
        std::sort(v.begin(), v.end());
        const qsizetype n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    }
};

inline QString nombre(double v, int decimales = 1) { return QString::number(v, 'f', decimales); }

struct Contexte {
    Ecran *ecran = nullptr;
    QString installation;
    int delaiMs = 30000;
    // Control groups (their cgroup.procs files) that each program joins
    // before it runs: the slow-machine run. Empty: the machine as it is.
    QStringList groupes;
};

// Processor time used so far by all the threads of a process, in ms.
double processeurMs(qint64 pid);

void arrete(QProcess &p);

// Starts a program; returns the time from its start to its first page
// viewable (the end, for a console command). `peinte` receives the time
// to the first page painted.
std::optional<double> demarre(const Contexte &c, const Programme &p, QProcess &proc, double *processeur = nullptr,
                              double *peinte = nullptr);

// One round of a program's steps; `durees` receives each page switch
// timed by the round (name of the switch, ms, designed waits taken off;
// -1 when the new page's paint was not seen).
bool faitTour(const Contexte &c, const Programme &p, QString &erreur, QHash<QString, double> *durees = nullptr);

// Page switches of all the programs over `tours` rounds, alternating.
struct Bascules {
    // program -> switch -> its times, and its ratios to the floor's switch
    // (the floor's start for a program start) of the same round.
    QHash<QString, QHash<QString, Serie>> temps, rapports;
    QHash<QString, QHash<QString, int>> attentes; // designed waits taken off
    QHash<QString, QHash<QString, int>> manques;  // paints not seen
    QHash<QString, QString> echecs;
    int tours = 0;
};
Bascules mesureBascules(const Contexte &c, const QList<Programme> &programmes, int tours);

// The Markdown sections of the switches; `limite` is the ratio aimed at.
QString rapportBascules(const Bascules &b, const QList<Programme> &programmes, double limite);
