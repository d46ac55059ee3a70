// Work page Graphelo3: one dictation text in three phases (reading,
// choices, rewriting), with the running score.
#pragma once

#include "dictee.h"
#include "textes.h"
#include "reglestravail.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace graphelo {

class Graphelo3 : public QWidget {
    Q_OBJECT
public:
    explicit Graphelo3(QWidget *parent = nullptr);

    // Load work: reads the text and shows the reading phase. Returns false
    // when the text cannot be worked (the pupil has been told why).
    bool chargement();

    void cmdVersTravail_Click();
    void AnalyseChoix();
    void cmdVersUsage_Click();
    void cmdUneLettre_Click();

    // The text as worked (bracket numbers written in).
    const Texte &texte() const { return m_texte; }
    // The grid of the text on this screen: pixels per column.
    double avanceColonne() const { return m_avance; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void construitRangees();
    void construitConsignes();
    void construitBoutons();
    bool ChargeTexte();
    void AfficheTexte();
    void AfficheConsignesLecture();
    void AfficheQcm();
    void PrepareMot();
    void AfficheScore();
    void AfficheOuiNon(bool oui);
    void finChoix();
    void finTexte();
    bool toucheUsage(QKeyEvent *k);
    void choisitPoliceTexte();
    void placeColonnes(QWidget *w, int rangee, double colonne, double largeur);
    // A box of the text rows (term or rewrite box), hidden.
    static QLineEdit *creeBoite(QWidget *page, const QString &nom, int gauche, int haut, int largeur,
                                const QColor &fond, const QColor &texte);

    static constexpr int kLignesAffichees = 21; // lblAff(0) to lblAff(20)
    static constexpr int kHauteurRangee = 255;  // twips
    static inline const QColor kVertFonce{0x00, 0x80, 0x00};
    static inline const QColor kJaune{0xFF, 0xFF, 0x00};

    Texte m_texte;
    QList<QLabel *> m_lignes;        // lblAff(0..20)
    QList<QLineEdit *> m_termes;     // txtTerm(0..T)
    QList<QLineEdit *> m_usages;     // txtUsage(0..W-1)
    QLabel *lblgabarit;
    QPushButton *cmdVersTravail;
    QLabel *lblConsigne1;
    QLabel *lblPresenteQcm;
    QLabel *lblConsigne2;
    QListWidget *lstQcm;
    QLabel *lblScore;
    QLabel *lblOuiNon;
    QGroupBox *fraVersUsage;
    QPushButton *cmdUneLettre;

    QPushButton *cmdEcouter;
    LectureDictee m_dictee;

    QFont m_policeTexte;
    double m_avance = 8.0;
    int m_courant = 0;      // phase 2: current term from 1; phase 3: current word from 0
    int m_niveauAide = 0;
    SaisieMot m_saisie;
    bool m_phaseUsage = false;
    bool m_motJuste = false; // a right word is being acknowledged
    bool m_fini = false;     // the results page has been asked for
};
}
