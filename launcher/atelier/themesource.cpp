/*
 * Cuts a theme's lines into its title and eight step boxes, and puts them back together. decoupe
 * keeps the title line as read, its place and each marker line, and compose reuses them so that
 * unedited lines come back as they were. compose also records where each composed line came from,
 * so faults found on the composed text can be shown beside their box. litImport checks an imported
 * file's size and encoding, then runs lexo_verification and the title's rules.
 */
#include "themesource.h"

#include "themesmaitre.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace lanceur::atelier {
namespace {

// Matches a "titre:" key line, with spaces allowed before the key and before the colon; group 1 is
// the rest of the line.
const QRegularExpression &cleTitre()
{
    static const QRegularExpression re(QStringLiteral("^\\s*titre\\s*:(.*)$"));
    return re;
}

// The step (1..7) that a marker line starts, or 0.
int marque(const QString &ligne)
{
    // e.g. " jeu5 " gives 4; "jeu1" and "jeu9" are not markers and stay as text.
    static const QRegularExpression re(QStringLiteral("^\\s*jeu([2-8])\\s*$"));
    const QRegularExpressionMatch m = re.match(ligne);
    return m.hasMatch() ? m.captured(1).toInt() - 1 : 0;
}
} // namespace

SourceTheme decoupe(const QStringList &lignes)
{
    SourceTheme s;
    for (int e = 1; e < kEtapes; ++e)
        s.marques[e] = QStringLiteral("jeu%1").arg(e + 1);
    int etape = 0;
    bool titreVu = false;
    for (const QString &l : lignes) {
        if (const int m = marque(l)) {
            etape = m;
            // A repeated marker sends the lines after it to that step again, and its text replaces
            // the earlier marker's.
            s.marques[m] = l;
            continue;
        }
        const QRegularExpressionMatch t = cleTitre().match(l);
        // Only the first title line of the presentation is taken out; any later one stays in its
        // box as text.
        if (etape == 0 && !titreVu && t.hasMatch()) {
            titreVu = true;
            s.titre = t.captured(1).trimmed();
            s.ligneTitre = l;
            // Its place is the number of presentation lines before it, so compose puts it back
            // there.
            s.placeTitre = int(s.etapes[0].size());
            continue;
        }
        s.etapes[etape] << l;
    }
    return s;
}

Composition compose(const SourceTheme &s)
{
    Composition c;
    // The title line as read is kept only while it still gives the typed title, so "  titre :
    // Mer" survives while the title stays "Mer".
    const QString titre = cleTitre().match(s.ligneTitre).captured(1).trimmed() == s.titre && !s.ligneTitre.isEmpty()
        ? s.ligneTitre
        : QStringLiteral("titre: ") + s.titre;
    // qBound keeps the place valid after presentation lines were deleted: place 5 in a box of 3
    // lines puts the title last.
    const int place = qBound(0, s.placeTitre, int(s.etapes[0].size()));
    // A theme without a title line stays without one while no title is
    // typed: the reader then says so, as the build tool does.
    const bool sansTitre = s.ligneTitre.isEmpty() && s.titre.isEmpty();
    for (int i = 0; i <= s.etapes[0].size(); ++i) {
        if (i == place && !sansTitre) {
            c.lignes << titre;
            c.origines << Origine{-1, 0};
        }
        if (i < s.etapes[0].size()) {
            c.lignes << s.etapes[0].at(i);
            c.origines << Origine{0, i + 1};
        }
    }
    for (int e = 1; e < kEtapes; ++e) {
        // An empty marker is written in its default form, so each of steps 2..8 starts with a
        // marker line.
        c.lignes << (s.marques[e].isEmpty() ? QStringLiteral("jeu%1").arg(e + 1) : s.marques[e]);
        c.origines << Origine{e, 0};
        for (int i = 0; i < s.etapes[e].size(); ++i) {
            c.lignes << s.etapes[e].at(i);
            c.origines << Origine{e, i + 1};
        }
    }
    return c;
}

int etapeDeSection(const QString &section)
{
    static const QRegularExpression re(QStringLiteral("^jeu([2-8])$"));
    const QRegularExpressionMatch m = re.match(section);
    return m.hasMatch() ? m.captured(1).toInt() - 1 : 0;
}

QByteArray texteExport(const QStringList &lignes)
{
    QByteArray b;
    for (const QString &l : lignes) {
        b += l.toUtf8();
        b += '\n';
    }
    return b;
}

Import litImport(const QByteArray &octets)
{
    Import r;
    if (octets.size() > kImportMax) {
        r.fautes << QStringLiteral("Le fichier est trop grand pour être un thème (%1 Ko au plus).").arg(kImportMax / 1024);
        return r;
    }
    if (octets.trimmed().isEmpty()) {
        r.fautes << QStringLiteral("Le fichier est vide.");
        return r;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texte = utf8.decode(octets);
    // The stateless decoder reports bad UTF-8 through hasError; a leading byte order mark or any
    // NUL byte is refused as well.
    if (utf8.hasError() || octets.startsWith("\xEF\xBB\xBF") || octets.contains('\0')) {
        r.fautes << QStringLiteral("Le fichier n'est pas un texte en UTF-8 : ce n'est pas un thème exporté par l'atelier.");
        return r;
    }
    r.lignes = lexo::verification::lignesSource(texte.toUtf8());
    lexo::LectureTheme lu;
    for (const lexo::verification::Faute &f : lexo::verification::verifie(r.lignes, &lu))
        r.fautes << lexo::verification::texteFaute(QStringLiteral("Thème importé"), f);
    if (lu.ok) {
        r.titre = lu.theme.titre;
        const QString refus = lexo::maitre::refusTitre(r.titre);
        if (!refus.isEmpty())
            r.fautes << refus;
    }
    return r;
}
}
