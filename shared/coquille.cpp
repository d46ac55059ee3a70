#include "coquille.h"

#include "lecteurs.h"
#include "fondecran.h"
#include "fichierlignes.h"
#include "fichierlignes_dossier.h"
#include "plateforme.h"
#include "enregistrements.h"

#include <QApplication>
#include <QRegularExpression>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace cadre::coquille {
namespace {
ParametresProgramme &params()
{
    static ParametresProgramme p;
    return p;
}

FabriquePage &fabrique()
{
    static FabriquePage f;
    return f;
}

QPointer<QWidget> &accueil()
{
    static QPointer<QWidget> p;
    return p;
}

// Closes every page of the program, the welcome page last.
void fermeTout()
{
    const auto pages = QApplication::topLevelWidgets();
    for (QWidget *w : pages) {
        if (w != accueil() && w->isVisible())
            w->close();
    }
    if (accueil())
        accueil()->close();
}
} // namespace

void definitParametres(const ParametresProgramme &p) { params() = p; }
const ParametresProgramme &parametres() { return params(); }

EtatCoquille &etat()
{
    static EtatCoquille e;
    return e;
}

int etapeAvecDisquette(const std::function<int()> &etape)
{
    // The start-up cannot go on without the floppy: no "Annuler".
    return disquette::avecReprise({kTexteDisquette, kTitreDisquette, false}, etape);
}

int litSystemeGen()
{
    etat().fichierDefaut.clear();
    LecteurValeurs r(kFichierSysteme);
    if (r.erreur() && r.erreur() != erreur::DisqueNonPret) {
        // Unreadable (too long, a folder...): the go button names it.
        etat().defautReglages = defautLecture(r.erreur());
        etat().fichierDefaut = kFichierSysteme;
        return r.erreur();
    }
    QString code, element2, lecteur;
    if (!r.lit(code) || !r.lit(element2) || !r.lit(lecteur))
        return r.erreur();
    etat().prefixeRes = prefixeExercice(lecteur);
    return erreur::Aucune;
}

namespace {
// Error number of a value that is not what its place asks for.
constexpr int kTypeIncorrect = 13;

bool estEntier(const QString &v)
{
    static const QRegularExpression entier(QStringLiteral("^[+-]?[0-9]+$"));
    return entier.match(v.trimmed()).hasMatch();
}

bool aDesCaracteresDeControle(const QString &v)
{
    for (QChar c : v) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString lignes(qsizetype n) { return n == 1 ? QStringLiteral("qu'une ligne") : QStringLiteral("que %1 lignes").arg(n); }
} // namespace

DefautFichier verifieReglages(const QStringList &valeurs, const ParametresProgramme &p)
{
    DefautFichier d;
    if (valeurs.isEmpty()) {
        d.nature = DefautFichier::Vide;
        return d;
    }
    // Text files of settings hold printable text only: anything else is
    // what is left of a file written over by other data.
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        const bool nombre = p.elementsEntiers.contains(int(i + 1));
        if (aDesCaracteresDeControle(valeurs.at(i)) || (nombre && !estEntier(valeurs.at(i)))) {
            d.nature = DefautFichier::Contenu;
            d.detail = QStringLiteral("sa ligne %1 ne contient pas ce qui est attendu").arg(i + 1);
            return d;
        }
    }
    if (valeurs.size() < p.nombreElementsReglages) {
        d.nature = DefautFichier::Coupe;
        d.detail = QStringLiteral("il n'a %1 sur les %2 attendues").arg(lignes(valeurs.size())).arg(p.nombreElementsReglages);
    }
    return d;
}

int litReglages(QString &version)
{
    const ParametresProgramme &p = params();
    DefautFichier &d = etat().defautReglages;
    d = DefautFichier();
    const Lecture l = litValeurs(p.fichierReglages);
    if (l.erreur == erreur::DisqueNonPret)
        return l.erreur;
    d = l.ok() ? verifieReglages(l.valeurs, p) : defautLecture(l.erreur);
    switch (d.nature) {
    case DefautFichier::Aucun:
        break;
    case DefautFichier::Absent:
    case DefautFichier::Illisible:
        return l.erreur;
    case DefautFichier::Vide:
    case DefautFichier::Coupe:
        return erreur::LectureApresFin;
    case DefautFichier::Contenu:
        return kTypeIncorrect;
    }
    version = l.valeurs.value(p.elementVersion - 1);
    return erreur::Aucune;
}

int litEleveActif()
{
    // A link in the place of the active-pupil file is not read: it would
    // show the first line of a file elsewhere as a pupil's name.
    if (const int err = dossier::refuseLien(fichierElvActif(etat().prefixeRes))) {
        etat().nomEleve.clear();
        return err;
    }
    LecteurValeurs r(fichierElvActif(etat().prefixeRes));
    QString nom, code;
    if (!r.lit(nom))
        return r.erreur();
    // A name that registration refuses (a path, a name leading out of the
    // class folder) is no pupil: the go button then asks for one.
    etat().nomEleve = refusNomEleve(nom).isEmpty() ? nom : QString();
    if (!r.lit(code))
        return r.erreur();
    etat().codeEleve = code;
    return erreur::Aucune;
}

int sauveEleveActif(const QString &cntr)
{
    const EtatCoquille &e = etat();
    return SauveEA(e.prefixeRes, e.nomEleve, e.codeEleve, cntr);
}

int chercheOuCreeResultat()
{
    EtatCoquille &e = etat();
    const ParametresProgramme &p = params();
    e.fichierRes = e.prefixeRes + e.nomEleve + QStringLiteral(".res");
    const ChaineLue lue = chercheResultat(e.fichierRes, p.nomProgramme);
    // A missing file is read as a file without section: the section
    // appended below creates it.
    if (lue.erreur && lue.erreur != erreur::FichierIntrouvable && lue.erreur != erreur::LectureApresFin)
        return lue.erreur;
    e.resultat = lue.chaine.value_or(QString());
    if (!e.resultat.isEmpty())
        return erreur::Aucune;
    e.resultat = p.resultatInitial;
    if (lue.chaine.has_value()) {
        // The section is there with an empty result string: fill it in
        // rather than add a second one.
        return SauveResult(e.prefixeRes, e.fichierRes, p.nomProgramme, e.resultat);
    }
    return ajouteSection(e.fichierRes, p.nomProgramme, p.resultatInitial);
}

int sauveResultat()
{
    const EtatCoquille &e = etat();
    return SauveResult(e.prefixeRes, e.fichierRes, params().nomProgramme, e.resultat);
}

QString refusDuDossier(int err)
{
    if ((err != erreur::AccesRefuse && err != erreur::FichierTropGrand) || dossier::dernierRefus().isEmpty())
        return {};
    return texteErreurEcriture(err);
}

int sauveAvecReprise(const std::function<int()> &sauve, const QString &quoi, const QString &suite)
{
    const QString fin = suite.isEmpty() ? QStringLiteral(" sans enregistrer.") : QStringLiteral(".\n") + suite;
    int err = sauve();
    while (err) {
        // Refused by the class folder (a link, a file too long): trying
        // again would change nothing; the reason is told instead.
        const QString refus = refusDuDossier(err);
        if (!refus.isEmpty()) {
            plateforme::messages().montre(quoi + QStringLiteral(" n'a pas pu être enregistré.\n") + refus
                                              + QStringLiteral("\nPréviens ton maître."),
                                          QStringLiteral("ENREGISTREMENT IMPOSSIBLE"), Boutons::OK);
            break;
        }
        const QString texte = err == erreur::DisqueNonPret
            ? quoi + QStringLiteral(" n'a pas pu être enregistré : ta disquette n'est pas dans le lecteur.\n"
                                    "Place ta disquette et clique sur OK, ou clique sur Annuler pour continuer")
            : quoi + QStringLiteral(" n'a pas pu être enregistré dans ton fichier de résultats.\n"
                                    "Clique sur OK pour essayer encore, ou sur Annuler pour continuer");
        if (plateforme::messages().montre(texte + fin, QStringLiteral("ENREGISTREMENT IMPOSSIBLE"), Boutons::OKAnnuler)
            != Bouton::OK)
            break;
        err = sauve();
    }
    return err;
}

void definitFabrique(const FabriquePage &f) { fabrique() = f; }

void ouvrePage(int code)
{
    etat().codePage = code;
    QTimer::singleShot(0, qApp, [code]() {
        if (!fabrique())
            return;
        FondEcran::afficheEtCharge(
            [code]() -> QWidget * {
                QWidget *page = fabrique()(code);
                if (!page)
                    return nullptr;
                page->setAttribute(Qt::WA_DeleteOnClose);
                if (code == 0)
                    definitPageAccueil(page);
                else
                    page->setWindowModality(Qt::ApplicationModal);
                return page;
            },
            true);
    });
}

void fondDePage(QWidget *page)
{
    QPalette p = page->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    page->setPalette(p);
    page->setAutoFillBackground(true);
}

void pageAvecFermeture(QWidget *page, const QString &nom, const QString &titre)
{
    page->setObjectName(nom);
    page->setWindowTitle(titre);
    page->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QWidget *pageAccueil() { return accueil(); }
void definitPageAccueil(QWidget *page) { accueil() = page; }

void demarreLanceur()
{
    fermeTout();
    if (!plateforme::programmes().demarre(kLanceur)) {
        plateforme::messages().montre(
            QStringLiteral("Le programme \"%1\" n'a pas pu être lancé. Préviens ton maître.").arg(kLanceur),
            QStringLiteral("TREMPLIN ABSENT"), Boutons::OK);
    }
    plateforme::programmes().termine();
}

void termine()
{
    fermeTout();
    plateforme::programmes().termine();
}
}
