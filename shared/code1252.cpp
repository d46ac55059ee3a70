/*
 * Converts between Windows-1252 bytes and Qt characters, one byte to one character. Bytes 0x80 to
 * 0x9F go through the 32-entry table, and every other byte is the character of the same number.
 * depuis1252 and vers1252 apply that pair to whole strings.
 */
#include "code1252.h"

namespace cadre {
namespace {
// Characters of bytes 0x80 to 0x9F.
constexpr char16_t kHaut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}

QChar depuisCode1252(int code)
{
    // Only the low byte counts, so 0x1A3 is read as 0xA3 and gives U+00A3.
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0)
        return QChar(kHaut[code - 0x80]);
    return QChar(char16_t(code));
}

int code1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A linear search of the 32 entries; a character found in none of them has no code.
    for (int i = 0; i < 32; ++i)
        if (kHaut[i] == u)
            return 0x80 + i;
    return -1;
}

QString depuis1252(const QByteArray &octets)
{
    QString s;
    s.reserve(octets.size());
    for (char o : octets)
        s.append(depuisCode1252(static_cast<unsigned char>(o)));
    return s;
}

QByteArray vers1252(const QString &texte)
{
    QByteArray b;
    b.reserve(texte.size());
    for (QChar c : texte) {
        const int code = code1252(c);
        // A character without a code is written as '?', so such text does not survive a round
        // trip.
        b.append(code < 0 ? '?' : static_cast<char>(code));
    }
    return b;
}
}
