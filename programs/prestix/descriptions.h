// Descriptions of the 104 ready-made operation types.
#pragma once

#include <QStringList>

namespace prestix {
// Index 0 is type 1.
const QStringList &descriptions();
}
