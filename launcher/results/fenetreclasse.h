// The window "Vue de la classe" of the results window: the class grid,
// the dictation error map and the speed map, each on its tab, drawn at the
// window's width; a click on a grid cell opens that pupil's report at
// that program's section; printing through the printer of the platform.
#pragma once

#include "dessinsclasse.h"
#include "plateforme.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace resultats {

// Pages of the class pictures one under the other, scaled to the width.
class PlancheClasse : public QWidget {
    Q_OBJECT
public:
    PlancheClasse(const classe::VueClasse &v, QList<classe::Page> pages, QWidget *parent = nullptr);
    void definitOptions(const classe::Options &o);
    // Sizes the sheet for a width (the pages keep their proportions).
    void ajuste(int largeur);
    // Where a logical point of page `page` stands on the sheet.
    QPoint versEcran(int page, QPointF logique) const;

signals:
    void celluleChoisie(int eleve, int colonne);
    void vitesseChoisie(int op, int type);
    void survol(const QString &texte);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    double echelle() const;
    // The page under a sheet point and the logical point in it; -1 outside.
    int pageSous(QPointF pt, QPointF &logique) const;
    QString texteSous(QPointF pt, bool &trouve) const;

    const classe::VueClasse &m_v;
    QList<classe::Page> m_pages;
    classe::Options m_options;
};

class FenetreClasse : public QDialog {
    Q_OBJECT
public:
    // `ouvreSection` shows a pupil's report at a program's section.
    using OuvreSection = std::function<void(const QString &eleve, const QString &programme)>;
    FenetreClasse(classe::VueClasse vue, OuvreSection ouvreSection, QWidget *parent = nullptr);

    void cellule_Click(int eleve, int colonne);
    void vitesse_Click(int op, int type);
    void spnJours_Change(int jours);
    void cmdImprimer_Click();

    const classe::VueClasse &vue() const { return m_vue; }
    PlancheClasse *planche(classe::Sorte s) const;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void construit();
    void ajustePlanches();

    classe::VueClasse m_vue;
    OuvreSection m_ouvreSection;
    classe::Options m_options;
    QTabWidget *tabVues = nullptr;
    QList<PlancheClasse *> m_planches;
    QSpinBox *spnJours = nullptr;
    QLabel *lblPrecision = nullptr;
    QPushButton *cmdImprimer = nullptr;
    QPushButton *cmdRetour = nullptr;
};

// The class's pictures on the platform's printer, one picture page a sheet.
bool envoieClasse(const classe::VueClasse &v, const classe::Options &o, cadre::Imprimante &imprimante,
                  const std::function<bool()> &reprendre);
}
