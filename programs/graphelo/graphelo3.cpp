#include "graphelo3.h"

#include "ajustement.h"
#include "attente.h"
#include "codepage.h"
#include "controles.h"
#include "coquille.h"
#include "echelle.h"
#include "etatgraphelo.h"
#include "travailmaitre.h"
#include "graphelo1.h"
#include "lecturehaute.h"
#include "navigation.h"
#include "platform.h"
#include "resultat.h"
#include "texte.h"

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
namespace {
constexpr int kLignesAffichees = 21;  // lblAff(0) to lblAff(20)
constexpr int kHauteurRangee = 255;   // twips

const QColor kVertFonce(0x00, 0x80, 0x00);
const QColor kJaune(0xFF, 0xFF, 0x00);

} // namespace

QLineEdit *Graphelo3::creeBoite(QWidget *page, const QString &nom, int gauche, int haut, int largeur, const QColor &fond,
                 const QColor &texte)
{
    QLineEdit *b = cadre::controles::zoneTexte(page, nom, gauche, haut, largeur, kHauteurRangee);
    b->setFrame(false);
    // The line edit keeps a small inner margin: taken back, so that its
    // letters fall on the columns of the text line.
    b->setTextMargins(-2, 0, -2, 0);
    b->setContextMenuPolicy(Qt::NoContextMenu);
    b->setDragEnabled(false);
    b->setAcceptDrops(false);
    // Letters arrive as key presses, so that each one is checked.
    b->setAttribute(Qt::WA_InputMethodEnabled, false);
    cadre::couleurs(b, fond, texte);
    b->hide();
    return b;
}

Graphelo3::Graphelo3(QWidget *parent) : QWidget(parent)
{
    using namespace cadre::controles;
    cadre::coquille::pageAvecFermeture(this, QStringLiteral("Graphelo3"),
                                       QStringLiteral("GRAPHELOTES - 3 - Travail de l'élève"));
    cadre::couleurs(this, kVertFonce, kJaune);
    cadre::echelle::police(this, QStringLiteral("Courier New"), 9.75);

    for (int k = 0; k < kLignesAffichees; ++k) {
        QLabel *l = etiquette(this, QStringLiteral("lblAff_%1").arg(k), QString(), 0, k * kHauteurRangee, 9615, kHauteurRangee);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setTextFormat(Qt::PlainText);
        cadre::couleurs(l, kVertFonce, kJaune);
        l->hide();
        m_lignes.append(l);
    }
    m_termes.append(creeBoite(this, QStringLiteral("txtTerm_0"), 2760, 1080, 855, kVertFonce, kJaune));
    m_termes.at(0)->setReadOnly(true);
    m_termes.at(0)->setText(QStringLiteral(" "));
    m_usages.append(creeBoite(this, QStringLiteral("txtUsage_0"), 120, 4800, 615, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF)));

    m_gabarit = etiquette(this, QStringLiteral("lblgabarit"), QString(), 240, 2040, 1575, kHauteurRangee);
    m_gabarit->setWordWrap(false);
    m_gabarit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cadre::couleurs(m_gabarit, kVertFonce, QColor(0x00, 0xFF, 0xFF));
    m_gabarit->hide();

    m_versTravail = bouton(this, QStringLiteral("cmdVersTravail"), QStringLiteral("Quand tu voudras travailler, clique ici."),
                           840, 4560, 3255, 735);
    cadre::echelle::police(m_versTravail, QStringLiteral("MS Sans Serif"), 8.25);
    cadre::couleurs(m_versTravail, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    m_versTravail->hide();

    m_consigne1 = etiquette(this, QStringLiteral("lblConsigne1"), QString(), 0, 5280, 5055, 1455);
    bordure(m_consigne1);
    m_consigne1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::couleurs(m_consigne1, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF));
    cadre::echelle::police(m_consigne1, QStringLiteral("MS Sans Serif"), 8.25, true);
    m_consigne1->hide();

    m_presenteQcm = etiquette(this, QStringLiteral("lblPrésenteQcm"), QStringLiteral(" "), 5040, 6240, 4455, 135);
    bordure(m_presenteQcm);
    m_presenteQcm->setWordWrap(false);
    cadre::couleurs(m_presenteQcm, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(m_presenteQcm, QStringLiteral("MS Sans Serif"), 9.75);
    m_presenteQcm->hide();

    m_consigne2 = etiquette(this, QStringLiteral("lblConsigne2"), QString(), 480, 4200, 3375, 495);
    m_consigne2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cadre::couleurs(m_consigne2, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(m_consigne2, QStringLiteral("MS Sans Serif"), 8.25);
    m_consigne2->hide();

    m_qcm = liste(this, QStringLiteral("lstQcm"), 840, 4680, 2655, 300);
    cadre::couleurs(m_qcm, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(m_qcm, QStringLiteral("Courier New"), 9.75);
    m_qcm->hide();
    m_qcm->installEventFilter(this);
    connect(m_qcm, &QListWidget::itemDoubleClicked, this, [this]() { AnalyseChoix(); });

    m_score = etiquette(this, QStringLiteral("lblScore"), QString(), 5040, 6360, 4575, 375);
    m_score->setAlignment(Qt::AlignCenter);
    cadre::couleurs(m_score, QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    cadre::echelle::police(m_score, QStringLiteral("MS Sans Serif"), 13.5, true);
    m_score->hide();

    m_ouiNon = etiquette(this, QStringLiteral("lblOuiNon"), QStringLiteral(" "), 120, 360, 2055, 1095);
    m_ouiNon->setAlignment(Qt::AlignCenter);
    cadre::couleurs(m_ouiNon, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(m_ouiNon, QStringLiteral("Courier New"), 48, true);
    m_ouiNon->hide();

    m_versUsage = cadre::controles::cadre(this, QStringLiteral("fraVersUsage"), QString(), 5280, 4080, 4215, 1815);
    cadre::couleurs(m_versUsage, kJaune, QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(m_versUsage, QStringLiteral("MS Sans Serif"), 9.75);
    auto *versUsage = etiquette(m_versUsage, QStringLiteral("lblVersUsage"),
                                QStringLiteral("Relis bien ce texte. Je vais effacer certains mots que tu devras retrouver."),
                                120, 240, 3975, 615);
    bordure(versUsage);
    versUsage->setAlignment(Qt::AlignCenter);
    cadre::couleurs(versUsage, QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    cadre::echelle::police(versUsage, QStringLiteral("MS Sans Serif"), 9.75);
    auto *cmdVersUsage = bouton(m_versUsage, QStringLiteral("cmdVersUsage"), QStringLiteral("Clique ici pour continuer"),
                                720, 960, 2775, 615);
    cadre::echelle::police(cmdVersUsage, QStringLiteral("MS Sans Serif"), 9.75);
    cadre::couleurs(cmdVersUsage, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    m_versUsage->hide();

    m_uneLettre = bouton(this, QStringLiteral("cmdUneLettre"), QStringLiteral("Pour avoir une lettre,clique ici."),
                         2760, 5880, 4215, 375);
    cadre::echelle::police(m_uneLettre, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(m_uneLettre, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    // The aid button never takes the focus from the word being typed.
    m_uneLettre->setFocusPolicy(Qt::NoFocus);
    m_uneLettre->hide();

    // Read aloud: each sentence in turn, then the whole text (key F2).
    m_ecouter = cadre::voix::boutonEcouter(this, QStringLiteral("graphelo"), QStringLiteral("cmdEcouter"), 0, 6780,
                                           1575, 375, [this]() { return m_dictee.suivante(); }, Qt::Key_F2);
    cadre::echelle::police(m_ecouter, QStringLiteral("MS Sans Serif"), 9.75, true);
    cadre::couleurs(m_ecouter, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x00));
    m_ecouter->setFocusPolicy(Qt::NoFocus);

    connect(m_versTravail, &QPushButton::clicked, this, &Graphelo3::cmdVersTravail_Click);
    connect(cmdVersUsage, &QPushButton::clicked, this, &Graphelo3::cmdVersUsage_Click);
    connect(m_uneLettre, &QPushButton::clicked, this, &Graphelo3::cmdUneLettre_Click);
}

bool Graphelo3::chargement()
{
    cadre::echelle::redimensionne(this, 1);
    m_qcm->hide();
    choisitPoliceTexte();
    if (!ChargeTexte())
        return false;
    m_dictee.definit(phrasesDuTexte(m_texte, etatGraphelo().ensembles));
    for (int i = 1; i <= m_texte.termes.size(); ++i) {
        QLineEdit *b = creeBoite(this, QStringLiteral("txtTerm_%1").arg(i), 2760, 1080, 855, kVertFonce, kJaune);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setText(QStringLiteral(" "));
        b->setFont(m_policeTexte);
        m_termes.append(b);
    }
    AfficheTexte();
    m_consigne1->hide();
    m_presenteQcm->hide();
    if (etatGraphelo().niveau != kNiveauRevisions)
        AfficheConsignesLecture();
    m_versTravail->show();
    m_versTravail->raise();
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
    int pixels = qMax(6, int(std::floor(13.0 * qMin(f.horizontal, f.vertical))));
    for (;; --pixels) {
        police.setPixelSize(pixels);
        const QFontMetricsF m(police);
        if (pixels <= 6 || (m.horizontalAdvance(QLatin1Char('M')) * kLargeurLigne <= largeur && m.height() <= hauteur + 2))
            break;
    }
    m_policeTexte = police;
    m_avance = QFontMetricsF(police).horizontalAdvance(QLatin1Char('M'));
    for (QLabel *l : std::as_const(m_lignes))
        l->setFont(police);
    for (QLineEdit *b : std::as_const(m_termes))
        b->setFont(police);
    for (QLineEdit *b : std::as_const(m_usages))
        b->setFont(police);
    m_gabarit->setFont(police);
}

void Graphelo3::placeColonnes(QWidget *w, int rangee, double colonne, double largeur)
{
    const int index = qBound(0, rangee - 1, kLignesAffichees - 1);
    const QLabel *ligne = m_lignes.at(index);
    const int gauche = ligne->x() + int(std::lround((colonne - 1) * m_avance));
    const int droite = ligne->x() + int(std::lround((colonne - 1 + largeur) * m_avance));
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
    case EtatLecture::Tronque:
        break;
    }
    if (titre.isEmpty()) {
        // The text's own sets are the sets of the run from now on; its
        // right-choice numbers must exist in them.
        g.ensembles.appliqueTexte(m_texte);
        QStringList defauts = defautsTexte(m_texte, &g.ensembles);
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
    g.abandon = true;
    cadre::plateforme::messages().montre(texte, titre, cadre::Boutons::OK);
    return false;
}

void Graphelo3::AfficheTexte()
{
    const bool revision = etatGraphelo().niveau == kNiveauRevisions;
    for (int k = 0; k < m_lignes.size(); ++k) {
        QColor texte = kJaune;
        if (revision && k == 0)
            texte = cadre::couleurPalette(11);
        else if (revision && k < m_texte.entete)
            texte = cadre::couleurPalette(15);
        cadre::couleurs(m_lignes.at(k), QColor(), texte);
    }
    ecritNumerosCrochets(m_texte);
    const int s = m_texte.interligne;
    for (int c = 1; c <= m_texte.lignesTexte.size(); ++c) {
        QLabel *l = m_lignes.at(s * (c - 1));
        l->setText(m_texte.lignesTexte.at(c - 1));
        l->show();
    }
    QLabel *fin = m_lignes.at(qMin(s * m_texte.lignes, kLignesAffichees - 1));
    fin->setText(QString(kLargeurLigne, QLatin1Char('=')));
    fin->show();
}

void Graphelo3::AfficheConsignesLecture()
{
    m_consigne1->setText(QStringLiteral("\nTu vas essayer de lire ce texte.\nA  la place  des points, il peut manquer une ou "
                                        "plusieurs lettres.\nLes nombres entre crochets remplacent des mots affichés à droite."));
    cadre::echelle::place(m_consigne1, 0, 5280, 5055, 1455);
    cadre::echelle::ajustePoliceEtiquette(m_consigne1);
    m_consigne1->show();
    const QStringList lignes = listeCrochets(m_texte, etatGraphelo().ensembles);
    m_presenteQcm->setText(lignes.join(QLatin1Char('\n')));
    const int m = lignes.size();
    cadre::echelle::place(m_presenteQcm, 5040, 6240 - 240 * m, 4455, 120 + 240 * m);
    cadre::echelle::ajustePoliceEtiquette(m_presenteQcm);
    m_presenteQcm->show();
}

void Graphelo3::cmdVersTravail_Click()
{
    m_versTravail->hide();
    m_consigne1->hide();
    m_presenteQcm->hide();
    const Ensembles &ensembles = etatGraphelo().ensembles;
    for (int i = 1; i <= m_texte.termes.size(); ++i) {
        const Terme &t = m_texte.termes.at(i - 1);
        QLineEdit *b = m_termes.at(i);
        placeColonnes(b, t.rangee, t.colonne, largeurTerme(t, ensembles.choix(t.ensemble)));
        b->setText(QStringLiteral(" "));
        cadre::couleurs(b, kVertFonce, kJaune);
        b->show();
    }
    m_consigne2->setText(QStringLiteral("Que manque-t-il à la place du ") + cadre::depuisCode1252(164)
                         + QStringLiteral(" bleu ?\nClique 2 fois sur ton choix."));
    cadre::echelle::ajustePoliceEtiquette(m_consigne2);
    m_consigne2->show();
    AfficheScore();
    m_courant = 1;
    m_niveauAide = 0;
    if (m_texte.termes.isEmpty()) {
        finChoix();
        return;
    }
    AfficheQcm();
}

void Graphelo3::AfficheQcm()
{
    m_qcm->clear();
    const Terme &t = m_texte.termes.at(m_courant - 1);
    QLineEdit *b = m_termes.at(m_courant);
    b->setText(QString(cadre::depuisCode1252(164)));
    cadre::couleurs(b, cadre::couleurPalette(11), cadre::couleurPalette(1));
    const QStringList choix = etatGraphelo().ensembles.choix(t.ensemble);
    for (const QString &c : choix)
        m_qcm->addItem(entreeQcm(c));
    // The list keeps its design place; a long list is raised so that it
    // stays on the page.
    const int hauteur = 240 * (int(choix.size()) + 1);
    cadre::echelle::place(m_qcm, 840, qMin(4680, 7200 - hauteur - 60), 2655, hauteur);
    cadre::echelle::policeListe(m_qcm);
    m_qcm->setCurrentRow(-1);
    m_qcm->clearSelection();
    m_qcm->show();
    m_qcm->raise();
    m_qcm->setFocus();
}

void Graphelo3::AnalyseChoix()
{
    if (m_courant < 1 || m_courant > m_texte.termes.size())
        return;
    EtatGraphelo &g = etatGraphelo();
    const Terme &t = m_texte.termes.at(m_courant - 1);
    const QList<QListWidgetItem *> choisis = m_qcm->selectedItems();
    const int index = choisis.isEmpty() ? -1 : m_qcm->row(choisis.first());
    if (index + 1 == t.bonChoix) {
        m_consigne1->hide();
        QLineEdit *b = m_termes.at(m_courant);
        cadre::couleurs(b, cadre::couleurPalette(2), cadre::couleurPalette(15));
        b->setText(texteReponse(g.ensembles.choix(t.ensemble).value(index), t.majuscule));
        ++m_courant;
        m_niveauAide = 0;
        if (m_courant <= m_texte.termes.size())
            AfficheQcm();
        else
            finChoix();
        return;
    }
    cadre::echelle::place(m_consigne1, 3720, 4620, 5895, 1275);
    if (m_niveauAide == 0) {
        cadre::couleurs(m_consigne1, cadre::couleurPalette(13), cadre::couleurPalette(15));
        m_consigne1->setText(QStringLiteral("AIDE 1\n") + cadre::espacesInsecables(t.aide1));
        cadre::echelle::ajustePoliceEtiquette(m_consigne1);
        m_consigne1->show();
        m_consigne1->raise();
        m_niveauAide = 1;
    } else if (!t.aide2.isEmpty()) {
        cadre::couleurs(m_consigne1, cadre::couleurPalette(12), cadre::couleurPalette(15));
        m_consigne1->setText(QStringLiteral("AIDE 2\n") + cadre::espacesInsecables(t.aide2));
        cadre::echelle::ajustePoliceEtiquette(m_consigne1);
        m_consigne1->show();
        m_consigne1->raise();
    } else {
        m_consigne1->hide();
    }
    ++g.erreurs;
    if (t.ensemble >= 0 && t.ensemble < g.erreursCategorie.size())
        ++g.erreursCategorie[t.ensemble];
    AfficheScore();
}

void Graphelo3::finChoix()
{
    EtatGraphelo &g = etatGraphelo();
    m_qcm->hide();
    m_consigne2->hide();
    cadre::echelle::place(m_versUsage, 2520, 4320, 4215, 1815);
    if (g.niveau == kNiveauRevisions) {
        cadre::EtatCoquille &e = cadre::coquille::etat();
        if (bilanRevision(e.resultat, g.numeroTexte, g.erreursCategorie, g.donnees.revisionDeCategorie))
            stockeResultat();
        finTexte();
        return;
    }
    m_versUsage->show();
    m_versUsage->raise();
    m_courant = 0;
}

bool Graphelo3::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_qcm && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            AnalyseChoix();
            return true;
        }
        // Typed characters would move the selection: they are discarded.
        return !k->text().isEmpty() && k->text().at(0).isPrint();
    }
    const int index = m_usages.indexOf(qobject_cast<QLineEdit *>(o));
    if (index >= 0) {
        const bool courante = m_phaseUsage && index == m_courant && index < m_texte.mots.size();
        switch (e->type()) {
        case QEvent::KeyPress:
            return courante ? toucheUsage(static_cast<QKeyEvent *>(e)) : true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click never moves the caret: letters are always added at
            // the end; another word's box takes no click.
            if (courante)
                m_usages.at(index)->setFocus();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Graphelo3::AfficheScore()
{
    const EtatGraphelo &g = etatGraphelo();
    m_score->setText(texteScore(g.erreurs, g.aides));
    cadre::echelle::ajustePoliceEtiquette(m_score);
    m_score->show();
}

void Graphelo3::AfficheOuiNon(bool oui)
{
    cadre::echelle::place(m_ouiNon, 120, 5520, 2055, 1095);
    if (oui) {
        cadre::couleurs(m_ouiNon, cadre::couleurPalette(13), QColor(0x00, 0x00, 0x00));
        m_ouiNon->setText(QStringLiteral("OUI"));
    } else {
        cadre::plateforme::messages().bip();
        cadre::couleurs(m_ouiNon, cadre::couleurPalette(12), QColor(0x00, 0x00, 0x00));
        m_ouiNon->setText(QStringLiteral("NON"));
    }
    m_ouiNon->show();
    m_ouiNon->raise();
    QPointer<QLabel> garde(m_ouiNon);
    cadre::attente(0.7);
    if (garde)
        garde->hide();
}

void Graphelo3::finTexte()
{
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
