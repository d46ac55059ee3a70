// The teacher's workshop ("Atelier du maître"), reached from the teacher
// zone once the teacher code is typed: its menu page, and where the
// import and export files are chosen.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

namespace lanceur::atelier {

// Where the import and export files are chosen: by default a file dialog;
// tests put their own. `enregistrer`: a file to write (export). Returns an
// empty path when the teacher gives up.
using ChoixFichier = std::function<QString(QWidget *parent, bool enregistrer, const QString &nomPropose)>;
void definitChoixFichier(const ChoixFichier &f);
QString choisitFichier(QWidget *parent, bool enregistrer, const QString &nomPropose = QString());

// The menu page "Atelier du maître": "Textes de dictée", "Thèmes de
// vocabulaire", "Retour".
class PageAtelier : public QWidget {
    Q_OBJECT
public:
    explicit PageAtelier(QWidget *accueil);

    void cmdTextes_Click();
    void cmdThemes_Click();

private:
    void ouvre(QWidget *page);
};

PageAtelier *ouvreAtelier(QWidget *accueil);
}
