// Page-switch rounds and their report (see parcours.h).
#include "parcours.h"

#include <QTextStream>

namespace {

// Key under which each program's own start time is stored among its switch durations. The ratio
// pass and the report also treat this key as a start, compared with the floor's start.
const QString kDemarrage = QStringLiteral("démarrage (lancement → première page peinte)");

// True when some step of the program's round has verb "lance" and this label, meaning the switch
// starts another program; that switch is then compared with the floor's start rather than with its
// window switch.
bool estLancement(const Programme &p, const QString &bascule)
{
    for (const Etape &e : p.tour) {
        if (e.verbe == QLatin1String("lance") && e.etiquette == bascule)
            return true;
    }
    return false;
}

// Returns the ms of the first round step whose verb is "peinte" or "lance" and whose label is this
// switch, or 0 when none matches. It is only shown in the report's "attente prévue ôtée" column.
int attenteConcue(const Programme &p, const QString &bascule)
{
    for (const Etape &e : p.tour) {
        if ((e.verbe == QLatin1String("peinte") || e.verbe == QLatin1String("lance")) && e.etiquette == bascule)
            return e.ms;
    }
    return 0;
}

// Returns the first program named "plancher" that has switches, as a pointer into the list. When
// there is none, no ratio is computed and the report shows dashes.
const Programme *plancherDe(const QList<Programme> &programmes)
{
    for (const Programme &p : programmes) {
        if (p.nom == QLatin1String("plancher") && !p.bascules().isEmpty())
            return &p;
    }
    return nullptr;
}
} // namespace

Bascules mesureBascules(const Contexte &c, const QList<Programme> &programmes, int tours)
{
    Bascules b;
    b.tours = tours;
    const Programme *plancher = plancherDe(programmes);
    for (int tour = 0; tour < tours; ++tour) {
        // Durations of this round only, by program then switch, so each program is compared with
        // the floor's run of the same round.
        QHash<QString, QHash<QString, double>> ceTour;
        for (const Programme &p : programmes) {
            // Console programs and programs without switches are skipped. So is a program that
            // failed in an earlier round, which keeps its first error and is not run again.
            if (p.estConsole() || p.bascules().isEmpty() || b.echecs.contains(p.nom))
                continue;
            QProcess proc;
            double peinte = -1;
            QString erreur;
            QHash<QString, double> durees;
            // The round walk is tried only if demarre succeeds and reports a non-negative paint
            // time.
            if (!demarre(c, p, proc, nullptr, &peinte) || peinte < 0)
                erreur = QStringLiteral("première page jamais peinte");
            else if (!faitTour(c, p, erreur, &durees))
                erreur = QStringLiteral("tour %1 : %2").arg(tour + 1).arg(erreur);
            // The process is stopped whatever happened, and its window is awaited gone for up to 5
            // s, so it does not sit over the next program's window.
            arrete(proc);
            c.ecran->attend(p.titre, 5000, true);
            if (!erreur.isEmpty()) {
                b.echecs[p.nom] = erreur;
                continue;
            }
            // The start joins the switch durations, so the loop below records it and the ratio
            // pass handles it like any switch.
            durees.insert(kDemarrage, peinte);
            for (auto it = durees.begin(); it != durees.end();) {
                // A negative duration means the paint was never seen. It is counted in manques and
                // erased, so it reaches neither the times nor the ratios.
                if (it.value() < 0) {
                    ++b.manques[p.nom][it.key()];
                    it = durees.erase(it);
                } else {
                    b.temps[p.nom][it.key()].valeurs << it.value();
                    ++it;
                }
            }
            ceTour[p.nom] = durees;
        }
        // Same-round ratios to the floor's switch, or to its start for a
        // program started by another.
        if (!plancher || !ceTour.contains(plancher->nom))
            continue;
        const QHash<QString, double> &sol = ceTour[plancher->nom];
        // A missing key gives 0, and base > 0 below then skips that ratio. Example: floor switch
        // 40 ms and floor start 200 ms; a 50 ms switch gives 1.25, and a 180 ms start gives 0.9.
        const double fenetre = sol.value(plancher->bascules().first());
        const double depart = sol.value(kDemarrage);
        for (const Programme &p : programmes) {
            const QHash<QString, double> duTour = ceTour.value(p.nom);
            for (auto it = duTour.cbegin(); it != duTour.cend(); ++it) {
                const bool demarrage = it.key() == kDemarrage || estLancement(p, it.key());
                const double base = demarrage ? depart : fenetre;
                if (base > 0)
                    b.rapports[p.nom][it.key()].valeurs << it.value() / base;
            }
        }
    }
    // Designed waits are filled once, after all rounds, for every program passed in, including
    // consoles and failed ones.
    for (const Programme &p : programmes) {
        for (const QString &n : p.bascules())
            b.attentes[p.nom][n] = attenteConcue(p, n);
    }
    return b;
}

QString rapportBascules(const Bascules &b, const QList<Programme> &programmes, double limite)
{
    QString md;
    QTextStream t(&md);
    t << "| programme | passage | attente prévue ôtée (ms) | min (ms) | médiane (ms) | max (ms) | plancher | "
         "rapport, médiane des tours | ≤ "
      << QString::number(limite, 'f', 1).replace(u'.', u',') << " × (démarrage : ≤ 1,0 ×) |\n";
    t << "|---|---|---:|---:|---:|---:|---|---:|---|\n";
    const Programme *plancher = plancherDe(programmes);
    for (const Programme &p : programmes) {
        if (p.estConsole() || p.bascules().isEmpty())
            continue;
        // A failed program gets a single row with its error and "non", and no switch rows.
        if (b.echecs.contains(p.nom)) {
            t << "| " << p.nom << " | — | | | | | | " << b.echecs[p.nom] << " | non |\n";
            continue;
        }
        // The start row comes first, then the switches in the order of the program's table.
        for (const QString &n : QStringList{kDemarrage} + p.bascules()) {
            const Serie s = b.temps.value(p.nom).value(n);
            // A switch without a single timing gets a row only if paints were missed; otherwise it
            // is left out.
            if (s.vide()) {
                if (b.manques.value(p.nom).value(n))
                    t << "| " << p.nom << " | " << n << " | | | | | | peinture jamais vue | non |\n";
                continue;
            }
            const bool demarrage = n == kDemarrage || estLancement(p, n);
            const QString base = !plancher || p.nom == plancher->nom ? QStringLiteral("—")
                : demarrage ? QStringLiteral("son démarrage")
                            : plancher->bascules().first();
            const Serie r = b.rapports.value(p.nom).value(n);
            // No ratio is shown for the floor itself, for a missing floor, or when no round paired
            // this switch with the floor's.
            const bool compare = plancher && p.nom != plancher->nom && !r.vide();
            const int manque = b.manques.value(p.nom).value(n);
            t << "| " << p.nom << " | " << n
              << (manque ? QStringLiteral(" (peinture non vue %1 fois)").arg(manque) : QString()) << " | "
              << b.attentes.value(p.nom).value(n) << " | " << nombre(s.min())
              << " | " << nombre(s.mediane()) << " | " << nombre(s.max()) << " | " << base << " | "
              << (compare ? nombre(r.mediane(), 2) + QStringLiteral(" ×") : QStringLiteral("—")) << " | "
              << (compare ? (r.mediane() <= (n == kDemarrage ? 1.0 : limite) ? "oui" : "non") : "") << " |\n";
        }
    }
    return md;
}
