// The teacher code that opens a protected part (the launcher's teacher
// zone, PRESTIX's custom operations): capitals as typed, the code of
// "systeme.gen", and the limit of three tries a time the part is opened.
#pragma once

#include <QString>

class QKeyEvent;
class QLineEdit;

namespace cadre::codeenseignant {

enum class Verdict { Correct, Faux, Epuise };

// One validation of the code box: counts it in `essais` (set back to 0
// each time the part is opened), then compares exactly. A wrong code shows
// "Code secret non valable"; the fourth validation, whatever was typed,
// shows "Nombre d'essais limité à 3. Le logiciel va s'arrêter." and the
// caller ends its program.
Verdict valide(const QString &tape, const QString &code, int &essais);

// The teacher code, item 1 of "systeme.gen"; false when it cannot be read.
bool litCode(QString &code);

// Letters a to z typed in a code box are typed as capitals: true when the
// key was typed that way.
bool tapeEnCapitale(QLineEdit *zone, QKeyEvent *k);
}
