// Floor of the start and memory measurements: a bare Qt Widgets window with
// a menu bar and a button, maximised. Its button opens a second maximised
// page that its own button closes and deletes, as the programs' pages do.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Plancher"));
    fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"), &app,
                                                                       &QApplication::quit);
    auto *bouton = new QPushButton(QStringLiteral("Ouvrir la page"));
    fenetre.setCentralWidget(bouton);
    QObject::connect(bouton, &QPushButton::clicked, [] {
        auto *page = new QPushButton(QStringLiteral("Retour"));
        page->setWindowTitle(QStringLiteral("Plancher - page"));
        page->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(page, &QPushButton::clicked, page, &QWidget::close);
        page->showMaximized();
    });
    fenetre.showMaximized();
    return app.exec();
}
