// What the eight step pages share: the score line, the OUI/NON feedback,
// "ABANDON", the end of a step (letter stored, next step proposed) and the
// return to the theme list of the welcome page.
#pragma once

#include "exercices.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lexo {

class PageExercice : public QWidget {
    Q_OBJECT
public:
    // etape: 1 (presentation) to 8; nomOuiNon: design name of the feedback
    // label; ouiNon: its place in twips.
    PageExercice(int etape, const QString &nom, const QString &titre, const QString &nomOuiNon, const QRect &ouiNon);

    int etape() const { return m_etape; }

    // score(NFaute, NAide, NCoupJ): writes the score line.
    void score();
    // Feedback of an answer: "OUI" or "NON" (with the beep).
    void oui();
    void non();
    void ouinon(Verdict v);
    // Counts the answer, shows its feedback and the score.
    void repond(Verdict v);

    void cmdAbandon_Click();

    // What the "Écouter" button (key F2) reads: the texts of the step's
    // words, explanations, questions and choices shown at that moment,
    // top to bottom.
    QString texteAEcouter() const;

protected:
    Compteurs &compteurs();
    // The step is finished: its letter is stored and the next one proposed.
    void termineEtape();
    // Back to the theme list of the welcome page.
    void retourListe();
    // Closes this page and opens the page of step `etape`.
    void ouvreEtape(int etape);
    void closeEvent(QCloseEvent *e) override;
    // A choice list answered from the keyboard too: the arrows move to a
    // row, Enter answers it as a click does.
    void repondAuClavier(QListWidget *liste, std::function<void(QListWidgetItem *)> reponse);
    bool eventFilter(QObject *o, QEvent *e) override;
    // Enter presses the button (or round button) that has the keyboard,
    // as Space does.
    void keyPressEvent(QKeyEvent *e) override;
    // The order of the Tab key: these controls in turn, "ABANDON" after
    // them.
    void ordreClavier(const QList<QWidget *> &controles);
    // The controls read aloud, by design name ("lblDéf_*": every index).
    void ecoutables(const QStringList &noms) { m_ecoutables = noms; }

    QLabel *m_ouiNon = nullptr;
    QLabel *lblScore = nullptr;
    QPushButton *cmdAbandon = nullptr;
    QPushButton *cmdEcouter = nullptr;

private:
    int m_etape;
    bool m_versAutrePage = false;
    QStringList m_ecoutables;
    QHash<QListWidget *, std::function<void(QListWidgetItem *)>> m_listesClavier;
};

// The two screens whose score line has the wide separators: the
// presentation and the grid, whose score line runs the whole page width.
bool separateursLarges(int etape);

// Asks the welcome page to fill its theme list again.
void rafraichitListe();
}
