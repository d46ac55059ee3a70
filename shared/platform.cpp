/*
 * Provides the real machine services behind the plateforme interfaces: modal message boxes,
 * starting a sibling executable, the clock, random draws, the usable screen size and the default
 * printer. Each service sits in an Emplacement slot held by a function-local static, so it is
 * built on first use and lives until exit. The plateforme accessors return the installed
 * replacement when one is set, else the real object. installe takes ownership and deletes any
 * previous replacement. nomPoste gives the machine's name, cleaned for use as a folder name.
 */
#include "platform.h"

#include "classe.h"
#include "imprimantepage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTime>
#include <QWindow>

#include <memory>
#include <random>

namespace cadre {
namespace {

class VraiesBoites : public MessageBoxes {
public:
    // Builds a modal box with French button labels, blocks in exec() until it closes, then maps
    // the pressed button back to a Bouton.
    Bouton montre(const QString &texte, const QString &titre, Boutons boutons) override
    {
        QMessageBox box;
        // An empty title would show the program's name instead.
        box.setWindowTitle(titre.isEmpty() ? QStringLiteral(" ") : titre);
        box.setText(texte);
        // Many messages are the title of a box without text: make the box
        // wide enough for its title bar to show the title whole.
        if (auto *grille = qobject_cast<QGridLayout *>(box.layout())) {
            // The spacer goes on a new row spanning every column, so the box is at least the
            // title's text width plus 140 pixels for the title bar's buttons and frame.
            const int largeur = box.fontMetrics().horizontalAdvance(titre) + 140;
            grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                            grille->rowCount(), 0, 1, grille->columnCount());
        }
        QPushButton *premier = nullptr;
        QPushButton *second = nullptr;
        switch (boutons) {
        case Boutons::OK:
            premier = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case Boutons::OKAnnuler:
            premier = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            second = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
            break;
        case Boutons::OuiNon:
            premier = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
            second = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
            break;
        }
        // Enter answers the first button (OK or Oui); Escape or closing the window answers the
        // second one when there is one, else the first.
        box.setDefaultButton(premier);
        if (second)
            box.setEscapeButton(second);
        else
            box.setEscapeButton(premier);
        box.exec();
        // With a single button, any way of closing the box counts as choosing it.
        const bool premierChoisi = box.clickedButton() == premier || !second;
        switch (boutons) {
        case Boutons::OK:
            return Bouton::OK;
        case Boutons::OKAnnuler:
            return premierChoisi ? Bouton::OK : Bouton::Annuler;
        case Boutons::OuiNon:
            return premierChoisi ? Bouton::Oui : Bouton::Non;
        }
        // Reached only by a value outside the three cases above.
        return Bouton::OK;
    }
    void bip() override { QApplication::beep(); }
};

class VraisProgrammes : public ProgramStarter {
public:
    bool demarre(const QString &nomFichier) override
    {
        QString nom = nomFichier;
        // For example "Jeu.EXE" and "Jeu" both become "Jeu".
        if (nom.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
            nom.chop(4);
        // Only a bare name may be started, and only the executable beside
        // the running one: never a file of the class folder or of the path.
        if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')))
            return false;
        const QString chemin = QDir(classe::dossierProgrammes()).absoluteFilePath(nom);
        if (!QFileInfo(chemin).isExecutable())
            return false;
        // Started with no arguments, in the current working folder, and not tied to this process,
        // so it outlives this program's exit.
        return QProcess::startDetached(chemin, {}, QDir::currentPath());
    }
    // Leaves the event loop with status 0; the process ends when exec() returns in main.
    void termine() override { QCoreApplication::exit(0); }
};

class VraieHorloge : public Clock {
public:
    // For example 13:00:00.500 gives 46800.5.
    double secondes() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    QDate aujourdhui() override { return QDate::currentDate(); }
};

class VraiHasard : public RandomSource {
public:
    // Unpredictable until amorce is called; after amorce, the same graine always gives the same
    // sequence of tire() values.
    VraiHasard() : m_gen(std::random_device{}()) {}
    void amorce(quint32 graine) override { m_gen.seed(graine); }
    double tire() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }

private:
    std::mt19937 m_gen;
};

class VraiEcran : public ScreenInfo {
public:
    // The inside of a maximised page: the screen less its panels, less the
    // frame (title bar, borders) a window manager puts around a maximised
    // window, learned from a page already shown. Without a window manager
    // a page fills the whole screen.
    QSize taillePixels() override
    {
        QScreen *s = QGuiApplication::primaryScreen();
        if (!s)
            return QSize(640, 480);
        // The available geometry already leaves out desktop panels and docks.
        QSize t = s->availableGeometry().size();
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            // Only the first exposed, maximised window with a non-empty frame is used; without
            // one, the frame is not subtracted.
            if (!w->isExposed() || !(w->windowStates() & Qt::WindowMaximized))
                continue;
            const QMargins m = w->frameMargins();
            if (!m.isNull()) {
                t = t.shrunkBy(m);
                break;
            }
        }
        // If subtracting the frame leaves an empty size, the whole screen is used instead.
        return t.isEmpty() ? s->geometry().size() : t;
    }
};

// The default printer.
class VraieImprimante : public ImprimanteSurPages {
protected:
    std::unique_ptr<QPagedPaintDevice> ouvrePeripherique(const QString &titre) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(titre);
        return printer;
    }
    void documentAbandonne(QPagedPaintDevice &peripherique) override
    {
        // Relies on the device being the QPrinter built by ouvrePeripherique; abort() cancels the
        // job so nothing already sent is printed.
        static_cast<QPrinter &>(peripherique).abort();
    }
};

template <typename T, typename Real>
struct Emplacement {
    std::unique_ptr<T> installe;
    Real reel;
    // The real object is always constructed with the slot, even while a replacement is installed.
    T &get() { return installe ? *installe : static_cast<T &>(reel); }
};

// Each slot is constructed on the first call of its accessor, not at program load.
Emplacement<MessageBoxes, VraiesBoites> &boites() { static Emplacement<MessageBoxes, VraiesBoites> e; return e; }
Emplacement<ProgramStarter, VraisProgrammes> &progs() { static Emplacement<ProgramStarter, VraisProgrammes> e; return e; }
Emplacement<Clock, VraieHorloge> &horl() { static Emplacement<Clock, VraieHorloge> e; return e; }
Emplacement<RandomSource, VraiHasard> &has() { static Emplacement<RandomSource, VraiHasard> e; return e; }
Emplacement<ScreenInfo, VraiEcran> &ecr() { static Emplacement<ScreenInfo, VraiEcran> e; return e; }
Emplacement<PrinterPort, VraieImprimante> &impr() { static Emplacement<PrinterPort, VraieImprimante> e; return e; }

} // namespace

namespace plateforme {
// installe deletes the previous replacement, so a reference obtained here must not be kept across
// a later installe of the same service.
MessageBoxes &messages() { return boites().get(); }
ProgramStarter &programmes() { return progs().get(); }
Clock &horloge() { return horl().get(); }
RandomSource &hasard() { return has().get(); }
ScreenInfo &ecran() { return ecr().get(); }
PrinterPort &imprimante() { return impr().get(); }

void installe(MessageBoxes *m) { boites().installe.reset(m); }
void installe(ProgramStarter *p) { progs().installe.reset(p); }
void installe(Clock *c) { horl().installe.reset(c); }
void installe(RandomSource *r) { has().installe.reset(r); }
void installe(ScreenInfo *s) { ecr().installe.reset(s); }
void installe(PrinterPort *p) { impr().installe.reset(p); }

// Each reset deletes the installed replacement, so every accessor then returns the real service.
void reinitialise()
{
    installe(static_cast<MessageBoxes *>(nullptr));
    installe(static_cast<ProgramStarter *>(nullptr));
    installe(static_cast<Clock *>(nullptr));
    installe(static_cast<RandomSource *>(nullptr));
    installe(static_cast<ScreenInfo *>(nullptr));
    installe(static_cast<PrinterPort *>(nullptr));
}

namespace {
// Empty means no override is set.
QString &posteImpose()
{
    static QString s;
    return s;
}

// Trims, lowercases, keeps ASCII letters, digits, "-" and "_", and turns every other character
// into "_". An empty result becomes "poste", and a longer one is cut to 64 characters. For example
// " Salle 2 " gives "salle_2" and "Élève" gives "_l_ve".
QString nomDeDossier(const QString &nom)
{
    QString r;
    for (QChar c : nom.trimmed().toLower())
        r += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : QChar(u'_');
    return r.isEmpty() ? QStringLiteral("poste") : r.left(64);
}
} // namespace

// Priority: the override from definitNomPoste, then TREMPLIN_POSTE, then the host name. An
// environment variable that is unset or set to empty both fall through to the host name.
QString nomPoste()
{
    if (!posteImpose().isEmpty())
        return nomDeDossier(posteImpose());
    const QString env = qEnvironmentVariable("TREMPLIN_POSTE");
    return nomDeDossier(env.isEmpty() ? QSysInfo::machineHostName() : env);
}

// Passing an empty name removes the override.
void definitNomPoste(const QString &nom) { posteImpose() = nom; }
} // namespace plateforme

} // namespace cadre
