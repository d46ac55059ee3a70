/*
 * Converts between the drill's Decimal values, counted in ten-thousandths, and their comma text.
 * decimal scales a count of 10^-k units, PoinVirg writes a value, decimalesDe counts its places,
 * and VirgPoint parses a typed answer.
 */
#include "decimal.h"

namespace prestix {

Decimal decimal(qint64 n, int decimales)
{
    // Example: decimal(25, 2) divides 10000 twice, so f is 100 and the result is 2500, which is
    // 0,25. Beyond four places f reaches 0.
    qint64 f = kUnite;
    for (int i = 0; i < decimales; ++i)
        f /= 10;
    return n * f;
}

QString PoinVirg(Decimal d)
{
    const bool negatif = d < 0;
    const qint64 a = negatif ? -d : d;
    QString t = QString::number(a / kUnite);
    qint64 reste = a % kUnite;
    if (reste) {
        // Padding to four digits keeps the place value: 25 becomes 0025 before its trailing zeros
        // are dropped, so it reads 0,0025.
        QString fraction = QStringLiteral("%1").arg(reste, 4, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        t += QLatin1Char(',') + fraction;
    }
    return negatif ? QLatin1Char('-') + t : t;
}

int decimalesDe(Decimal d)
{
    qint64 reste = (d < 0 ? -d : d) % kUnite;
    if (!reste)
        return 0;
    int n = 4;
    while (reste % 10 == 0) {
        reste /= 10;
        --n;
    }
    return n;
}

std::optional<ReponseLue> VirgPoint(const QString &texte)
{
    const QString t = texte.trimmed();
    // Longer whole parts than any answer of the drill are not read.
    constexpr int kChiffresMax = 12;
    qint64 partieEntiere = 0;
    qint64 fraction = 0;
    int chiffresEntiers = 0;
    int chiffresDecimaux = 0;
    bool virgule = false;
    ReponseLue r;
    for (const QChar c : t) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (virgule)
                return std::nullopt;
            virgule = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            const int chiffre = c.unicode() - '0';
            if (!virgule) {
                // Leading zeros are counted too. A digit is refused once twelve have been read and
                // the value so far is nonzero, which keeps partieEntiere times kUnite inside
                // qint64.
                if (++chiffresEntiers > kChiffresMax && partieEntiere)
                    return std::nullopt;
                partieEntiere = partieEntiere * 10 + chiffre;
            } else if (chiffresDecimaux < 4) {
                fraction = fraction * 10 + chiffre;
                ++chiffresDecimaux;
            } else if (chiffre) {
                r.tropPrecise = true;
            }
        } else {
            return std::nullopt;
        }
    }
    if (chiffresEntiers == 0 && chiffresDecimaux == 0)
        return std::nullopt;
    // Example: "12,5" gives 12 × 10000 + decimal(5, 1) = 125000.
    r.valeur = partieEntiere * kUnite + decimal(fraction, chiffresDecimaux);
    return r;
}
}
