// The reading of the sets' file of the dictation texts' source (the part of
// source.cpp that reads "ensembles.txt").
#include "source.h"
#include "source_outils.h"

#include <QRegularExpression>
#include <QSet>

namespace textes {

namespace {

// The reading of the sets' file, one line after another.
class LecteurEnsembles {
public:
    // Keeps references to the sets being filled, the file name and the error list, so all three
    // must outlive the reader; litEnsembles creates it with its own locals and arguments.
    LecteurEnsembles(Ensembles &e, const QString &fichier, QList<Erreur> &erreurs)
        : m_e(e), m_fichier(fichier), m_erreurs(erreurs)
    {
    }
    // Takes one trimmed line and its number from 1. Blank lines and lines starting with '%' are
    // skipped. Otherwise the line is tried as a set header, then as a category header, then as a
    // "KEY: value" directive, and anything else is reported as not understood.
    void lit(const QString &ligne, int no);
    // The checks of the whole file once read.
    void verifie();

private:
    void erreur(int ligne, const QString &m) { m_erreurs.append({m_fichier, ligne, m}); }
    bool ouvreEnsemble(const QString &ligne, int no);
    bool ouvreCategorie(const QString &ligne, int no);
    void litDirective(const QString &cle, const QString &valeur, int no);
    void verifieEnsemble(const Ensemble &s);

    Ensembles &m_e;
    const QString &m_fichier;
    QList<Erreur> &m_erreurs;
    // Numbers already opened by an ENSEMBLE or CATEGORIE line; used to refuse a second declaration
    // and, in verifie, to find common sets never declared.
    QSet<int> m_vus;
    // The entry that the following directives fill. Every header line resets it, even a refused
    // one, so the directives after a bad header are reported as outside a set instead of going
    // into the previous set.
    Ensemble *m_courant = nullptr;
};

void LecteurEnsembles::lit(const QString &ligne, int no)
{
    if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('%')))
        return;
    if (ouvreEnsemble(ligne, no) || ouvreCategorie(ligne, no))
        return;
    QString cle, valeur;
    if (!directive(ligne, cle, valeur)) {
        erreur(no, QStringLiteral("ligne incomprise : %1").arg(ligne));
        return;
    }
    // VERSION is accepted anywhere, even before the first header; a later VERSION line replaces an
    // earlier one.
    if (cle == QLatin1String("VERSION")) {
        m_e.version = valeur;
        return;
    }
    if (!m_courant) {
        erreur(no, QStringLiteral("%1 hors d'un ensemble").arg(cle));
        return;
    }
    litDirective(cle, valeur, no);
}

bool LecteurEnsembles::ouvreEnsemble(const QString &ligne, int no)
{
    static const QRegularExpression debutEnsemble(QStringLiteral("^ENSEMBLE\\s+(\\d+)\\s+([a-z0-9]+)$"));
    const auto m = debutEnsemble.match(ligne);
    if (!m.hasMatch())
        return false;
    const int n = m.captured(1).toInt();
    // Reset before the checks so that a refused header leaves no current set.
    m_courant = nullptr;
    // The range is checked first, so liste is only indexed for numbers 1 to kEnsemblesCommuns.
    // Example: "ENSEMBLE 3 pn", with 3 unused and "pn" free, fills liste[2] with the name "pn" and
    // the line number.
    if (n < 1 || n > kEnsemblesCommuns) {
        erreur(no, QStringLiteral("ensemble %1 : les ensembles communs vont de 1 à %2").arg(n).arg(kEnsemblesCommuns));
    } else if (m_vus.contains(n)) {
        erreur(no, QStringLiteral("ensemble %1 déjà défini").arg(n));
    } else if (m_e.parNom(m.captured(2))) {
        erreur(no, QStringLiteral("nom « %1 » déjà pris").arg(m.captured(2)));
    } else {
        m_vus.insert(n);
        m_courant = &m_e.liste[n - 1];
        m_courant->nom = m.captured(2);
        m_courant->ligne = no;
    }
    return true;
}

bool LecteurEnsembles::ouvreCategorie(const QString &ligne, int no)
{
    static const QRegularExpression debutCategorie(QStringLiteral("^CATEGORIE\\s+(\\d+)$"));
    const auto m = debutCategorie.match(ligne);
    if (!m.hasMatch())
        return false;
    const int n = m.captured(1).toInt();
    m_courant = nullptr;
    // Only numbers above the common sets and up to kCategories, each once; liste has kCategories
    // entries, so n - 1 is a valid index. A category gets no short name, only its directives.
    if (n <= kEnsemblesCommuns || n > kCategories || m_vus.contains(n)) {
        erreur(no, QStringLiteral("catégorie %1 : seules %2 à %3 se déclarent ainsi, une fois").arg(n).arg(kEnsemblesCommuns + 1).arg(kCategories));
    } else {
        m_vus.insert(n);
        m_courant = &m_e.liste[n - 1];
        m_courant->ligne = no;
    }
    return true;
}

void LecteurEnsembles::litDirective(const QString &cle, const QString &valeur, int no)
{
    // Relies on m_courant being set, which lit checks before calling. A key given twice keeps the
    // last value.
    if (cle == QLatin1String("LIBELLE"))
        m_courant->etiquette = valeur;
    else if (cle == QLatin1String("CHOIX"))
        m_courant->choix = decoupeChoix(valeur);
    else if (cle == QLatin1String("AIDE1"))
        m_courant->aide1 = valeur;
    else if (cle == QLatin1String("AIDE2"))
        m_courant->aide2 = valeur;
    else if (cle == QLatin1String("REVISION"))
        m_courant->revision = valeur;
    else if (cle == QLatin1String("SEUIL")) {
        bool ok = false;
        // When the text is not a number, toInt gives 0 and seuilDonne stays false. A number out of
        // range is still stored and marked as given, but it is reported. Example: "SEUIL: abc"
        // stores 0, leaves seuilDonne false and adds an error.
        m_courant->seuil = valeur.toInt(&ok);
        m_courant->seuilDonne = ok;
        if (!ok || m_courant->seuil < 0 || m_courant->seuil > kSeuilJamais)
            erreur(no, QStringLiteral("seuil entre 0 et %1 attendu").arg(kSeuilJamais));
    } else {
        erreur(no, QStringLiteral("mot-clé inconnu : %1").arg(cle));
    }
}

void LecteurEnsembles::verifie()
{
    if (m_e.version.isEmpty())
        erreur(1, QStringLiteral("VERSION manque"));
    for (const Ensemble &s : std::as_const(m_e.liste)) {
        // liste is in number order, so the loop stops at the first category above the common sets;
        // categories declared with CATEGORIE are not checked here.
        if (s.numero > kEnsemblesCommuns)
            break;
        if (!m_vus.contains(s.numero)) {
            erreur(1, QStringLiteral("l'ensemble %1 manque").arg(s.numero));
            continue;
        }
        verifieEnsemble(s);
    }
}

void LecteurEnsembles::verifieEnsemble(const Ensemble &s)
{
    if (s.choix.isEmpty() || s.choix.size() > kMaxChoix)
        erreur(s.ligne, QStringLiteral("ensemble %1 : de 1 à %2 choix").arg(s.numero).arg(kMaxChoix));
    // The QSet keeps each choice once, so a size smaller than the list means a repeated choice.
    // Example: "a | b | a" gives 3 choices but a set of 2.
    if (QSet<QString>(s.choix.begin(), s.choix.end()).size() != s.choix.size() || s.choix.contains(QString()))
        erreur(s.ligne, QStringLiteral("ensemble %1 : choix vide ou répété").arg(s.numero));
    // Sets up to kEtiquettes must have a label, and the sets above must not.
    if (s.numero <= kEtiquettes && s.etiquette.isEmpty())
        erreur(s.ligne, QStringLiteral("ensemble %1 : LIBELLE manque").arg(s.numero));
    if (s.numero > kEtiquettes && !s.etiquette.isEmpty())
        erreur(s.ligne, QStringLiteral("ensemble %1 : seules les catégories 1 à %2 ont un libellé").arg(s.numero).arg(kEtiquettes));
    if (s.etiquette.size() > kLongueurEtiquette)
        erreur(s.ligne, QStringLiteral("libellé « %1 » : plus de %2 caractères").arg(s.etiquette).arg(kLongueurEtiquette));
}
} // namespace

Ensembles litEnsembles(const QString &contenu, const QString &fichier, QList<Erreur> &erreurs)
{
    Ensembles e;
    // One entry is prefilled for each number from 1 to kCategories, so that liste[n - 1] is set n
    // even when the file never declares it.
    for (int n = 1; n <= kCategories; ++n) {
        Ensemble s;
        s.numero = n;
        e.liste.append(s);
    }
    LecteurEnsembles lecteur(e, fichier, erreurs);
    // The split is on '\n' only; the trim in the loop removes a '\r' left by CRLF line ends. Line
    // numbers start at 1, and verifie runs only after every line has been read.
    const QStringList lignes = contenu.split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i)
        lecteur.lit(lignes.at(i).trimmed(), i + 1);
    lecteur.verifie();
    return e;
}

}
