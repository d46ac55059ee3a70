// The X display seen by the measurements: top-level windows found by
// title, the time each became viewable, the screen areas drawn (X Damage
// on the root window) and clicks or keys sent through XTest, so that a
// page switch is timed from the input to the next page painted.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Xlib's own types, without its macros (they clash with Qt's names).
struct _XDisplay;

class Ecran {
public:
    using Window = unsigned long;

    bool ouvre();
    QSize taille() const;

    // The viewable window of that title, or 0.
    Window cherche(const QString &titre);

    // Waits until a window of that title is viewable (or gone when
    // `absente`); false after the delay.
    bool attend(const QString &titre, int delaiMs, bool absente = false);

    // Top-left corner and size of a window's inside, on the screen.
    QPoint origine(Window w);
    QSize tailleDe(Window w);

    // Milliseconds on the measurement's clock.
    double maintenant() const { return m_horloge.nsecsElapsed() / 1e6; }

    // Forgets the areas drawn so far: a wait for a paint only looks at
    // what is drawn after this.
    void oublieDessins();

    // A left click at that screen point; returns the time the button was
    // released, which is when a button acts.
    double clic(QPoint ecran);

    // A key or a combination ("Return", "alt+F4"); returns the time the
    // last key went down, which is when a key acts.
    std::optional<double> touche(const QString &combinaison);

    // Time at which the window of that title had at least half of its
    // inside drawn after `depuis` (the input that called it) and after it
    // became viewable or, for a page that was there underneath, at which
    // the windows over it went (and its drawing, if any, came);
    // nothing after the delay.
    std::optional<double> attendPeinte(const QString &titre, double depuis, int delaiMs);

private:
    struct Dessin {
        double ms;
        QRect zone;
    };
    void aspire();
    void dort(qint64 resteMs);
    void suit(Window w);
    void suitArbre(Window w, int profondeur);
    QString titreDe(Window w);
    Window chercheDans(Window w, const QString &titre, int profondeur);
    double visibleDepuis(Window w);
    std::optional<double> dessine(const QRect &dedans, double depuis) const;
    bool enHaut(Window w);

    _XDisplay *m_d = nullptr;
    Window m_racine = 0;
    unsigned long m_nom = 0;
    unsigned long m_utf8 = 0;
    int m_evenementDommage = -1;
    QElapsedTimer m_horloge;
    QHash<Window, double> m_montees; // last MapNotify of each window
    QList<Dessin> m_dessins;
    QList<double> m_disparitions; // UnmapNotify of any window, in order
};
