// The table of the programs measured (programmes.txt): how each starts,
// its first page, the steps of one round of its main loop and the page
// switches timed in that round.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

struct Etape {
    QString verbe; // clic, double, touche, ecrit, sivient, jusqua, attend, attendfin, pause, peinte, lance, termine
    QString titre;
    QString touche;    // keys of `touche`, `sivient` and `jusqua`, text of `ecrit`
    QString etiquette; // name of the page switch of `peinte` and `lance`, page awaited by `jusqua`
    QPoint twips;
    int ms = 0; // `pause`; the wait of `sivient`; for `peinte` and `lance`, the designed waits inside the switch
};

struct Programme {
    QString nom;
    QString executable;
    QString titre;       // first page, for a window program
    QStringList console; // arguments of the command
    QString plancher;    // name of the floor it is compared with
    QList<Etape> tour;
    bool estConsole() const { return titre.isEmpty(); }
    // The page switches that one round times, in order.
    QStringList bascules() const;
};

// Splits on blanks, keeping "quoted words" whole (quotes removed).
QStringList mots(const QString &ligne);

std::optional<QList<Programme>> litTable(const QString &fichier, QString &erreur);
