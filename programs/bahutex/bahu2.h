// Presentation page of the drawer game: the closed cabinet, the level
// choice up to the reached level, and the way to the rules walk-through.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace bahutex {

class Toile;

class Bahu2 : public QWidget {
    Q_OBJECT
public:
    explicit Bahu2(QWidget *parent = nullptr);

    // Load work: draws the cabinet and offers the levels.
    void chargement();

    void cmdJeu_Click();
    void cmdRegle_Click();
    void cmdRetour_Click();
    void lstChoixNiv_DblClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void joue(int niveau);

    Toile *picBahutex;
    QLabel *picTiroir;
    QLabel *lblTitre;
    QLabel *lblChoixNiv;
    QListWidget *lstChoixNiv;
    QPushButton *cmdJeu;
};
}
