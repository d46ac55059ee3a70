// Welcome page of an exercise program: the go button that greets the
// pupil, the quit menu guarded by the red confirmation frame, the
// information menu, the version label and the hidden title picture that
// the go button zooms over the title. A program derives its own welcome
// page from it, adds its title, places the standard members and sets the
// title picture.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;

namespace cadre {

class PageAccueil : public QWidget {
    Q_OBJECT
public:
    explicit PageAccueil(QWidget *parent = nullptr);

    // Load work of the page: the start-up reading. Returns true when it ran
    // to its end.
    bool chargement();

    // Handlers of the standard members.
    void cmdVersTravail_Click();
    // Opens the information page; a program with several information
    // pages puts its own menu items in barreMenus() and opens PageInfos
    // with their texts.
    virtual void mnuInfos_Click();
    void mnuRetDeb_Click();
    void mnuRetWin_Click();
    void cmdQuitOui_Click();
    void cmdQuitNon_Click();

    // The surface where the controls sit (below the menu bar).
    QWidget *client() const { return m_client; }
    QPushButton *cmdVersTravail() const { return m_cmdVersTravail; }
    QGroupBox *fraConfirme() const { return m_fraConfirme; }
    QLabel *picIcone() const { return m_picIcone; }
    QLabel *lblVersion() const { return m_lblVersion; }
    QMenuBar *barreMenus() const { return m_barreMenus; }
    // What the title zoom has drawn so far (stays on the page), as a
    // picture of the client area made on demand.
    QImage dessin() const;

protected:
    // Places the standard members on the design grid (twips).
    void placeMembres(const QRect &go, const QRect &confirme, const QRect &icone, const QRect &version);
    // The program's title picture, held by picIcone: drawn when the zoom
    // first needs it, not while the page is built.
    void definitIcone(std::function<QPixmap()> fabrique);

    // Hooks of the program. avantLecture runs first (a game seeds its
    // random draws there); apresLecture ends the start-up reading and may
    // fail like its other steps; apresResultat runs after the result
    // string look-up and returns false to stay on the welcome page.
    virtual void avantLecture() {}
    virtual int apresLecture() { return 0; }
    virtual bool apresResultat() { return true; }

    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void zoomTitre();
    void dessineZoom(const QRect &twips);
    QRect rectangleZoom(const QRect &twips) const;
    void peintZoom(QPainter &p) const;
    void ajusteDessin();
    const QPixmap &imageIcone();

    QWidget *m_client = nullptr;
    QWidget *m_calque = nullptr;
    QMenuBar *m_barreMenus = nullptr;
    QPushButton *m_cmdVersTravail = nullptr;
    QGroupBox *m_fraConfirme = nullptr;
    QLabel *m_picIcone = nullptr;
    QLabel *m_lblVersion = nullptr;
    std::function<QPixmap()> m_fabriqueIcone;
    QPixmap m_imageIcone;
    // Steps of the title zoom drawn so far, in twips, in drawing order.
    QList<QRect> m_etapesZoom;
    bool m_occupe = false;
};
}
