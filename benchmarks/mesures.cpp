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
// and for each console command of the table, its wall time.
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

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/select.h>

namespace {

QTextStream sortie(stdout);

void dit(const QString &t)
{
    sortie << t << Qt::endl;
}

// ---------------------------------------------------------------- X display

// Watches the display for top-level windows by title. Every window that
// appears is asked for its map and title changes, so that a wait costs
// nothing between two events.
class Ecran {
public:
    bool ouvre()
    {
        // Windows come and go while they are looked at: an error about a
        // window that has just gone is no error of the measurement.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
        m_d = XOpenDisplay(nullptr);
        if (!m_d)
            return false;
        m_racine = DefaultRootWindow(m_d);
        m_nom = XInternAtom(m_d, "_NET_WM_NAME", False);
        m_utf8 = XInternAtom(m_d, "UTF8_STRING", False);
        XSelectInput(m_d, m_racine, SubstructureNotifyMask);
        suitArbre(m_racine, 0);
        XFlush(m_d);
        return true;
    }
    QSize taille() const
    {
        return {DisplayWidth(m_d, DefaultScreen(m_d)), DisplayHeight(m_d, DefaultScreen(m_d))};
    }

    // The viewable window of that title, or 0.
    Window cherche(const QString &titre)
    {
        aspire();
        return chercheDans(m_racine, titre, 0);
    }

    // Waits until a window of that title is viewable (or gone when
    // `absente`); false after the delay.
    bool attend(const QString &titre, int delaiMs, bool absente = false)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            const bool la = cherche(titre) != 0;
            if (la != absente)
                return true;
            const qint64 reste = delaiMs - t.elapsed();
            if (reste <= 0)
                return false;
            // Sleep until the display says something, at most 50 ms (a
            // title may change without a structure event).
            const int fd = ConnectionNumber(m_d);
            fd_set lecture;
            FD_ZERO(&lecture);
            FD_SET(fd, &lecture);
            timeval tv{0, int(std::min<qint64>(reste, 50)) * 1000};
            if (!XPending(m_d))
                select(fd + 1, &lecture, nullptr, nullptr, &tv);
        }
    }

    // Top-left corner of a window's inside, on the screen.
    QPoint origine(Window w)
    {
        int x = 0, y = 0;
        Window enfant;
        XTranslateCoordinates(m_d, w, m_racine, 0, 0, &x, &y, &enfant);
        return {x, y};
    }

    // Size of a window's inside.
    QSize tailleDe(Window w)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_d, w, &a))
            return taille();
        return {a.width, a.height};
    }

private:
    void aspire()
    {
        while (XPending(m_d)) {
            XEvent e;
            XNextEvent(m_d, &e);
            if (e.type == CreateNotify)
                suit(e.xcreatewindow.window);
            else if (e.type == ReparentNotify)
                suit(e.xreparent.window);
        }
    }
    void suit(Window w)
    {
        XSelectInput(m_d, w, SubstructureNotifyMask | StructureNotifyMask | PropertyChangeMask);
    }
    void suitArbre(Window w, int profondeur)
    {
        Window r, p, *enfants = nullptr;
        unsigned n = 0;
        if (!XQueryTree(m_d, w, &r, &p, &enfants, &n))
            return;
        for (unsigned i = 0; i < n; ++i) {
            suit(enfants[i]);
            if (profondeur < 2)
                suitArbre(enfants[i], profondeur + 1);
        }
        if (enfants)
            XFree(enfants);
    }
    QString titreDe(Window w)
    {
        Atom type;
        int format;
        unsigned long n, reste;
        unsigned char *donnees = nullptr;
        QString t;
        if (XGetWindowProperty(m_d, w, m_nom, 0, 1024, False, m_utf8, &type, &format, &n, &reste, &donnees)
                == Success
            && donnees && type == m_utf8) {
            t = QString::fromUtf8(reinterpret_cast<char *>(donnees), int(n));
        }
        if (donnees)
            XFree(donnees);
        if (t.isNull()) {
            char *nom = nullptr;
            if (XFetchName(m_d, w, &nom) && nom) {
                t = QString::fromLatin1(nom);
                XFree(nom);
            }
        }
        return t;
    }
    Window chercheDans(Window w, const QString &titre, int profondeur)
    {
        Window r, p, *enfants = nullptr;
        unsigned n = 0;
        if (!XQueryTree(m_d, w, &r, &p, &enfants, &n))
            return 0;
        Window trouvee = 0;
        for (unsigned i = 0; i < n && !trouvee; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(m_d, enfants[i], &a) || a.map_state != IsViewable)
                continue;
            if (titreDe(enfants[i]) == titre)
                trouvee = enfants[i];
            else if (profondeur < 2)
                trouvee = chercheDans(enfants[i], titre, profondeur + 1);
        }
        if (enfants)
            XFree(enfants);
        return trouvee;
    }

    Display *m_d = nullptr;
    Window m_racine = 0;
    Atom m_nom = 0;
    Atom m_utf8 = 0;
};

// ---------------------------------------------------------------- table

struct Etape {
    QString verbe; // clic, touche, attend, attendfin, pause
    QString titre;
    QString touche;
    QPoint twips;
    int ms = 0;
};

struct Programme {
    QString nom;
    QString executable;
    QString titre;       // first page, for a window program
    QStringList console; // arguments, for a console command
    QString plancher;    // name of the floor it is compared with
    QList<Etape> tour;
    bool estConsole() const { return titre.isEmpty(); }
};

// Splits on blanks, keeping "quoted words" whole (quotes removed).
QStringList mots(const QString &ligne)
{
    QStringList r;
    static const QRegularExpression re(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (auto it = re.globalMatch(ligne); it.hasNext();) {
        const auto m = it.next();
        r << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return r;
}

std::optional<QList<Programme>> litTable(const QString &fichier, QString &erreur)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erreur = QStringLiteral("table introuvable : ") + fichier;
        return std::nullopt;
    }
    QList<Programme> table;
    int no = 0;
    while (!f.atEnd()) {
        ++no;
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        const QStringList champs = ligne.split(u'|');
        if (champs.size() < 4) {
            erreur = QStringLiteral("ligne %1 : quatre champs attendus").arg(no);
            return std::nullopt;
        }
        Programme p;
        p.nom = champs[0].trimmed();
        p.plancher = champs[1].trimmed();
        const QStringList lancement = mots(champs[2]);
        const QString genre = champs[3].trimmed();
        if (lancement.isEmpty()) {
            erreur = QStringLiteral("ligne %1 : exécutable absent").arg(no);
            return std::nullopt;
        }
        p.executable = lancement.first();
        if (genre == QLatin1String("console")) {
            p.console = lancement.mid(1);
        } else {
            const QStringList g = mots(genre);
            if (g.size() != 2 || g[0] != QLatin1String("fenetre")) {
                erreur = QStringLiteral("ligne %1 : « console » ou « fenetre \"titre\" » attendu").arg(no);
                return std::nullopt;
            }
            p.titre = g[1];
        }
        for (const QString &texte : champs.mid(4).join(u'|').split(u';', Qt::SkipEmptyParts)) {
            const QStringList m = mots(texte);
            if (m.isEmpty())
                continue;
            Etape e;
            e.verbe = m[0];
            if (e.verbe == QLatin1String("clic") && m.size() == 4) {
                e.titre = m[1];
                e.twips = QPoint(m[2].toInt(), m[3].toInt());
            } else if (e.verbe == QLatin1String("touche") && m.size() == 3) {
                e.titre = m[1];
                e.touche = m[2];
            } else if ((e.verbe == QLatin1String("attend") || e.verbe == QLatin1String("attendfin")) && m.size() == 2) {
                e.titre = m[1];
            } else if (e.verbe == QLatin1String("pause") && m.size() == 2) {
                e.ms = m[1].toInt();
            } else {
                erreur = QStringLiteral("ligne %1 : étape incomprise « %2 »").arg(no).arg(texte.trimmed());
                return std::nullopt;
            }
            p.tour << e;
        }
        table << p;
    }
    return table;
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
                const double mo = l.mid(int(qstrlen(cle))).trimmed().split(' ').first().toDouble() / 1024.0;
                parts << QStringLiteral("%1 %2").arg(QString::fromLatin1(cle).mid(3).chopped(1).toLower(),
                                                      QString::number(mo, 'f', 1));
            }
        }
    }
    return parts.join(QStringLiteral(", "));
}

// Processor time used so far by all the threads of a process, in ms: less
// sensitive than the wall time to the other work of a shared machine.
double processeurMs(qint64 pid)
{
    double ns = 0;
    const QDir taches(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(taches.filePath(t + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').first().toDouble();
    }
    return ns / 1e6;
}

QString chargeMachine()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll().split(' ').first());
}

qint64 memoireKo(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void arrete(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

struct Contexte {
    Ecran *ecran = nullptr;
    QString installation;
    int delaiMs = 30000;
};

// Time from the process start to its first page viewable, in ms; the
// process is left running when `garde` is given.
std::optional<double> demarre(const Contexte &c, const Programme &p, QProcess &proc, double *processeur = nullptr)
{
    proc.setWorkingDirectory(c.installation);
    proc.setProgram(QDir(c.installation).filePath(p.executable));
    proc.setArguments(p.console);
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    proc.start();
    if (!proc.waitForStarted(5000))
        return std::nullopt;
    if (p.estConsole()) {
        if (!proc.waitForFinished(c.delaiMs))
            return std::nullopt;
        return t.nsecsElapsed() / 1e6;
    }
    if (!c.ecran->attend(p.titre, c.delaiMs))
        return std::nullopt;
    const double ms = t.nsecsElapsed() / 1e6;
    if (processeur)
        *processeur = processeurMs(proc.processId());
    return ms;
}

bool cliqueSur(Ecran &ecran, const QString &titre, QPoint twips)
{
    const Window w = ecran.cherche(titre);
    if (!w)
        return false;
    // The pages fill the inside of their maximised window and are laid out
    // on a 9600 x 7200 grid.
    const QSize s = ecran.tailleDe(w);
    const QPoint o = ecran.origine(w);
    const int x = o.x() + int(twips.x() * double(s.width()) / 9600.0);
    const int y = o.y() + int(twips.y() * double(s.height()) / 7200.0);
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                              QStringLiteral("click"), QStringLiteral("1")})
        == 0;
}

bool faitTour(const Contexte &c, const Programme &p, QString &erreur)
{
    for (const Etape &e : p.tour) {
        bool ok = true;
        if (e.verbe == QLatin1String("clic"))
            ok = c.ecran->attend(e.titre, c.delaiMs) && cliqueSur(*c.ecran, e.titre, e.twips);
        else if (e.verbe == QLatin1String("touche"))
            // The window of that title (a message box) has the focus.
            ok = c.ecran->attend(e.titre, c.delaiMs)
                && QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), e.touche}) == 0;
        else if (e.verbe == QLatin1String("attend"))
            ok = c.ecran->attend(e.titre, c.delaiMs);
        else if (e.verbe == QLatin1String("attendfin"))
            ok = c.ecran->attend(e.titre, c.delaiMs, true);
        else if (e.verbe == QLatin1String("pause"))
            QThread::msleep(e.ms);
        if (!ok) {
            erreur = QStringLiteral("%1 « %2 » sans réponse").arg(e.verbe, e.titre);
            return false;
        }
    }
    return true;
}

struct Serie {
    QList<double> valeurs;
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

QString nombre(double v, int decimales = 1) { return QString::number(v, 'f', decimales); }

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
    const QJsonArray lignes = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("benchmarks")).toArray();
    QString t = QStringLiteral("| mesure | temps réel | temps processeur | répétitions |\n|---|---:|---:|---:|\n");
    for (const QJsonValue &v : lignes) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("run_type")).toString() == QLatin1String("aggregate")
            && o.value(QStringLiteral("aggregate_name")).toString() != QLatin1String("median"))
            continue;
        const QString unite = o.value(QStringLiteral("time_unit")).toString();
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
        if (n != nom && n != nom + QStringLiteral("_median"))
            continue;
        const QString u = o.value(QStringLiteral("time_unit")).toString();
        const double vers = u == QLatin1String("ns") ? 1e-6 : u == QLatin1String("us") ? 1e-3 : u == QLatin1String("s") ? 1e3 : 1.0;
        return std::make_pair(o.value(QStringLiteral("real_time")).toDouble() * vers,
                              o.value(QStringLiteral("cpu_time")).toDouble() * vers);
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString installation, tableFichier, sortieMd, benchJson;
    int essais = 11, tours = 30;
    const QStringList a = app.arguments();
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
        else {
            dit(QStringLiteral("usage : mesures --installation DOSSIER --table programmes.txt --sortie "
                               "BENCHMARKS.md [--bench donnees.json] [--essais 11] [--tours 30]"));
            return 1;
        }
    }
    QString erreur;
    const auto table = litTable(tableFichier, erreur);
    if (!table) {
        dit(erreur);
        return 1;
    }
    Ecran ecran;
    if (!ecran.ouvre()) {
        dit(QStringLiteral("pas d'écran X (DISPLAY)"));
        return 1;
    }
    Contexte c{&ecran, QDir(installation).absolutePath()};

    // Programs that are not built are left out, and said so.
    QList<Programme> presents;
    QStringList absents;
    for (const Programme &p : *table) {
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
            if (echecs.contains(p.nom))
                continue;
            QProcess proc;
            double cpu = -1;
            const auto ms = demarre(c, p, proc, &cpu);
            arrete(proc);
            if (!p.estConsole())
                ecran.attend(p.titre, 5000, true);
            if (!ms) {
                echecs[p.nom] = QStringLiteral("première page jamais vue");
                continue;
            }
            temps[p.nom].valeurs << *ms;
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
        if (p.estConsole() || echecs.contains(p.nom))
            continue;
        Memoire m;
        QProcess proc;
        if (demarre(c, p, proc)) {
            QThread::msleep(3000);
            m.depart = memoireKo(proc.processId());
            m.detailDepart = detailMemoire(proc.processId());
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
        dit(QStringLiteral("%1 : %2 Ko au départ (%6), %7 Ko après un tour, %3 Ko après %4 tours (%8) %5")
                .arg(p.nom)
                .arg(m.depart)
                .arg(m.apres)
                .arg(m.tours)
                .arg(m.note, m.detailDepart)
                .arg(m.apresUn)
                .arg(m.detailApres));
    }

    const QString chargeApres = chargeMachine();

    // The report.
    QString md;
    QTextStream t(&md);
    t << "# Mesures de performance\n\n";
    t << "Faites le " << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy à HH:mm")) << " par "
      << "`./scripts/mesurer.sh`.\n\n";
    t << "Machine : " << machine() << " ; charge moyenne (1 min) " << chargeAvant << " au début, " << chargeApres
      << " à la fin des démarrages.\n\n";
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
        const Serie &v = temps[p.nom];
        QString ratio = QStringLiteral("—");
        if (!p.plancher.isEmpty() && temps.contains(p.plancher))
            ratio = nombre(v.mediane() / temps[p.plancher].mediane(), 2) + QStringLiteral(" ×");
        QString cpu = QStringLiteral("—"), ratioCpu = QStringLiteral("—");
        if (processeur.contains(p.nom)) {
            cpu = nombre(processeur[p.nom].mediane());
            if (processeur.contains(p.plancher))
                ratioCpu = nombre(processeur[p.nom].mediane() / processeur[p.plancher].mediane(), 2) + QStringLiteral(" ×");
        }
        t << "| " << p.nom << " | " << (p.plancher.isEmpty() ? QStringLiteral("—") : p.plancher) << " | "
          << nombre(v.min()) << " | " << nombre(v.mediane()) << " | " << nombre(v.max()) << " | " << ratio << " | "
          << cpu << " | " << ratioCpu << " |\n";
    }
    for (const QString &n : absents)
        t << "| " << n << " | | | | | pas construit | | |\n";
    t << "\n## Mémoire résidente\n\n";
    t << "Mesurée 3 s après la première page, après le premier tour, puis après " << tours
      << " tours de la boucle principale du programme, menés par des clics sur ses pages.\n\n";
    t << "| programme | au départ (Mo) | après 1 tour (Mo) | après " << tours
      << " tours (Mo) | détail au départ / à la fin (Mo) | remarque |\n";
    t << "|---|---:|---:|---:|---|---|\n";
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
        if (p.estConsole() || p.plancher.isEmpty() || !temps.contains(p.nom) || !temps.contains(p.plancher))
            continue;
        const double r = temps[p.nom].mediane() / temps[p.plancher].mediane();
        ligne(p.nom + QStringLiteral(" : première page ≤ 1,1 × le plancher"), nombre(r, 2) + QStringLiteral(" ×"),
              r <= 1.1);
    }
    for (const Programme &p : presents) {
        if (!memoire.contains(p.nom) || p.nom == QLatin1String("plancher"))
            continue;
        const Memoire &m = memoire[p.nom];
        const qint64 pire = std::max({m.depart, m.apresUn, m.apres});
        ligne(p.nom + QStringLiteral(" : mémoire ≤ 45 Mo au départ et après les tours"),
              mo(m.depart) + QStringLiteral(" / ") + mo(m.apres) + QStringLiteral(" Mo"),
              m.depart > 0 && m.apres > 0 && pire <= 45 * 1024);
        if (m.apresUn > 0 && m.apres > 0)
            ligne(p.nom + QStringLiteral(" : pas de croissance après le premier tour"),
                  QStringLiteral("%1 Mo").arg(nombre((m.apres - m.apresUn) / 1024.0)),
                  m.apres - m.apresUn <= 1024);
    }
    for (const Programme &p : presents) {
        if (!p.estConsole() || p.plancher.isEmpty() || !temps.contains(p.nom) || !temps.contains(p.plancher))
            continue;
        const double r = temps[p.nom].mediane() / temps[p.plancher].mediane();
        ligne(p.nom + QStringLiteral(" ≤ 1,3 × le plancher console"), nombre(r, 2) + QStringLiteral(" ×"), r <= 1.3);
    }
    if (const auto b = medianeBench(benchJson, QStringLiteral("SauveResultCentSections")))
        ligne(QStringLiteral("SauveResult, fichier de 100 sections ≤ 5 ms"),
              QStringLiteral("%1 ms réel, %2 ms processeur").arg(nombre(b->first, 2), nombre(b->second, 2)),
              b->first <= 5.0);
    if (const auto b = medianeBench(benchJson, QStringLiteral("RapportParExercice")))
        ligne(QStringLiteral("rapport par exercice, 40 élèves × 16 sections ≤ 10 ms"),
              QStringLiteral("%1 ms réel, %2 ms processeur").arg(nombre(b->first, 2), nombre(b->second, 2)),
              b->first <= 10.0);
    t.flush();
    if (!sortieMd.isEmpty()) {
        QFile f(sortieMd);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            dit(QStringLiteral("impossible d'écrire ") + sortieMd);
            return 1;
        }
        f.write(md.toUtf8());
    }
    sortie << md;
    return echecs.isEmpty() ? 0 : 2;
}
