// Keys that the pages read alike.
#pragma once

#include <QKeyEvent>

namespace cadre {
// The Enter key, on the main keyboard or the keypad.
inline bool estEntree(int touche) { return touche == Qt::Key_Return || touche == Qt::Key_Enter; }
inline bool estEntree(const QKeyEvent *k) { return estEntree(k->key()); }
}
