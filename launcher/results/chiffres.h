// The figures that the suite's programs keep in their result strings,
// decoded exactly as their report sections decode them, for a table (the
// CSV export of tremplin-resultats). The sections format these same values.
#pragma once

#include "sections.h"

#include "catalogue.h"
#include "operations.h"
#include "resultat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace resultats {

// The result strings' layouts, as their programs declare them.
// Levels of the dictation catalogue, in report order (CE, CM1, CM2, Sixième).
constexpr int kNiveauxDictees = graphelo::kNiveauxScolaires;
// Error categories of the dictation result string that the report shows.
constexpr int kCategoriesErreurs = graphelo::kCategoriesAffichees;
// Mental arithmetic: four operations (+, -, x, /) of 26 types each.
constexpr int kOperations = prestix::kSortes;
constexpr int kTypesParOperation = prestix::kTypesParSorte;

struct Chiffres {
    std::optional<int> niveau;     // BAHUTEX: level reached
    QList<QStringList> textes;     // GRAPHELO: titles of the texts done, one list per level
    QList<int> textesNiveau;       // GRAPHELO: number of texts of each level read
    QStringList etiquettes;        // GRAPHELO: labels of the error categories
    QList<int> erreurs;            // GRAPHELO: number of errors of each category
    std::array<QList<int>, kOperations> vitesses; // PRESTIX: speed level of each type (0: not started)
    std::optional<QString> points; // PRESTIX: total of points, as stored
    std::optional<QStringList> themes; // LEXO: titles of the themes achieved
    QString etatsThemes;           // LEXO: status letter of each theme read ("A" not begun)
    // How the decoding ended; on failure, the figures decoded before it.
    EchecSection echec = EchecSection::Aucun;
    int erreur = 0;
    QString fichier;
    bool ok() const { return echec == EchecSection::Aucun; }
};

// The figures of program line `nomProg` (compared exactly) from its result
// string. A program whose result string holds none of these figures gives
// an empty, whole value. Reads the same data files as the section.
Chiffres chiffresDe(const QString &nomProg, const QString &chaine);
}
