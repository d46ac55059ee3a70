// The themes that the build installs (folder LEXO_INSTALLES, made current),
// read through the program's own reader as the program reads them.
#pragma once

#include "theme.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace tests {

struct ThemeLivre {
    int numero = 0;          // position in "titres.lxo", from 1
    QString titre;           // title of the theme list
    QString fichier;         // "mer.lxo"
    lexo::LectureTheme lecture;
};

// Every theme of "titres.lxo" whose data file is installed.
inline QList<ThemeLivre> themesLivres()
{
    QList<ThemeLivre> r;
    const lexo::LectureTitres titres = lexo::litTitres();
    for (int i = 0; i < titres.themes.size(); ++i) {
        const lexo::TitreTheme &t = titres.themes.at(i);
        if (t.fichier.isEmpty() || !QFileInfo::exists(t.fichier))
            continue;
        r.append({i + 1, t.titre, t.fichier, lexo::litTheme(t.fichier)});
    }
    return r;
}

// The sentence with its gap filled as the pupil finally reads it.
inline QString phraseComplete(const lexo::PhraseATrou &p)
{
    return p.avant + p.forme + p.apres;
}

}
