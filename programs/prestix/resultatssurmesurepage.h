// Results of the custom operations in the protected part: the table of
// "résult.prx" by pupil or by operation, newest first; printing it; clearing
// it after a confirmation.
#pragma once

#include "resultatssurmesure.h"

#include <QWidget>

class QListWidget;
class QRadioButton;

namespace prestix {

class ResultatsSurMesure : public QWidget {
    Q_OBJECT
public:
    explicit ResultatsSurMesure(QWidget *parent = nullptr);

    void optClassement_Click();
    void cmdImprimer_Click();
    void cmdEffacer_Click();

private:
    Classement classement() const;
    void charge();

    QList<SerieSurMesure> m_series;
    QListWidget *lstResultats = nullptr;
    QRadioButton *optParEleve = nullptr;
    QRadioButton *optParOperation = nullptr;
};
}
