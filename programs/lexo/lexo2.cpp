/*
 * Builds and drives the page that presents a theme's words one by one. The constructor lays out
 * four white columns of violet word buttons, the question label, the choice list, the sentence
 * label and the explanation box. chargement fills them from etatLexo().donnees and hides
 * everything except the words and cmdSuite1. cmdSuite1_Click starts at word 0 and question shows
 * that word's choices. lstQcm1_Click judges the answer, then shows the sentence with the word as a
 * link, plus its explanation; cmdRetour_Click moves to the next word or calls termineEtape. m_mot
 * is the cursor these calls share; while it is negative, answers in the list are ignored.
 */
#include "lexo2.h"

#include "ajustement.h"
#include "controles.h"
#include "echelle.h"
#include "etatlexo.h"
#include "texte.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lexo {

// The link target is the word's index written as decimal text, which the linkActivated handler
// turns back into a number with toInt to call Explication. Only the shown text needs HTML
// escaping. For example, lienViolet("chat", 2) links to "2".
QString lienViolet(const QString &texte, int mot)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:#800080; text-decoration:none;\"><b>%2</b></a>")
        .arg(mot)
        .arg(texte.toHtmlEscaped());
}

QString phraseAvecLien(const QString &phrase, const QString &mot, int index)
{
    // The search ignores case, so a capitalised word at the start of a sentence still matches.
    // Only the first occurrence becomes a link, and the link keeps the sentence's own spelling,
    // taken by mid. For example, with phrase "La maison brûle" and mot "maison", i = 3: the result
    // is "La ", then the link "maison", then " brûle".
    const int i = int(phrase.indexOf(mot, 0, Qt::CaseInsensitive));
    // If the word is not in the sentence, the whole sentence is escaped and shown with no link.
    if (i < 0)
        return phrase.toHtmlEscaped();
    return phrase.left(i).toHtmlEscaped() + lienViolet(phrase.mid(i, mot.size()), index)
           + phrase.mid(i + mot.size()).toHtmlEscaped();
}

Lexo2::Lexo2()
    : PageExercice(1, QStringLiteral("lexo2"), QStringLiteral("LEXO 2 - Présentation du thème - 1/8"),
                   QStringLiteral("lblOuiNon"), QRect(7200, 3240, 2175, 1095))
{
    using namespace cadre::controles;
    auto *consigne = etiquette(this, QStringLiteral("lblConsigne1"),
                               QStringLiteral("        Ton travail va consister à apprendre les mots suivants :\n"
                                              "         Tu liras bien TOUTES les explications proposées."),
                               1680, 120, 6015, 2055);
    cadre::echelle::police(consigne, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(consigne, QColor(), QColor(0x00, 0x00, 0x80));

    // The four white columns, and over them the studied words, violet,
    // each a flat button: a click, or Enter or Space when it has the
    // keyboard, shows its explanation.
    for (int c = 0; c < kColonnes; ++c) {
        // Each column is 1515 twips further right but only 1485 wide, leaving a 30 twip gap
        // between columns.
        auto *col = etiquette(this, QStringLiteral("fraMotsEtudiés_%1").arg(c), QString(), 1680 + c * 1515, 840, 1485,
                              1125);
        col->setFrameShape(QFrame::Box);
        cadre::couleurs(col, QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x00, 0x80));
        m_colonnes << col;
    }
    // One button is made for every possible word up to limites::kMotsMax; chargement shows or
    // hides each one. The lambda captures i, so a button always explains the word at its own
    // position. The placement with three words a column is redone in chargement.
    for (int i = 0; i < limites::kMotsMax; ++i) {
        auto *mot = bouton(this, QStringLiteral("txtMotEtudié_%1").arg(i), QString(), 0, 0, 0, 0);
        mot->setFlat(true);
        mot->setAccessibleDescription(QStringLiteral("Montre l'explication de ce mot."));
        cadre::couleurs(mot, QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x00, 0x80));
        cadre::echelle::police(mot, QStringLiteral("MS Sans Serif"), 9.75, true);
        connect(mot, &QPushButton::clicked, this, [this, i]() { Explication(i); });
        placeMot(mot, i, 3);
        m_motsEtudies << mot;
    }

    auto *titre = etiquette(this, QStringLiteral("lblTitreTh"), QString(), 120, 2880, 3735, 375);
    cadre::echelle::police(titre, QStringLiteral("MS Sans Serif"), 12, true);
    cadre::couleurs(titre, QColor(), QColor(0x80, 0x00, 0x00));

    cmdSuite1 = bouton(this, QStringLiteral("cmdSuite1"), QStringLiteral("Clique ici pour continuer."), 3720, 2760, 2055, 735);
    connect(cmdSuite1, &QPushButton::clicked, this, &Lexo2::cmdSuite1_Click);

    lblQuestion = etiquette(this, QStringLiteral("lblQuestion"), QString(), 0, 3600, 7095, 495);
    cadre::echelle::police(lblQuestion, QStringLiteral("MS Sans Serif"), 9.75, true);
    lstQcm1 = liste(this, QStringLiteral("lstQcm1"), 0, 4080, 5775, 300);
    lstQcm1->setAccessibleName(QStringLiteral("Choix de la réponse"));
    cadre::echelle::police(lstQcm1, QStringLiteral("MS Sans Serif"), 8.25, true);
    connect(lstQcm1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { lstQcm1_Click(lstQcm1->row(item)); });
    // The mouse and the keyboard both reach lstQcm1_Click with the row number.
    repondAuClavier(lstQcm1, [this](QListWidgetItem *item) { lstQcm1_Click(lstQcm1->row(item)); });

    lblPresentePh = etiquette(this, QStringLiteral("lblPrésentePh"), QString(), 0, 4320, 9615, 1215);
    lblPresentePh->setTextFormat(Qt::RichText);
    cadre::echelle::police(lblPresentePh, QStringLiteral("MS Sans Serif"), 12, true);
    // The link text is the index made by lienViolet, so clicking the sentence's violet word
    // explains that word.
    connect(lblPresentePh, &QLabel::linkActivated, this, [this](const QString &lien) { Explication(lien.toInt()); });

    txtExplic_0 = etiquette(this, QStringLiteral("txtExplic_0"), QString(), 0, 5520, 8040, 600);
    txtExplic_0->setFrameShape(QFrame::Box);
    cadre::couleurs(txtExplic_0, QColor(0xFF, 0xFF, 0xC0), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(txtExplic_0, QStringLiteral("MS Sans Serif"), 8.25, true);

    cmdRetour = bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("SUITE"), 8160, 5520, 1455, 615);
    connect(cmdRetour, &QPushButton::clicked, this, &Lexo2::cmdRetour_Click);

    auto *consigne2 = etiquette(this, QStringLiteral("lblConsigne2"),
                                QStringLiteral("Si tu cliques sur un mot violet, tu auras une explication."), 0, 6120,
                                9615, 375);
    consigne2->setAlignment(Qt::AlignCenter);
    cadre::echelle::police(consigne2, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(consigne2, QColor(), QColor(0x80, 0x00, 0x80));
    ecoutables({"lblQuestion", "lstQcm1", "lblPrésentePh", "txtExplic_0"});
    // The word buttons come last in the keyboard order, after the list and SUITE.
    QList<QWidget *> ordre = {cmdSuite1, lstQcm1, cmdRetour};
    for (QPushButton *mot : std::as_const(m_motsEtudies))
        ordre << mot;
    ordreClavier(ordre);
}

void Lexo2::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    const Theme &t = etatLexo().donnees;
    findChild<QLabel *>(QStringLiteral("lblTitreTh"))->setText(etatLexo().titre);
    // The words in the order of the theme, spread over the four columns.
    const int n = int(t.mots.size());
    // Rounding up makes every column hold at most parColonne words. With 10 words, parColonne is
    // 3, the columns hold 3, 3, 3 and 1, and all four show. With 6 words, parColonne is 2 and
    // column 3 hides (3 × 2 is not below 6). With 0 words, every column and button hides and
    // placeMot is never called, so parColonne being 0 does no harm.
    const int parColonne = (n + kColonnes - 1) / kColonnes;
    for (int c = 0; c < kColonnes; ++c)
        m_colonnes.at(c)->setVisible(c * parColonne < n);
    for (int i = 0; i < m_motsEtudies.size(); ++i) {
        QPushButton *mot = m_motsEtudies.at(i);
        mot->setVisible(i < n);
        if (i >= n)
            continue;
        mot->setText(t.mots.at(i).mot);
        mot->setAccessibleName(t.mots.at(i).mot);
        placeMot(mot, i, parColonne);
        ajusteMot(mot);
    }
    // Only the title, the word columns and cmdSuite1 stay visible; the question part appears after
    // cmdSuite1 is clicked.
    lblQuestion->hide();
    lstQcm1->hide();
    lblPresentePh->hide();
    cmdRetour->hide();
    txtExplic_0->clear();
    cmdSuite1->setFocus();
}

void Lexo2::placeMot(QPushButton *mot, int i, int parColonne)
{
    // Inside the column's border, one word a row of the column's third.
    const int c = i / parColonne, ligne = i % parColonne;
    cadre::echelle::place(mot, 1680 + c * 1515 + 15, 855 + ligne * 365, 1455, 365);
}

void Lexo2::ajusteMot(QPushButton *mot)
{
    QFont f = mot->font();
    const double taille = f.pointSizeF();
    // pointSizeF is -1 for a font sized in pixels; in that case the font is left as it is.
    if (taille <= 0)
        return;
    // The candidate size runs from the current size down to kReductionMot of it (9.75 down to
    // 7.8), measured against the button width minus kMargeMot on each side. The font changes only
    // when a smaller size is needed.
    const double tient = cadre::echelle::tailleQuiTient(f, mot->text(), taille, taille * kReductionMot, 0.25,
                                                       mot->width() - 2 * kMargeMot);
    if (tient < taille) {
        f.setPointSizeF(tient);
        mot->setFont(f);
    }
}

void Lexo2::Explication(int mot)
{
    const Theme &t = etatLexo().donnees;
    // An index outside the theme's words is ignored.
    if (mot < 0 || mot >= t.mots.size())
        return;
    txtExplic_0->setText(cadre::espacesInsecables(t.mots.at(mot).mot + QStringLiteral(" : ") + t.mots.at(mot).explication));
}

void Lexo2::cmdSuite1_Click()
{
    cmdSuite1->hide();
    // Setting m_mot to 0 is what lets lstQcm1_Click accept answers.
    m_mot = 0;
    question();
}

void Lexo2::question()
{
    // m_mot must be a valid word index here; cmdRetour_Click advances it only while a next word
    // exists.
    const MotEtudie &m = etatLexo().donnees.mots.at(m_mot);
    // This clears the previous word's feedback, explanation, sentence and SUITE button.
    m_ouiNon->clear();
    txtExplic_0->clear();
    lblPresentePh->hide();
    cmdRetour->hide();
    lblQuestion->setText(cadre::espacesInsecables(m.question));
    cadre::echelle::ajustePoliceEtiquette(lblQuestion);
    lblQuestion->show();
    lstQcm1->clear();
    lstQcm1->addItems(choixAffiches(m));
    // The list shows all its choices.
    cadre::echelle::place(lstQcm1, 0, 4080, 5775, int(lstQcm1->count()) * 225 + 60);
    cadre::echelle::policeListe(lstQcm1);
    // NoUpdate makes row 0 current for the arrow keys without selecting it, so no choice looks
    // picked before the pupil answers.
    lstQcm1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    lstQcm1->show();
    lstQcm1->setEnabled(true);
    // The keyboard answers in the list (arrows, Enter).
    lstQcm1->setFocus();
}

void Lexo2::lstQcm1_Click(int ligne)
{
    // Answers are refused before cmdSuite1 is clicked, once the list is hidden after an answer,
    // and for row -1. This means each word is judged only once.
    if (m_mot < 0 || !lstQcm1->isVisible() || ligne < 0)
        return;
    const MotEtudie &m = etatLexo().donnees.mots.at(m_mot);
    repond(jugeSens(m, ligne));
    // Whatever the answer, the word is then presented and explained.
    lstQcm1->hide();
    lblPresentePh->setText(phraseAvecLien(m.phrase, m.mot, m_mot));
    lblPresentePh->show();
    Explication(m_mot);
    cmdRetour->show();
    cmdRetour->setFocus();
}

void Lexo2::cmdRetour_Click()
{
    // While another word remains, the next question is shown; after the last word the step ends.
    if (m_mot + 1 < etatLexo().donnees.mots.size()) {
        ++m_mot;
        question();
        return;
    }
    cmdRetour->hide();
    termineEtape();
}
}
