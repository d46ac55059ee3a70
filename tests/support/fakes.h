// Test doubles of the platform services, and a temporary installation
// folder that becomes the current folder for the time of a test.
#pragma once

#include "plateforme.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QList>
#include <QQueue>
#include <QTemporaryDir>

namespace tests {

struct BoiteVue {
    QString texte;
    QString titre;
    cadre::Boutons boutons;
};

// Answers message boxes from a queue (when empty: OK, or Oui for every
// question, OuiNonDefautNon included) and
// records every box shown.
class FausseBoite : public cadre::Boite {
public:
    QList<BoiteVue> vues;
    QQueue<cadre::Bouton> reponses;
    int bips = 0;
    cadre::Bouton montre(const QString &texte, const QString &titre, cadre::Boutons boutons) override;
    void bip() override { ++bips; }
};

// Records the programs started and the program end.
class FauxDemarreur : public cadre::Demarreur {
public:
    QStringList demarres;
    int fins = 0;
    bool reussit = true;
    bool demarre(const QString &nomFichier) override
    {
        demarres.append(nomFichier);
        return reussit;
    }
    void termine() override { ++fins; }
};

// A clock that moves on by `pas` seconds at each reading.
class FausseHorloge : public cadre::Horloge {
public:
    double maintenant = 36000.0;
    double pas = 0.05;
    QDate date = QDate(2026, 12, 13);
    double secondes() override
    {
        const double t = maintenant;
        maintenant += pas;
        if (maintenant >= 86400.0)
            maintenant -= 86400.0;
        return t;
    }
    QDate aujourdhui() override { return date; }
};

// Gives the draws of a list in turn, then 0.
class FauxHasard : public cadre::Hasard {
public:
    QQueue<double> tirages;
    quint32 graine = 0;
    void amorce(quint32 g) override { graine = g; }
    double tire() override { return tirages.isEmpty() ? 0.0 : tirages.dequeue(); }
};

class FauxEcran : public cadre::Ecran {
public:
    QSize taille = QSize(640, 480);
    QSize taillePixels() override { return taille; }
};

// Records printed lines and pages; may fail a number of times.
class FausseImprimante : public cadre::Imprimante {
public:
    QStringList lignes;         // every line printed, in order
    QList<int> sautsApres;      // line counts at which a new page began
    QList<QImage> dessins;      // pictures drawn, each on a 1280 x 905 image
    int documents = 0;
    int echecsRestants = 0;     // the next calls to fail
    bool debut(const QString &) override { return !echoue(); }
    bool imprimeLigne(const QString &l) override
    {
        if (echoue())
            return false;
        lignes.append(l);
        return true;
    }
    bool nouvellePage() override
    {
        if (echoue())
            return false;
        sautsApres.append(lignes.size());
        return true;
    }
    bool finDocument() override
    {
        if (echoue())
            return false;
        ++documents;
        return true;
    }
    void abandonne() override {}
    bool dessinePage(const std::function<void(QPainter &, const QRectF &)> &dessin) override
    {
        if (echoue())
            return false;
        QImage img(1280, 905, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        dessin(p, QRectF(0, 0, img.width(), img.height()));
        dessins.append(img);
        return true;
    }

private:
    bool echoue()
    {
        if (echecsRestants > 0) {
            --echecsRestants;
            return true;
        }
        return false;
    }
};

// Records what the voice is asked to read. A text "reads" until the test
// calls finit(); a new one replaces it (the old one counts as stopped).
class FausseVoix : public cadre::Voix {
public:
    QStringList dits;          // every text asked, in order
    QList<int> debits;         // the pace of each
    int arrets = 0;            // texts stopped before their end
    bool disponible = true;    // false: no French voice
    bool parle = false;
    bool dit(const QString &texte, int motsParMinute) override
    {
        if (!disponible)
            return false;
        if (parle)
            ++arrets;
        dits.append(texte);
        debits.append(motsParMinute);
        parle = true;
        return true;
    }
    void arrete() override
    {
        if (parle)
            ++arrets;
        parle = false;
    }
    bool enCours() override { return parle; }
    void finit() { parle = false; }
};

// A temporary installation folder made current, with fakes installed for
// every platform service. Restores everything on destruction.
class Installation {
public:
    Installation();
    ~Installation();
    QString chemin() const { return m_dir.path(); }
    QString dossierA() const;
    // Creates the folder standing for drive A (a floppy is inserted).
    void insereDisquette();
    void retireDisquette();
    // Writes a file of the installation (bytes as given, Windows-1252).
    void ecrit(const QString &nom, const QByteArray &contenu);
    QByteArray lit(const QString &nom) const;
    bool existe(const QString &nom) const;
    // Writes a line file from values, CR LF.
    void ecritValeurs(const QString &nom, const QStringList &valeurs);

    FausseBoite *boites;
    FauxDemarreur *demarreur;
    FausseHorloge *horloge;
    FauxHasard *hasard;
    FauxEcran *ecran;
    FausseImprimante *imprimante;
    FausseVoix *voix;

private:
    QTemporaryDir m_dir;
    QString m_ancien;
};
}
