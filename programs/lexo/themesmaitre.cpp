/*
 * Manages the teacher's list of themes, their numbered theme files and the pupils' progress
 * strings. Every change to the list goes through ecritListe, which reads, decodes, edits and
 * rewrites the list values in one cadre::reecrit call, so each change starts from the file as it
 * is at that moment. enregistre and efface then write or erase the numbered theme file. A progress
 * string is decoded to a map from theme number to letter, changed, and encoded again, so its
 * entries come out sorted by number.
 */
#include "themesmaitre.h"

#include "code1252.h"
#include "lecteurs.h"
#include "fichierlignes.h"

#include <QRegularExpression>

#include <functional>

namespace lexo::maitre {
namespace {

// Same value as limites::kTitreMax of theme.h, the length of a title in the theme list.
constexpr int kTitreMax = 19;

// The value is trimmed before conversion, so " 12 " passes. A value that is not a whole number
// fails even when 0 is within the bounds, because ok stays false.
bool entierDansBornes(const QString &v, int min, int max, int &n)
{
    bool ok = false;
    n = v.trimmed().toInt(&ok);
    return ok && n >= min && n <= max;
}

// Returns the error of the file step, or 0. The refusal text of change comes back through refus,
// and the lambda hands back the values of l whether or not change refused.
int ecritListe(const std::function<QString(Liste &)> &change, QString &refus)
{
    // Appending nothing creates the list under its lock when it is absent,
    // and leaves it as it is otherwise.
    if (int err = cadre::ajoute(kFichierListe, {}))
        return err;
    return cadre::reecrit(kFichierListe, [&](const QStringList &valeurs) {
        // A damaged list decodes to the entries read before the fault, so rewriting it keeps only
        // those entries.
        Liste l = decodeListe(valeurs);
        refus = change(l);
        return valeursListe(l);
    });
}
} // namespace

int Liste::index(int numero) const
{
    for (int i = 0; i < themes.size(); ++i) {
        if (themes.at(i).numero == numero)
            return i;
    }
    return -1;
}

// Example: 7 gives "m0007.lxo", padded to four digits with zeros; 0 and 10000 give an empty name.
QString fichierTheme(int numero)
{
    if (numero < 1 || numero > kNumeroMax)
        return QString();
    return QStringLiteral("m%1.lxo").arg(numero, 4, 10, QLatin1Char('0'));
}

// The checks run in order: blank, then length (in QString units), then each character. The first
// fault found gives the message. A character is refused when it is the double quote, a control
// code below 32, or when cadre::code1252 gives it a negative code.
QString refusTitre(const QString &titre)
{
    if (titre.trimmed().isEmpty())
        return QStringLiteral("Le thème n'a pas de titre.");
    if (titre.size() > kTitreMax)
        return QStringLiteral("Le titre a %1 caractères : %2 au plus, pour tenir dans la liste des thèmes.")
            .arg(titre.size()).arg(kTitreMax);
    for (QChar c : titre) {
        if (c == QLatin1Char('"') || c.unicode() < 32 || cadre::code1252(c) < 0)
            return QStringLiteral("Le caractère « %1 » ne peut pas être dans un titre.").arg(c);
    }
    return QString();
}

Liste decodeListe(const QStringList &valeurs, QString *avis)
{
    Liste l;
    auto stop = [&](const QString &m) {
        if (avis)
            *avis = m;
        return l;
    };
    // An empty file gives an empty list and no notice.
    if (valeurs.isEmpty())
        return l;
    int prochain = 0, n = 0;
    // The header holds the marker, the next number and the count. The next number ranges from 1 to
    // kNumeroMax + 1, where kNumeroMax + 1 means no number is left. The count ranges from 0 to
    // kThemesMax. Any fault in the header gives an empty list.
    if (valeurs.at(0) != kMarque || valeurs.size() < 3 || !entierDansBornes(valeurs.at(1), 1, kNumeroMax + 1, prochain)
        || !entierDansBornes(valeurs.at(2), 0, kThemesMax, n))
        return stop(QStringLiteral("« %1 » n'est pas une liste de thèmes du maître.").arg(kFichierListe));
    l.prochain = prochain;
    for (int i = 0; i < n; ++i) {
        // Entry i is at values 3 + 2i (number) and 4 + 2i (title). For example, the second entry,
        // i = 1, uses values 5 and 6.
        const int k = 3 + 2 * i;
        int numero = 0;
        if (k + 1 >= valeurs.size())
            return stop(QStringLiteral("« %1 » est coupé après %2 thèmes.").arg(kFichierListe).arg(i));
        const QString titre = valeurs.at(k + 1);
        // A number must be below prochain, because numbers are handed out from prochain upward. It
        // must also appear only once in the list, and its title must pass refusTitre.
        if (!entierDansBornes(valeurs.at(k), 1, prochain - 1, numero) || !refusTitre(titre).isEmpty()
            || l.index(numero) >= 0)
            return stop(QStringLiteral("« %1 » : le thème %2 de la liste est abîmé.").arg(kFichierListe).arg(i + 1));
        l.themes.append({numero, titre});
    }
    return l;
}

QStringList valeursListe(const Liste &l)
{
    QStringList v{kMarque, QString::number(l.prochain), QString::number(l.themes.size())};
    for (const ThemeMaitre &t : l.themes)
        v << QString::number(t.numero) << t.titre;
    return v;
}

// Only a missing file counts as an empty list. Any other read error is returned and leaves l
// unchanged. A damaged file still returns 0, with its notice in avis.
int litListe(Liste &l, QString *avis)
{
    const cadre::Lecture lu = cadre::litValeurs(kFichierListe);
    if (lu.erreur == cadre::erreur::FichierIntrouvable) {
        l = Liste();
        return 0;
    }
    if (!lu.ok())
        return lu.erreur;
    l = decodeListe(lu.valeurs, avis);
    return 0;
}

// Only the first line whose key is "titre:" is replaced; spaces are allowed before the key and
// before the colon. Later such lines stay. When there is no such line, the title line is put
// first.
QStringList avecTitre(QStringList lignes, const QString &titre)
{
    static const QRegularExpression cle(QStringLiteral("^\\s*titre\\s*:"));
    for (QString &ligne : lignes) {
        if (cle.match(ligne).hasMatch()) {
            ligne = QStringLiteral("titre: ") + titre;
            return lignes;
        }
    }
    lignes.prepend(QStringLiteral("titre: ") + titre);
    return lignes;
}

int enregistre(int &numero, const QString &titre, const QStringList &lignes)
{
    QString refus;
    if (numero == 0) {
        // The number is taken under the list's lock before the file is written.
        int err = ecritListe([&](Liste &l) {
            // The list is full at kThemesMax entries, or the numbers run out once prochain passes
            // kNumeroMax. Only the emptiness of this text is tested: any refusal becomes
            // kListePleine.
            if (l.themes.size() >= kThemesMax || l.prochain > kNumeroMax)
                return QStringLiteral("plein");
            numero = l.prochain++;
            return QString();
        }, refus);
        if (err)
            return err;
        if (!refus.isEmpty())
            return kListePleine;
    }
    if (int err = cadre::ecritLignes(fichierTheme(numero), avecTitre(lignes, titre)))
        return err;
    return ecritListe([&](Liste &l) {
        const int i = l.index(numero);
        if (i >= 0)
            l.themes[i].titre = titre;
        else if (l.themes.size() < kThemesMax)
            l.themes.append({numero, titre});
        return QString();
    }, refus);
}

// The theme's own file is read and saved again under the same number, so both its "titre:" line
// and its list entry change. If the file cannot be read, its error is returned and the list is not
// touched.
int renomme(int numero, const QString &titre)
{
    const cadre::Lecture lu = cadre::litLignes(fichierTheme(numero));
    if (!lu.ok())
        return lu.erreur;
    return enregistre(numero, titre, lu.valeurs);
}

int efface(int numero)
{
    QString refus;
    if (int err = ecritListe([&](Liste &l) {
            const int i = l.index(numero);
            if (i >= 0)
                l.themes.removeAt(i);
            return QString();
        }, refus))
        return err;
    // A file that is already gone is not an error, so erasing a theme without a file still returns
    // 0.
    const int err = cadre::efface(fichierTheme(numero));
    return err == cadre::erreur::FichierIntrouvable ? 0 : err;
}

// Entries are separated by spaces. An entry that is not 1 to 4 digits, a colon and a letter A..J,
// or whose number is 0, is skipped. A later entry for the same number replaces an earlier one:
// "3:D 3:F" gives 3 → F.
QMap<int, QChar> decodeProgres(const QString &chaine)
{
    QMap<int, QChar> r;
    static const QRegularExpression entree(QStringLiteral("^(\\d{1,4}):([A-J])$"));
    for (const QString &e : chaine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = entree.match(e);
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (n >= 1 && n <= kNumeroMax)
            r.insert(n, m.captured(2).at(0));
    }
    return r;
}

QString encodeProgres(const QMap<int, QChar> &progres)
{
    QStringList e;
    for (auto it = progres.cbegin(); it != progres.cend(); ++it)
        e << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    // An empty map encodes as kProgresVide. Decoding that string gives no entry, because it does
    // not match the entry pattern.
    return e.isEmpty() ? kProgresVide : e.join(QLatin1Char(' '));
}

QChar lettre(const QString &chaine, int numero) { return decodeProgres(chaine).value(numero, QLatin1Char('A')); }

QString avecLettre(const QString &chaine, int numero, QChar l)
{
    QMap<int, QChar> p = decodeProgres(chaine);
    p.insert(numero, l);
    return encodeProgres(p);
}
}
