/*
 * Turns a written calculation into words for the voice. Spaces are normalised, each token that is
 * exactly a sign is replaced by its word, and "=" and "?" are dropped. Example: "35 x 5 = ?" gives
 * "35 fois 5". Signs joined to numbers, as in "3+4", stay as written.
 */
#include "calculparle.h"

#include <QStringList>

namespace prestix {

QString calculParle(const QString &texte)
{
    static const QList<QPair<QString, QString>> signes = {
        {QStringLiteral("+"), QStringLiteral("plus")},    {QStringLiteral("-"), QStringLiteral("moins")},
        {QStringLiteral("x"), QStringLiteral("fois")},    {QStringLiteral("X"), QStringLiteral("fois")},
        {QStringLiteral("*"), QStringLiteral("fois")},    {QStringLiteral(":"), QStringLiteral("divisé par")},
        {QStringLiteral("/"), QStringLiteral("divisé par")}, {QStringLiteral("="), QString()},
        {QStringLiteral("?"), QString()}};
    QStringList mots = texte.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &m : mots)
        for (const auto &s : signes)
            if (m == s.first)
                m = s.second;
    mots.removeAll(QString());
    return mots.join(QLatin1Char(' '));
}
}
