/*
 * Shows the text of texteFichierAbime under the title from titreFichierAbime in the platform
 * message box, with one OK button.
 */
#include "fichierabime_message.h"

#include "plateforme.h"

namespace cadre {
void montreFichierAbime(const QString &fichier, const QString &programme, const DefautFichier &d,
                        const QString &suite)
{
    plateforme::messages().montre(texteFichierAbime(fichier, programme, d, suite), titreFichierAbime(d), Boutons::OK);
}
}
