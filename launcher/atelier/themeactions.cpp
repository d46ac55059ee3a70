// The actions of the page of the teacher's themes: new, open, save,
// rename, delete, import and export.
#include "pagethemes.h"

#include "fichierlignes.h"
#include "plateforme.h"
#include "themesmaitre.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>

namespace lanceur::atelier {
namespace {
using cadre::Bouton;
using cadre::Boutons;
namespace maitre = lexo::maitre;

cadre::Boite &boites() { return cadre::plateforme::messages(); }

void dit(const QString &texte) { boites().montre(texte, kTitreAtelierThemes, Boutons::OK); }

// Turns an error code of the teacher's theme store into French: a full list gets its own sentence
// giving the maximum; any other code gets the shared write-error text, naming the theme's file
// when the number is above 0 and the list file when it is 0.
QString texteErreur(int err, int numero)
{
    if (err == maitre::kListePleine)
        return QStringLiteral("La classe a déjà %1 thèmes du maître : effacez-en un avant d'en ajouter un autre.")
            .arg(maitre::kThemesMax);
    return cadre::texteErreurEcriture(err, numero > 0 ? maitre::fichierTheme(numero) : maitre::kFichierListe);
}

// The name offered for an export: the title's letters, without accents.
QString nomPropose(const QString &titre)
{
    QString n;
    // Form D splits each accented letter into its base letter and a combining mark, which fails
    // the letter-or-digit test and is dropped. A space becomes one dash, never two in a row, and
    // other signs vanish, so "Été à la mer" gives "ete-a-la-mer".
    for (QChar c : titre.normalized(QString::NormalizationForm_D).toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit())
            n += c;
        else if (c == QLatin1Char(' ') && !n.endsWith(QLatin1Char('-')))
            n += QLatin1Char('-');
    }
    // A title with no usable character, such as "!!!", gives "theme.theme".
    return (n.isEmpty() ? QStringLiteral("theme") : n) + QStringLiteral(".theme");
}
} // namespace

bool PageAtelierThemes::abandonneChangements()
{
    if (!m_modifie)
        return true;
    return boites().montre(QStringLiteral("Le thème « %1 » a des changements qui ne sont pas enregistrés.\n"
                                          "Les abandonner ?").arg(txtTitre->text()),
                           kTitreAtelierThemes, Boutons::OuiNonDefautNon)
        == Bouton::Oui;
}

void PageAtelierThemes::cmdNouveau_Click()
{
    if (!abandonneChangements())
        return;
    // The list loses its selection because a new theme has no row; no lines give empty boxes with
    // the default markers, and number 0 marks the theme as new.
    lstThemes->setCurrentRow(-1);
    charge(0, decoupe({}));
}

void PageAtelierThemes::lstThemes_Click(int ligne)
{
    // A row out of range, or the row of the theme already in the editor, does nothing, so no
    // question is asked about that theme's own changes.
    if (ligne < 0 || ligne >= m_numeros.size() || m_numeros.at(ligne) == m_numero)
        return;
    if (!abandonneChangements()) {
        // Keeping the changes puts the selection back on the edited theme's row; for a new theme
        // indexOf gives -1, which selects no row.
        lstThemes->setCurrentRow(int(m_numeros.indexOf(m_numero)));
        return;
    }
    const int numero = m_numeros.at(ligne);
    const cadre::Lecture lu = cadre::litLignes(maitre::fichierTheme(numero));
    if (!lu.ok()) {
        dit(QStringLiteral("Le thème « %1 » ne peut pas être lu (fichier %2, erreur %3).")
                .arg(lstThemes->item(ligne)->text(), maitre::fichierTheme(numero))
                .arg(lu.erreur));
        return;
    }
    charge(numero, decoupe(lu.valeurs));
}

void PageAtelierThemes::cmdEnregistrer_Click()
{
    // The checks run at once rather than after the typing delay, so m_problemes matches the boxes'
    // current text.
    verifieMaintenant();
    const int n = m_problemes.nombre();
    if (n > 0) {
        dit(QStringLiteral("Le thème a encore %1 problème%2 : corrigez-le%2 avant de l'enregistrer.\n"
                           "Chaque problème est expliqué sous sa case, dans l'onglet marqué.")
                .arg(n).arg(n > 1 ? QStringLiteral("s") : QString()));
        return;
    }
    // A copy is passed so that m_numero takes only the number enregistre leaves in it after a
    // successful write; 0 stands for a new theme.
    int numero = m_numero;
    const SourceTheme s = source();
    if (int err = maitre::enregistre(numero, s.titre, compose(s).lignes)) {
        dit(texteErreur(err, numero));
        return;
    }
    m_numero = numero;
    m_source = s;
    m_modifie = false;
    remplitListe(numero);
    dit(QStringLiteral("Le thème « %1 » est enregistré : les élèves le trouvent après les 20 thèmes de LEXO.").arg(s.titre));
}

void PageAtelierThemes::cmdRenommer_Click()
{
    const int ligne = lstThemes->currentRow();
    // Only the theme open in the editor can be renamed; the new title comes from the title field,
    // and the steps are not written.
    if (ligne < 0 || m_numeros.value(ligne) != m_numero) {
        dit(QStringLiteral("Choisissez d'abord dans la liste le thème à renommer."));
        return;
    }
    const QString titre = txtTitre->text();
    const QString refus = maitre::refusTitre(titre);
    if (!refus.isEmpty()) {
        dit(refus);
        return;
    }
    if (int err = maitre::renomme(m_numero, titre)) {
        dit(texteErreur(err, m_numero));
        return;
    }
    m_source.titre = titre;
    // Without the title line as read, the next compose writes a fresh "titre: " line with the new
    // title.
    m_source.ligneTitre.clear();
    remplitListe(m_numero);
}

void PageAtelierThemes::cmdEffacer_Click()
{
    const int ligne = lstThemes->currentRow();
    if (ligne < 0 || ligne >= m_numeros.size()) {
        dit(QStringLiteral("Choisissez d'abord dans la liste le thème à effacer."));
        return;
    }
    const QString titre = lstThemes->item(ligne)->text();
    // Deletes the selected row's theme, whether or not it is the one in the editor, after a
    // question whose default answer is No.
    if (boites().montre(QStringLiteral("Effacer le thème « %1 » ? Les élèves ne pourront plus le faire.").arg(titre),
                        kTitreAtelierThemes, Boutons::OuiNonDefautNon)
        != Bouton::Oui)
        return;
    const int numero = m_numeros.at(ligne);
    if (int err = maitre::efface(numero)) {
        dit(texteErreur(err, numero));
        return;
    }
    // The list is rebuilt with no row chosen; the editor is emptied only when it held the deleted
    // theme, and its unsaved changes are dropped.
    remplitListe(0);
    if (numero == m_numero) {
        m_modifie = false;
        charge(0, decoupe({}));
    }
}

void PageAtelierThemes::cmdImporter_Click()
{
    if (!abandonneChangements())
        return;
    const QString chemin = m_choixFichier(false, QString());
    if (chemin.isEmpty())
        return;
    const QString nom = QFileInfo(chemin).fileName();
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) {
        dit(QStringLiteral("Le fichier « %1 » ne peut pas être ouvert.").arg(nom));
        return;
    }
    // Read one byte past the limit: a larger file is told as such.
    const Import im = litImport(f.read(kImportMax + 1));
    if (!im.ok()) {
        // At most eight problems are listed, then a count of the rest: 11 problems show 8 lines
        // and "(et 3 autres problèmes)".
        const QStringList premieres = im.fautes.mid(0, 8);
        dit(QStringLiteral("Le fichier « %1 » ne peut pas être importé :\n%2%3")
                .arg(nom, premieres.join(QLatin1Char('\n')),
                     im.fautes.size() > 8 ? QStringLiteral("\n(et %1 autres problèmes)").arg(im.fautes.size() - 8)
                                          : QString()));
        return;
    }
    // The page measure too, before anything is written.
    const SourceTheme s = decoupe(im.lignes);
    // A file that passes lexo_verification may still have texts too long for their controls on the
    // pupil's pages; such a theme is opened but not saved.
    const Problemes p = m_verificateur.verifie(s);
    if (p.nombre() > 0) {
        m_modifie = false;
        charge(0, s);
        // Set again after charge so that the opened import counts as unsaved changes, and leaving
        // it asks first.
        m_modifie = true;
        dit(QStringLiteral("Le thème « %1 » est ouvert mais pas enregistré : %2 texte(s) à raccourcir, "
                           "expliqué(s) sous leur case.").arg(im.titre, QString::number(p.nombre())));
        return;
    }
    int numero = 0;
    if (int err = maitre::enregistre(numero, im.titre, im.lignes)) {
        dit(texteErreur(err, numero));
        return;
    }
    m_modifie = false;
    remplitListe(numero);
    charge(numero, s);
    dit(QStringLiteral("Le thème « %1 » est importé.").arg(im.titre));
}

void PageAtelierThemes::cmdExporter_Click()
{
    const SourceTheme s = source();
    const QString chemin = m_choixFichier(true, nomPropose(s.titre));
    if (chemin.isEmpty())
        return;
    QSaveFile f(chemin);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any earlier file whole; the text exported is the editor's current one, saved
    // or not.
    if (!f.open(QIODevice::WriteOnly) || f.write(texteExport(compose(s).lignes)) < 0 || !f.commit()) {
        dit(QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(QFileInfo(chemin).fileName()));
        return;
    }
    dit(QStringLiteral("Le thème « %1 » est exporté dans « %2 ».").arg(s.titre, QFileInfo(chemin).fileName()));
}
}
