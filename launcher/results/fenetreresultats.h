// The teacher's results window `FenetreResultats`: pupil list or program list,
// the report in a fixed-pitch box and the printing frame "IMPRESSION".
// Laid out in character cells (120 x 240 twips), not rescaled.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace resultats {

struct Rapport;

// Ways into the window (ModeRes).
enum ModeRes { ParEleve = 0, ParExercice = 1, Disquette = 2 };

// Builds the window for the way in `modeRes` (0 by pupil, 1 by exercise,
// 2 pupil's floppy) and shows it modally, maximised; returns when it is
// closed.
void ouvreResultats(int modeRes, QWidget *parent);

// What the launcher does after a printing abandon has closed the window
// (back to its welcome page through the splash page).
void definitRetourAccueil(std::function<void()> retour);

class FenetreResultats : public QDialog {
    Q_OBJECT
public:
    explicit FenetreResultats(int modeRes, QWidget *parent = nullptr);

    // Prepares the lists or the floppy report for the way in; run once,
    // when the window first shows.
    void Form_Activate();

    void lstListElv2_Click();
    void lstListEx_Click();
    void optImpTout_Click();
    // The selection of a report box changed: a selection, whatever its
    // start, becomes the print text and "Imprimer la sélection" is chosen.
    void txtResult_Click(QPlainTextEdit *boite);
    void cmdImpLancer_Click();
    void cmdRetour_Click();
    // "Vue de la classe": the class's pictures; a cell clicked there comes
    // back as montreSectionEleve.
    void cmdVueClasse_Click();
    // The report of pupil `nom` in the pupil report box, scrolled to the
    // first section of `programme` (the top when there is none).
    void montreSectionEleve(const QString &nom, const QString &programme);

    const QString &texteRes() const { return m_texteRes; }
    const QString &texteImp() const { return m_texteImp; }
    int modeRes() const { return m_modeRes; }

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void construit();
    void montreRapport(const Rapport &r, QPlainTextEdit *boite);
    void videTextes();
    void choisitToutImprimer();

    int m_modeRes;
    bool m_active = false;
    QString m_texteRes; // TexteRes
    QString m_texteImp; // TexteImp

    QGroupBox *Frame1 = nullptr;
    QRadioButton *optImpTout = nullptr;
    QRadioButton *optImpSel = nullptr;
    QPushButton *cmdImpLancer = nullptr;
    QPushButton *cmdRetour = nullptr;
    QPushButton *cmdVueClasse = nullptr;
    QPlainTextEdit *txtResult = nullptr;
    QPlainTextEdit *txtResultEx = nullptr;
    QListWidget *lstListEx = nullptr;
    QListWidget *lstListElv2 = nullptr;
};
}
