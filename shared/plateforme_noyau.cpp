// The services of plateforme.h that need no graphical application: program
// start, clock, random draws and the machine's name. The graphical ones
// (message boxes, screen, printer) are in plateforme.cpp.
#include "plateforme_noyau.h"
#include "plateforme_emplacement.h"

#include "classe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTime>

#include <memory>
#include <optional>
#include <random>

namespace cadre {
namespace {

class VraisProgrammes : public Demarreur {
public:
    bool demarre(const QString &nomFichier) override
    {
        QString nom = nomFichier;
        if (nom.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
            nom.chop(4);
        // Only a bare name may be started, and only the executable beside
        // the running one: never a file of the class folder or of the path.
        if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')))
            return false;
        const QString chemin = QDir(classe::dossierProgrammes()).absoluteFilePath(nom);
        if (!QFileInfo(chemin).isExecutable())
            return false;
        return QProcess::startDetached(chemin, {}, QDir::currentPath());
    }
    void termine() override { QCoreApplication::exit(0); }
};

class VraieHorloge : public Horloge {
public:
    double secondes() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    QDate aujourdhui() override { return QDate::currentDate(); }
};

// A whole number in TREMPLIN_GRAINE replaces every seed: the draws of a run
// are then known in advance (the keyboard walk plays its games with it).
std::optional<quint32> graineImposee()
{
    bool ok = false;
    const quint32 g = qEnvironmentVariable("TREMPLIN_GRAINE").toUInt(&ok);
    return ok ? std::optional<quint32>(g) : std::nullopt;
}

class VraiHasard : public Hasard {
public:
    VraiHasard() : m_imposee(graineImposee()), m_gen(m_imposee.value_or(std::random_device{}())) {}
    void amorce(quint32 graine) override { m_gen.seed(m_imposee.value_or(graine)); }
    double tire() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }

private:
    std::optional<quint32> m_imposee;
    std::mt19937 m_gen;
};

Emplacement<Demarreur, VraisProgrammes> &progs() { static Emplacement<Demarreur, VraisProgrammes> e; return e; }
Emplacement<Horloge, VraieHorloge> &horl() { static Emplacement<Horloge, VraieHorloge> e; return e; }
Emplacement<Hasard, VraiHasard> &has() { static Emplacement<Hasard, VraiHasard> e; return e; }

} // namespace

namespace plateforme {
Demarreur &programmes() { return progs().get(); }
Horloge &horloge() { return horl().get(); }
Hasard &hasard() { return has().get(); }

void installe(Demarreur *p) { progs().installe.reset(p); }
void installe(Horloge *c) { horl().installe.reset(c); }
void installe(Hasard *r) { has().installe.reset(r); }

namespace {
QString &posteImpose()
{
    static QString s;
    return s;
}

QString nomDeDossier(const QString &nom)
{
    QString r;
    for (QChar c : nom.trimmed().toLower())
        r += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : QChar(u'_');
    return r.isEmpty() ? QStringLiteral("poste") : r.left(64);
}
} // namespace

QString nomPoste(const QString &environnement, const QString &fichierReglage, const QString &hote)
{
    if (!environnement.trimmed().isEmpty())
        return nomDeDossier(environnement);
    const QString reglage = classe::ligneDeReglage(fichierReglage);
    return nomDeDossier(reglage.isEmpty() ? hote : reglage);
}

QString nomPoste()
{
    if (!posteImpose().isEmpty())
        return nomDeDossier(posteImpose());
    return nomPoste(qEnvironmentVariable("TREMPLIN_POSTE"), classe::kReglagePoste, QSysInfo::machineHostName());
}

void definitNomPoste(const QString &nom) { posteImpose() = nom; }
} // namespace plateforme

} // namespace cadre
