// Information pages of the welcome page's two information menus: how the
// launcher is organised, where results are kept, and one page per program.
#pragma once

#include <QString>
#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace lanceur {

// Number of the page that the form shows; set by the menu item just before
// the form opens, kept between openings.
int &NoInfo();

// Text of an information page, lines joined by CR LF; empty outside 1..18.
QString texteInfo(int no);

// The form `Infos`: a read-only text box with the page and a RETOUR button.
class Infos : public QWidget {
    Q_OBJECT
public:
    explicit Infos(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Form_Activate();
    void cmdRetour_Click();

    QPlainTextEdit *txtInfos;
    QPushButton *cmdRetour;
};

// Sets NoInfo and shows the form modally over `parent`; the form deletes
// itself when it is closed.
Infos *ouvreInfos(int noInfo, QWidget *parent);

// Fills the menus `mnuInfos` and `mnuSignificationLog` of a page with their
// items (QAction objectNames mnuFonctions, mnuMonoMulti, mnuBahutex, ...).
void ajouteMenusInfos(QMenu *mnuInfos, QMenu *mnuSignificationLog, QWidget *page);
}
