// Draws the pictures of the drawer game: the empty cabinet, the closed
// drawer and the opened drawers (clue, empty, bank notes, dollars, gold,
// diamond, bomb). Usage: images-bahutex [output folder]
// A drawer picture fills a 960 x 750-twip cell: 64 x 50 pixels.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kL = 64;
constexpr int kH = 50;

const QColor kGris(0xC0, 0xC0, 0xC0);
const QColor kBoisClair(0xB0, 0x7A, 0x45);
const QColor kBois(0x8B, 0x5A, 0x2B);
const QColor kBoisFonce(0x5C, 0x3A, 0x1A);
const QColor kBoisNoir(0x2E, 0x1C, 0x0C);

QImage nouvelle(int l, int h, const QColor &fond)
{
    QImage img(l, h, QImage::Format_RGB32);
    img.fill(fond);
    return img;
}

// A raised wooden board: light top-left edges, dark bottom-right edges.
void planche(QPainter &p, const QRect &r, const QColor &face, int relief = 2)
{
    p.fillRect(r, face);
    for (int i = 0; i < relief; ++i) {
        p.setPen(face.lighter(135));
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(face.darker(170));
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

QFont police(int pixels, bool gras = true)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// The empty cabinet, 321 x 393 pixels (4815 x 5895 twips). The drawers sit
// in a 4 x 6 grid of 64 x 50 cells from (34, 52); the current number box
// sits in the crown, at (120, 8) 73 x 41.
QImage bahut()
{
    QImage img = nouvelle(321, 393, kGris);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Crown: an arched board above the cornice.
    QPainterPath couronne;
    couronne.moveTo(96, 44);
    couronne.lineTo(96, 16);
    couronne.cubicTo(120, 0, 201, 0, 225, 16);
    couronne.lineTo(225, 44);
    couronne.closeSubpath();
    p.setPen(QPen(kBoisNoir, 1));
    p.setBrush(kBois);
    p.drawPath(couronne);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Cornice.
    planche(p, QRect(14, 34, 293, 12), kBoisClair);
    // Brass-framed window of the current number box.
    p.fillRect(QRect(115, 5, 91, 49), QColor(0xB8, 0x86, 0x0B));
    p.fillRect(QRect(118, 7, 85, 44), kBoisNoir);
    // Body, with the dark hollow where the drawers slide.
    planche(p, QRect(22, 46, 277, 318), kBois, 3);
    p.fillRect(QRect(32, 50, 260, 304), kBoisNoir);
    // Plinth and feet.
    planche(p, QRect(16, 362, 289, 12), kBoisClair);
    for (int x : {30, 263}) {
        QPolygon pied;
        pied << QPoint(x, 374) << QPoint(x + 28, 374) << QPoint(x + 23, 392) << QPoint(x + 5, 392);
        p.setPen(kBoisNoir);
        p.setBrush(kBoisFonce);
        p.drawPolygon(pied);
    }
    return img;
}

// Closed drawer: a wooden front with a brass knob at the top, dark enough
// in its lower half for a yellow key number to read well.
QImage tiroir()
{
    QImage img = nouvelle(kL, kH, kBoisNoir);
    QPainter p(&img);
    planche(p, QRect(1, 1, kL - 2, kH - 2), QColor(0x7A, 0x48, 0x20), 2);
    p.setPen(QColor(0x5A, 0x34, 0x16));
    p.drawRect(QRect(6, 18, kL - 13, kH - 24));
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient laiton(QPointF(31, 8), 5);
    laiton.setColorAt(0, QColor(0xFF, 0xEE, 0x99));
    laiton.setColorAt(1, QColor(0xB8, 0x86, 0x0B));
    p.setPen(QColor(0x6B, 0x4E, 0x0A));
    p.setBrush(laiton);
    p.drawEllipse(QPointF(32, 10), 4.5, 4.5);
    return img;
}

// An opened drawer seen from the front and above: its floor, its sides and
// its front at the bottom. Returns the floor rectangle, where the content
// is drawn.
QRect tiroirOuvert(QImage &img)
{
    img = nouvelle(kL, kH, kBoisNoir);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygon fond;
    fond << QPoint(6, 3) << QPoint(kL - 7, 3) << QPoint(kL - 2, 38) << QPoint(1, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD2, 0xA6, 0x74));
    p.drawPolygon(fond);
    // Sides.
    p.setBrush(QColor(0x9C, 0x68, 0x36));
    p.drawPolygon(QPolygon({QPoint(1, 38), QPoint(6, 3), QPoint(9, 3), QPoint(5, 38)}));
    p.drawPolygon(QPolygon({QPoint(kL - 2, 38), QPoint(kL - 7, 3), QPoint(kL - 10, 3), QPoint(kL - 6, 38)}));
    p.setRenderHint(QPainter::Antialiasing, false);
    planche(p, QRect(0, 38, kL, 12), QColor(0x7A, 0x48, 0x20), 1);
    return QRect(9, 5, kL - 18, 32);
}

QImage vide()
{
    QImage img;
    tiroirOuvert(img);
    return img;
}

QImage attention()
{
    QImage img;
    const QRect r = tiroirOuvert(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A note with a warning sign: this drawer tells where the bomb is.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + 2, r.top() + 1, r.width() - 4, r.height() - 2));
    QPolygonF triangle;
    const double cx = r.center().x() + 0.5;
    triangle << QPointF(cx, r.top() + 3) << QPointF(cx + 13, r.bottom() - 2) << QPointF(cx - 13, r.bottom() - 2);
    p.setPen(QPen(QColor(0xD0, 0x00, 0x00), 2));
    p.setBrush(QColor(0xFF, 0xE0, 0x00));
    p.drawPolygon(triangle);
    p.setPen(Qt::black);
    p.setFont(police(16));
    p.drawText(QRectF(cx - 6, r.top() + 8, 12, 20), Qt::AlignCenter, QStringLiteral("!"));
    return img;
}

// A small pile of bank notes of the given colours and mark.
QImage billets(const QColor &papier, const QColor &encre, const QString &marque)
{
    QImage img;
    const QRect r = tiroirOuvert(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 2; i >= 0; --i) {
        const QRectF billet(r.left() + 1 + 3 * i, r.top() + 2 + 4 * i, r.width() - 10, r.height() - 14);
        p.setPen(encre.darker(130));
        p.setBrush(papier.darker(100 + 8 * i));
        p.drawRect(billet);
        p.setPen(encre);
        p.setBrush(Qt::NoBrush);
        p.drawRect(billet.adjusted(2, 2, -2, -2));
        if (i == 0) {
            p.setBrush(papier.lighter(130));
            p.drawEllipse(QPointF(billet.right() - 7, billet.center().y()), 4.5, 4.5);
            p.setFont(police(9));
            p.drawText(QRectF(billet.left() + 2, billet.top(), 18, billet.height()), Qt::AlignCenter, marque);
        }
    }
    // Paper band around the pile.
    p.fillRect(QRectF(r.left() + 21, r.top() + 1, 4, r.height() - 2), QColor(0xF0, 0xF0, 0xE0));
    return img;
}

QImage lingots()
{
    QImage img;
    const QRect r = tiroirOuvert(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto lingot = [&p](QPointF bas, double l) {
        QPolygonF face;
        face << bas << bas + QPointF(l, 0) << bas + QPointF(l - 4, -9) << bas + QPointF(4, -9);
        QLinearGradient or_(bas + QPointF(0, -9), bas);
        or_.setColorAt(0, QColor(0xFF, 0xF0, 0x80));
        or_.setColorAt(1, QColor(0xC8, 0x90, 0x10));
        p.setPen(QColor(0x80, 0x5A, 0x00));
        p.setBrush(or_);
        p.drawPolygon(face);
        p.setPen(QColor(0xFF, 0xFF, 0xD0));
        p.drawLine(bas + QPointF(5, -8), bas + QPointF(l - 5, -8));
    };
    lingot(QPointF(r.left() + 1, r.bottom() - 1), 21);
    lingot(QPointF(r.left() + 24, r.bottom() - 1), 21);
    lingot(QPointF(r.left() + 12, r.bottom() - 11), 21);
    return img;
}

QImage diamant()
{
    QImage img;
    const QRect r = tiroirOuvert(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A velvet cushion, then a cut stone on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8B, 0x00, 0x30));
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + 3, r.width() - 4, r.height() - 5), 5, 5);
    const double cx = r.center().x() + 0.5;
    const double haut = r.top() + 7, table = r.top() + 13, pointe = r.bottom() - 2;
    QPolygonF couronne;
    couronne << QPointF(cx - 8, haut) << QPointF(cx + 8, haut) << QPointF(cx + 14, table) << QPointF(cx - 14, table);
    QPolygonF pavillon;
    pavillon << QPointF(cx - 14, table) << QPointF(cx + 14, table) << QPointF(cx, pointe);
    p.setPen(QPen(QColor(0x30, 0x60, 0x90), 1));
    p.setBrush(QColor(0xE0, 0xF8, 0xFF));
    p.drawPolygon(couronne);
    p.setBrush(QColor(0x9F, 0xD8, 0xF0));
    p.drawPolygon(pavillon);
    p.drawLine(QPointF(cx - 8, haut), QPointF(cx - 4, table));
    p.drawLine(QPointF(cx + 8, haut), QPointF(cx + 4, table));
    p.drawLine(QPointF(cx - 4, table), QPointF(cx, pointe));
    p.drawLine(QPointF(cx + 4, table), QPointF(cx, pointe));
    // Sparkle.
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(cx + 12, haut - 4), QPointF(cx + 12, haut + 2));
    p.drawLine(QPointF(cx + 9, haut - 1), QPointF(cx + 15, haut - 1));
    return img;
}

QImage bombe()
{
    QImage img;
    const QRect r = tiroirOuvert(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(r.center().x() - 2, r.center().y() + 3);
    QRadialGradient noir(centre - QPointF(4, 4), 14);
    noir.setColorAt(0, QColor(0x70, 0x70, 0x70));
    noir.setColorAt(1, QColor(0x08, 0x08, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(noir);
    p.drawEllipse(centre, 12, 12);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(centre.x() + 5, centre.y() - 14, 6, 5));
    // Fuse and spark.
    p.setPen(QPen(QColor(0xE0, 0xD0, 0xA0), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath meche;
    meche.moveTo(centre + QPointF(8, -14));
    meche.quadTo(centre + QPointF(12, -20), centre + QPointF(17, -17));
    p.drawPath(meche);
    const QPointF etincelle = centre + QPointF(18, -18);
    p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 1.5));
    for (int i = 0; i < 4; ++i) {
        const QPointF d = QList<QPointF>{{3, 0}, {0, 3}, {2.2, 2.2}, {2.2, -2.2}}.at(i);
        p.drawLine(etincelle - d, etincelle + d);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawEllipse(etincelle, 1.5, 1.5);
    return img;
}

bool ecrit(const QDir &dossier, const QString &nom, const QImage &img)
{
    const bool ok = img.convertToFormat(QImage::Format_RGB888).save(dossier.filePath(nom), "BMP");
    std::printf("%s %s\n", ok ? "ecrit" : "ECHEC", qPrintable(dossier.filePath(nom)));
    return ok;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dossier(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    bool ok = true;
    ok &= ecrit(dossier, QStringLiteral("bahutex.bmp"), bahut());
    ok &= ecrit(dossier, QStringLiteral("tiroir.bmp"), tiroir());
    ok &= ecrit(dossier, QStringLiteral("attentio.bmp"), attention());
    ok &= ecrit(dossier, QStringLiteral("tiroivid.bmp"), vide());
    ok &= ecrit(dossier, QStringLiteral("ccp.bmp"),
                billets(QColor(0xB8, 0xD0, 0xF0), QColor(0x20, 0x40, 0x90), QStringLiteral("500")));
    ok &= ecrit(dossier, QStringLiteral("dollars.bmp"),
                billets(QColor(0xB8, 0xE0, 0xB0), QColor(0x10, 0x60, 0x20), QStringLiteral("$")));
    ok &= ecrit(dossier, QStringLiteral("or.bmp"), lingots());
    ok &= ecrit(dossier, QStringLiteral("diamant.bmp"), diamant());
    ok &= ecrit(dossier, QStringLiteral("bombe.bmp"), bombe());
    return ok ? 0 : 1;
}
