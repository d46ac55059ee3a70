// The services of the machine that need no graphical application (library
// noyau): starting another program, the clock, random draws and the
// machine's name. Each sits behind a small interface; the programs install
// the real ones at start, tests install their own fakes. plateforme.h adds
// the graphical ones.
#pragma once

#include <QDate>
#include <QString>

namespace cadre {

class Demarreur {
public:
    virtual ~Demarreur() = default;
    // Starts "X.exe" (the executable X of the current folder), detached.
    // Returns false when it could not be started.
    virtual bool demarre(const QString &nomFichier) = 0;
    // Ends the running program (after its pages are closed).
    virtual void termine() = 0;
};

class Horloge {
public:
    virtual ~Horloge() = default;
    // Seconds since midnight, with fractions.
    virtual double secondes() = 0;
    virtual QDate aujourdhui() = 0;
};

// Seconds from `debut` to `maintenant`, two readings of Horloge::secondes()
// within a day: a reading past midnight wraps round.
inline double secondesEcoulees(double debut, double maintenant)
{
    const double d = maintenant - debut;
    return d < 0 ? d + 86400.0 : d;
}

class Hasard {
public:
    virtual ~Hasard() = default;
    virtual void amorce(quint32 graine) = 0;
    // A draw in [0, 1).
    virtual double tire() = 0;
};

// Access to the installed services. Each setter takes ownership; passing
// nullptr restores the real service.
namespace plateforme {
Demarreur &programmes();
Horloge &horloge();
Hasard &hasard();

void installe(Demarreur *p);
void installe(Horloge *c);
void installe(Hasard *r);

// Name of this machine, as a folder name (letters, digits, "-" and "_"),
// for what each machine of a classroom keeps apart in a shared folder.
// Taken from the environment variable TREMPLIN_POSTE, else the system
// setting file /etc/tremplin/poste (cloned PCs share a host name), else
// the host name.
QString nomPoste();
// The same from given sources (an empty value or file is passed over).
QString nomPoste(const QString &environnement, const QString &fichierReglage, const QString &hote);
// Overrides it (tests: several machines in one process); empty restores.
void definitNomPoste(const QString &nom);
}

} // namespace cadre
