// Tab stops of fixed-pitch text (report boxes, printouts): a TAB moves to
// the next multiple of `pas` character positions.
#pragma once

#include <QString>

namespace cadre {
QString developpeTabulations(const QString &ligne, int pas = 8);
}
