// The pupil's 115-letter result string and the rules that change it:
// characters 1 to 45 hold the done marks of text n (65 + sum of the done
// bits of its levels), characters 46 to 115 the error counters of
// categories 1 to 70 (65 + counter, 0 to 19, back to 0 past 19). Also the
// revision check and the texts of the results page. Plain code.
#pragma once

#include "textes.h"

#include <QList>
#include <QString>

namespace graphelo {

constexpr int kLongueurResultat = 115;
constexpr int kDebutCompteurs = 45;   // counter of category c is character 45 + c
constexpr int kMaxCompteur = 19;      // past it a counter goes back to 0
// Error categories whose counters the results page and the launcher's
// report show (the first ones of the result string).
constexpr int kCategoriesAffichees = 51;
// Revision exercise that never changes the result string.
constexpr int kRevisionSansBilan = 34;

// 115 times "A": a new pupil.
QString resultatInitial();
// A string read from the file, made safe to work on: a shorter one is
// completed with "A" (nothing done, no error) up to 115 characters.
QString resultatComplet(const QString &r);

// Done marks of text n (1 to 45) at a level of done bit `bit` (1, 2, 4, 8).
// Only the values 0 to 15 count as marks.
bool estFait(const QString &r, int n, int bit);
void marqueFait(QString &r, int n, int bit);
void effaceFait(QString &r, int n, int bit);

// Counter of category c (1 to 70).
int compteur(const QString &r, int c);
// Adds errors to the counter of category c; past 19 it becomes 0.
void ajouteErreurs(QString &r, int c, int erreurs);

// Bookkeeping at the end of the choices of an ordinary text: the done bit
// of text n, then each set met in the terms (once) gains the errors made on
// it during the text (erreursCategorie indexed by set number, 0 to 70).
void bilanTexte(QString &r, int n, int bit, const QList<Terme> &termes, const QList<int> &erreursCategorie);

// Bookkeeping at the end of revision exercise `numero`: every category
// that this exercise trains takes as its counter the errors made on it
// during the revision (erreursCategorie indexed by set number, 0 to 70),
// so a revision done well lifts the obligation it was imposed for.
// Returns false (nothing changed, nothing to store) for exercise 34 and for
// an exercise that no category names.
bool bilanRevision(QString &r, int numero, const QList<int> &erreursCategorie, const QList<int> &revisionDeCategorie);

// The revision rule: category c (1 to 70) calls for its revision when its
// counter is strictly above its threshold (a category without a threshold
// read never does).
bool aReviser(const QString &r, const QList<int> &seuils, int c);
// VerifieRevision: the first category (1 to 70) that calls for its
// revision, or 0.
int VerifieRevision(const QString &r, const QList<int> &seuils);

// Prefix of a title in the text list: "FAIT---->" or "à faire : " at
// levels 0 to 3, nothing at the revisions level.
QString prefixeTitre(const QString &r, int n, int niveau);
inline const QString kPrefixeFait = QStringLiteral("FAIT---->");
inline const QString kPrefixeAFaire = QStringLiteral("à faire : ");

// Message of the revision check: its text, given the revision title.
QString messageRevision(const QString &titre);
inline const QString kTitreRevision = QStringLiteral("EXERCICE DE REVISION");

// The error sentence and the aid sentence of the results page, and the
// whole summary (CR separated).
QString phraseErreurs(int e);
QString phraseAides(int a);
QString resume(int erreurs, int aides);

// The score line of the work page.
QString texteScore(int erreurs, int aides);
}
