/*
 * Runs the class folder start-up and, when it fails, shows its French message in an OK box.
 */
#include "classe_message.h"

#include "plateforme.h"

namespace cadre::classe {

bool entreDansClasse()
{
    QString message;
    // The message-returning overload declared in classe.h does the resolving, laying out and
    // change of folder; this one only adds the box.
    const bool ok = entreDansClasse(message);
    if (!ok)
        plateforme::messages().montre(message, QStringLiteral("DOSSIER DE LA CLASSE"), Boutons::OK);
    return ok;
}

} // namespace cadre::classe
