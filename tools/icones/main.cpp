// Draws the 16 icon pictures of the choice page into a folder: each is
// 81 x 41 pixels, the program's name written on the colour of its row.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {
struct Rang {
    QStringList programmes;
    QColor fond;
    QColor texte;
};
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: icones <folder>\n";
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!dossier.exists()) {
        err << "folder not found: " << dossier.path() << "\n";
        return 1;
    }
    // Slot order of the choice page, row by row, with the row colours.
    const QList<Rang> rangs = {
        {{"graphelo", "lexo", "fabro", "inda", "moza"}, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0x80)},
        {{"mystra", "eniglo", "tivu", "kipo"}, QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0xFF)},
        {{"chifralo", "tessel", "enoz"}, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80)},
        {{"bahutex", "prestix", "zorb", "vortille"}, QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0x00)},
    };
    for (const Rang &r : rangs) {
        for (const QString &p : r.programmes) {
            QImage image(81, 41, QImage::Format_RGB32);
            image.fill(r.fond);
            QPainter g(&image);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(QPen(r.texte, 2));
            g.drawRect(QRectF(1, 1, 79, 39));
            QFont f(QStringLiteral("Liberation Sans"));
            f.setBold(true);
            f.setPixelSize(13);
            // The longest names shrink to fit.
            while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(p.toUpper()) > 73)
                f.setPixelSize(f.pixelSize() - 1);
            g.setFont(f);
            g.drawText(QRect(0, 0, 81, 41), Qt::AlignCenter, p.toUpper());
            g.end();
            const QString nom = QStringLiteral("icon") + p.left(4) + QStringLiteral(".bmp");
            if (!image.save(dossier.filePath(nom), "BMP")) {
                err << "cannot write " << nom << "\n";
                return 1;
            }
        }
    }
    return 0;
}
