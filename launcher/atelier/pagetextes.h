// The workshop's page "Textes de dictée": the teacher's texts of the class
// folder (list, new, delete, import, export), the editor of one text with
// its gaps and rewrite words, the checks shown beside the lines as the
// teacher types (the compiler's library), the preview and the save.
#pragma once

#include "marquage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace lanceur::atelier {

inline const QString kTitreAtelierTextes = QStringLiteral("Textes de dictée");
inline const QString kTitreRemarque = QStringLiteral("Atelier du maître");

class PageAtelierTextes : public QWidget {
    Q_OBJECT
public:
    explicit PageAtelierTextes(QWidget *parent = nullptr);

    void lstTextes_Click(int index);
    void cmdNouveau_Click();
    void cmdSupprimer_Click();
    void cmdImporter_Click();
    void cmdExporter_Click();
    void cboCategorie_Change();
    void cmdMarquer_Click();
    void cmdReecrire_Click();
    void cmdRemplacer_Click();
    void cmdApercu_Click();
    void cmdEnregistrer_Click();
    // Runs the checks now (they also run a moment after each key).
    void verifie();
    const textes::ControleMaitre &controle() const { return m_controle; }

protected:
    // Closing the page with changes not saved asks first.
    void closeEvent(QCloseEvent *e) override;

private:
    // What the editor held when its text was opened or saved, so that
    // leaving it with changes asks before they are lost.
    void retientCharge();
    bool abandonneChangements();
    void construitListe();
    void construitEditeur();
    void construitMarques();
    void construitRemarques();
    void remplitListe();
    TexteEditeur texteEdite() const;
    void montreRemarques();
    void souligne();
    void suggestionsAuCurseur();
    bool enregistre(const QList<textes::BlocTexte> &blocs, const QString &fait);
    void message(const QString &texte, const QString &titre);
    const textes::Ensemble *ensembleChoisi() const;
    void remplaceLigne(int bloc, const Marque &m);

    textes::Referentiel m_ref;
    QList<textes::BlocTexte> m_blocs;
    int m_courant = -1;           // text of the list being edited, -1 for a new one
    QString m_titreCharge;        // title and text as opened or saved
    QString m_texteCharge;
    QStringList m_entete;         // its source lines kept aside (spacing, own sets)
    textes::ControleMaitre m_controle;
    QListWidget *lstTextes = nullptr;
    QLineEdit *txtTitre = nullptr;
    QPlainTextEdit *txtTexte = nullptr;
    QComboBox *cboCategorie = nullptr;
    QLabel *lblChoix = nullptr;
    QComboBox *cboBonChoix = nullptr;
    QLineEdit *txtAide = nullptr;
    QListWidget *lstRemarques = nullptr;
    QListWidget *lstSuggestions = nullptr;
    QLabel *lblEtat = nullptr;
    QTimer *m_minuterie = nullptr;
    textes::MotInconnu m_motCourant; // the unknown word the suggestions are for
};
}
