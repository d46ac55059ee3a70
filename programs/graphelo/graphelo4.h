// Results page graphelo4: the summary of the text just done, the detailed
// view of the pupil's error counters by category, and the end-of-work frame.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cadre {
class CadreFinTravail;
}

namespace graphelo {

class Graphelo4 : public QWidget {
    Q_OBJECT
public:
    explicit Graphelo4(QWidget *parent = nullptr);

    // Load work: the summary.
    void chargement();

    void AfficheDetail();
    void cmdRetour_Click();

    // The detailed view as drawn: one entry per category label and counter.
    struct Inscription {
        QString texte;
        int ligne;      // character rows
        int colonne;    // character columns
        QColor couleur;
    };
    const QList<Inscription> &detail() const { return m_detail; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QLabel *lblResult;
    QPushButton *cmdResultDetail;
    QPushButton *cmdRetour;
    cadre::CadreFinTravail *m_finTravail;
    QList<Inscription> m_detail;
};
}
