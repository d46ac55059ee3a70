// The calculation as the voice says it: "35 : 5" becomes "35 divisé par 5".
#pragma once

#include <QString>

namespace prestix {

QString calculParle(const QString &texte);
}
