// Work page travail: one calculation at a time under "CALCUL A FAIRE",
// the time bar, the answer typed with a decimal comma, the verdicts, the
// score boxes and the totals.
#pragma once

#include "serieencours.h"

#include <QList>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace prestix {

class Travail : public QWidget {
    Q_OBJECT
public:
    explicit Travail(QWidget *parent = nullptr);

    void Minuterie1_Timer();
    void cmdSuite_Click();
    void cmdAbandon_click();

    const Calcul &calculEnCours() const { return m_serie->calcul(); }
    int numeroCalcul() const { return m_serie->numero(); }
    int score() const { return m_serie->score(); }
    int tempsAccorde() const { return m_serie->temps(); }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void construit();
    void nouveauCalcul();
    // Key press in the answer box; returns true when the key is taken.
    bool txtRep_KeyPress(QChar c);
    void valideReponse();
    void attendSuite(const QString &message);
    void noteCalcul(int points);
    void afficheTemps(double restant);
    void finSerie();
    double ecoule() const;
    // The clock starts once the voice has said the calculation.
    void demarreChrono();

    std::unique_ptr<SerieEnCours> m_serie;
    double m_debut = 0.0;
    bool m_tropTard = false;
    bool m_attenteSuite = false;
    bool m_fini = false;

    QTimer *minuterie1 = nullptr;
    QTimer *m_attenteVoix = nullptr;   // polls the voice while it speaks
    QGroupBox *fraJeu = nullptr;
    QLabel *lblOp = nullptr;
    QLineEdit *txtRep = nullptr;
    QLabel *lblRep = nullptr;
    QLabel *lblApprecie = nullptr;
    QPushButton *cmdSuite = nullptr;
    QLabel *lblScore = nullptr;
    QList<QLabel *> picScore;
    QLabel *lblRecord = nullptr;
    QLabel *lblChrono = nullptr;
    QLabel *picTemp = nullptr;
    QPushButton *cmdAbandon = nullptr;
};
}
