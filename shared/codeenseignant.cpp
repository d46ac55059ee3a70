/*
 * Checks the teacher code typed in a code box against item 1 of the system settings file, counting
 * the tries, and turns lower-case letters into capitals as they are typed.
 */
#include "codeenseignant.h"

#include "fichierlignes.h"
#include "plateforme.h"
#include "enregistrements.h"
#include "touches.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace cadre::codeenseignant {

Verdict valide(const QString &tape, const QString &code, int &essais)
{
    Boite &boites = plateforme::messages();
    // The counter rises before any comparison: with essais at 3 on entry it becomes 4, and the
    // limit box is shown without looking at what was typed.
    if (++essais >= 4) {
        boites.montre(QStringLiteral("Vous trouverez le code d'accès dans la documentation jointe au logiciel."),
                      QStringLiteral("Nombre d'essais limité à 3. Le logiciel va s'arrêter."), Boutons::OK);
        return Verdict::Epuise;
    }
    // The comparison is exact and case-sensitive; tapeEnCapitale is what makes typed letters match
    // a code in capitals.
    if (tape != code) {
        boites.montre(QString(), QStringLiteral("Code secret non valable"), Boutons::OK);
        return Verdict::Faux;
    }
    return Verdict::Correct;
}

bool litCode(QString &code)
{
    const Lecture l = litValeurs(kFichierSysteme);
    // A failed read or a file with no values returns false and leaves `code` as the caller passed
    // it.
    if (!l.ok() || l.valeurs.isEmpty())
        return false;
    code = l.valeurs.first();
    return true;
}

bool tapeEnCapitale(QLineEdit *zone, QKeyEvent *k)
{
    const QString t = k->text();
    // Only a single letter from a to z is turned into a capital and inserted here; for any other
    // key this returns false and leaves the key to the caller.
    if (t.size() == 1 && t.at(0) >= QLatin1Char('a') && t.at(0) <= QLatin1Char('z')) {
        zone->insert(t.toUpper());
        return true;
    }
    return false;
}

}
