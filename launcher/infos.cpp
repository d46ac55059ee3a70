/*
 * Builds the text of the information pages and the modal form that shows one of them. texteInfo
 * turns a page number into its text. The shared number NoInfo carries the choice from a menu item
 * to the form: ouvreInfos sets it before creating the form, and Form_Activate reads it on every
 * show. ajouteMenusInfos adds one action per page, so a trigger opens a fresh form with that
 * action's number: 1 and 2 in the first menu, then 3 upward in the order of kProgrammes.
 */
#include "infos.h"

#include "controles.h"
#include "echelle.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lanceur {
namespace {

// Pages are built with CR LF line breaks, and Form_Activate turns each pair back into a single LF
// before showing the text.
const QString kCRLF = QStringLiteral("\r\n");

// A program page: its title line, an empty line, then the description
// lines, each further one after an empty line.
QString pageProgramme(const QString &titre, const QStringList &lignes)
{
    // The title is put first and every piece is joined by two CR LFs, so each piece is followed by
    // an empty line and nothing trails the last one; for example "T" with {"a","b"} gives
    // "T\r\n\r\na\r\n\r\nb".
    return (QStringList{titre} + lignes).join(kCRLF + kCRLF);
}

// Joined with single CR LFs, so each empty QString in the list makes a blank line between
// paragraphs.
QString pageOrganisation()
{
    const QStringList lignes = {
        QStringLiteral(" ORGANISATION DES LOGICIELS :"),
        QString(),
        QStringLiteral("    La première page :"),
        QStringLiteral("             - vous accueille,"),
        QStringLiteral("             - vous informe,"),
        QStringLiteral("             - vous permet de voir les résultats de vos élèves,"),
        QString(),
        QStringLiteral("    La deuxième page permet à l'élève de s'identifier et de fournir son code personnel d'accès."),
        QString(),
        QStringLiteral("    La troisième page demande à l'élève de choisir son exercice."),
        QString(),
        QStringLiteral("    Quand on quitte un exercice, on revient à la première page."),
    };
    // Unlike the other pages, this one ends with a CR LF after its last line.
    return lignes.join(kCRLF) + kCRLF;
}

// Same layout as pageOrganisation, but with no CR LF after the last line.
QString pageEnregistrement()
{
    const QStringList lignes = {
        QStringLiteral(" OÙ SONT ENREGISTRÉS LES RÉSULTATS :"),
        QString(),
        QStringLiteral("    L'enseignant choisit l'endroit où sont gardés les résultats de ses élèves :"),
        QStringLiteral("        - soit sur le disque dur de l'ordinateur, où Tremplin les garde tous ensemble et "),
        QStringLiteral("          les gère pour toute la classe (liste des élèves, codes, résultats, remise à zéro),"),
        QStringLiteral("        - soit sur la disquette individuelle de chaque enfant. Cette dernière option est particulièrement "),
        QStringLiteral("          recommandée quand les ordinateurs ne sont pas reliés en réseau. Ainsi l'élève pourra s'installer "),
        QStringLiteral("          devant n'importe quel ordinateur, sans être obligé d'attendre que se libère celui où sont "),
        QStringLiteral("          enregistrés ses résultats, puisque ceux-ci seront stockés sur sa disquette personnelle."),
    };
    return lignes.join(kCRLF);
}

// Plain C strings, turned into QStrings with fromLatin1 when the menu is filled; the '&' in a
// caption marks the menu's access key.
struct ItemProgramme {
    const char *nom;     // QAction objectName
    const char *legende; // caption with its access key
};

// Items of the programs menu, pages 3 to 18 in order.
const ItemProgramme kProgrammes[] = {
    {"mnuBahutex", "&BAHUTEX"},   {"mnuGraphelotes", "&GRAPHELO"}, {"mnuPrestix", "&PRESTIX"},
    {"mnuLexo", "&LEXO"},         {"mnuMystra", "M&YSTRA"},        {"mnuEniglo", "&ENIGLO"},
    {"mnuZorb", "&ZORB"},         {"mnuTivu", "&TIVU"},            {"mnuChifra", "&CHIFRALO"},
    {"mnuTessel", "TE&SSEL"},     {"mnuFabro", "&FABRO"},          {"mnuVortille", "&VORTILLE"},
    {"mnuKipo", "&KIPO"},         {"mnuEnoz", "EN&OZ"},            {"mnuInda", "&INDA"},
    {"mnuMoza", "&MOZA"},
};
} // namespace

// A function-local static, created at 0 on first use and kept for the whole run; a 0 makes
// texteInfo return an empty page.
int &NoInfo()
{
    static int no = 0;
    return no;
}

QString texteInfo(int no)
{
    // Numbers 1 and 2 are the general pages and 3 to 18 the program pages, in the same order as
    // kProgrammes; any other number gives an empty string.
    switch (no) {
    case 1: return pageOrganisation();
    case 2: return pageEnregistrement();
    case 3:
        return pageProgramme(QStringLiteral("BAHUTEX"),
                             {QStringLiteral("    Jeu de calcul mental. 10 niveaux de difficulté."),
                              QStringLiteral("    But du jeu : ouvrir tous les tiroirs de l'bahutex.")});
    case 4:
        return pageProgramme(
            QStringLiteral("GRAPHELOTES"),
            {QStringLiteral("    Exercices d'orthographe grammaticale faisant travailler sur l'accord des mots et les homophones."),
             QStringLiteral("    Un exercice de révision est automatiquement proposé à l'élève quand ce dernier a trop fait d'erreurs."),
             QStringLiteral("    200 textes, Niveaux CE, CM1, CM2, Sixième, Révisions")});
    case 5:
        return pageProgramme(QStringLiteral("PRESTIX"),
                             {QStringLiteral("    104 opérations toutes prêtes."),
                              QStringLiteral("    10 niveaux de difficulté par opération."),
                              QStringLiteral("    Possibilité de créer ses propres opérations.")});
    case 6:
        return pageProgramme(QStringLiteral("LEXO"),
                             {QStringLiteral("   Logiciel polyvalent de lecture, de vocabulaire, d'orthographe. "),
                              QStringLiteral("   20 thèmes"), QStringLiteral("   7 exercices par thème ")});
    case 7:
        return pageProgramme(
            QStringLiteral("MYSTRA"),
            {QStringLiteral("    40 textes de difficulté croissante à décrypter. Initie timidement au décryptage.")});
    case 8:
        return pageProgramme(
            QStringLiteral("ENIGLO..."),
            {QStringLiteral("    Jeu de lecture et de décodage."),
             QStringLiteral("    Initie à l'utilisation de données : cartes, tableaux, schémas, lexique.")});
    case 9:
        return pageProgramme(QStringLiteral("ZORB"),
                             {QStringLiteral("    Jeu de calcul mental."),
                              QStringLiteral("    But : associer une opération à son résultat."),
                              QStringLiteral("    4 niveaux de difficulté.")});
    case 10:
        return pageProgramme(
            QStringLiteral("TIVU"),
            {QStringLiteral("    Mots en questions. Jeu de lecture."),
             QStringLiteral("    10 thèmes. Une vingtaine de questions par thème. Des heures de jeu.")});
    case 11:
        return pageProgramme(QStringLiteral("CHIFRALO"),
                             {QStringLiteral("    Numération et conversions."),
                              QStringLiteral("    Travail sur les entiers et sur les décimaux.")});
    case 12:
        return pageProgramme(QStringLiteral("TESSEL"),
                             {QStringLiteral("     Reconstitution des 4 opérations."),
                              QStringLiteral("     7 niveaux de difficulté par opération.")});
    case 13:
        return pageProgramme(
            QStringLiteral("FABRO"),
            {QStringLiteral("    Logiciel permettant de créer des QCM d'orthographe, de vocabulaire, etc..."),
             QStringLiteral("    Fourni avec une vingtaine d'exercices tout prêts."),
             QStringLiteral("    Possibilité d'imprimer des fiches de travail avec les QCM créés.")});
    case 14: return pageProgramme(QStringLiteral("VORTILLE"), {QStringLiteral("    Jeu de calcul mental.")});
    case 15:
        return pageProgramme(QStringLiteral("KIPO"),
                             {QStringLiteral("     8 exercices de lecture avec 700 phrases fournies."),
                              QStringLiteral("     Logiciel ouvert permettant d'entrer ses propres phrases.")});
    case 16:
        return pageProgramme(QStringLiteral("ENOZ"), {QStringLiteral("    80 problèmes gradués."),
                                                      QStringLiteral("    Possibilité d'imprimer les énoncés.")});
    case 17:
        return pageProgramme(
            QStringLiteral("INDA"),
            {QStringLiteral("    Reconstitution de textes à partir d'indices variés : définitions, devinettes, lexique, dessins..."),
             QStringLiteral("    50 textes.")});
    case 18:
        return pageProgramme(QStringLiteral("MOZA"),
                             {QStringLiteral("    Reconstitution de textes à partir du contexte. 40 textes.")});
    default: return QString();
    }
}

// A tool window with a title bar and a close button that deletes itself when closed and blocks
// every other window of the application while it is open.
Infos::Infos(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Infos"));
    setWindowTitle(QStringLiteral("Informations"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    cadre::echelle::place(this, 1140, 1515, 6645, 4140);

    // Read-only with no scroll bars, wrapping at the widget width; the single space is only
    // placeholder text, replaced on the first show.
    txtInfos = new QPlainTextEdit(this);
    txtInfos->setObjectName(QStringLiteral("txtInfos"));
    cadre::echelle::place(txtInfos, 0, 0, 9615, 5895);
    txtInfos->setReadOnly(true);
    txtInfos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfos->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cadre::couleurs(txtInfos, QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0xFF));
    cadre::echelle::police(txtInfos, QStringLiteral("MS Sans Serif"), 8.25, true);
    txtInfos->setPlainText(QStringLiteral(" "));

    cmdRetour = cadre::controles::bouton(this, QStringLiteral("cmdRetour"), QStringLiteral("RETOUR"), 8040, 5880,
                                         1575, 615);
    cadre::echelle::police(cmdRetour, QStringLiteral("MS Sans Serif"), 9.75, true);
    connect(cmdRetour, &QPushButton::clicked, this, &Infos::cmdRetour_Click);
}

// The base handler runs first, then the page is rescaled and reloaded, so each show reflects the
// current NoInfo.
void Infos::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    Form_Activate();
}

void Infos::Form_Activate()
{
    cadre::echelle::redimensionne(this, 1);
    // The text box breaks lines on LF alone.
    QString texte = texteInfo(NoInfo());
    // replace changes texte in place and returns it, so the converted text is what gets set.
    txtInfos->setPlainText(texte.replace(kCRLF, QStringLiteral("\n")));
}

void Infos::cmdRetour_Click() { close(); }

// NoInfo is set before the form is built, because showMaximized triggers showEvent, which reads it
// at once. The form deletes itself on close, so the returned pointer is valid only until then.
Infos *ouvreInfos(int noInfo, QWidget *parent)
{
    NoInfo() = noInfo;
    auto *f = new Infos(parent);
    f->showMaximized();
    return f;
}

void ajouteMenusInfos(QMenu *mnuInfos, QMenu *mnuSignificationLog, QWidget *page)
{
    // The page is the connection's context object, so each action stops opening forms once the
    // page is destroyed, and every trigger builds a new form.
    auto ajoute = [page](QMenu *menu, const QString &nom, const QString &legende, int no) {
        QAction *a = menu->addAction(legende);
        a->setObjectName(nom);
        QObject::connect(a, &QAction::triggered, page, [page, no] { ouvreInfos(no, page); });
    };
    // A null menu is skipped, so a page may pass only one of the two menus.
    if (mnuInfos) {
        ajoute(mnuInfos, QStringLiteral("mnuFonctions"), QStringLiteral("&Organisation des logiciels"), 1);
        ajoute(mnuInfos, QStringLiteral("mnuMonoMulti"),
               QStringLiteral("&Enregistrement des résultats : disque dur ou disquette"), 2);
    }
    if (mnuSignificationLog) {
        // Numbers start after the two general pages: the first kProgrammes item opens page 3 and
        // the sixteenth opens page 18.
        int no = 3;
        for (const ItemProgramme &p : kProgrammes)
            ajoute(mnuSignificationLog, QString::fromLatin1(p.nom), QString::fromLatin1(p.legende), no++);
    }
}
}
