#include "source.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace textes {

QString Erreur::texte() const
{
    return QStringLiteral("%1:%2: %3").arg(fichier).arg(ligne).arg(message);
}

const Ensemble *Ensembles::parNom(const QString &nom) const
{
    for (int i = 0; i < liste.size() && i < kEnsemblesCommuns; ++i)
        if (!liste.at(i).nom.isEmpty() && liste.at(i).nom == nom)
            return &liste.at(i);
    return nullptr;
}

namespace {

QStringList decoupeChoix(const QString &texte)
{
    QStringList choix;
    for (const QString &c : texte.split(QLatin1Char('|')))
        choix.append(c.trimmed());
    return choix;
}

// "CLE: valeur" -> cle, valeur; false when the line has no such shape.
bool directive(const QString &ligne, QString &cle, QString &valeur)
{
    static const QRegularExpression re(QStringLiteral("^([A-Z0-9]+(?: [0-9]+)?(?: [a-z0-9]+)?)\\s*:\\s*(.*)$"));
    const auto m = re.match(ligne);
    if (!m.hasMatch())
        return false;
    cle = m.captured(1);
    valeur = m.captured(2).trimmed();
    return true;
}

bool estLettre(QChar c) { return c.isLetter(); }

} // namespace

Ensembles litEnsembles(const QString &contenu, const QString &fichier, QList<Erreur> &erreurs)
{
    Ensembles e;
    for (int n = 1; n <= kCategories; ++n) {
        Ensemble s;
        s.numero = n;
        e.liste.append(s);
    }
    auto erreur = [&](int ligne, const QString &m) { erreurs.append({fichier, ligne, m}); };

    static const QRegularExpression debutEnsemble(QStringLiteral("^ENSEMBLE\\s+(\\d+)\\s+([a-z0-9]+)$"));
    static const QRegularExpression debutCategorie(QStringLiteral("^CATEGORIE\\s+(\\d+)$"));
    QSet<int> vus;
    Ensemble *courant = nullptr;
    const QStringList lignes = contenu.split(QLatin1Char('\n'));
    for (int i = 0; i < lignes.size(); ++i) {
        const int no = i + 1;
        const QString ligne = lignes.at(i).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('%')))
            continue;
        if (const auto m = debutEnsemble.match(ligne); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            courant = nullptr;
            if (n < 1 || n > kEnsemblesCommuns) {
                erreur(no, QStringLiteral("ensemble %1 : les ensembles communs vont de 1 à %2").arg(n).arg(kEnsemblesCommuns));
            } else if (vus.contains(n)) {
                erreur(no, QStringLiteral("ensemble %1 déjà défini").arg(n));
            } else if (e.parNom(m.captured(2))) {
                erreur(no, QStringLiteral("nom « %1 » déjà pris").arg(m.captured(2)));
            } else {
                vus.insert(n);
                courant = &e.liste[n - 1];
                courant->nom = m.captured(2);
                courant->ligne = no;
            }
            continue;
        }
        if (const auto m = debutCategorie.match(ligne); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            courant = nullptr;
            if (n <= kEnsemblesCommuns || n > kCategories || vus.contains(n)) {
                erreur(no, QStringLiteral("catégorie %1 : seules %2 à %3 se déclarent ainsi, une fois").arg(n).arg(kEnsemblesCommuns + 1).arg(kCategories));
            } else {
                vus.insert(n);
                courant = &e.liste[n - 1];
                courant->ligne = no;
            }
            continue;
        }
        QString cle, valeur;
        if (!directive(ligne, cle, valeur)) {
            erreur(no, QStringLiteral("ligne incomprise : %1").arg(ligne));
            continue;
        }
        if (cle == QLatin1String("VERSION")) {
            e.version = valeur;
            continue;
        }
        if (!courant) {
            erreur(no, QStringLiteral("%1 hors d'un ensemble").arg(cle));
            continue;
        }
        if (cle == QLatin1String("LIBELLE"))
            courant->etiquette = valeur;
        else if (cle == QLatin1String("CHOIX"))
            courant->choix = decoupeChoix(valeur);
        else if (cle == QLatin1String("AIDE1"))
            courant->aide1 = valeur;
        else if (cle == QLatin1String("AIDE2"))
            courant->aide2 = valeur;
        else if (cle == QLatin1String("REVISION"))
            courant->revision = valeur;
        else if (cle == QLatin1String("SEUIL")) {
            bool ok = false;
            courant->seuil = valeur.toInt(&ok);
            courant->seuilDonne = ok;
            if (!ok || courant->seuil < 0 || courant->seuil > kSeuilJamais)
                erreur(no, QStringLiteral("seuil entre 0 et %1 attendu").arg(kSeuilJamais));
        } else {
            erreur(no, QStringLiteral("mot-clé inconnu : %1").arg(cle));
        }
    }

    if (e.version.isEmpty())
        erreur(1, QStringLiteral("VERSION manque"));
    for (const Ensemble &s : std::as_const(e.liste)) {
        if (s.numero > kEnsemblesCommuns)
            break;
        if (!vus.contains(s.numero)) {
            erreur(1, QStringLiteral("l'ensemble %1 manque").arg(s.numero));
            continue;
        }
        if (s.choix.isEmpty() || s.choix.size() > kMaxChoix)
            erreur(s.ligne, QStringLiteral("ensemble %1 : de 1 à %2 choix").arg(s.numero).arg(kMaxChoix));
        if (QSet<QString>(s.choix.begin(), s.choix.end()).size() != s.choix.size() || s.choix.contains(QString()))
            erreur(s.ligne, QStringLiteral("ensemble %1 : choix vide ou répété").arg(s.numero));
        if (s.numero <= kEtiquettes && s.etiquette.isEmpty())
            erreur(s.ligne, QStringLiteral("ensemble %1 : LIBELLE manque").arg(s.numero));
        if (s.numero > kEtiquettes && !s.etiquette.isEmpty())
            erreur(s.ligne, QStringLiteral("ensemble %1 : seules les catégories 1 à %2 ont un libellé").arg(s.numero).arg(kEtiquettes));
        if (s.etiquette.size() > kLongueurEtiquette)
            erreur(s.ligne, QStringLiteral("libellé « %1 » : plus de %2 caractères").arg(s.etiquette).arg(kLongueurEtiquette));
    }
    return e;
}

namespace {

// Reads one text line of the source, with its marks, into the text.
class LecteurLigne {
public:
    LecteurLigne(Texte &t, const Ensembles &e, const QHash<QString, int> &propres,
                 std::function<void(const QString &)> erreur)
        : t(t), e(e), propres(propres), erreur(std::move(erreur)) {}

    void lit(const QString &source, int index)
    {
        QString affiche, complete, phrase;
        QList<int> debutsMots;
        QList<QPair<int, int>> crochets; // spans of bracketed terms in the line
        const int rangee = t.interligne * index + 1;
        for (int i = 0; i < source.size(); ++i) {
            const QChar c = source.at(i);
            if (c == QLatin1Char('*')) {
                debutsMots.append(affiche.size());
                continue;
            }
            if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
                const QChar fermant = c == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
                const int fin = source.indexOf(fermant, i + 1);
                if (fin < 0) {
                    erreur(QStringLiteral("« %1 » sans « %2 »").arg(c).arg(fermant));
                    return;
                }
                Terme terme;
                if (!litTrou(source.mid(i + 1, fin - i - 1), c == QLatin1Char('['), terme))
                    return;
                terme.colonne = affiche.size() + 1;
                terme.rangee = rangee;
                terme.ligneTexte = index;
                terme.position = int(phrase.size());
                if (c == QLatin1Char('['))
                    crochets.append({affiche.size(), affiche.size() + terme.largeur});
                affiche += QString(terme.points, QLatin1Char('.')) + QString(terme.largeur - terme.points, QLatin1Char(' '));
                complete += terme.reponse.leftJustified(terme.largeur, QLatin1Char(' '));
                phrase += terme.reponse;
                t.termes.append(terme);
                i = fin;
                continue;
            }
            if (c == QLatin1Char('}') || c == QLatin1Char(']') || c == QLatin1Char('|')) {
                erreur(QStringLiteral("« %1 » isolé").arg(c));
                return;
            }
            affiche += c;
            complete += c;
            phrase += c;
        }
        if (affiche.size() > kLargeurLigne)
            erreur(QStringLiteral("ligne de %1 caractères (%2 au plus)").arg(affiche.size()).arg(kLargeurLigne));
        for (int debut : std::as_const(debutsMots)) {
            int fin = debut;
            while (fin < complete.size()
                   && (estLettre(complete.at(fin))
                       || ((complete.at(fin) == QLatin1Char('-') || complete.at(fin) == QLatin1Char('\''))
                           && fin > debut && fin + 1 < complete.size() && estLettre(complete.at(fin + 1)))))
                ++fin;
            const QString mot = complete.mid(debut, fin - debut);
            if (mot.isEmpty()) {
                erreur(QStringLiteral("« * » doit précéder un mot"));
                continue;
            }
            for (const auto &s : std::as_const(crochets))
                if (debut < s.second && fin > s.first)
                    erreur(QStringLiteral("le mot à réécrire « %1 » touche un mot entre crochets").arg(mot));
            t.mots.append({mot, debut + 1, rangee});
        }
        t.lignes.append(affiche);
        t.completes.append(complete);
        t.phrases.append(phrase);
    }

private:
    // "nom:réponse|aide 1|aide 2" ({} gap) or "[nom:]mot|aide 1|aide 2" ([] gap).
    bool litTrou(const QString &contenu, bool crochet, Terme &terme)
    {
        QStringList parts = contenu.split(QLatin1Char('|'));
        QString tete = parts.takeFirst();
        const QString aide1 = parts.isEmpty() ? QString() : parts.takeFirst().trimmed();
        const QString aide2 = parts.isEmpty() ? QString() : parts.takeFirst().trimmed();
        if (!parts.isEmpty()) {
            erreur(QStringLiteral("trou « %1 » : deux aides au plus").arg(contenu));
            return false;
        }
        QString nom, reponse;
        const int deuxPoints = tete.indexOf(QLatin1Char(':'));
        if (deuxPoints >= 0) {
            nom = tete.left(deuxPoints).trimmed();
            reponse = tete.mid(deuxPoints + 1).trimmed();
        } else if (crochet) {
            reponse = tete.trimmed();
        } else {
            erreur(QStringLiteral("trou « {%1} » : écrire {ensemble:réponse}").arg(contenu));
            return false;
        }
        int n = 0;
        if (!nom.isEmpty()) {
            n = numeroDe(nom);
            if (!n) {
                erreur(QStringLiteral("ensemble « %1 » inconnu").arg(nom));
                return false;
            }
        } else {
            // Bracketed word without set name: the one homophone set holding it.
            QList<int> candidats;
            for (int k = kDernierEnsembleTerminaison + 1; k <= kCategories; ++k)
                if (indexChoix(choixDe(k), reponse) >= 0)
                    candidats.append(k);
            if (candidats.size() != 1) {
                erreur(QStringLiteral("[%1] : %2 ; écrire [ensemble:%1]")
                           .arg(reponse, candidats.isEmpty() ? QStringLiteral("aucun ensemble ne le propose")
                                                             : QStringLiteral("plusieurs ensembles le proposent")));
                return false;
            }
            n = candidats.first();
        }
        if (crochet != (n > kDernierEnsembleTerminaison)) {
            erreur(crochet ? QStringLiteral("[%1] : l'ensemble %2 est un ensemble de terminaisons, écrire {}").arg(reponse).arg(n)
                           : QStringLiteral("{%1} : l'ensemble %2 est un ensemble de mots, écrire []").arg(reponse).arg(n));
            return false;
        }
        const QStringList choix = choixDe(n);
        const QString cherche = reponse.isEmpty() ? QStringLiteral("rien") : reponse;
        int k = indexChoix(choix, cherche);
        if (k < 0) {
            erreur(QStringLiteral("« %1 » n'est pas un choix de l'ensemble %2").arg(cherche).arg(n));
            return false;
        }
        terme.majuscule = crochet && !choix.contains(cherche);
        terme.ensemble = n;
        terme.bonChoix = k + 1;
        terme.reponse = cherche == QLatin1String("rien") ? QString() : cherche;
        // Width: the longest choice, so that the dots never tell the answer.
        // An ending gap has at least two dots (one would read as a full
        // stop); a bracketed word shows as many dots as its bracket number
        // "[m]" takes, then blanks up to the longest choice.
        int plusLong = crochet ? 1 : 2;
        for (const QString &c : choix)
            if (c != QLatin1String("rien"))
                plusLong = std::max(plusLong, int(c.size()));
        terme.points = plusLong;
        if (crochet) {
            int numero = 1;
            for (const Terme &autre : std::as_const(t.termes))
                if (autre.ensemble > kDernierEnsembleTerminaison)
                    ++numero;
            terme.points = int(QStringLiteral("[%1]").arg(numero).size());
            plusLong = std::max(plusLong, terme.points);
        }
        terme.largeur = plusLong;
        const Ensemble *s = n <= kEnsemblesCommuns ? &e.numero(n) : nullptr;
        terme.aide1 = aide1.isEmpty() && s ? s->aide1 : aide1;
        terme.aide2 = aide2.isEmpty() && s ? s->aide2 : aide2;
        if (terme.aide1.isEmpty())
            erreur(QStringLiteral("trou « %1 » sans aide").arg(contenu));
        return true;
    }

    static int indexChoix(const QStringList &choix, const QString &mot)
    {
        int k = choix.indexOf(mot);
        if (k < 0 && !mot.isEmpty() && mot.at(0).isUpper())
            k = choix.indexOf(mot.at(0).toLower() + mot.mid(1));
        return k;
    }
    int numeroDe(const QString &nom) const
    {
        if (propres.contains(nom))
            return propres.value(nom);
        const Ensemble *s = e.parNom(nom);
        return s ? s->numero : 0;
    }
    QStringList choixDe(int n) const
    {
        if (n > kEnsemblesCommuns) {
            const int k = n - kEnsemblesCommuns - 1;
            return k < t.ensemblesDefinis.size() ? t.ensemblesDefinis.at(k) : QStringList();
        }
        return e.numero(n).choix;
    }

    Texte &t;
    const Ensembles &e;
    const QHash<QString, int> &propres;
    std::function<void(const QString &)> erreur;
};

} // namespace

QList<Texte> litNiveau(const QString &contenu, const QString &fichier, const Ensembles &ensembles,
                       bool revisions, QList<Erreur> &erreurs)
{
    QList<Texte> textes;
    const QStringList lignes = contenu.split(QLatin1Char('\n'));
    static const QRegularExpression ensembleTexte(QStringLiteral("^ENSEMBLE\\s+(\\d+)\\s+([a-z0-9]+)\\s*:(.*)$"));

    int i = 0;
    while (i < lignes.size()) {
        QString ligne = lignes.at(i);
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        const QString net = ligne.trimmed();
        if (net.isEmpty() || net.startsWith(QLatin1Char('%'))) {
            ++i;
            continue;
        }
        if (!net.startsWith(QLatin1String("=="))) {
            erreurs.append({fichier, i + 1, QStringLiteral("un texte commence par « == titre »")});
            ++i;
            continue;
        }
        Texte t;
        t.titre = net.mid(2).trimmed();
        t.ligneSource = i + 1;
        t.interligne = 2;
        QList<QPair<int, QString>> lignesTexte;
        QHash<QString, int> propres;
        ++i;
        for (; i < lignes.size(); ++i) {
            QString l = lignes.at(i);
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
            const QString n = l.trimmed();
            if (n.startsWith(QLatin1String("==")))
                break;
            if (n.isEmpty() || n.startsWith(QLatin1Char('%')))
                continue;
            if (n.startsWith(QLatin1Char('>'))) {
                // "> " opens a text line; what follows is kept as it is.
                QString texte = l.mid(l.indexOf(QLatin1Char('>')) + 1);
                if (texte.startsWith(QLatin1Char(' ')))
                    texte.remove(0, 1);
                lignesTexte.append({i + 1, texte});
                continue;
            }
            if (const auto m = ensembleTexte.match(n); m.hasMatch()) {
                const int num = m.captured(1).toInt();
                if (num != kEnsemblesCommuns + 1 + t.ensemblesDefinis.size())
                    erreurs.append({fichier, i + 1, QStringLiteral("les ensembles d'un texte se suivent à partir de %1").arg(kEnsemblesCommuns + 1)});
                else if (num > kCategories)
                    erreurs.append({fichier, i + 1, QStringLiteral("ensemble %1 : %2 au plus").arg(num).arg(kCategories)});
                const QStringList choix = decoupeChoix(m.captured(3));
                if (choix.isEmpty() || choix.size() > kMaxChoix || choix.contains(QString()))
                    erreurs.append({fichier, i + 1, QStringLiteral("de 1 à %1 choix non vides").arg(kMaxChoix)});
                propres.insert(m.captured(2), num);
                t.ensemblesDefinis.append(choix);
                continue;
            }
            QString cle, valeur;
            bool ok = false;
            const int nombre = directive(n, cle, valeur) ? valeur.toInt(&ok) : 0;
            if (ok && cle == QLatin1String("INTERLIGNE") && (nombre == 1 || nombre == 2))
                t.interligne = nombre;
            else if (ok && cle == QLatin1String("ENTETE") && nombre >= 0)
                t.lignesEntete = nombre;
            else
                erreurs.append({fichier, i + 1, QStringLiteral("ligne incomprise : %1").arg(n)});
        }
        for (int k = 0; k < lignesTexte.size(); ++k) {
            const int no = lignesTexte.at(k).first;
            LecteurLigne lecteur(t, ensembles, propres, [&](const QString &m) {
                erreurs.append({fichier, no, QStringLiteral("« %1 » : %2").arg(t.titre, m)});
            });
            const qsizetype avant = t.termes.size();
            lecteur.lit(lignesTexte.at(k).second, k);
            for (qsizetype j = avant; j < t.termes.size(); ++j)
                t.termes[j].ligneSource = no;
        }
        auto erreurTexte = [&](const QString &m) {
            erreurs.append({fichier, t.ligneSource, QStringLiteral("« %1 » : %2").arg(t.titre, m)});
        };
        if (t.titre.isEmpty() || t.titre.size() > kLongueurTitre)
            erreurTexte(QStringLiteral("titre de 1 à %1 caractères").arg(kLongueurTitre));
        for (const Texte &autre : std::as_const(textes))
            if (autre.titre == t.titre)
                erreurTexte(QStringLiteral("titre déjà pris dans ce fichier"));
        if (t.lignes.isEmpty())
            erreurTexte(QStringLiteral("aucune ligne"));
        if (t.interligne * t.lignes.size() > kMaxRangees)
            erreurTexte(QStringLiteral("interligne x lignes dépasse %1").arg(kMaxRangees));
        if (t.lignesEntete >= t.lignes.size() && t.lignesEntete > 0)
            erreurTexte(QStringLiteral("l'en-tête prend tout le texte"));
        if (t.termes.isEmpty() || t.termes.size() > kMaxTermes)
            erreurTexte(QStringLiteral("de 1 à %1 trous").arg(kMaxTermes));
        if (t.mots.size() > kMaxMotsUsage)
            erreurTexte(QStringLiteral("%1 mots à réécrire au plus").arg(kMaxMotsUsage));
        if (!revisions && t.mots.isEmpty())
            erreurTexte(QStringLiteral("aucun mot à réécrire (« * »)"));
        int majuscules = 0;
        for (const Terme &terme : std::as_const(t.termes))
            majuscules += terme.majuscule;
        if (majuscules > kMaxMajuscules)
            erreurTexte(QStringLiteral("%1 majuscules au plus").arg(kMaxMajuscules));
        textes.append(t);
    }
    if (textes.size() > kMaxTextes)
        erreurs.append({fichier, 1, QStringLiteral("%1 textes : %2 au plus par niveau").arg(textes.size()).arg(kMaxTextes)});
    return textes;
}

void verifieLiens(const Ensembles &ensembles, const QList<QList<Texte>> &niveaux,
                  const QList<Texte> &revisions, QList<Erreur> &erreurs)
{
    QSet<QString> titresRevision;
    for (const Texte &t : revisions)
        titresRevision.insert(t.titre);
    QSet<int> utilises;
    for (const auto &niveau : niveaux)
        for (const Texte &t : niveau)
            for (const Terme &terme : t.termes)
                utilises.insert(terme.ensemble);
    for (const Texte &t : revisions)
        for (const Terme &terme : t.termes)
            utilises.insert(terme.ensemble);
    for (const Ensemble &s : ensembles.liste) {
        if (!s.revision.isEmpty() && !titresRevision.contains(s.revision))
            erreurs.append({QStringLiteral("ensembles.txt"), s.ligne,
                            QStringLiteral("ensemble %1 : le texte de révision « %2 » n'existe pas").arg(s.numero).arg(s.revision)});
        if (!utilises.contains(s.numero))
            continue;
        if (s.revision.isEmpty() || !s.seuilDonne || s.seuil >= kSeuilJamais)
            erreurs.append({QStringLiteral("ensembles.txt"), s.ligne,
                            QStringLiteral("catégorie %1 utilisée par un texte : REVISION et SEUIL (moins de %2) attendus").arg(s.numero).arg(kSeuilJamais)});
        if (s.numero > kEtiquettes && s.numero <= kEnsemblesCommuns)
            erreurs.append({QStringLiteral("ensembles.txt"), s.ligne,
                            QStringLiteral("ensemble %1 utilisé mais sans libellé (seules les catégories 1 à %2 sont montrées)").arg(s.numero).arg(kEtiquettes)});
    }
}
}
