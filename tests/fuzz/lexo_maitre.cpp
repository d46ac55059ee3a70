// The teacher's LEXO themes over any bytes: a theme file brought to the
// workshop's import, the list "maitre.lxo" and a pupil's progress string.
#include "commun.h"

#include "fichierlignes.h"
#include "themesmaitre.h"
#include "themesource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));

    // An import is refused with messages, or accepted whole: then its
    // steps put back together give its lines, and its export imports back
    // to the same lines.
    const lanceur::atelier::Import im = lanceur::atelier::litImport(octets);
    for (const QString &f : im.fautes) {
        if (f.trimmed().isEmpty())
            fuzz::echec("import refusé sans message");
    }
    if (im.ok()) {
        if (lanceur::atelier::compose(lanceur::atelier::decoupe(im.lignes)).lignes != im.lignes)
            fuzz::echec("un thème importé ne se recompose pas à l'identique");
        const lanceur::atelier::Import encore = lanceur::atelier::litImport(lanceur::atelier::texteExport(im.lignes));
        if (!encore.ok() || encore.lignes != im.lignes)
            fuzz::echec("un thème exporté ne se réimporte pas à l'identique");
        if (!lexo::maitre::refusTitre(im.titre).isEmpty())
            fuzz::echec("titre accepté hors de ses bornes");
    }

    // The list: bounded, every theme file a bare name of the folder.
    const lexo::maitre::Liste l = lexo::maitre::decodeListe(cadre::decoupeValeurs(octets));
    if (l.themes.size() > lexo::maitre::kThemesMax)
        fuzz::echec("trop de thèmes du maître");
    for (const lexo::maitre::ThemeMaitre &t : l.themes) {
        const QString f = lexo::maitre::fichierTheme(t.numero);
        if (f.isEmpty() || f.contains(QLatin1Char('/')) || f.contains(QLatin1Char('\\')) || f.startsWith(QLatin1Char('.'))
            || t.numero >= l.prochain)
            fuzz::echec("thème du maître hors de ses bornes");
    }
    if (lexo::maitre::decodeListe(lexo::maitre::valeursListe(l)).themes.size() != l.themes.size())
        fuzz::echec("la liste relue n'est pas la même");

    // The progress string: the same once written and read back.
    const QMap<int, QChar> p = lexo::maitre::decodeProgres(QString::fromLatin1(octets));
    if (lexo::maitre::decodeProgres(lexo::maitre::encodeProgres(p)) != p)
        fuzz::echec("progrès relu différent");
    return 0;
}
