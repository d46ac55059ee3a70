// The graphical services of plateforme.h: message boxes, screen, printer;
// and the reset of every service. The console ones are in plateforme_noyau.cpp.
#include "plateforme.h"
#include "plateforme_emplacement.h"

#include "affichage.h"
#include "echelle.h"
#include "imprimantepage.h"
#include "voix.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <memory>

namespace cadre {
namespace {

// The font of a message box: as large as the page's texts, at the scale of
// the last rescaled page (12 points on the design grid).
QFont policeBoite()
{
    const echelle::Facteurs &f = echelle::facteurs();
    QFont police = fontDesign(QStringLiteral("MS Sans Serif"), 12, true);
    police.setPixelSize(qMax(16, echelle::enPixels(240, qMin(f.horizontal, f.vertical))));
    return police;
}

class VraiesBoites : public Boite {
public:
    Bouton montre(const QString &texte, const QString &titre, Boutons boutons) override
    {
        QMessageBox box;
        box.setFont(policeBoite());
        // The pupil's reading-friendly display, as on the pages.
        affichage::appliqueBoite(&box);
        // An empty title would show the program's name instead.
        box.setWindowTitle(titre.isEmpty() ? QStringLiteral(" ") : titre);
        // A message given by its title alone shows it inside too: window
        // managers draw titles small.
        box.setText(texte.isEmpty() ? titre : texte);
        // Many messages are the title of a box without text: make the box
        // wide enough for its title bar to show the title whole.
        if (auto *grille = qobject_cast<QGridLayout *>(box.layout())) {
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
        case Boutons::OuiNonDefautNon:
            premier = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
            second = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
            break;
        }
        for (QAbstractButton *b : box.buttons())
            b->setAccessibleName(b->text());
        box.setDefaultButton(boutons == Boutons::OuiNonDefautNon ? second : premier);
        if (second)
            box.setEscapeButton(second);
        else
            box.setEscapeButton(premier);
        box.exec();
        const bool premierChoisi = box.clickedButton() == premier || !second;
        switch (boutons) {
        case Boutons::OK:
            return Bouton::OK;
        case Boutons::OKAnnuler:
            return premierChoisi ? Bouton::OK : Bouton::Annuler;
        case Boutons::OuiNon:
        case Boutons::OuiNonDefautNon:
            return premierChoisi ? Bouton::Oui : Bouton::Non;
        }
        return Bouton::OK;
    }
    void bip() override { QApplication::beep(); }
};

class VraiEcran : public Ecran {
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
        QSize t = s->availableGeometry().size();
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (!w->isExposed() || !(w->windowStates() & Qt::WindowMaximized))
                continue;
            const QMargins m = w->frameMargins();
            if (!m.isNull()) {
                t = t.shrunkBy(m);
                break;
            }
        }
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
        static_cast<QPrinter &>(peripherique).abort();
    }
};

Emplacement<Boite, VraiesBoites> &boites() { static Emplacement<Boite, VraiesBoites> e; return e; }
Emplacement<Ecran, VraiEcran> &ecr() { static Emplacement<Ecran, VraiEcran> e; return e; }
Emplacement<Imprimante, VraieImprimante> &impr() { static Emplacement<Imprimante, VraieImprimante> e; return e; }
Emplacement<Voix, voix::MoteurEspeak> &vx() { static Emplacement<Voix, voix::MoteurEspeak> e; return e; }

} // namespace

namespace plateforme {
Boite &messages() { return boites().get(); }
Ecran &ecran() { return ecr().get(); }
Imprimante &imprimante() { return impr().get(); }
Voix &voix() { return vx().get(); }

void installe(Boite *m) { boites().installe.reset(m); }
void installe(Ecran *s) { ecr().installe.reset(s); }
void installe(Imprimante *p) { impr().installe.reset(p); }
void installe(Voix *v) { vx().installe.reset(v); }

void reinitialise()
{
    installe(static_cast<Boite *>(nullptr));
    installe(static_cast<Demarreur *>(nullptr));
    installe(static_cast<Horloge *>(nullptr));
    installe(static_cast<Hasard *>(nullptr));
    installe(static_cast<Ecran *>(nullptr));
    installe(static_cast<Imprimante *>(nullptr));
    installe(static_cast<Voix *>(nullptr));
}

} // namespace plateforme

} // namespace cadre
