/*
 * Draws the operation grid and converts between cells and type numbers. geometrieGrille maps a
 * type 1..104 to its cell (row = sort, column within the 26) and a design point back to a type.
 * dessineGrille paints the static background picture, and Grille paints that picture with each
 * level digit, the selection frame and the keyboard frame on top, at the page's scale. Mouse
 * positions are taken back to design pixels before the hit test, and the keyboard cursor m_curseur
 * moves over the same cells; both report through survol and clic.
 */
#include "grille.h"

#include "dessin.h"
#include "echelle.h"
#include "operations.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace prestix {

namespace geometrieGrille {
QRect caseDe(int numero)
{
    // Example: type 27 gives rang 1, colonne 0, so its cell starts at x 17, y 23.
    const int rang = (numero - 1) / kTypesParSorte;
    const int colonne = (numero - 1) % kTypesParSorte;
    return QRect(kColonneSignes + colonne * kLargeurCase, kHaut + rang * kHauteurCase, kLargeurCase, kHauteurCase);
}

int typeEn(double x, double y)
{
    // Points in the sign column or on the top border hit no cell.
    if (x < kColonneSignes || y < kHaut)
        return 0;
    const int colonne = int((x - kColonneSignes) / kLargeurCase);
    const int rang = int((y - kHaut) / kHauteurCase);
    // Past the 26th column (x from 641) or below the fourth row there is no cell.
    if (colonne >= kTypesParSorte || rang >= 4)
        return 0;
    // Example: x 100, y 30 gives colonne int(83/24) = 3 and rang int(29/22) = 1, so type 1*26+3+1
    // = 30.
    return rang * kTypesParSorte + colonne + 1;
}
}

QImage dessineGrille()
{
    using namespace geometrieGrille;
    QImage img(kLargeur, kHauteur, QImage::Format_RGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    const QColor fonds[4] = {QColor(0xFF, 0xFF, 0xC0), QColor(0xC0, 0xFF, 0xC0), QColor(0xC0, 0xE0, 0xFF),
                             QColor(0xFF, 0xD0, 0xE8)};
    const QString signes[4] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral(":")};
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    for (int r = 0; r < 4; ++r) {
        const QRect ligne(0, kHaut + r * kHauteurCase, kLargeur, kHauteurCase);
        p.fillRect(ligne, fonds[r]);
        const QRect signe(0, ligne.top(), kColonneSignes, kHauteurCase);
        p.fillRect(signe, QColor(0x00, 0x00, 0x80));
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        p.drawText(signe, Qt::AlignCenter, signes[r]);
        // Every fifth cell a little darker, to count the columns.
        for (int c = 4; c < kTypesParSorte; c += 5)
            p.fillRect(caseDe(r * kTypesParSorte + c + 1), fonds[r].darker(112));
    }
    p.setPen(QColor(0x40, 0x40, 0x40));
    // Five horizontal lines bound the four rows.
    for (int r = 0; r <= 4; ++r)
        p.drawLine(0, kHaut + r * kHauteurCase, kLargeur - 1, kHaut + r * kHauteurCase);
    p.drawLine(0, kHaut, 0, kHaut + 4 * kHauteurCase);
    for (int c = 0; c <= kTypesParSorte; ++c) {
        const int x = kColonneSignes + c * kLargeurCase;
        // The last vertical line would fall at x 641, one past the 641-pixel image, so it is
        // clamped to 640.
        p.drawLine(std::min(x, kLargeur - 1), kHaut, std::min(x, kLargeur - 1), kHaut + 4 * kHauteurCase);
    }
    return img;
}

QColor couleurNiveau(int niveau)
{
    // Eleven colours for levels 0 to 10; the clamp keeps any other level inside the table.
    static const QColor c[11] = {QColor(0xA0, 0xA0, 0xA0), QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x80, 0x80),
                                 QColor(0x00, 0x80, 0x00), QColor(0x80, 0x80, 0x00), QColor(0xC0, 0x60, 0x00),
                                 QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0x00, 0xFF), QColor(0x80, 0x00, 0x80),
                                 QColor(0x80, 0x00, 0x00), QColor(0x00, 0x00, 0x00)};
    return c[std::clamp(niveau, 0, 10)];
}

Grille::Grille(QWidget *parent) : QWidget(parent)
{
    // Tracking lets mouseMoveEvent arrive without a button pressed, so survol follows the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Strong focus lets Tab and a click give the grid the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Grille des opérations : flèches pour choisir, Entrée pour valider"));
}

void Grille::definitNiveaux(const QList<int> &niveaux)
{
    m_niveaux = niveaux;
    update();
}

void Grille::selectionne(int numero)
{
    m_selection = numero;
    update();
}

int Grille::typeSous(const QPoint &pos) const
{
    // The centre of the physical pixel is taken back to design pixels, then tested against the
    // cells.
    const QPointF d = cadre::dessin::versDesign(QPointF(pos) + QPointF(0.5, 0.5), cadre::echelle::facteurs());
    return geometrieGrille::typeEn(d.x(), d.y());
}

void Grille::paintEvent(QPaintEvent *)
{
    // Drawn in design pixels at the page's scale, like the controls.
    using namespace geometrieGrille;
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xFF));
    cadre::dessin::prepare(p, cadre::echelle::facteurs());
    // The 641-pixel design drawing fits the page's 640 design pixels, so
    // that its right-hand border stays on the screen.
    if (!m_image.isNull())
        p.drawImage(QRectF(0, 0, kLargeur - 1, kHauteur), m_image);
    QFont f(cadre::familleInstallee(QStringLiteral("Arial")));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    for (int n = 1; n <= kNombreTypes; ++n) {
        const QRectF r = caseDe(n);
        // value() gives 0 for types beyond the list, so missing levels show as a grey 0.
        const int niveau = m_niveaux.value(n - 1);
        p.setPen(couleurNiveau(niveau));
        p.drawText(r, Qt::AlignCenter, QString::number(niveau));
        if (n == m_selection) {
            p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
    // The keyboard frame is drawn only while focused, which is why focus changes call update().
    if (hasFocus()) {
        // The keyboard's cell: a thick frame, black inside yellow.
        const QRectF r = caseDe(m_curseur);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 3));
        p.drawRect(r.adjusted(0, 0, 0, 0));
        p.setPen(QPen(QColor(0x00, 0x00, 0x00), 1.5));
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
}

void Grille::keyPressEvent(QKeyEvent *e)
{
    using geometrieGrille::caseDe;
    // The cursor's type number is split into row and column, moved, then recombined.
    const int rang = (m_curseur - 1) / kTypesParSorte, colonne = (m_curseur - 1) % kTypesParSorte;
    int r = rang, c = colonne;
    switch (e->key()) {
    case Qt::Key_Left: c = qMax(0, c - 1); break;
    case Qt::Key_Right: c = qMin(kTypesParSorte - 1, c + 1); break;
    case Qt::Key_Up: r = qMax(0, r - 1); break;
    case Qt::Key_Down: r = qMin(3, r + 1); break;
    case Qt::Key_Home: c = 0; break;
    case Qt::Key_End: c = kTypesParSorte - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter and Space choose the cursor's cell exactly as a click would, without moving it.
    case Qt::Key_Space: emit clic(m_curseur); return;
    // Other keys go to the base class, so Tab and shortcuts still work.
    default: QWidget::keyPressEvent(e); return;
    }
    // Moves stop at the edges with no wrapping: Right on type 26 stays on 26.
    m_curseur = r * kTypesParSorte + c + 1;
    update();
    emit survol(m_curseur);
}

void Grille::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    // Gaining focus puts the cursor on the selected type if there is one; otherwise it stays where
    // it was.
    if (m_selection)
        m_curseur = m_selection;
    update();
}

void Grille::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

void Grille::mousePressEvent(QMouseEvent *e)
{
    const int n = typeSous(e->position().toPoint());
    // Clicks outside the cells give 0 and are ignored.
    if (n)
        emit clic(n);
}

void Grille::mouseMoveEvent(QMouseEvent *e) { emit survol(typeSous(e->position().toPoint())); }

// Leaving the widget reports 0, as a move outside the cells does.
void Grille::leaveEvent(QEvent *) { emit survol(0); }
}
