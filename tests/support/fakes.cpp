/*
 * Answers the fake message boxes and sets up and tears down the test installation. The constructor
 * makes a temporary folder current and builds one fake per platform service. It installs each
 * fake, points drive A at a subfolder and empties the scale factors. The destructor undoes those
 * settings. The file helpers resolve names through cadre::lecteurs::chemin, so a test reads and
 * writes the same files as the code under test.
 */
#include "fakes.h"

#include "code1252.h"
#include "lecteurs.h"
#include "echelle.h"
#include "lecturehaute.h"
#include "fichierlignes.h"

#include <QFile>

namespace tests {

cadre::Bouton FausseBoite::montre(const QString &texte, const QString &titre, cadre::Boutons boutons)
{
    // The box is recorded before it is answered, so a test can check its text, title and buttons
    // even when it queued the reply.
    vues.append({texte, titre, boutons});
    if (!reponses.isEmpty())
        return reponses.dequeue();
    // Unanswered, a question goes on: Oui (a test that wants Non, even
    // where Non is the box's default button, queues it).
    return boutons == cadre::Boutons::OuiNon || boutons == cadre::Boutons::OuiNonDefautNon ? cadre::Bouton::Oui
                                                                                    : cadre::Bouton::OK;
}

Installation::Installation()
{
    // The previous current folder is kept because the destructor restores it; meanwhile, relative
    // names used by the code under test land in the temporary folder.
    m_ancien = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    boites = new FausseBoite;
    demarreur = new FauxDemarreur;
    horloge = new FausseHorloge;
    hasard = new FauxHasard;
    ecran = new FauxEcran;
    imprimante = new FausseImprimante;
    voix = new FausseVoix;
    cadre::plateforme::installe(boites);
    cadre::plateforme::installe(demarreur);
    cadre::plateforme::installe(horloge);
    cadre::plateforme::installe(hasard);
    cadre::plateforme::installe(ecran);
    cadre::plateforme::installe(imprimante);
    cadre::plateforme::installe(voix);
    cadre::voix::oublieMessageSansVoix();
    // Only the path is set here; the folder itself exists once insereDisquette has run, so drive A
    // starts out empty.
    cadre::lecteurs::definitDossierA(dossierA());
    // Scale factors are emptied on setup and on teardown, so one test's screen fitting does not
    // carry into the next.
    cadre::echelle::facteurs() = {};
}

Installation::~Installation()
{
    QDir::setCurrent(m_ancien);
    cadre::plateforme::reinitialise();
    cadre::lecteurs::definitDossierA(QString());
    cadre::plateforme::definitNomPoste(QString());
    cadre::echelle::facteurs() = {};
}

QString Installation::dossierA() const { return m_dir.filePath(QStringLiteral("lecteur-a")); }

void Installation::insereDisquette() { QDir().mkpath(dossierA()); }

void Installation::retireDisquette() { QDir(dossierA()).removeRecursively(); }

void Installation::ecrit(const QString &nom, const QByteArray &contenu)
{
    QFile f(cadre::lecteurs::chemin(nom));
    // A file that cannot be opened is skipped without a report; lit then gives an empty array for
    // it.
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
}

QByteArray Installation::lit(const QString &nom) const
{
    QFile f(cadre::lecteurs::chemin(nom));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool Installation::existe(const QString &nom) const { return QFile::exists(cadre::lecteurs::chemin(nom)); }

void Installation::ecritValeurs(const QString &nom, const QStringList &valeurs)
{
    // One line each, as given: a comma in a value stays a separator.
    QByteArray contenu;
    for (const QString &v : valeurs)
        contenu += cadre::vers1252(v) + "\r\n";
    ecrit(nom, contenu);
}
}
