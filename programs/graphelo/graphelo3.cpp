/*
 * Runs the first work phase on a chosen text: the text is shown in fixed columns, then each term
 * is asked in turn as a multiple choice. chargement loads and checks the text, builds one
 * read-only box per term and shows the reading instructions. cmdVersTravail_Click places the boxes
 * on their columns and starts with term 1; AnalyseChoix judges each choice, counts errors and
 * either moves m_courant on or shows help. After the last term finChoix either ends a revision
 * text at once through finTexte or shows the frame leading to the next phase. m_courant,
 * m_niveauAide and the shared EtatGraphelo counters carry the state between these calls.
 */
#include "graphelo3.h"

#include "ajustement.h"
#include "attente.h"
#include "code1252.h"
#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatgraphelo.h"
#include "travailmaitre.h"
#include "graphelo1.h"
#include "lecturehaute.h"
#include "navigation.h"
#include "plateforme.h"
#include "resultat.h"
#include "texte.h"
#include "touches.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace graphelo {
bool Graphelo3::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    lstQcm->hide();
    // The font is chosen before the boxes are made, so they get m_policeTexte.
    choisitPoliceTexte();
    // On failure ChargeTexte has already told the pupil and set the abandon flag.
    if (!ChargeTexte())
        return false;
    // Must come after ChargeTexte, which replaces the run's sets with those of the text.
    m_dictee.definit(phrasesDuTexte(m_texte, etatGraphelo().ensembles));
    for (int i = 1; i <= m_texte.termes.size(); ++i) {
        // Every box starts at one design place; its real place is set by cmdVersTravail_Click.
        QLineEdit *b = creeBoite(this, QStringLiteral("txtTerm_%1").arg(i), 2760, 1080, 855, kVertFonce, kJaune);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setText(QStringLiteral(" "));
        b->setFont(m_policeTexte);
        m_termes.append(b);
    }
    AfficheTexte();
    lblConsigne1->hide();
    lblPresenteQcm->hide();
    // Revision texts get no reading instructions.
    if (etatGraphelo().niveau != kNiveauRevisions)
        AfficheConsignesLecture();
    cmdVersTravail->show();
    cmdVersTravail->raise();
    // The keyboard starts on the button that starts the choices.
    cmdVersTravail->setFocus();
    return true;
}

void Graphelo3::choisitPoliceTexte()
{
    // The text keeps its 80 columns on every screen: the fixed-pitch font
    // grows with the screen as far as a line of 80 characters and a row
    // allow, and the boxes are placed on the columns of that font.
    const cadre::echelle::Facteurs &f = cadre::echelle::facteurs();
    const int largeur = qMax(1, m_lignes.at(0)->width());
    const int hauteur = qMax(1, m_lignes.at(0)->height());
    QFont police = cadre::fontDesign(QStringLiteral("Courier New"), 9.75);
    // Starts from 13 pixels times the smaller scale factor, at least 6: factors 1.5 and 1.2 give
    // floor(15.6) = 15 pixels.
    int pixels = qMax(6, int(std::floor(13.0 * qMin(f.horizontal, f.vertical))));
    // Shrinks one pixel at a time until kLargeurLigne widths of 'M' fit the row and the font
    // height fits the row with 2 pixels to spare, or 6 pixels is reached.
    for (;; --pixels) {
        police.setPixelSize(pixels);
        const QFontMetricsF m(police);
        if (pixels <= 6 || (m.horizontalAdvance(QLatin1Char('M')) * kLargeurLigne <= largeur && m.height() <= hauteur + 2))
            break;
    }
    m_policeTexte = police;
    // Width of one column, used by placeColonnes to turn columns into pixels.
    m_avance = QFontMetricsF(police).horizontalAdvance(QLatin1Char('M'));
    for (QLabel *l : std::as_const(m_lignes))
        l->setFont(police);
    for (QLineEdit *b : std::as_const(m_termes))
        b->setFont(police);
    for (QLineEdit *b : std::as_const(m_usages))
        b->setFont(police);
    lblgabarit->setFont(police);
}

void Graphelo3::placeColonnes(QWidget *w, int rangee, double colonne, double largeur)
{
    // Rows count from 1 and are held within the displayed rows.
    const int index = qBound(0, rangee - 1, kLignesAffichees - 1);
    const QLabel *ligne = m_lignes.at(index);
    // Columns count from 1 and may be fractional; both edges are rounded on their own, so boxes
    // side by side meet without a gap.
    const int gauche = ligne->x() + int(std::lround((colonne - 1) * m_avance));
    const int droite = ligne->x() + int(std::lround((colonne - 1 + largeur) * m_avance));
    // For example column 11 and width 3 with m_avance 8 give a box from x + 80 to x + 104, 24
    // pixels wide, as high as the first row.
    w->setGeometry(gauche, ligne->y(), qMax(1, droite - gauche), m_lignes.at(0)->height());
}

bool Graphelo3::ChargeTexte()
{
    EtatGraphelo &g = etatGraphelo();
    const LectureTexte l = litTexte(g.fichierTexte, g.cleTexte);
    m_texte = l.texte;
    QString titre;
    QString texte;
    switch (l.etat) {
    case EtatLecture::FichierAbsent:
    case EtatLecture::Illisible:
    case EtatLecture::CleIntrouvable:
        titre = QStringLiteral("TEXTE ABSENT");
        texte = QStringLiteral("Le texte « %1 » n'a pas pu être chargé.\n%2\nPréviens ton maître et choisis un autre texte.")
                    .arg(g.titre, l.message);
        break;
    case EtatLecture::HorsLimites:
        titre = QStringLiteral("TEXTE NON VALABLE");
        texte = QStringLiteral("Le texte « %1 » ne peut pas être travaillé :\n%2\nPréviens ton maître et choisis un autre texte.")
                    .arg(g.titre, l.message);
        break;
    case EtatLecture::Complet:
    // A cut text is still accepted; only its own defects are checked below.
    case EtatLecture::Tronque:
        break;
    }
    if (titre.isEmpty()) {
        // The text's own sets are the sets of the run from now on; its
        // right-choice numbers must exist in them.
        g.ensembles.appliqueTexte(m_texte);
        QStringList defauts = defautsTexte(m_texte, &g.ensembles);
        // An empty text is refused with that reason first in the list.
        if (m_texte.lignesTexte.isEmpty())
            defauts.prepend(QStringLiteral("Le texte n'a aucune ligne."));
        if (!defauts.isEmpty()) {
            titre = QStringLiteral("TEXTE NON VALABLE");
            texte = QStringLiteral("Le texte « %1 » ne peut pas être travaillé :\n%2\nPréviens ton maître et choisis un autre texte.")
                        .arg(g.titre, defauts.join(QLatin1Char('\n')));
        }
    }
    if (titre.isEmpty())
        return true;
    // Set on every refusal, before the message is shown.
    g.abandon = true;
    cadre::plateforme::messages().montre(texte, titre, cadre::Boutons::OK);
    return false;
}

void Graphelo3::AfficheTexte()
{
    const bool revision = etatGraphelo().niveau == kNiveauRevisions;
    for (int k = 0; k < m_lignes.size(); ++k) {
        // Ordinary texts are all yellow; in a revision text the first row and the other header
        // rows take their own palette colours.
        QColor texte = kJaune;
        if (revision && k == 0)
            texte = cadre::couleurPalette(11);
        else if (revision && k < m_texte.entete)
            texte = cadre::couleurPalette(15);
        cadre::couleurs(m_lignes.at(k), QColor(), texte);
    }
    ecritNumerosCrochets(m_texte);
    const int s = m_texte.interligne;
    // Text line c goes on row s * (c - 1): with an interligne of 2 an empty row is left between
    // lines.
    for (int c = 1; c <= m_texte.lignesTexte.size(); ++c) {
        QLabel *l = m_lignes.at(s * (c - 1));
        l->setText(m_texte.lignesTexte.at(c - 1));
        l->show();
    }
    // The line of '=' goes just after the last row used, held within the displayed rows: s = 2 and
    // 5 lines give row 10.
    QLabel *fin = m_lignes.at(qMin(s * m_texte.lignes, kLignesAffichees - 1));
    fin->setText(QString(kLargeurLigne, QLatin1Char('=')));
    fin->show();
}

void Graphelo3::AfficheConsignesLecture()
{
    lblConsigne1->setText(QStringLiteral("\nTu vas essayer de lire ce texte.\nA  la place  des points, il peut manquer une ou "
                                        "plusieurs lettres.\nLes nombres entre crochets remplacent des mots affichés à droite."));
    cadre::echelle::place(lblConsigne1, 0, 5280, 5055, 1455);
    cadre::echelle::ajustePoliceEtiquette(lblConsigne1);
    lblConsigne1->show();
    const QStringList lignes = listeCrochets(m_texte, etatGraphelo().ensembles);
    lblPresenteQcm->setText(lignes.join(QLatin1Char('\n')));
    const int m = lignes.size();
    // The label grows upward with its m lines: its bottom stays at 6240 - 240m + 120 + 240m =
    // 6360.
    cadre::echelle::place(lblPresenteQcm, 5040, 6240 - 240 * m, 4455, 120 + 240 * m);
    cadre::echelle::ajustePoliceEtiquette(lblPresenteQcm);
    lblPresenteQcm->show();
}

void Graphelo3::cmdVersTravail_Click()
{
    cmdVersTravail->hide();
    lblConsigne1->hide();
    lblPresenteQcm->hide();
    const Ensembles &ensembles = etatGraphelo().ensembles;
    for (int i = 1; i <= m_texte.termes.size(); ++i) {
        const Terme &t = m_texte.termes.at(i - 1);
        QLineEdit *b = m_termes.at(i);
        // The width of each box is worked out from the choices of the term's set.
        placeColonnes(b, t.rangee, t.colonne, largeurTerme(t, ensembles.choix(t.ensemble)));
        b->setText(QStringLiteral(" "));
        cadre::couleurs(b, kVertFonce, kJaune);
        b->show();
    }
    // The character named is the same code 1252 one that AfficheQcm writes in the current box.
    lblConsigne2->setText(QStringLiteral("Que manque-t-il à la place du ") + cadre::depuisCode1252(164)
                         + QStringLiteral(" bleu ?\nClique 2 fois sur ton choix."));
    cadre::echelle::ajustePoliceEtiquette(lblConsigne2);
    lblConsigne2->show();
    AfficheScore();
    m_courant = 1;
    m_niveauAide = 0;
    // A text without terms goes straight to the end of the choices.
    if (m_texte.termes.isEmpty()) {
        finChoix();
        return;
    }
    AfficheQcm();
}

void Graphelo3::AfficheQcm()
{
    lstQcm->clear();
    const Terme &t = m_texte.termes.at(m_courant - 1);
    QLineEdit *b = m_termes.at(m_courant);
    b->setText(QString(cadre::depuisCode1252(164)));
    // The current box is marked with that character in its own colours.
    cadre::couleurs(b, cadre::couleurPalette(11), cadre::couleurPalette(1));
    const QStringList choix = etatGraphelo().ensembles.choix(t.ensemble);
    for (const QString &c : choix)
        lstQcm->addItem(entreeQcm(c));
    // The list keeps its design place; a long list is raised so that it
    // ends above the "Écouter" button (6780).
    const int bas = 6780 - 60;
    // One row of 240 a choice plus one: 5 choices give 1440, so the top stays at 4680; 10 choices
    // give 2640, so the top rises to 6720 - 2640 = 4080.
    const int hauteur = 240 * (int(choix.size()) + 1);
    cadre::echelle::place(lstQcm, 840, qMin(4680, bas - hauteur), 2655, hauteur);
    cadre::echelle::policeListe(lstQcm);
    // No row is current or selected, so a choice needs a new action from the pupil.
    lstQcm->setCurrentRow(-1);
    lstQcm->clearSelection();
    lstQcm->show();
    lstQcm->raise();
    lstQcm->setFocus();
}

void Graphelo3::AnalyseChoix()
{
    // Outside the terms, for example after finChoix has set m_courant to 0, nothing happens.
    if (m_courant < 1 || m_courant > m_texte.termes.size())
        return;
    EtatGraphelo &g = etatGraphelo();
    const Terme &t = m_texte.termes.at(m_courant - 1);
    const QList<QListWidgetItem *> choisis = lstQcm->selectedItems();
    // -1 when nothing is selected; jugeChoix receives it as it is.
    const int index = choisis.isEmpty() ? -1 : lstQcm->row(choisis.first());
    const JugementChoix j = jugeChoix(t, g.ensembles.choix(t.ensemble), index, m_niveauAide);
    if (j.juste) {
        lblConsigne1->hide();
        QLineEdit *b = m_termes.at(m_courant);
        cadre::couleurs(b, cadre::couleurPalette(2), cadre::couleurPalette(15));
        b->setText(j.reponse);
        ++m_courant;
        // Each new term starts without help.
        m_niveauAide = 0;
        if (m_courant <= m_texte.termes.size())
            AfficheQcm();
        else
            finChoix();
        return;
    }
    cadre::echelle::place(lblConsigne1, 3720, 4620, 5895, 1275);
    if (j.aide) {
        // Help of level 1 takes palette colour 13, any other level 12; after any help m_niveauAide
        // is 1 and is passed to the next judgement.
        cadre::couleurs(lblConsigne1, cadre::couleurPalette(j.aide == 1 ? 13 : 12), cadre::couleurPalette(15));
        lblConsigne1->setText(j.texteAide);
        cadre::echelle::ajustePoliceEtiquette(lblConsigne1);
        lblConsigne1->show();
        lblConsigne1->raise();
        m_niveauAide = 1;
    } else {
        lblConsigne1->hide();
    }
    ++g.erreurs;
    // The error of a category is only counted when the term's set number is within the counters.
    if (t.ensemble >= 0 && t.ensemble < g.erreursCategorie.size())
        ++g.erreursCategorie[t.ensemble];
    AfficheScore();
}

void Graphelo3::finChoix()
{
    EtatGraphelo &g = etatGraphelo();
    lstQcm->hide();
    lblConsigne2->hide();
    cadre::echelle::place(fraVersUsage, 2520, 4320, 4215, 1815);
    if (g.niveau == kNiveauRevisions) {
        cadre::EtatCoquille &e = cadre::coquille::etat();
        // The revision's result is stored only when bilanRevision reports a change to the string.
        if (bilanRevision(e.resultat, g.numeroTexte, g.erreursCategorie, g.donnees.revisionDeCategorie))
            stockeResultat();
        finTexte();
        return;
    }
    fraVersUsage->show();
    fraVersUsage->raise();
    // The list had the keyboard: it goes on to "Clique ici pour continuer".
    if (auto *continuer = fraVersUsage->findChild<QPushButton *>(QStringLiteral("cmdVersUsage")))
        continuer->setFocus();
    // With m_courant at 0 a later AnalyseChoix does nothing.
    m_courant = 0;
}

void Graphelo3::AfficheScore()
{
    const EtatGraphelo &g = etatGraphelo();
    lblScore->setText(texteScore(g.erreurs, g.aides));
    cadre::echelle::ajustePoliceEtiquette(lblScore);
    lblScore->show();
}

void Graphelo3::AfficheOuiNon(bool oui)
{
    cadre::echelle::place(lblOuiNon, 120, 5520, 2055, 1095);
    if (oui) {
        cadre::couleurs(lblOuiNon, cadre::couleurPalette(13), QColor(0x00, 0x00, 0x00));
        lblOuiNon->setText(QStringLiteral("OUI"));
    } else {
        // A wrong answer also beeps.
        cadre::plateforme::messages().bip();
        cadre::couleurs(lblOuiNon, cadre::couleurPalette(12), QColor(0x00, 0x00, 0x00));
        lblOuiNon->setText(QStringLiteral("NON"));
    }
    lblOuiNon->show();
    lblOuiNon->raise();
    // If the label is destroyed during the wait, the guard becomes null and hide is skipped.
    QPointer<QLabel> garde(lblOuiNon);
    cadre::attente(0.7);
    if (garde)
        garde->hide();
}

void Graphelo3::finTexte()
{
    // Guards against running the end twice: the follow-up would be stored and the results page
    // opened again.
    if (m_fini)
        return;
    m_fini = true;
    EtatGraphelo &g = etatGraphelo();
    if (g.niveau == kNiveauMaitre)
        stockeSuiviMaitre({g.titre, g.erreurs, g.aides});
    close();
    ouvrePage(PageResultats);
}
}
