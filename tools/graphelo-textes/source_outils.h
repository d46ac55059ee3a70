// Helpers shared by the parts of the source reader (source.cpp,
// source_ensembles.cpp).
#pragma once

#include <QString>
#include <QStringList>

namespace textes {

// "a | b|c" -> the choices, trimmed.
QStringList decoupeChoix(const QString &texte);
// "CLE: valeur" -> cle, valeur; false when the line has no such shape.
bool directive(const QString &ligne, QString &cle, QString &valeur);
}
