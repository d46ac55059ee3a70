// The operation grid: the picture "grille.pxg" (four rows of 26 cells:
// additions, subtractions, multiplications, divisions, after a column of
// signs) with the pupil's speed level written in colour in each cell.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

namespace prestix {

// Geometry of the picture in design pixels (9615 x 1335 twips).
namespace geometrieGrille {
constexpr int kLargeur = 641;
constexpr int kHauteur = 89;
constexpr int kColonneSignes = 17;
constexpr int kLargeurCase = 24;
constexpr int kHauteurCase = 22;
constexpr int kHaut = 1;
// Rectangle of the cell of a type (1..104), in design pixels.
QRect caseDe(int numero);
// Type under a point in design pixels, or 0.
int typeEn(double x, double y);
}

// Draws the grid picture itself (used by the picture generator).
QImage dessineGrille();
// Colour of the digit of a speed level.
QColor couleurNiveau(int niveau);

class Grille : public QWidget {
    Q_OBJECT
public:
    explicit Grille(QWidget *parent = nullptr);
    void definitImage(const QImage &image) { m_image = image; update(); }
    void definitNiveaux(const QList<int> &niveaux);
    void selectionne(int numero);
    int selection() const { return m_selection; }
    // Type under a point of the widget, or 0. The grid is drawn at the
    // page's scale, so the point is taken back to the design first.
    int typeSous(const QPoint &p) const;

signals:
    void survol(int numero);     // 0 when the mouse leaves the cells
    void clic(int numero);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *) override;
    // The keyboard: the arrows move a cursor over the cells (told as the
    // mouse's passing is), Enter or Space chooses its cell.
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    QImage m_image;
    QList<int> m_niveaux;
    int m_selection = 0;
    int m_curseur = 1;
};
}
