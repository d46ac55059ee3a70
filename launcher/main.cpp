#include "navigation.h"

#include "classe_message.h"
#include "echelle.h"
#include "focusvisible.h"
#include "traductions.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {
// The launcher's window icon: a yellow springboard on blue.
QIcon iconeLanceur()
{
    QPixmap p(32, 32);
    p.fill(QColor(0x00, 0x00, 0xC0));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 3));
    g.drawLine(4, 26, 26, 20);
    g.drawLine(10, 26, 10, 30);
    g.setBrush(QColor(0xFF, 0xFF, 0x00));
    g.drawEllipse(QPointF(22, 9), 4, 4);
    return QIcon(p);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    cadre::chargeTraductionsQt();
    cadre::installeSubstitutionsPolices();
    cadre::installeFocusVisible();
    // Work in the class folder (laid out on first start).
    if (!cadre::classe::entreDansClasse())
        return 1;
    app.setWindowIcon(iconeLanceur());
    // The launcher ends only by its own decision (Quitter, a program
    // started, a missing file), never because a page closed on its way
    // to the next one.
    app.setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, &app, &lanceur::demarreLanceur);
    // --essai-demarrage (checks of an installed package): some seconds
    // after the start, writes the names of the windows shown and the
    // entries of a text box's right-click menu, then ends.
    if (app.arguments().contains(QStringLiteral("--essai-demarrage"))) {
        QTimer::singleShot(4000, &app, [] {
            QTextStream sortie(stdout);
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    sortie << "fenetre " << w->objectName() << '\n';
            QLineEdit texte;
            const std::unique_ptr<QMenu> menu(texte.createStandardContextMenu());
            for (const QAction *a : menu->actions())
                if (!a->isSeparator())
                    sortie << "menu " << a->text() << '\n';
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
