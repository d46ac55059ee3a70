// LEXO's readers over any bytes: a theme file and "titres.lxo". A theme
// file name taken from the titles never leaves the folder.
#include "commun.h"

#include "theme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::ecrit(QStringLiteral("essai.lxo"), octets);
    const lexo::LectureTheme lu = lexo::litTheme(QStringLiteral("essai.lxo"));
    if (!lu.ok && lu.erreur.isEmpty())
        fuzz::echec("thème refusé sans message");

    fuzz::ecrit(QStringLiteral("titres.lxo"), octets);
    const lexo::LectureTitres titres = lexo::litTitres();
    for (const lexo::TitreTheme &t : titres.themes) {
        if (t.fichier.contains(QLatin1Char('/')) || t.fichier.contains(QLatin1Char('\\'))
            || t.fichier.contains(QLatin1Char(':')) || t.fichier.startsWith(QLatin1Char('.')))
            fuzz::echec("nom de fichier de thème hors du dossier");
    }
    return 0;
}
