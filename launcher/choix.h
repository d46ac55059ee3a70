// Choice page: the exercise programs of the catalogue "depart.fic" as 16
// picture slots in four subject rows; a click starts the program.
#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace lanceur {

constexpr int kNbCases = 16;

// The catalogue as the page uses it.
struct CasesChoix {
    QStringList noms;     // NomProg, one per slot used; empty for an unusable entry
    QList<int> presents;  // ProgPresent: 1 installed, 0 absent
    QString probleme;     // what is wrong with the file, for the teacher; empty when sound
};

// Reads "depart.fic": the number of programs, then name and flag of each.
// A file of the wrong length gives what it holds (16 slots at most); a name
// that is not a plain program name leaves its slot empty.
CasesChoix litCatalogue();

// Name of the icon file of a program: "icon" + first four letters + ".bmp".
QString nomIcone(const QString &programme);

// A picture slot: the program's icon drawn unscaled from its top-left
// corner (or the program's name when the icon is missing), and the red
// cross of an absent program once marked.
class ImageExercice : public QWidget {
    Q_OBJECT
public:
    explicit ImageExercice(QWidget *parent = nullptr);
    void montre(const QString &programme, const QPixmap &image);
    void barre();
    bool estBarre() const { return m_barre; }
    bool aUneImage() const { return !m_image.isNull(); }
    QString programme() const { return m_programme; }

signals:
    void clique();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // Tab reaches a slot that shows a program; Enter or Space starts it.
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    QString m_programme;
    QPixmap m_image;
    bool m_barre = false;
};

class Depart3 : public QWidget {
    Q_OBJECT
public:
    explicit Depart3(QWidget *parent = nullptr);

    // The load work: rescale, catalogue, headings and slots.
    void charge();

    ImageExercice *picExer(int i) const { return m_picExer.value(i); }

    // Handlers.
    void cmdVoirExDispo_Click();
    void picExer_Click(int index);
    void cmdRetour_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QPushButton *cmdVoirExDispo = nullptr;
    QLabel *lblChoixExer = nullptr;
    QList<QLabel *> m_lblMatieres;
    QList<ImageExercice *> m_picExer;
    QPushButton *cmdRetour = nullptr;
    CasesChoix m_catalogue;
};
}
