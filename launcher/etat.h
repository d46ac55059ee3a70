// Launcher state kept for the whole run and shared by its pages.
#pragma once

#include <QString>
#include <QStringList>

namespace lanceur {

struct Etat {
    QString CodEns;      // teacher code, item 1 of "systeme.gen"
    QString LecteurRes;  // results drive, item 3 of "systeme.gen"
    QString PrefixeRes;  // results prefix: empty or "a:"
    int ModeDisq = 0;    // 0 hard-disk mode, 1 floppy mode
    QString NomElv;      // pupil name (active-pupil file, then the pupil identified)
    QString CodElv;      // pupil code from an active-pupil file
    QString CntrElv;     // return flag read from the active-pupil file
    int NbEssais = 0;    // teacher-code validations since the teacher menu was opened
    int PageSuiv = 0;    // next page of the splash: 0 welcome, 2 choice
    int NbElv = 0;       // pupils read by ChargeListElv
    QStringList NomsElv;
    QStringList CodsElv;
    bool CatalogueSignale = false;  // the teacher was told that "depart.fic" is faulty
};

Etat &etat();
// Back to the state of a fresh start (tests).
void reinitialiseEtat();
}
