// "résult.prx", the results of the custom operations, always on this
// machine's hard disk: five values a series (pupil, operation title, date
// dd/MM/yyyy, time in seconds, score out of 40). Read for the teacher's
// table in the drill's protected part and by tremplin-resultats
// --sur-mesure; Qt Core only.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace prestix {

inline const QString kFichierResultatsSurMesure = QStringLiteral("c:r\u00E9sult.prx");
// A larger file is refused rather than read.
constexpr qint64 kTailleMaximumFichier = 4 * 1024 * 1024;

struct SerieSurMesure {
    QString eleve;
    QString operation;
    QDate date;
    int secondes = 0;
    int score = 0;
    int ordre = 0; // place in the file: the later, the newer on the same day
};

struct LectureSeries {
    int erreur = 0;       // system error number (53: no file yet)
    QList<SerieSurMesure> series;
    QString avis;         // French: what could not be read, empty when all was
};

LectureSeries litSeriesSurMesure();

// Newest first; by pupil (then operation) or by operation (then pupil).
enum class Classement { ParEleve, ParOperation };
QList<SerieSurMesure> classe(QList<SerieSurMesure> series, Classement c);

// The table as text lines (fixed columns, for the screen and the printer),
// and as the cells of CSV rows (header first).
QStringList lignesTableau(const QList<SerieSurMesure> &series, Classement c);
QList<QStringList> lignesCsv(const QList<SerieSurMesure> &series, Classement c);

// "Il ne variera pas": the time setting as the teacher reads it ("6 s").
QString texteTemps(int secondes);
}
