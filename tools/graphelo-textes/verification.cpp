/*
 * Checks a folder of generated dictation data: it reads the catalogue (data.grp) and its sets,
 * then the titles file and each level's value file, and it checks every text's lines, gaps,
 * answers and rewrite words before cross-checking the categories against the revision texts. Each
 * finding is appended to a Verification as a message, and reading goes on after a fault.
 * Verificateur keeps state across levels: the revision level fills the revision titles and the
 * categories of each revision text's gaps, which verifieCategories reads afterwards, so lance must
 * check every level first. A single text can also be checked against given sets, and words can be
 * spell-checked through hunspell against a list of accepted words.
 */
#include "verification.h"

#include "catalogue.h"
#include "fichierlignes.h"
#include "resultat.h"
#include "textes.h"
#include "texte.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>

namespace textes {
namespace {

using graphelo::kLongueurEtiquette;
using graphelo::kLongueurTitre;
using graphelo::kMaxAide;
using graphelo::kMaxLignes;
using graphelo::kMinLignes;
using graphelo::kRangeesLibres;
constexpr int kEtiquettesMontrees = graphelo::kEtiquettes;

// A title or label as the launcher shows it: its conversion table lacks
// one letter, so both tables must agree.
bool memeDansLeLanceur(const QString &brut)
{
    return cadre::ascii_ansi_copie(brut, cadre::TableAccents::Lanceur)
           == cadre::ascii_ansi_copie(brut, cadre::TableAccents::Exercices);
}

// Upper-cases only the first character; an empty word is returned unchanged. Example: "le" gives
// "Le".
QString avecMajuscule(const QString &mot)
{
    if (mot.isEmpty())
        return mot;
    return mot.at(0).toUpper() + mot.mid(1);
}

// How many values a text takes in its level file, its key included.
int valeursDuTexte(const graphelo::Texte &t)
{
    // Sums the fixed counts and the per-item counts. Example: 3 lines, 2 terms, no defined set, no
    // capitals and 1 rewrite word give 1+2+3+1+14+1 = 22, then +1+0+1+4 = 28. verifieNiveau adds
    // these up to find values that belong to no text.
    int n = 1 + 2 + t.lignes + 1 + 7 * int(t.termes.size()) + 1;
    for (const QStringList &e : t.ensemblesDefinis)
        n += 1 + int(e.size());
    n += 1 + int(t.majuscules.size()) + 1 + 4 * int(t.mots.size());
    return n;
}

class Verificateur {
public:
    // Used by verifieDossier: lance reads every file under this folder.
    explicit Verificateur(const QString &dossier) : m_dossier(dossier) {}
    // Used by verifieTexteNiveau: no folder is given, and the sets come from the caller instead of
    // data.grp.
    explicit Verificateur(const graphelo::Ensembles &ensembles) : m_ensembles(ensembles) {}

    // One text of level-file values, checked as verifieNiveau checks each.
    Verification texteSeul(const QString &fichier, const QStringList &valeurs, const QString &cle)
    {
        // No catalogue is read here, so the check uses the sets passed to the constructor;
        // revisions is false, so the text must have rewrite words.
        const graphelo::LectureTexte l = graphelo::litTexteValeurs(valeurs, cle);
        if (!l.ok())
            defaut(QStringLiteral("%1 : %2").arg(fichier, l.message));
        else
            verifieTexte(fichier, l.texte, false);
        return m_v;
    }

    Verification lance()
    {
        // Must come first, because it fills m_donnees and m_ensembles, which each text's check and
        // verifieCategories read.
        litCatalogue();
        const QList<graphelo::Niveau> &niveaux = graphelo::niveaux();
        for (int k = 0; k < niveaux.size(); ++k)
            verifieNiveau(k, niveaux.at(k));
        verifieCategories();
        const QStringList systeme = valeurs(graphelo::kFichierSystemeGrp);
        // systeme.grp must hold exactly 5 values; the second one is the version date checked
        // below.
        if (systeme.size() != 5)
            defaut(QStringLiteral("systeme.grp : 5 valeurs attendues, %1 lues.").arg(systeme.size()));
        // The welcome page shows the version date as read, unconverted.
        if (systeme.size() > 1 && cadre::ascii_ansi_copie(systeme.at(1)) != systeme.at(1))
            defaut(QStringLiteral("systeme.grp : la date de version « %1 » a des lettres en code DOS, affichées telles quelles.").arg(systeme.at(1)));
        return m_v;
    }

private:
    QString chemin(const QString &nom) const { return QDir(m_dossier).filePath(nom); }
    void defaut(const QString &d) { m_v.defauts.append(d); }

    // A missing file is reported and gives an empty list, so callers carry on with zero values.
    QStringList valeurs(const QString &nom)
    {
        QFile f(chemin(nom));
        if (!f.open(QIODevice::ReadOnly)) {
            defaut(QStringLiteral("%1 : fichier absent.").arg(nom));
            return {};
        }
        return cadre::decoupeValeurs(f.readAll());
    }

    void litCatalogue()
    {
        // Even when reading fails, the checks go on with whatever d.donnees holds, so more
        // messages may follow.
        const graphelo::LectureDonnees d = graphelo::litDonnees(chemin(graphelo::kFichierDonnees));
        if (!d.ok())
            defaut(QStringLiteral("data.grp : %1").arg(d.message));
        m_donnees = d.donnees;
        graphelo::chargeEnsembles(m_donnees, m_ensembles);
        if (m_donnees.etiquettes.size() != kEtiquettesMontrees)
            defaut(QStringLiteral("data.grp : %1 libellés, le bilan en montre %2.").arg(m_donnees.etiquettes.size()).arg(kEtiquettesMontrees));
        // brut is the raw label, used for the launcher comparison; the converted label is kept in
        // m_v.etiquettes and its length is checked.
        for (int c = 1; c <= m_donnees.etiquettes.size(); ++c) {
            const QString brut = m_donnees.etiquettes.at(c - 1);
            const QString e = m_donnees.etiquette(c);
            m_v.etiquettes.append(e);
            if (e.isEmpty() || e.size() > kLongueurEtiquette)
                defaut(QStringLiteral("data.grp : le libellé %1 « %2 » doit avoir de 1 à %3 caractères.").arg(c).arg(e).arg(kLongueurEtiquette));
            if (!memeDansLeLanceur(brut))
                defaut(QStringLiteral("data.grp : le libellé %1 « %2 » s'afficherait autrement dans le lanceur.").arg(c).arg(e));
        }
        for (const QString &b : valeurs(graphelo::kFichierTitres))
            if (!memeDansLeLanceur(b))
                defaut(QStringLiteral("titres.grp : le titre « %1 » s'afficherait autrement dans le lanceur.").arg(cadre::ascii_ansi_copie(b)));
        // Each common set must have 1 to kMaxChoix choices, none of them empty.
        for (int n = 1; n <= graphelo::kEnsemblesCommuns; ++n) {
            const QStringList choix = m_ensembles.choix(n);
            if (choix.isEmpty() || choix.size() > graphelo::kMaxChoix || choix.contains(QString()))
                defaut(QStringLiteral("data.grp : l'ensemble %1 doit avoir de 1 à %2 choix non vides.").arg(n).arg(graphelo::kMaxChoix));
        }
    }

    void verifieNiveau(int index, const graphelo::Niveau &niveau)
    {
        const bool revisions = index == graphelo::kNiveauRevisions;
        const graphelo::LectureTitres lt = graphelo::litTitres(niveau.section, chemin(graphelo::kFichierTitres));
        if (!lt.ok())
            defaut(QStringLiteral("titres.grp : %1").arg(lt.message));
        m_v.titres.append(lt.titres);
        // The limit on the number of texts does not apply to the revision level.
        if (!revisions && lt.titres.size() > graphelo::kMaxTextesNiveau)
            defaut(QStringLiteral("%1 : %2 textes, %3 au plus.").arg(niveau.section).arg(lt.titres.size()).arg(graphelo::kMaxTextesNiveau));
        QSet<QString> vus;
        for (const QString &titre : lt.titres) {
            if (titre.isEmpty() || titre.size() > kLongueurTitre)
                defaut(QStringLiteral("%1 : le titre « %2 » doit avoir de 1 à %3 caractères.").arg(niveau.section, titre).arg(kLongueurTitre));
            if (vus.contains(titre))
                defaut(QStringLiteral("%1 : le titre « %2 » est là deux fois.").arg(niveau.section, titre));
            vus.insert(titre);
        }

        // Keys: the titles at levels 1 to 4, the revision keys of data.grp.
        QStringList cles = lt.titres;
        // At the revision level the keys come from data.grp rather than from the titles, and the
        // two lists must be equal in content and order. One category set is prepared per key.
        if (revisions) {
            cles = m_donnees.clesRevision;
            if (cles != lt.titres)
                defaut(QStringLiteral("Revisions : les titres de titres.grp et les clés de data.grp diffèrent."));
            m_titresRevision = lt.titres;
            m_categoriesRevision = QList<QSet<int>>(cles.size());
        }

        // Keys are looked up among the converted values, but litTexteValeurs receives the values
        // as read.
        QStringList fichier = valeurs(niveau.fichier);
        QStringList convertis = fichier;
        for (QString &v : convertis)
            cadre::ascii_ansi(v);
        int lues = 0;
        for (const QString &cle : std::as_const(cles)) {
            // Each key must appear exactly once; a key found 0 or 2 times is reported and its text
            // skipped.
            if (convertis.count(cle) != 1) {
                defaut(QStringLiteral("%1 : la clé « %2 » apparaît %3 fois comme valeur (une fois attendue).").arg(niveau.fichier, cle).arg(convertis.count(cle)));
                continue;
            }
            const graphelo::LectureTexte l = graphelo::litTexteValeurs(fichier, cle);
            if (!l.ok()) {
                defaut(QStringLiteral("%1 : %2").arg(niveau.fichier, l.message));
                continue;
            }
            if (revisions) {
                // indexOf gives the first position, so with repeated keys every text of that key
                // feeds the first set.
                QSet<int> &c = m_categoriesRevision[cles.indexOf(cle)];
                for (const graphelo::Terme &m : l.texte.termes)
                    c.insert(m.ensemble);
            }
            // Only texts that read well are counted, so a skipped text also shows up in the count
            // check below.
            lues += valeursDuTexte(l.texte);
            verifieTexte(niveau.fichier, l.texte, revisions);
        }
        if (lues != fichier.size())
            defaut(QStringLiteral("%1 : %2 valeurs hors des textes du catalogue (un texte sans titre ou mal compté).").arg(niveau.fichier).arg(fichier.size() - lues));
    }

    // The lines of a text filled with its answers, term by term.
    struct Remplissage {
        QStringList completes;                 // padded answers, as on screen
        QStringList phrases;                   // answers without padding
        QList<QList<QPair<int, int>>> occupe;  // columns of the gaps on each line
    };

    // The text is taken by value, and the sets are copied before appliqueTexte, so sets defined by
    // one text never reach the next.
    void verifieTexte(const QString &fichier, graphelo::Texte t, bool revisions)
    {
        const QString nom = QStringLiteral("%1, « %2 » : ").arg(fichier, t.cle);
        graphelo::Ensembles ensembles = m_ensembles;
        ensembles.appliqueTexte(t);
        for (const QString &d : graphelo::defautsTexte(t, &ensembles))
            defaut(fichier + QStringLiteral(" : ") + d);
        if (t.lignes < kMinLignes || t.lignes > kMaxLignes)
            defaut(nom + QStringLiteral("%1 lignes (de %2 à %3).").arg(t.lignes).arg(kMinLignes).arg(kMaxLignes));
        // Example: 10 lines with spacing 2 reach row 20, which is compared with kRangeesLibres.
        if (t.lignes * t.interligne > kRangeesLibres)
            defaut(nom + QStringLiteral("le texte descend sous la rangée %1, sous les boutons de travail.").arg(kRangeesLibres));
        if (!revisions && t.mots.isEmpty())
            defaut(nom + QStringLiteral("aucun mot à réécrire."));

        TexteComplete tc{fichier, t.cle, {}, {}};
        // Both lists start as the lines as read, with one empty list of occupied columns per line.
        Remplissage r{t.lignesTexte, t.lignesTexte, QList<QList<QPair<int, int>>>(t.lignesTexte.size())};
        QList<int> parLigne; // terms, right to left fills keep columns valid
        for (int k = 0; k < t.termes.size(); ++k)
            parLigne.append(k);
        // Terms are sorted by column from right to left: the unpadded answer in phrases can change
        // a line's length, and filling from the right keeps the columns of the gaps still to fill
        // on its left valid.
        std::sort(parLigne.begin(), parLigne.end(), [&](int a, int b) { return t.termes.at(a).colonne > t.termes.at(b).colonne; });
        // Bracket numbers follow the term order and skip ending gaps; value() gives 0 for an
        // ending gap. Example: term 1 is an ending and terms 2 and 3 are not, so they get [1] and
        // [2].
        int crochet = 0;
        QHash<int, int> numeroCrochet;
        for (int k = 0; k < t.termes.size(); ++k)
            if (!t.termes.at(k).estTerminaison())
                numeroCrochet.insert(k, ++crochet);
        for (int k : std::as_const(parLigne))
            verifieTerme(nom, t, k, ensembles, numeroCrochet.value(k), r, tc);
        // The padded lines are used, so the columns match the screen.
        verifieMots(nom, t, r.completes);

        for (int k = 0; k < r.phrases.size(); ++k) {
            // Bracket numbers only written on a copy: the check of the dots above uses the lines as read.
            tc.phrases.append(r.phrases.at(k).trimmed());
        }
        // ecritNumerosCrochets works on a copy, and writing the numbers must leave each line's
        // length unchanged.
        graphelo::Texte avecNumeros = t;
        graphelo::ecritNumerosCrochets(avecNumeros);
        for (int k = 0; k < avecNumeros.lignesTexte.size(); ++k)
            if (avecNumeros.lignesTexte.at(k).size() != t.lignesTexte.at(k).size())
                defaut(nom + QStringLiteral("les numéros entre crochets changent la longueur de la ligne %1.").arg(k + 1));
        m_v.textes.append(tc);
    }

    // Term k of the text: its aids, its category, its place on its line
    // (`numero`: its bracket number, 0 for an ending gap), its answer
    // written into the filled lines.
    void verifieTerme(const QString &nom, const graphelo::Texte &t, int k, const graphelo::Ensembles &ensembles,
                      int numero, Remplissage &r, TexteComplete &tc)
    {
        const graphelo::Terme &m = t.termes.at(k);
        const QString quel = nom + QStringLiteral("terme %1 : ").arg(k + 1);
        // Aids are recorded for every term, even those whose checks stop early below.
        tc.aides << m.aide1 << m.aide2;
        if (m.aide1.isEmpty())
            defaut(quel + QStringLiteral("aucune aide."));
        if (m.aide1.size() > kMaxAide || m.aide2.size() > kMaxAide)
            defaut(quel + QStringLiteral("une aide de plus de %1 caractères déborderait de son cadre.").arg(kMaxAide));
        utilise(m.ensemble, quel, t);
        if ((m.rangee - 1) % t.interligne != 0 || m.rangee < 1) {
            defaut(quel + QStringLiteral("la rangée %1 n'est pas celle d'une ligne du texte.").arg(m.rangee));
            return;
        }
        const int ligne = (m.rangee - 1) / t.interligne;
        // Out-of-range places are left without a message here.
        if (ligne >= t.lignesTexte.size() || m.colonne < 1 || m.largeur < 1)
            return; // already reported by the reader's limits
        verifiePlace(quel, m, ligne, t.lignesTexte.at(ligne).mid(m.colonne - 1, m.largeur), numero);
        // Gaps are half-open column ranges [start, end). Example: a gap at columns 5 to 8 is [4,
        // 8); a gap starting at column 8 begins at 7 < 8, so the two overlap.
        for (const auto &autre : std::as_const(r.occupe[ligne]))
            if (m.colonne - 1 < autre.second && m.colonne - 1 + m.largeur > autre.first)
                defaut(quel + QStringLiteral("il chevauche un autre trou."));
        // The gap is recorded after the test, so each overlapping pair is reported once, by the
        // term filled second.
        r.occupe[ligne].append({m.colonne - 1, m.colonne - 1 + m.largeur});

        const QStringList choix = ensembles.choix(m.ensemble);
        if (m.bonChoix < 1 || m.bonChoix > choix.size())
            return;
        QString reponse = choix.at(m.bonChoix - 1);
        // The "nothing missing" choice fills the gap with an empty answer.
        if (reponse == graphelo::kRien)
            reponse.clear();
        if (m.majuscule)
            reponse = avecMajuscule(reponse);
        if (reponse.size() > m.largeur)
            defaut(quel + QStringLiteral("la réponse « %1 » est plus longue que ses %2 points : sa case cacherait la suite.").arg(reponse).arg(m.largeur));
        // completes gets the answer padded, or cut with leftJustified's truncation, to exactly the
        // gap width; phrases gets the bare answer, which changes the line's length.
        r.completes[ligne].replace(m.colonne - 1, m.largeur, reponse.leftJustified(m.largeur, QLatin1Char(' '), true));
        r.phrases[ligne].replace(m.colonne - 1, m.largeur, reponse);
    }

    // What a gap's columns hold on its line as read (`trou`).
    void verifiePlace(const QString &quel, const graphelo::Terme &m, int ligne, const QString &trou, int numeroCrochet)
    {
        // A bracket number of 0 marks an ending gap, which must be exactly largeur dots.
        if (!numeroCrochet) {
            // An ending gap: dots only.
            if (trou != QString(m.largeur, QLatin1Char('.')))
                defaut(quel + QStringLiteral("les colonnes %1 à %2 de la ligne %3 ne sont pas des points (« %4 »).")
                                  .arg(m.colonne).arg(m.colonne + m.largeur - 1).arg(ligne + 1).arg(trou));
            return;
        }
        // A bracketed word: dots (or its own bracket number) where the
        // number is written, then dots or blanks.
        const QString numero = QStringLiteral("[%1]").arg(numeroCrochet);
        const QString tete = trou.left(numero.size());
        QString reste = trou.mid(numero.size());
        reste.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
        // When the width is shorter than the number, only this error is given.
        if (m.largeur < numero.size())
            defaut(quel + QStringLiteral("le numéro %1 déborde de ses %2 caractères.").arg(numero).arg(m.largeur));
        else if ((tete != QString(numero.size(), QLatin1Char('.')) && tete != numero) || !reste.isEmpty())
            defaut(quel + QStringLiteral("les colonnes %1 à %2 de la ligne %3 ne sont pas la place d'un mot entre crochets (« %4 »).")
                              .arg(m.colonne).arg(m.colonne + m.largeur - 1).arg(ligne + 1).arg(trou));
    }

    // Each rewrite word stands whole at its place in the completed text.
    void verifieMots(const QString &nom, const graphelo::Texte &t, const QStringList &completes)
    {
        for (int k = 0; k < t.mots.size(); ++k) {
            const graphelo::MotUsage &w = t.mots.at(k);
            const QString quel = nom + QStringLiteral("mot à réécrire %1 « %2 » : ").arg(k + 1).arg(w.mot);
            // The word's row must fall on a text line that exists, and its column must be at least
            // 1.
            if ((w.rangee - 1) % t.interligne != 0 || (w.rangee - 1) / t.interligne >= completes.size() || w.colonne < 1) {
                defaut(quel + QStringLiteral("il n'est pas sur une ligne du texte."));
                continue;
            }
            const QString ligne = completes.at((w.rangee - 1) / t.interligne);
            const QString mot = w.majuscule ? avecMajuscule(w.mot) : w.mot;
            const int debut = w.colonne - 1;
            // The word must match and must not touch a letter on either side. Example: "chat"
            // placed at the start of "chats" is followed by 's', so it is reported.
            const bool entier = (debut == 0 || !ligne.at(debut - 1).isLetter())
                                && (debut + mot.size() >= ligne.size() || !ligne.at(debut + mot.size()).isLetter());
            if (ligne.mid(debut, mot.size()) != mot || !entier)
                defaut(quel + QStringLiteral("le texte complété porte « %1 » à cette place.").arg(ligne.mid(debut, mot.size())));
        }
    }

    // Notes a category used by a text; a set of a text's own must be defined by it.
    void utilise(int ensemble, const QString &quel, const graphelo::Texte &t)
    {
        // Sets above the common ones belong to the text: set 61 needs at least one defined set,
        // set 62 needs two, and so on.
        if (ensemble > graphelo::kEnsemblesCommuns) {
            if (ensemble - graphelo::kEnsemblesCommuns > t.ensemblesDefinis.size())
                defaut(quel + QStringLiteral("l'ensemble %1 n'est pas défini par ce texte : il dépendrait du texte fait avant.").arg(ensemble));
        } else if (ensemble > kEtiquettesMontrees) {
            defaut(quel + QStringLiteral("la catégorie %1 n'a pas de libellé : ses erreurs ne seraient jamais montrées.").arg(ensemble));
        }
        // Every set used is noted, including a text's own, for verifieCategories.
        m_categories.insert(ensemble);
    }

    void verifieCategories()
    {
        // Sorted so the messages come in category order.
        QList<int> categories(m_categories.begin(), m_categories.end());
        std::sort(categories.begin(), categories.end());
        for (int c : std::as_const(categories)) {
            // Numbers outside 1 to kCategories get no revision or threshold check.
            if (c < 1 || c > graphelo::kCategories)
                continue;
            const int r = m_donnees.revision(c);
            const int seuil = m_donnees.seuil(c);
            // r must name one of the revision titles read; naming kRevisionSansBilan is also
            // reported.
            if (r < 1 || r > m_titresRevision.size())
                defaut(QStringLiteral("data.grp : la catégorie %1 n'a pas de texte de révision (numéro %2).").arg(c).arg(r));
            else if (r == graphelo::kRevisionSansBilan)
                defaut(QStringLiteral("data.grp : la catégorie %1 renvoie à la révision %2, dont les erreurs ne sont jamais comptées.").arg(c).arg(r));
            // The threshold must be below kMaxCompteur.
            if (seuil < 0 || seuil >= graphelo::kMaxCompteur)
                defaut(QStringLiteral("data.grp : la catégorie %1 a le seuil %2 : sa révision ne viendrait jamais.").arg(c).arg(seuil));
        }
        // Relies on the revision level having been read; otherwise both revision lists are empty
        // and nothing is checked.
        verifieRevisions();
    }

    // A revision text trains the categories that name it: it has gaps of
    // each of them, and none of a category trained elsewhere, since its
    // errors are added to the first category that names it.
    void verifieRevisions()
    {
        // n is the smaller of the two sizes, so both lists can be indexed from 1 to n.
        const int n = int(std::min(m_categoriesRevision.size(), m_titresRevision.size()));
        // Each used common category must have gaps in the revision text it names.
        for (int c = 1; c <= graphelo::kEnsemblesCommuns; ++c) {
            const int r = m_donnees.revision(c);
            if (m_categories.contains(c) && r >= 1 && r <= n && !m_categoriesRevision.at(r - 1).contains(c))
                defaut(QStringLiteral("data.grp : la catégorie %1 renvoie à la révision %2 « %3 », qui n'a aucun trou de cette catégorie.")
                           .arg(c).arg(r).arg(m_titresRevision.at(r - 1)));
        }
        for (int r = 1; r <= n; ++r) {
            if (r == graphelo::kRevisionSansBilan)
                continue;
            // premiere is the lowest category that names revision r, and the loop stops once it is
            // found.
            int premiere = 0;
            for (int c = 1; c <= graphelo::kCategories && !premiere; ++c)
                if (m_donnees.revision(c) == r)
                    premiere = c;
            const QString titre = m_titresRevision.at(r - 1);
            if (!premiere) {
                defaut(QStringLiteral("Revisions : la révision %1 « %2 » ne sert à aucune catégorie : ses erreurs ne seraient comptées nulle part.").arg(r).arg(titre));
                continue;
            }
            // Every common category with gaps in the text must name r too; otherwise its errors go
            // to premiere.
            QList<int> trous(m_categoriesRevision.at(r - 1).begin(), m_categoriesRevision.at(r - 1).end());
            std::sort(trous.begin(), trous.end());
            for (int c : std::as_const(trous))
                if (c <= graphelo::kEnsemblesCommuns && m_donnees.revision(c) != r)
                    defaut(QStringLiteral("Revisions : « %1 » a des trous de la catégorie %2, qui renvoie à une autre révision ; ses erreurs iraient à la catégorie %3.")
                               .arg(titre).arg(c).arg(premiere));
        }
    }

    QString m_dossier;
    Verification m_v;
    graphelo::Donnees m_donnees;
    graphelo::Ensembles m_ensembles;
    QStringList m_titresRevision;
    // Filled by verifieNiveau at the revision level, one set per revision key, in the order of the
    // keys.
    QList<QSet<int>> m_categoriesRevision; // categories with gaps in revision text 1, 2...
    // Every set used by a term of any text checked, including the texts' own sets.
    QSet<int> m_categories;
};

} // namespace

Verification verifieDossier(const QString &dossier)
{
    // Checks the whole folder through lance.
    return Verificateur(dossier).lance();
}

Verification verifieTexteNiveau(const QString &fichier, const QStringList &valeurs, const QString &cle,
                                const graphelo::Ensembles &ensembles)
{
    // Checks one text from level-file values against the given sets, without reading any folder.
    return Verificateur(ensembles).texteSeul(fichier, valeurs, cle);
}

QStringList motsInconnus(const QStringList &textes, const QStringList &admis, QString &erreur)
{
    // Runs hunspell with the fr_FR dictionary on UTF-8 input; -l lists the unknown words, one per
    // line.
    QProcess p;
    p.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), QStringLiteral("fr_FR"), QStringLiteral("-i"),
                                         QStringLiteral("UTF-8"), QStringLiteral("-l")});
    // On a start failure, erreur is set and an empty list is returned; erreur is only written on
    // failure, so an empty list alone does not mean that every word is known.
    if (!p.waitForStarted()) {
        erreur = QStringLiteral("hunspell ne démarre pas (paquets hunspell et hunspell-fr).");
        return {};
    }
    // All texts are sent joined by newlines, and the write channel is closed so hunspell sees the
    // end of input; it then has up to 60000 ms to finish with exit code 0.
    p.write(textes.join(QLatin1Char('\n')).toUtf8() + '\n');
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        erreur = QStringLiteral("hunspell a échoué : %1").arg(QString::fromUtf8(p.readAllStandardError()));
        return {};
    }
    QStringList inconnus;
    const QSet<QString> permis(admis.begin(), admis.end());
    // Words in admis are skipped, and each unknown word is kept once, in the order it first
    // appears.
    for (const QString &ligne : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // hunspell keeps the full stop of a word that ends a sentence.
        QString mot = ligne.trimmed();
        while (mot.endsWith(QLatin1Char('.')))
            mot.chop(1);
        if (!mot.isEmpty() && !permis.contains(mot) && !inconnus.contains(mot))
            inconnus.append(mot);
    }
    return inconnus;
}

// One accepted word per line, trimmed; blank lines and lines starting with '%' are skipped. A
// missing file gives an empty list and no error.
QStringList litMotsAdmis(const QString &chemin)
{
    QStringList mots;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return mots;
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString m = l.trimmed();
        if (!m.isEmpty() && !m.startsWith(QLatin1Char('%')))
            mots.append(m);
    }
    return mots;
}
}
