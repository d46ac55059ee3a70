/*
 * Expands each tab to spaces reaching the next multiple of `pas`: with pas 4, "ab\tc" becomes "ab
 * c".
 */
#include "tabulations.h"

namespace cadre {

QString developpeTabulations(const QString &ligne, int pas)
{
    if (!ligne.contains(u'\t') || pas <= 0)
        return ligne;
    QString r;
    r.reserve(ligne.size() + 4 * pas);
    for (QChar c : ligne) {
        if (c == u'\t')
            r += QString(pas - r.size() % pas, u' ');
        else
            r += c;
    }
    return r;
}
}
