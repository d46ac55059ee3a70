// The class folder's start-up with its message box: the graphical half of
// classe.h, so that console programs can use the rest without widgets.
#include "classe.h"

#include "plateforme.h"

namespace cadre::classe {

bool entreDansClasse()
{
    QString message;
    const bool ok = entreDansClasse(message);
    if (!ok)
        plateforme::messages().montre(message, QStringLiteral("DOSSIER DE LA CLASSE"), Boutons::OK);
    return ok;
}

} // namespace cadre::classe
