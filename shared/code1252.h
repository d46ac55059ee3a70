// Windows-1252 <-> Unicode. Every byte maps to one character and back, so
// a file read and written again keeps its bytes exactly (the five bytes
// that Windows-1252 leaves undefined map to the C1 control characters).
#pragma once

#include <QByteArray>
#include <QString>

namespace cadre {
QString depuis1252(const QByteArray &octets);
QByteArray vers1252(const QString &texte);
// The Windows-1252 code of one character, or -1 when it has none.
int code1252(QChar c);
QChar depuisCode1252(int code);
}
