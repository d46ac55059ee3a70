// Draws the launcher's menu icon as PNG files at the usual sizes, the same
// picture as tremplin.svg: a yellow springboard and ball on blue.
// Run: icone-tremplin <folder>; writes <folder>/<N>x<N>/tremplin.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {
// The drawing on a 32 x 32 grid, scaled to `taille` pixels.
QImage dessine(int taille)
{
    QImage img(taille, taille, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(taille / 32.0, taille / 32.0);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x00, 0x00, 0xC0));
    g.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    const QColor jaune(0xFF, 0xFF, 0x00);
    g.setPen(QPen(jaune, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(4, 26), QPointF(26, 20));
    g.drawLine(QPointF(10, 26), QPointF(10, 30));
    g.setPen(Qt::NoPen);
    g.setBrush(jaune);
    g.drawEllipse(QPointF(22, 9), 4, 4);
    return img;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: icone-tremplin <folder>\n";
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sous = QStringLiteral("%1x%1").arg(taille);
        if (!dossier.mkpath(sous) || !dessine(taille).save(dossier.filePath(sous + "/tremplin.png"))) {
            err << "cannot write " << dossier.filePath(sous) << "\n";
            return 1;
        }
    }
    return 0;
}
