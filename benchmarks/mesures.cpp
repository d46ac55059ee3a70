// mesures: whole-process measurements of the suite's programs against a
// floor window, on an X display with a window manager.
//
// For every program of the table (one line each, see programmes.txt) whose
// executable is in the installation folder:
//  - start time: from the start of the process to its first page viewable
//    on the screen (found by its window title), runs alternating between
//    the programs so that the machine's drift spreads over all of them;
//  - resident memory 3 s after that first page, then after N rounds of its
//    main loop driven through its widgets (clicks at design places);
//  - every page switch of a round, from the click or key to the next page
//    painted, against the floor's new window in the same round;
// and for each console command of the table, its wall time. With
// --groupes, the programs run inside those control groups (the slow
// machine) and only the start and the page switches are measured.
// The results go to a Markdown file, with min / median / max and the
// ratio of each median to its floor's.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPoint>
#include <QSize>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include "ecranx.h"
#include "parcours.h"
#include "table.h"

#include <algorithm>
#include <optional>

namespace {

// Progress lines and the final report both go to standard output through this one stream.
QTextStream sortie(stdout);

void dit(const QString &t)
{
    // Qt::endl flushes the stream, so each progress line shows while the measurements go on.
    sortie << t << Qt::endl;
}

// ---------------------------------------------------------------- runs

// Resident memory split into anonymous, file and shared pages, in Mo.
QString detailMemoire(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList parts;
    for (const QByteArray &l : f.readAll().split('\n')) {
        for (const char *cle : {"RssAnon:", "RssFile:", "RssShmem:"}) {
            if (l.startsWith(cle)) {
                // Values in /proc status are in kB. Example: "RssAnon:   20480 kB" gives 20.0, and
                // the label "RssAnon:" becomes "anon" after dropping "Rss" and the colon.
                const double mo = l.mid(int(qstrlen(cle))).trimmed().split(' ').first().toDouble() / 1024.0;
                parts << QStringLiteral("%1 %2").arg(QString::fromLatin1(cle).mid(3).chopped(1).toLower(),
                                                      QString::number(mo, 'f', 1));
            }
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString chargeMachine()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // The first field of /proc/loadavg is the one-minute load average.
    return QString::fromLatin1(f.readAll().split(' ').first());
}

qint64 memoireKo(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    // Returns -1 when the process's status file cannot be opened or has no VmRSS line, as when the
    // process has already gone; the value is in kB.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QString machine()
{
    QString cpu, memoire;
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &l : f.readAll().split('\n')) {
            if (l.startsWith("model name")) {
                cpu = QString::fromUtf8(l.mid(l.indexOf(':') + 1)).trimmed();
                break;
            }
        }
    }
    QFile m(QStringLiteral("/proc/meminfo"));
    if (m.open(QIODevice::ReadOnly)) {
        // Only the first line is read. mid(9) skips a 9-character label such as "MemTotal:", and
        // kB are turned into GiB: 16384000 gives about 15.6.
        const QByteArray l = m.readLine();
        memoire = nombre(l.mid(9).trimmed().split(' ').first().toDouble() / 1024.0 / 1024.0) + QStringLiteral(" Gio");
    }
    return QStringLiteral("%1 ; %2 cœur(s) visibles ; mémoire %3 ; %4 %5 ; Qt %6")
        .arg(cpu.isEmpty() ? QStringLiteral("processeur inconnu") : cpu)
        .arg(QThread::idealThreadCount())
        .arg(memoire, QSysInfo::prettyProductName(), QSysInfo::kernelVersion(), QString::fromLatin1(qVersion()));
}

// Google Benchmark's JSON as a Markdown table.
QString tableBench(const QString &fichier)
{
    QFile f(fichier);
    if (fichier.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("(mesures de la couche de données non faites)\n");
    // A missing or malformed file gives an empty array, hence a table with its header only.
    const QJsonArray lignes = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("benchmarks")).toArray();
    QString t = QStringLiteral("| mesure | temps réel | temps processeur | répétitions |\n|---|---:|---:|---:|\n");
    for (const QJsonValue &v : lignes) {
        const QJsonObject o = v.toObject();
        // Individual runs are kept, but among the aggregate rows only the median is shown; mean
        // and standard deviation rows are dropped.
        if (o.value(QStringLiteral("run_type")).toString() == QLatin1String("aggregate")
            && o.value(QStringLiteral("aggregate_name")).toString() != QLatin1String("median"))
            continue;
        const QString unite = o.value(QStringLiteral("time_unit")).toString();
        // %4 appears twice, so the unit follows both the real and the processor time.
        t += QStringLiteral("| %1 | %2 %4 | %3 %4 | %5 |\n")
                 .arg(o.value(QStringLiteral("name")).toString())
                 .arg(nombre(o.value(QStringLiteral("real_time")).toDouble(), 3))
                 .arg(nombre(o.value(QStringLiteral("cpu_time")).toDouble(), 3))
                 .arg(unite)
                 .arg(o.value(QStringLiteral("iterations")).toInteger());
    }
    return t;
}
// Median real and processor times of one benchmark, in ms.
std::optional<std::pair<double, double>> medianeBench(const QString &fichier, const QString &nom)
{
    QFile f(fichier);
    if (fichier.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonArray lignes = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("benchmarks")).toArray();
    for (const QJsonValue &v : lignes) {
        const QJsonObject o = v.toObject();
        const QString n = o.value(QStringLiteral("name")).toString();
        // Accepts either the plain name or its "_median" aggregate; the first row that matches
        // either is returned.
        if (n != nom && n != nom + QStringLiteral("_median"))
            continue;
        const QString u = o.value(QStringLiteral("time_unit")).toString();
        // Converts to ms: 2500 us gives 2.5, 0.004 s gives 4. "ms" and any unknown unit are kept
        // as they are.
        const double vers = u == QLatin1String("ns") ? 1e-6 : u == QLatin1String("us") ? 1e-3 : u == QLatin1String("s") ? 1e3 : 1.0;
        return std::make_pair(o.value(QStringLiteral("real_time")).toDouble() * vers,
                              o.value(QStringLiteral("cpu_time")).toDouble() * vers);
    }
    return std::nullopt;
}
// A round that ends by starting another program (the launcher's) is for
// the page switches only: it cannot be repeated in one process.
bool lanceUnAutre(const Programme &p)
{
    // Such programs are left out of the start trials and the memory rounds, but not out of the
    // page switches.
    return std::any_of(p.tour.begin(), p.tour.end(),
                       [](const Etape &e) { return e.verbe == QLatin1String("lance"); });
}
// Writes the report to the file and to the terminal.
bool ecrit(const QString &md, const QString &fichier)
{
    // With no file name given, the report goes only to the terminal.
    if (!fichier.isEmpty()) {
        QFile f(fichier);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            dit(QStringLiteral("impossible d'écrire ") + fichier);
            return false;
        }
        f.write(md.toUtf8());
    }
    sortie << md;
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString installation, tableFichier, sortieMd, benchJson;
    int essais = 11, tours = 30, passages = 7;
    QStringList groupes;
    const QStringList a = app.arguments();
    // Each option takes the next argument as its value; a missing value reads as an empty string.
    // Text that is not a number converts to 0, so essais becomes 1 and tours or passages become 0.
    // Any unknown word prints the usage and exits with 1.
    for (int i = 1; i < a.size(); ++i) {
        const QString &o = a[i];
        const QString v = i + 1 < a.size() ? a[i + 1] : QString();
        if (o == QLatin1String("--installation"))
            installation = v, ++i;
        else if (o == QLatin1String("--table"))
            tableFichier = v, ++i;
        else if (o == QLatin1String("--sortie"))
            sortieMd = v, ++i;
        else if (o == QLatin1String("--bench"))
            benchJson = v, ++i;
        else if (o == QLatin1String("--essais"))
            essais = std::max(1, v.toInt()), ++i;
        else if (o == QLatin1String("--tours"))
            tours = std::max(0, v.toInt()), ++i;
        else if (o == QLatin1String("--passages"))
            passages = std::max(0, v.toInt()), ++i;
        else if (o == QLatin1String("--groupes"))
            groupes = v.split(u',', Qt::SkipEmptyParts), ++i;
        else {
            dit(QStringLiteral("usage : mesures --installation DOSSIER --table programmes.txt --sortie "
                               "BENCHMARKS.md [--bench donnees.json] [--essais 11] [--tours 30] [--passages 7] "
                               "[--groupes cgroup.procs,...]"));
            return 1;
        }
    }
    QString erreur;
    const auto table = litTable(tableFichier, erreur);
    // On failure, litTable leaves the reason in erreur, which is printed before exiting with 1.
    if (!table) {
        dit(erreur);
        return 1;
    }
    Ecran ecran;
    if (!ecran.ouvre()) {
        dit(QStringLiteral("pas d'écran X (DISPLAY)"));
        return 1;
    }
    // The installation folder is made absolute; an empty one is taken as the current folder.
    Contexte c{&ecran, QDir(installation).absolutePath()};
    c.groupes = groupes;
    // Control groups mean the slow machine: the memory phase is skipped, and the report ends after
    // the page switches.
    const bool lent = !groupes.isEmpty();

    // Programs that are not built are left out, and said so.
    QList<Programme> presents;
    QStringList absents;
    for (const Programme &p : *table) {
        // A program counts as built only if its executable, under the installation folder, exists
        // and can be run.
        if (QFileInfo(QDir(c.installation).filePath(p.executable)).isExecutable())
            presents << p;
        else
            absents << p.nom;
    }
    for (const QString &n : absents)
        dit(QStringLiteral("%1 : pas construit, laissé de côté").arg(n));

    // Start times, the programs one after the other in each trial.
    const QString chargeAvant = chargeMachine();
    QHash<QString, Serie> temps, processeur;
    QHash<QString, QString> echecs;
    for (int essai = 0; essai < essais; ++essai) {
        for (const Programme &p : presents) {
            // A program that failed once is not tried in later trials; its first error is kept for
            // the report.
            if (echecs.contains(p.nom) || lanceUnAutre(p))
                continue;
            QProcess proc;
            double cpu = -1;
            const auto ms = demarre(c, p, proc, &cpu);
            // The process is stopped right after the first page, and the next program starts only
            // once the window is gone (at most 5 s).
            arrete(proc);
            if (!p.estConsole())
                ecran.attend(p.titre, 5000, true);
            if (!ms) {
                echecs[p.nom] = QStringLiteral("première page jamais vue");
                continue;
            }
            temps[p.nom].valeurs << *ms;
            // Processor time is kept only for graphical programs and only when demarre reported it
            // (cpu stays -1 otherwise).
            if (cpu >= 0 && !p.estConsole())
                processeur[p.nom].valeurs << cpu;
            dit(QStringLiteral("essai %1 %2 : %3 ms").arg(essai + 1).arg(p.nom, nombre(*ms)));
        }
    }

    // Resident memory: 3 s after the first page, then after the rounds.
    struct Memoire {
        qint64 depart = -1, apresUn = -1, apres = -1;
        int tours = 0;
        QString note, detailDepart, detailApres;
    };
    QHash<QString, Memoire> memoire;
    for (const Programme &p : presents) {
        // Memory is measured once per program, in a process of its own, and not on the slow
        // machine.
        if (lent || p.estConsole() || echecs.contains(p.nom) || lanceUnAutre(p))
            continue;
        Memoire m;
        QProcess proc;
        if (demarre(c, p, proc)) {
            // The 3 s wait lets the process settle before its first reading.
            QThread::msleep(3000);
            m.depart = memoireKo(proc.processId());
            m.detailDepart = detailMemoire(proc.processId());
            // Rounds stop at the first failure, whose error becomes the note. The reading after
            // one round is taken 500 ms after it; the final one, 1 s after the last round, only if
            // at least one round passed. Readings not taken stay -1.
            for (int i = 0; i < tours && !p.tour.isEmpty(); ++i) {
                QString e;
                if (!faitTour(c, p, e)) {
                    m.note = QStringLiteral("tour %1 : %2").arg(i + 1).arg(e);
                    break;
                }
                ++m.tours;
                if (i == 0) {
                    QThread::msleep(500);
                    m.apresUn = memoireKo(proc.processId());
                }
            }
            if (m.tours > 0) {
                QThread::msleep(1000);
                m.apres = memoireKo(proc.processId());
                m.detailApres = detailMemoire(proc.processId());
            }
            if (p.tour.isEmpty())
                m.note = QStringLiteral("pas de tour décrit");
        } else {
            m.note = QStringLiteral("première page jamais vue");
        }
        arrete(proc);
        ecran.attend(p.titre, 5000, true);
        memoire[p.nom] = m;
        // Each arg fills the lowest placeholders left: the name is %1, depart %2, apres %3, tours
        // %4, note and detailDepart %5 and %6, apresUn %7 and detailApres %8.
        dit(QStringLiteral("%1 : %2 Ko au départ (%6), %7 Ko après un tour, %3 Ko après %4 tours (%8) %5")
                .arg(p.nom)
                .arg(m.depart)
                .arg(m.apres)
                .arg(m.tours)
                .arg(m.note, m.detailDepart)
                .arg(m.apresUn)
                .arg(m.detailApres));
    }

    // Load is sampled between phases, so the report shows how busy the machine was during each.
    const QString chargeApres = chargeMachine();

    // Page switches, the programs one after the other in each round.
    const Bascules bascules = passages > 0 ? mesureBascules(c, presents, passages) : Bascules{};
    const QString chargeFin = chargeMachine();

    // The report.
    QString md;
    QTextStream t(&md);
    t << (lent ? "# Machine lente : un cœur au quart de sa vitesse\n\n" : "# Mesures de performance\n\n");
    if (lent)
        t << "Les programmes et le plancher tournent dans les groupes de contrôle " << groupes.join(QStringLiteral(", "))
          << " (voir plus bas) ; l'écran virtuel et le gestionnaire de fenêtres restent hors limite.\n\n";
    t << "Faites le " << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy à HH:mm")) << " par "
      << "`./scripts/mesurer.sh`.\n\n";
    t << "Machine : " << machine() << " ; charge moyenne (1 min) " << chargeAvant << " au début, " << chargeApres
      << " à la fin des démarrages, " << chargeFin << " à la fin des passages de page.\n\n";
    const QSize s = ecran.taille();
    t << "Écran : Xvfb " << s.width() << " × " << s.height()
      << " avec le gestionnaire de fenêtres openbox ; construction Release.\n\n";
    t << "## Démarrage : du lancement à la première page visible\n\n";
    t << essais << " essais par programme, les programmes à tour de rôle dans chaque essai. "
      << "Le rapport compare la médiane à celle du plancher indiqué.\n\n";
    t << "Temps réel du lancement à la page ; temps processeur : celui de tous les fils du programme jusqu'à "
         "ce moment, moins sensible à la charge de la machine.\n\n";
    t << "| programme | plancher | min (ms) | médiane (ms) | max (ms) | médiane / plancher | processeur, médiane (ms) | "
         "processeur / plancher |\n";
    t << "|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (const Programme &p : presents) {
        if (echecs.contains(p.nom)) {
            t << "| " << p.nom << " | " << p.plancher << " | — | — | — | " << echecs[p.nom] << " | | |\n";
            continue;
        }
        if (!temps.contains(p.nom))
            continue;
        const Serie &v = temps[p.nom];
        QString ratio = QStringLiteral("—");
        // Needs a floor that has start timings. Example: a 220 ms median against 200 ms gives 1.10
        // ×.
        if (!p.plancher.isEmpty() && temps.contains(p.plancher))
            ratio = nombre(v.mediane() / temps[p.plancher].mediane(), 2) + QStringLiteral(" ×");
        QString cpu = QStringLiteral("—"), ratioCpu = QStringLiteral("—");
        if (processeur.contains(p.nom)) {
            cpu = nombre(processeur[p.nom].mediane());
            // An empty floor name is never a key of processeur, so the ratio stays a dash.
            if (processeur.contains(p.plancher))
                ratioCpu = nombre(processeur[p.nom].mediane() / processeur[p.plancher].mediane(), 2) + QStringLiteral(" ×");
        }
        t << "| " << p.nom << " | " << (p.plancher.isEmpty() ? QStringLiteral("—") : p.plancher) << " | "
          << nombre(v.min()) << " | " << nombre(v.mediane()) << " | " << nombre(v.max()) << " | " << ratio << " | "
          << cpu << " | " << ratioCpu << " |\n";
    }
    for (const QString &n : absents)
        t << "| " << n << " | | | | | pas construit | | |\n";
    t << "\n## Passages d'une page à l'autre\n\n";
    t << bascules.tours << " tours ; dans chaque tour, chaque programme à son tour fait son parcours. Un passage "
         "est mesuré du clic ou de la touche (événement XTest) à la nouvelle page peinte (la moitié au moins de "
         "son intérieur dessinée, X Damage), moins les attentes prévues du parcours (colonne « attente prévue "
         "ôtée »). Le rapport est, tour par tour, celui du passage au même passage du plancher (une nouvelle "
         "fenêtre maximisée) ; pour un démarrage, au démarrage du plancher dans le même tour ; la colonne "
         "donne la médiane de ces rapports.\n\n";
    // The slow machine allows switches up to 1.1 × the floor; otherwise the limit is 1.0 ×.
    t << rapportBascules(bascules, presents, lent ? 1.1 : 1.0);
    if (lent) {
        t.flush();
        // The exit code is 1 if the report cannot be written, 2 if any start or switch failed, and
        // 0 otherwise.
        return ecrit(md, sortieMd) ? (echecs.isEmpty() && bascules.echecs.isEmpty() ? 0 : 2) : 1;
    }
    t << "\n## Mémoire résidente\n\n";
    t << "Mesurée 3 s après la première page, après le premier tour, puis après " << tours
      << " tours de la boucle principale du programme, menés par des clics sur ses pages.\n\n";
    t << "| programme | au départ (Mo) | après 1 tour (Mo) | après " << tours
      << " tours (Mo) | détail au départ / à la fin (Mo) | remarque |\n";
    t << "|---|---:|---:|---:|---|---|\n";
    // Converts Ko to Mo; a negative value (a reading not taken) prints as a dash.
    auto mo = [](qint64 ko) { return ko < 0 ? QStringLiteral("—") : nombre(ko / 1024.0); };
    for (const Programme &p : presents) {
        if (!memoire.contains(p.nom))
            continue;
        const Memoire &m = memoire[p.nom];
        t << "| " << p.nom << " | " << mo(m.depart) << " | " << mo(m.apresUn) << " | " << mo(m.apres) << " | "
          << m.detailDepart << " / " << m.detailApres << " | " << (m.note.isEmpty() ? QStringLiteral("%1 tours").arg(m.tours) : m.note) << " |\n";
    }
    t << "\n## Couche de données et rapports (Google Benchmark)\n\n";
    t << "Médianes de 5 répétitions ; le temps processeur est le travail propre de la mesure, le temps réel "
         "y ajoute les attentes du disque (écritures synchronisées).\n\n";
    t << tableBench(benchJson);

    // The targets, checked against this run.
    t << "\n## Cibles\n\n| cible | mesuré | atteinte |\n|---|---|---|\n";
    auto ligne = [&t](const QString &cible, const QString &mesure, bool ok) {
        t << "| " << cible << " | " << mesure << " | " << (ok ? "oui" : "non") << " |\n";
    };
    for (const Programme &p : presents) {
        // The start target applies to graphical programs that have a floor with timings: the
        // median ratio must be at most 1.1.
        if (p.estConsole() || p.plancher.isEmpty() || !temps.contains(p.nom) || !temps.contains(p.plancher))
            continue;
        const double r = temps[p.nom].mediane() / temps[p.plancher].mediane();
        ligne(p.nom + QStringLiteral(" : première page visible ≤ 1,1 × le plancher"),
              nombre(r, 2) + QStringLiteral(" ×"), r <= 1.1);
    }
    for (const Programme &p : presents) {
        if (!memoire.contains(p.nom) || p.nom == QLatin1String("plancher"))
            continue;
        const Memoire &m = memoire[p.nom];
        // The memory of the program named "plancher" is the reference. A default Memoire holds -1,
        // so without a floor reading the test m.depart <= sol.depart fails and the row says non.
        const Memoire sol = memoire.value(QStringLiteral("plancher"));
        ligne(p.nom + QStringLiteral(" : mémoire ≤ celle du plancher, au départ et après les tours"),
              mo(m.depart) + QStringLiteral(" / ") + mo(m.apres) + QStringLiteral(" Mo (plancher ") + mo(sol.depart)
                  + QStringLiteral(" / ") + mo(sol.apres) + QStringLiteral(" Mo)"),
              m.depart > 0 && m.apres > 0 && m.depart <= sol.depart && m.apres <= sol.apres);
        if (m.apresUn > 0 && m.apres > 0)
            ligne(p.nom + QStringLiteral(" : pas de croissance après le premier tour"),
                  QStringLiteral("%1 Mo").arg(nombre((m.apres - m.apresUn) / 1024.0)),
                  m.apres - m.apresUn <= 1024);
    }
    for (const Programme &p : presents) {
        // Console commands are held to 1.3 × their floor's median wall time.
        if (!p.estConsole() || p.plancher.isEmpty() || !temps.contains(p.nom) || !temps.contains(p.plancher))
            continue;
        const double r = temps[p.nom].mediane() / temps[p.plancher].mediane();
        ligne(p.nom + QStringLiteral(" ≤ 1,3 × le plancher console"), nombre(r, 2) + QStringLiteral(" ×"), r <= 1.3);
    }
    // These targets appear only when the benchmark file has a row for them; the real time is what
    // is compared with the limit.
    if (const auto b = medianeBench(benchJson, QStringLiteral("SauveResultCentSections")))
        ligne(QStringLiteral("SauveResult, fichier de 100 sections ≤ 5 ms"),
              QStringLiteral("%1 ms réel, %2 ms processeur").arg(nombre(b->first, 2), nombre(b->second, 2)),
              b->first <= 5.0);
    if (const auto b = medianeBench(benchJson, QStringLiteral("RapportParExercice")))
        ligne(QStringLiteral("rapport par exercice, 40 élèves × 16 sections ≤ 10 ms"),
              QStringLiteral("%1 ms réel, %2 ms processeur").arg(nombre(b->first, 2), nombre(b->second, 2)),
              b->first <= 10.0);
    t.flush();
    if (!ecrit(md, sortieMd))
        return 1;
    // The exit code is 2 when any start trial or page switch failed, even if the report was
    // written.
    return echecs.isEmpty() && bascules.echecs.isEmpty() ? 0 : 2;
}
