#include "parcours.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <cstdio>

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

std::optional<double> demarre(const Contexte &c, const Programme &p, QProcess &proc, double *processeur,
                              double *peinte)
{
    proc.setWorkingDirectory(c.installation);
    const QString executable = QDir(c.installation).filePath(p.executable);
    if (c.groupes.isEmpty()) {
        proc.setProgram(executable);
        proc.setArguments(p.console);
    } else {
        // The shell joins the groups, then becomes the program: nothing of
        // the program runs outside them, and what it starts stays inside.
        QString script;
        for (const QString &g : c.groupes)
            script += QStringLiteral("echo $$ > '%1' && ").arg(g);
        proc.setProgram(QStringLiteral("/bin/sh"));
        proc.setArguments(QStringList{QStringLiteral("-c"), script + QStringLiteral("exec \"$0\" \"$@\""), executable}
                          + p.console);
    }
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    const double debut = c.ecran ? c.ecran->maintenant() : 0.0;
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
    if (peinte) {
        const auto fin = c.ecran->attendPeinte(p.titre, debut, c.delaiMs);
        *peinte = fin ? *fin - debut : -1;
    }
    return ms;
}

namespace {

std::optional<double> cliqueSur(Ecran &ecran, const QString &titre, QPoint twips)
{
    const Ecran::Window w = ecran.cherche(titre);
    if (!w)
        return std::nullopt;
    // The pages fill the inside of their maximised window and are laid out
    // on a 9600 x 7200 grid.
    const QSize s = ecran.tailleDe(w);
    const QPoint o = ecran.origine(w);
    return ecran.clic(QPoint(o.x() + int(twips.x() * double(s.width()) / 9600.0),
                             o.y() + int(twips.y() * double(s.height()) / 7200.0)));
}

// Ends the program of the installation folder that a round started
// through another one (the launcher starting an exercise program): found
// by its exact executable path, ended by its process number.
void termine(const Contexte &c, const QString &executable)
{
    const QString chemin = QFileInfo(QDir(c.installation).filePath(executable)).canonicalFilePath();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool nombre = false;
        const int n = pid.toInt(&nombre);
        if (nombre && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == chemin)
            ::kill(n, SIGTERM);
    }
}
// The keys of a `touche`, `ecrit` or `sivient` step, pressed in turn in
// the window of its title, which has the focus; `entree` receives the time
// of the last one. `sivient`: a window that only some rounds show (a
// question asked from the second round on); its keys are pressed if it
// comes within the step's wait, and the round goes on either way.
bool appuie(const Contexte &c, const Etape &e, double &entree)
{
    Ecran &ecran = *c.ecran;
    const bool siVient = e.verbe == QLatin1String("sivient");
    const bool la = ecran.attend(e.titre, siVient ? e.ms : c.delaiMs);
    if (!la)
        return siVient;
    // A window that has just appeared gets a moment to take the focus.
    QThread::msleep(150);
    const QStringList touches = e.verbe == QLatin1String("ecrit") ? e.touche.split(QString(), Qt::SkipEmptyParts)
                                                                  : e.touche.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < touches.size(); ++i) {
        if (i > 0)
            QThread::msleep(20);
        const auto t = ecran.touche(touches.at(i));
        if (!t)
            return false;
        entree = *t;
    }
    return true;
}
} // namespace

bool faitTour(const Contexte &c, const Programme &p, QString &erreur, QHash<QString, double> *durees)
{
    Ecran &ecran = *c.ecran;
    double entree = ecran.maintenant();
    static const bool bavard = qEnvironmentVariableIsSet("MESURES_BAVARD");
    for (const Etape &e : p.tour) {
        if (bavard)
            fprintf(stderr, "%s : %s « %s »\n", qPrintable(p.nom), qPrintable(e.verbe), qPrintable(e.titre));
        bool ok = true;
        const auto est = [&e](const char *v) { return e.verbe == QLatin1String(v); };
        // A window that has just appeared gets a moment to take the focus
        // and lay itself out before it is clicked or typed in (outside
        // any timed switch).
        const auto pret = [&](const QString &titre) {
            const bool la = ecran.attend(titre, c.delaiMs);
            QThread::msleep(150);
            return la;
        };
        if (est("clic") || est("double")) {
            std::optional<double> t;
            if (pret(e.titre)) {
                t = cliqueSur(ecran, e.titre, e.twips);
                if (t && est("double"))
                    t = cliqueSur(ecran, e.titre, e.twips);
            }
            ok = t.has_value();
            entree = t.value_or(entree);
        } else if (est("touche") || est("ecrit") || est("sivient")) {
            ok = appuie(c, e, entree);
        } else if (est("jusqua")) {
            // The keys again and again until the page comes (a series of
            // calculations answered wrong to the end).
            ok = false;
            const QStringList touches = e.touche.split(u' ', Qt::SkipEmptyParts);
            for (int n = 0; n < 2000 && !ok && ecran.cherche(e.titre); ++n) {
                for (const QString &k : touches) {
                    if (k.startsWith(u'@')) {
                        // "@X,Y": a click at those twips of the window.
                        const QStringList xy = k.mid(1).split(u',');
                        entree = cliqueSur(ecran, e.titre, QPoint(xy.value(0).toInt(), xy.value(1).toInt()))
                                     .value_or(entree);
                    } else {
                        entree = ecran.touche(k).value_or(entree);
                    }
                    QThread::msleep(k.startsWith(u'@') ? 100 : 20);
                }
                ok = ecran.cherche(e.etiquette) != 0;
            }
            // The page worked on may go before the next one shows.
            ok = ok || ecran.attend(e.etiquette, c.delaiMs);
        } else if (est("attend")) {
            ok = ecran.attend(e.titre, c.delaiMs);
        } else if (est("attendfin")) {
            ok = ecran.attend(e.titre, c.delaiMs, true);
        } else if (est("pause")) {
            QThread::msleep(e.ms);
        } else if (est("peinte") || est("lance")) {
            // A paint not seen (a page shown again without being drawn
            // over its half) leaves that switch without a time; the round
            // goes on while the page is there.
            const auto t = ecran.attendPeinte(e.titre, entree, std::min(c.delaiMs, 10000));
            ok = t.has_value() || ecran.cherche(e.titre) != 0;
            if (durees)
                durees->insert(e.etiquette, t ? *t - entree - e.ms : -1.0);
        } else if (est("termine")) {
            termine(c, e.touche);
        }
        if (!ok) {
            erreur = QStringLiteral("%1 « %2 » sans réponse").arg(e.verbe, e.titre);
            return false;
        }
    }
    return true;
}
