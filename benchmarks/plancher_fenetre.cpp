// Floor of the start and memory measurements: a bare Qt Widgets window with
// a menu bar and a button, maximised. Its button opens a second maximised
// page that its own button closes and deletes, as the programs' pages do.
// With --attente, the page comes through a maximised waiting page shown
// and painted first and closed once the page is shown, the way the
// programs' pages come through their splash page.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {
QWidget *nouvellePage()
{
    auto *page = new QPushButton(QStringLiteral("Retour"));
    page->setWindowTitle(QStringLiteral("Plancher - page"));
    page->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(page, &QPushButton::clicked, page, &QWidget::close);
    return page;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool attente = app.arguments().contains(QStringLiteral("--attente"));
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Plancher"));
    fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"), &app,
                                                                       &QApplication::quit);
    auto *bouton = new QPushButton(QStringLiteral("Ouvrir la page"));
    fenetre.setCentralWidget(bouton);
    QObject::connect(bouton, &QPushButton::clicked, [attente] {
        QWidget *ecran = nullptr;
        if (attente) {
            ecran = new QPushButton(QStringLiteral("Un petit instant..."));
            ecran->setAttribute(Qt::WA_DeleteOnClose);
            ecran->showMaximized();
            ecran->repaint();
            QCoreApplication::processEvents();
        }
        nouvellePage()->showMaximized();
        if (ecran)
            ecran->close();
    });
    fenetre.showMaximized();
    return app.exec();
}
