// The teacher's read-aloud settings (teacher zone, "Lecture à voix haute..."):
// for each program whether its texts may be heard, and the voice's pace.
// Written to "parole.gen" of the class folder on "OK".
#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QSpinBox;

namespace lanceur {

class PageParole : public QDialog {
    Q_OBJECT
public:
    explicit PageParole(QWidget *parent = nullptr);

    void cmdOk_Click();
    void cmdEssai_Click();

private:
    QList<QCheckBox *> m_programmes; // in the order of programmesParlants()
    QSpinBox *txtDebit;
};
}
