// End-of-work frame of a program's results page: go on with the same
// program, choose another exercise program, or stop and leave the machine
// to another pupil.
#pragma once

#include <QGroupBox>
#include <QRect>

#include <functional>

namespace cadre {

// Design places (twips) of the frame on its page and of its three buttons
// inside it.
struct PlacesFinTravail {
    QRect cadre;
    QRect rester;   // cmdAutrTxt
    QRect autreEx;  // cmdAutrEx
    QRect stop;     // cmdStop
};

class CadreFinTravail : public QGroupBox {
    Q_OBJECT
public:
    // page: the results page that holds the frame, closed by every button.
    CadreFinTravail(QWidget *page, const PlacesFinTravail &places);

    // Replaces what the stay button does after the results page is closed
    // (by default nothing more: the welcome page is on screen again).
    void definitApresRester(const std::function<void()> &suite) { m_apresRester = suite; }

    void cmdAutrTxt_Click();
    void cmdAutrEx_Click();
    void cmdStop_Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QWidget *m_page;
    std::function<void()> m_apresRester;
};
}
