#include "coquille.h"

#include "drives.h"
#include "fondecran.h"
#include "linefile.h"
#include "platform.h"
#include "records.h"

#include <QApplication>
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
    for (;;) {
        const int err = etape();
        if (err != erreur::DisqueNonPret)
            return err;
        plateforme::messages().montre(kTexteDisquette, kTitreDisquette, Boutons::OK);
    }
}

int litSystemeGen()
{
    LecteurValeurs r(kFichierSysteme);
    QString code, element2, lecteur;
    if (!r.lit(code) || !r.lit(element2) || !r.lit(lecteur))
        return r.erreur();
    etat().prefixeRes = prefixeExercice(lecteur);
    return erreur::Aucune;
}

int litReglages(QString &version)
{
    const ParametresProgramme &p = params();
    LecteurValeurs r(p.fichierReglages);
    QString lue;
    for (int i = 1; i <= p.nombreElementsReglages; ++i) {
        QString v;
        if (i == 1 && p.premierElementEntier) {
            int n = 0;
            if (!r.litEntier(n))
                return r.erreur();
            v = QString::number(n);
        } else if (!r.lit(v)) {
            return r.erreur();
        }
        if (i == p.elementVersion)
            lue = v;
    }
    version = lue;
    return erreur::Aucune;
}

int litEleveActif()
{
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

int sauveAvecReprise(const std::function<int()> &sauve, const QString &quoi, const QString &suite)
{
    const QString fin = suite.isEmpty() ? QStringLiteral(" sans enregistrer.") : QStringLiteral(".\n") + suite;
    int err = sauve();
    while (err) {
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
