// The teacher's choice of a reading-friendly display for each pupil
// (teacher zone, "Affichage adapté à la lecture..."): a reading font,
// wider letter spacing, high contrast. Written to "affichage.gen" of the
// class folder on "OK".
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;

namespace lanceur {

class PageAffichage : public QDialog {
    Q_OBJECT
public:
    explicit PageAffichage(QWidget *parent = nullptr);

    void cmdOk_Click();

private:
    struct Ligne {
        QString nom;
        QCheckBox *police;
        QCheckBox *espacement;
        QCheckBox *contraste;
    };
    QList<Ligne> m_lignes;
};

// The pupils of "listelv.res" whose names can name a pupil, in its order.
QStringList elevesDeLaListe();
}
