// The splash page shown while the next page loads: a blue page with
// "      Tremplin" and " Un petit instant..." drawn in yellow.
#pragma once

#include <QWidget>

#include <functional>

namespace cadre {

class FondEcran : public QWidget {
    Q_OBJECT
public:
    // rescale: the exercise programs rescale their splash page, the
    // launcher does not.
    explicit FondEcran(bool redimensionner = false, QWidget *parent = nullptr);

    // Shows the splash page, runs `charge` (which builds the next page and
    // runs its load work) with the splash on screen, shows the page
    // returned, maximised, and closes the splash. Returns that page.
    static QWidget *afficheEtCharge(const std::function<QWidget *()> &charge, bool redimensionner = false);

protected:
    void paintEvent(QPaintEvent *) override;
};
}
