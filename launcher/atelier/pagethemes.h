// The workshop's page of the teacher's vocabulary themes ("Thèmes de
// vocabulaire"): the list of the themes of the class folder (new, open,
// rename, delete, import, export) and the editor of one theme, a box for
// each of its eight steps, each problem explained beside its field as the
// teacher types, and the picture of each step as the pupil will see it.
#pragma once

#include "themeapercu.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace lanceur::atelier {

// Title of the themes page's message boxes.
inline const QString kTitreAtelierThemes = QStringLiteral("THÈMES DE VOCABULAIRE");

class PageAtelierThemes : public QWidget {
    Q_OBJECT
public:
    explicit PageAtelierThemes(QWidget *parent = nullptr);
    ~PageAtelierThemes() override;

    // The file chooser of the import (false) and the export (true): a
    // path, or empty when the teacher gives up. Tests replace it.
    using ChoixFichier = std::function<QString(bool pourExporter, const QString &nomPropose)>;
    void definitChoixFichier(const ChoixFichier &c) { m_choixFichier = c; }

    void cmdNouveau_Click();
    void lstThemes_Click(int ligne);
    void cmdEnregistrer_Click();
    void cmdRenommer_Click();
    void cmdEffacer_Click();
    void cmdImporter_Click();
    void cmdExporter_Click();
    void montreApercu();
    // Runs the checks now (otherwise shortly after the last key).
    void verifieMaintenant();
    // Opens the page over `parent`, maximized, deleted when closed.
    static PageAtelierThemes *ouvre(QWidget *parent);

private:
    void construitListe();
    void construitEditeur();
    QWidget *construitEtape(int etape);
    void remplitListe(int numeroChoisi);
    void charge(int numero, const SourceTheme &s);
    SourceTheme source() const;
    bool abandonneChangements();
    void changement();
    void montreProblemes(const Problemes &p);

    QListWidget *lstThemes = nullptr;
    QLineEdit *txtTitre = nullptr;
    QLabel *lblFautesTitre = nullptr;
    QTabWidget *tabEtapes = nullptr;
    QPlainTextEdit *m_boites[kEtapes] = {};
    QLabel *m_fautes[kEtapes] = {};
    QLabel *lblEtat = nullptr;
    QComboBox *cboEtapeApercu = nullptr;
    QLabel *picApercu = nullptr;
    QTimer *m_minuterie = nullptr;
    Verificateur m_verificateur;
    SourceTheme m_source;      // the theme as opened (its title line and markers)
    QList<int> m_numeros;      // number of each row of the list
    int m_numero = 0;          // number of the theme being edited, 0 for a new one
    bool m_modifie = false;
    bool m_chargement = false;
    Problemes m_problemes;
    ChoixFichier m_choixFichier;
};
}
