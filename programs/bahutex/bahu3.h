// Play page of the drawer game: one game at the chosen level, or the rules
// walk-through when the chosen level is 0.
#pragma once

#include "jeu.h"
#include "toile.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace bahutex {

class Bahu3 : public QWidget {
    Q_OBJECT
public:
    explicit Bahu3(QWidget *parent = nullptr);

    const Partie &partie() const { return m_partie; }
    int etapeRegle() const { return m_etapeRegle; }

public slots:
    void timer1_timer();
    void cmdAide_Click();
    void cmdAbandon_Click();
    void cmdSuiteRJeu_Click();
    void cmdFinRJeu_Click();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void construit();
    void commencePartie();
    void commenceRegle();
    // Key press in the answer box; returns true when the key is taken.
    bool txtRep_KeyPress(QChar c);
    void valideReponse();
    void AfficheNdep();
    void dessineIssue(const struct Issue &issue);
    void finDePartie(const QString &message);

    Partie m_partie;
    Images m_images;
    int m_etapeRegle = 0;
    bool m_fini = false;

    QTimer *timer1 = nullptr;
    Toile *picBahutex = nullptr;
    Toile *picNdep = nullptr;
    QWidget *picTiroir = nullptr;
    Toile *picOp = nullptr;
    QGroupBox *fraRep = nullptr;
    QLabel *lblRep = nullptr;
    QLineEdit *txtRep = nullptr;
    QLabel *lblMessages = nullptr;
    Toile *picPenalites = nullptr;
    QGroupBox *fraRegleJeu = nullptr;
    QLabel *lblReglejeu = nullptr;
    QPushButton *cmdSuiteRJeu = nullptr;
    QPushButton *cmdFinRJeu = nullptr;
    QPushButton *cmdAbandon = nullptr;
    QPushButton *cmdAide = nullptr;
    QLabel *lblAffTemps = nullptr;
};

}
