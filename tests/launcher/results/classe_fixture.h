// A small class for the tests of the class at a glance: dictation and
// reading data files, four pupils (one with every program and a sibling's
// section, one with a few results, one whose file is empty and old, one
// whose file is missing).
#pragma once

#include "fakes.h"
#include "enregistrements.h"

#include <QDateTime>
#include <QFile>

namespace tests::classe {

inline const QString M = cadre::kMarqueSection;

// `n` letters `c`.
inline QString lettres(int n, char c) { return QString(n, QChar(c)); }

// 115 letters: the done marks of texts 1 to 45, then the 70 error counters.
inline QString chaineGraphelo(const QString &marques, const QMap<int, int> &erreurs)
{
    QString r = marques + lettres(45 - int(marques.size()), 'A');
    for (int c = 1; c <= 70; ++c)
        r += QChar(u'A' + erreurs.value(c));
    return r;
}

// PRESTIX: every type at `niveau`, some changed, then the points.
inline QString chainePrestix(int niveau, const QMap<int, int> &autres, const QString &points)
{
    QString r;
    for (int i = 1; i <= 104; ++i)
        r += QChar(u'A' + autres.value(i, niveau));
    return r + points;
}

// "data.grp": three labels, two revision exercises, the revision number
// and the threshold of each category (others: none, threshold 19), 60
// one-choice sets.
inline QStringList donneesGrp(const QMap<int, int> &revisions, const QMap<int, int> &seuils)
{
    QStringList d{"3", "Accents", "Pluriel", "Conjugaison", "2", "rev1", "rev2"};
    for (int c = 1; c <= 70; ++c)
        d << QString::number(revisions.value(c));
    for (int e = 1; e <= 60; ++e)
        d << "1" << "x";
    for (int c = 1; c <= 70; ++c)
        d << QString::number(seuils.value(c, 19));
    return d;
}

inline void fichiersClasse(tests::Installation &inst)
{
    // CE 3 texts, CM1 6, CM2 1, Sixième 2: twelve texts; two revisions.
    inst.ecritValeurs("titres.grp", {"CoursE", "3", "Le chat", "La pluie", "Un ete", "CoursM1", "6", "M1a", "M1b",
                                     "M1c", "M1d", "M1e", "M1f", "CoursM2", "1", "C2", "Sixieme", "2", "S1", "S2",
                                     "Revisions", "2", "Les accents", "Le pluriel"});
    // Categories 1 and 2 lead to revisions 1 and 2 past 2 and 4 errors
    // (ANNE's 5 of category 2 call for revision 2), category 3 to revision
    // 2 past 1, category 4 names no revision, category 5 names revision 3,
    // which has no title.
    inst.ecritValeurs("data.grp", donneesGrp({{1, 1}, {2, 2}, {3, 2}, {5, 3}}, {{1, 2}, {2, 4}, {3, 1}, {4, 0}, {5, 0}}));
    QStringList lexo;
    for (int i = 1; i <= 20; ++i)
        lexo << QStringLiteral("Theme %1").arg(i) << "x";
    inst.ecritValeurs("titres.lxo", lexo);
    inst.ecritValeurs(cadre::kFichierListeElv, {"ANNE", "a", "BRUNO", "b", "CHLOE", "c", "DAVID", "d"});
    // ANNE: level 5; CE texts 1 and 2, CM1 text 1 (3 texts); 2 errors of
    // category 1, 5 of category 2; speeds 2 but 10 on addition 1; LEXO
    // 2 themes achieved, 1 to redo, 1 in progress.
    inst.ecritValeurs("ANNE.res", {M, "BAHUTEX", "E", M, "GRAPHELO", chaineGraphelo("DB", {{1, 2}, {2, 5}}), M,
                                   "PRESTIX", chainePrestix(2, {{1, 10}}, " 120"), M, "LEXO",
                                   "BBCD" + lettres(16, 'A')});
    // BRUNO: 3 errors of category 2, addition 1 at level 1, ZORB level 3.
    inst.ecritValeurs("BRUNO.res", {M, "GRAPHELO", chaineGraphelo("", {{2, 3}}), M, "PRESTIX",
                                    chainePrestix(0, {{1, 1}}, "0"), M, "ZORB", "C"});
    inst.ecrit("CHLOE.res", QByteArray());
    QFile f(inst.chemin() + "/CHLOE.res");
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
}
}
