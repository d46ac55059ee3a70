// Welcome page of the reading program: the program's title, then, after
// the go button, the theme list with each theme's status label; a double
// click chooses a theme and opens its presentation.
#pragma once

#include "coquille.h"
#include "coquilleaccueil.h"
#include "theme.h"
#include "themesmaitre.h"

class QListWidget;
class QListWidgetItem;
class QLabel;
class QPushButton;

namespace lexo {

// The reading program's values for the shell.
cadre::ParametresProgramme parametresLexo();
// Texts of the three information pages.
QString texteButs();
QString texteMoyens();
QString texteDivers();

class Lexo1 : public cadre::PageAccueil {
    Q_OBJECT
public:
    explicit Lexo1(QWidget *parent = nullptr);

    // Fills lstChoixThème from "titres.lxo" and the pupil's result string,
    // then the teacher's themes of "maitre.lxo" with the pupil's progress;
    // gives what was wrong with "titres.lxo" (the go button tells it).
    cadre::DefautFichier remplitListe();
    // Chooses the theme of a row (the double click).
    void choisitTheme(int index);
    void lstChoixTheme_DblClick(QListWidgetItem *item);
    void cmdRetour_Click();
    void mnuInfos_Click() override;

    const QList<TitreTheme> &themes() const { return m_themes; }

protected:
    bool apresResultat() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montreListe(bool liste);
    QList<TitreTheme> m_themes;
    QList<maitre::ThemeMaitre> m_maitre; // the teacher's themes, listed after m_themes
    QListWidget *lstChoixTheme = nullptr;
    QLabel *lblChoixTheme = nullptr;
    QPushButton *cmdRetour = nullptr;
    QList<QWidget *> m_titre;
};
}
