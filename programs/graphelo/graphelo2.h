// Choice page graphelo2: the five levels, the texts of a level in three
// columns with their done marks, and the confirmation frame.
#pragma once

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace graphelo {

class Graphelo2 : public QWidget {
    Q_OBJECT
public:
    explicit Graphelo2(QWidget *parent = nullptr);

    // Load work: the level list.
    void chargement();

    void lstNiveau_Click(int index);
    void lstChoixtexte_Click(int index);
    void listeMaitre(); // the sixth list: the teacher's texts
    void cmdOuiSelection_Click();
    void cmdNonSelection_Click();

protected:
    void resizeEvent(QResizeEvent *e) override;
    // Enter in a list chooses its highlighted entry, as a click does.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ajusteColonnes();

    QListWidget *lstNiveau;
    QListWidget *lstChoixtexte;
    QGroupBox *fraChoixTexte;
    QGroupBox *fraSelection;
    QLabel *lblSelection;
    QPushButton *cmdOuiSelection;
    QStringList m_titres;
};
}
