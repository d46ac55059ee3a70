/*
 * Times page paints on one Xlib connection; ouvre must run first, since every other method uses
 * the display and the clock it opens. Events are read only in aspire, which cherche and
 * oublieDessins call. It records each window's latest map, every unmap and every damaged root
 * rectangle, all on the shared clock. Windows are found by title in a walk three levels below the
 * root. attend and attendPeinte poll that search and sleep in dort between tries. clic and touche
 * send input through XTest and return the time it acts, which the caller passes to attendPeinte as
 * its start.
 */
#include "ecranx.h"

#include <QStringList>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdio>
#include <sys/select.h>

bool Ecran::ouvre()
{
    // Windows come and go while they are looked at: an error about a
    // window that has just gone is no error of the measurement.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    m_d = XOpenDisplay(nullptr);
    if (!m_d)
        return false;
    m_horloge.start();
    m_racine = DefaultRootWindow(m_d);
    m_nom = XInternAtom(m_d, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(m_d, "UTF8_STRING", False);
    // SubstructureNotify on the root delivers CreateNotify for each new top-level window, which
    // aspire then follows with suit.
    XSelectInput(m_d, m_racine, SubstructureNotifyMask);
    // Windows already present are followed down to depth 2 (children, grandchildren and
    // great-grandchildren of the root), the same depth chercheDans searches.
    suitArbre(m_racine, 0);
    // Every drawing on the screen, as rectangles of the root window.
    int erreur = 0;
    // Without the Damage extension, m_evenementDommage stays -1 and aspire records no drawing, so
    // paint waits can end only through the on-top path of attendPeinte or by timing out.
    if (XDamageQueryExtension(m_d, &m_evenementDommage, &erreur))
        XDamageCreate(m_d, m_racine, XDamageReportRawRectangles);
    else
        m_evenementDommage = -1;
    // The flush sends the selections and the damage request to the server before the first event
    // is read.
    XFlush(m_d);
    return true;
}

QSize Ecran::taille() const
{
    return {DisplayWidth(m_d, DefaultScreen(m_d)), DisplayHeight(m_d, DefaultScreen(m_d))};
}

// Pending events are drained first, so windows created since the last call are followed before the
// tree is searched.
Ecran::Window Ecran::cherche(const QString &titre)
{
    aspire();
    return chercheDans(m_racine, titre, 0);
}

void Ecran::dort(qint64 resteMs)
{
    // Sleep until the display says something, at most 20 ms (a title may
    // change without a structure event).
    const int fd = ConnectionNumber(m_d);
    fd_set lecture;
    FD_ZERO(&lecture);
    FD_SET(fd, &lecture);
    // The timeout is in microseconds, clamped to 0–20 ms: resteMs 7 gives 7000 µs, and resteMs 500
    // gives 20000 µs.
    timeval tv{0, int(std::clamp<qint64>(resteMs, 0, 20)) * 1000};
    // Events already queued inside Xlib do not make the socket readable, so select runs only when
    // the queue is empty; otherwise the caller would sleep with work waiting.
    if (!XPending(m_d))
        select(fd + 1, &lecture, nullptr, nullptr, &tv);
}

bool Ecran::attend(const QString &titre, int delaiMs, bool absente)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        // With absente false it waits until a window is found, and with absente true until none is
        // found; a single poll loop serves both cases.
        const bool la = cherche(titre) != 0;
        if (la != absente)
            return true;
        const qint64 reste = delaiMs - t.elapsed();
        if (reste <= 0)
            return false;
        dort(reste);
    }
}

QPoint Ecran::origine(Window w)
{
    int x = 0, y = 0;
    Window enfant;
    // Maps the window's (0,0) to root coordinates, which are the coordinates of the Damage
    // rectangles; if the call fails, the result is (0,0).
    XTranslateCoordinates(m_d, w, m_racine, 0, 0, &x, &y, &enfant);
    return {x, y};
}

QSize Ecran::tailleDe(Window w)
{
    XWindowAttributes a;
    // If the window cannot be queried (for example, it is already gone), the whole screen size is
    // used instead.
    if (!XGetWindowAttributes(m_d, w, &a))
        return taille();
    return {a.width, a.height};
}

void Ecran::oublieDessins()
{
    aspire();
    m_dessins.clear();
}

double Ecran::clic(QPoint ecran)
{
    XTestFakeMotionEvent(m_d, -1, ecran.x(), ecran.y(), CurrentTime);
    XTestFakeButtonEvent(m_d, 1, True, CurrentTime);
    // XSync waits until the server has handled the move and the press, so the timestamp is taken
    // after the press and just before the release is sent.
    XSync(m_d, False);
    const double t = maintenant();
    XTestFakeButtonEvent(m_d, 1, False, CurrentTime);
    XFlush(m_d);
    return t;
}

std::optional<double> Ecran::touche(const QString &combinaison)
{
    QList<KeyCode> codes;
    // Each part is one key. alt, ctrl and shift are matched without regard to case and become the
    // left-hand keysyms; any other part goes to XStringToKeysym as written. For example, "alt+F4"
    // becomes Alt_L and F4.
    for (QString nom : combinaison.split(u'+')) {
        const QString bas = nom.toLower();
        if (bas == QLatin1String("alt"))
            nom = QStringLiteral("Alt_L");
        else if (bas == QLatin1String("ctrl"))
            nom = QStringLiteral("Control_L");
        else if (bas == QLatin1String("shift"))
            nom = QStringLiteral("Shift_L");
        const KeySym s = XStringToKeysym(nom.toLatin1().constData());
        const KeyCode c = s == NoSymbol ? 0 : XKeysymToKeycode(m_d, s);
        // An unknown name returns before any key is sent, so nothing is left held down. An empty
        // string also ends here, so codes is never empty below.
        if (!c)
            return std::nullopt;
        codes << c;
    }
    // All keys but the last are pressed and synced first; the time is then taken, the last key
    // pressed, and every key released in reverse order.
    for (qsizetype i = 0; i + 1 < codes.size(); ++i)
        XTestFakeKeyEvent(m_d, codes[i], True, CurrentTime);
    XSync(m_d, False);
    const double t = maintenant();
    XTestFakeKeyEvent(m_d, codes.last(), True, CurrentTime);
    for (qsizetype i = codes.size() - 1; i >= 0; --i)
        XTestFakeKeyEvent(m_d, codes[i], False, CurrentTime);
    XFlush(m_d);
    return t;
}

std::optional<double> Ecran::attendPeinte(const QString &titre, double depuisEntree, int delaiMs)
{
    QElapsedTimer t;
    t.start();
    // Time when the page was first seen on top with no qualifying drawing; it starts the 150 ms
    // grace period.
    std::optional<double> enHautVu;
    for (;;) {
        const Window w = cherche(titre);
        if (w) {
            // Only what is drawn inside the page once it is viewable counts:
            // a page underneath that is drawn before is hidden by it after.
            const QRect dedans(origine(w), tailleDe(w));
            const double visible = visibleDepuis(w);
            // A map time before the input means the page was already there, hidden or not, rather
            // than newly shown.
            if (visible < depuisEntree) {
                // A page that was there underneath is on screen again once
                // the windows over it are gone: the server may show it
                // from its own copy (backing store) without any drawing,
                // so a drawing is waited for 150 ms at most.
                if (enHaut(w)) {
                    // Drawings are counted from the latest unmap after the input. For example,
                    // input at 1000 and last unmap at 1030 give 1030; with no unmap since the
                    // input, the input time itself is used.
                    const double dessus = m_disparitions.isEmpty() ? depuisEntree
                                                                   : std::max(depuisEntree, m_disparitions.last());
                    if (const auto d = dessine(dedans, dessus))
                        return d;
                    if (!enHautVu)
                        enHautVu = maintenant();
                    if (maintenant() - *enHautVu > 150)
                        return dessus;
                }
            } else if (const auto d = dessine(dedans, visible)) {
                return d;
            }
        }
        const qint64 reste = delaiMs - t.elapsed();
        if (reste <= 0) {
            // The diagnostic line is printed only when MESURES_BAVARD is set in the environment.
            if (qEnvironmentVariableIsSet("MESURES_BAVARD"))
                fprintf(stderr, "peinture non vue : fenêtre %lx, entrée %.1f, visible %.1f, %lld dessins\n", w,
                        depuisEntree, w ? visibleDepuis(w) : -1.0, qlonglong(m_dessins.size()));
            return std::nullopt;
        }
        dort(reste);
    }
}

std::optional<double> Ecran::dessine(const QRect &dedans, double depuis) const
{
    // Half of the inside drawn after `depuis`: the time it was reached.
    const double moitie = dedans.width() * double(dedans.height()) / 2.0;
    double surface = 0;
    for (const Dessin &d : m_dessins) {
        if (d.ms < depuis)
            continue;
        const QRect r = d.zone.intersected(dedans);
        surface += r.isEmpty() ? 0.0 : r.width() * double(r.height());
        if (surface >= moitie)
            return d.ms;
    }
    return std::nullopt;
}

bool Ecran::enHaut(Window w)
{
    // Its frame is the highest viewable window of the screen (menus and
    // tooltips aside).
    Window cadre = w;
    // Climbs parents until the next one is the root; the last window reached is the top-level
    // frame that the window manager put around w.
    for (;;) {
        Window r, parent, *enfants = nullptr;
        unsigned n = 0;
        if (!XQueryTree(m_d, cadre, &r, &parent, &enfants, &n))
            return false;
        if (enfants)
            XFree(enfants);
        if (!parent || parent == m_racine)
            break;
        cadre = parent;
    }
    Window r, p, *enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(m_d, m_racine, &r, &p, &enfants, &n))
        return false;
    Window haut = 0;
    // XQueryTree lists the root's children bottom to top, so scanning from the end finds the
    // topmost viewable window that is not override-redirect (menus, tooltips).
    for (unsigned i = n; i-- > 0 && !haut;) {
        XWindowAttributes a;
        if (XGetWindowAttributes(m_d, enfants[i], &a) && a.map_state == IsViewable && !a.override_redirect)
            haut = enfants[i];
    }
    if (enfants)
        XFree(enfants);
    return haut == cadre;
}

double Ecran::visibleDepuis(Window w)
{
    // The latest map of the window or of one of its frames.
    double depuis = 0;
    // Every ancestor up to the root is checked, because the window manager maps the frame and the
    // client separately. The result is 0 if no map was seen since ouvre.
    for (Window v = w; v && v != m_racine;) {
        depuis = std::max(depuis, m_montees.value(v, 0.0));
        Window r, parent, *enfants = nullptr;
        unsigned n = 0;
        if (!XQueryTree(m_d, v, &r, &parent, &enfants, &n))
            break;
        if (enfants)
            XFree(enfants);
        v = parent;
    }
    return depuis;
}

void Ecran::aspire()
{
    while (XPending(m_d)) {
        XEvent e;
        XNextEvent(m_d, &e);
        const double t = maintenant();
        if (e.type == CreateNotify) {
            suit(e.xcreatewindow.window);
        } else if (e.type == ReparentNotify) {
            suit(e.xreparent.window);
        } else if (e.type == MapNotify) {
            m_montees[e.xmap.window] = t;
        } else if (e.type == UnmapNotify) {
            m_disparitions << t;
            // Only the last unmap is ever read, so when the list passes 100000 entries the oldest
            // 50000 are dropped.
            if (m_disparitions.size() > 100000)
                m_disparitions.remove(0, 50000);
        } else if (m_evenementDommage >= 0 && e.type == m_evenementDommage + XDamageNotify) {
            // Damage events arrive with their type offset by the extension's event base, which
            // ouvre stored.
            const auto *n = reinterpret_cast<const XDamageNotifyEvent *>(&e);
            m_dessins << Dessin{t, QRect(n->area.x, n->area.y, n->area.width, n->area.height)};
            // A long wait between two measurements keeps only the recent.
            if (m_dessins.size() > 200000)
                m_dessins.remove(0, 100000);
        }
    }
}

void Ecran::suit(Window w)
{
    // StructureNotify brings the window's own map and unmap, SubstructureNotify its children's
    // creations, and PropertyChange wakes the select in dort when a title changes, even though
    // aspire records no property event.
    XSelectInput(m_d, w, SubstructureNotifyMask | StructureNotifyMask | PropertyChangeMask);
}

void Ecran::suitArbre(Window w, int profondeur)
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

QString Ecran::titreDe(Window w)
{
    Atom type;
    int format;
    unsigned long n, reste;
    unsigned char *donnees = nullptr;
    QString t;
    // Reads _NET_WM_NAME as UTF8_STRING, up to 1024 32-bit units. If it is missing or of another
    // type, WM_NAME from XFetchName is read as Latin-1.
    if (XGetWindowProperty(m_d, w, m_nom, 0, 1024, False, m_utf8, &type, &format, &n, &reste, &donnees) == Success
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

Ecran::Ecran::Window Ecran::chercheDans(Window w, const QString &titre, int profondeur)
{
    Window r, p, *enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(m_d, w, &r, &p, &enfants, &n))
        return 0;
    Window trouvee = 0;
    // The first match wins, in bottom-to-top order. Children that are not viewable are skipped
    // together with their whole subtree.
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
