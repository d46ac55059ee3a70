// A small installation of the dictation program for the page tests: one
// level-1 text of four terms and three rewrite words, two revision
// exercises, a data file of 51 labels, the pupil LEA. The pages that the
// program opens through the splash page are recorded instead of built.
#pragma once

#include "catalogue.h"
#include "coquille.h"
#include "etatgraphelo.h"
#include "fakes.h"
#include "navigation.h"

#include <QCoreApplication>

namespace tests {

// Column (from 1) of a piece of a line.
inline int colonneDe(const QString &ligne, const QString &morceau) { return int(ligne.indexOf(morceau)) + 1; }

// "Les chats" (level 1): row 1 "Les chat.. jouent      le jardin..", row 3
// "      le chien dort." (double spacing). Terms: 1 "s" (set 1, no aid 2),
// 2 "dans" (set 61 of the text, with aid 2), 3 "rien" (set 1), 4 "et"
// (set 22, capital). Rewrite words: "chats", "et" (capital), "dort".
inline const QString kLigne1 = QStringLiteral("Les chat.. jouent      le jardin..");
inline const QString kLigne2 = QStringLiteral("    le chien dort.");

inline QStringList texteLesChats()
{
    const int jardin = colonneDe(kLigne1, "jardin");
    return {"Les chats", "2,2", kLigne1, "\"" + kLigne2 + "\"", "4",
            // set, right choice, column, row, width; aid 1, aid 2
            QStringLiteral("1,2,%1,1,2").arg(colonneDe(kLigne1, "..")), "Il y a plusieurs chats : ajoute un s.", "",
            QStringLiteral("61,1,%1,1,4").arg(colonneDe(kLigne1, "jouent") + 7), "On parle d'un lieu.",
            "« Dans » dit où l'on est.",
            QStringLiteral("1,1,%1,1,2").arg(jardin + 6), "Il n'y a qu'un jardin.", "",
            "22,1,1,3,4", "On ne peut pas dire : était.", "",
            "1", "2", "dans", "dent",
            "1", "4",
            "3", "chats", QString::number(colonneDe(kLigne1, "chat")), "1", "0",
            "et", "1", "3", "1",
            "dort", QString::number(colonneDe(kLigne2, "dort")), "3", "0"};
}

struct InstallationGraphelo {
    Installation inst;
    QList<int> pagesOuvertes;

    explicit InstallationGraphelo(const QString &lecteur = "c:")
    {
        cadre::coquille::etat() = {};
        graphelo::etatGraphelo() = {};
        graphelo::installeNavigation();
        cadre::coquille::definitPageAccueil(nullptr);
        cadre::coquille::definitFabrique([this](int code) -> QWidget * {
            pagesOuvertes.append(code);
            return nullptr;
        });
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", lecteur, "0", "0"});
        inst.ecritValeurs("systeme.grp", {"1", "13/12/2026", "GRAPHELO", "DICTEES", "0"});
        if (lecteur == "a:")
            inst.insereDisquette();
        const QString prefixe = lecteur == "a:" ? "a:" : "";
        inst.ecritValeurs(prefixe + "elvactif.res", {"LEA", "secret", "0"});
        inst.ecritValeurs(prefixe + "LEA.res", {});

        QStringList donnees = {"51"};
        for (int c = 1; c <= 51; ++c)
            donnees.append(c == 1 ? QStringLiteral("Pluriel des noms")
                                  : c == 22 ? QStringLiteral("et / est") : QStringLiteral("Sorte %1").arg(c));
        donnees += {"2", "Rev-et", "Rev-pluriel"};
        for (int c = 1; c <= 70; ++c)
            donnees.append(c == 1 ? "2" : c == 22 ? "1" : "0");
        for (int e = 1; e <= 60; ++e) {
            if (e == 1)
                donnees += {"3", "rien", "s", "x"};
            else if (e == 22)
                donnees += {"2", "et", "est"};
            else
                donnees += {"1", "rien"};
        }
        for (int c = 1; c <= 70; ++c)
            donnees.append(c == 22 ? "3" : "19");
        inst.ecritValeurs("data.grp", donnees);
        inst.ecritValeurs("titres.grp", {"CoursE", "1", "Les chats", "CoursM1", "0", "CoursM2", "0", "Sixieme", "0",
                                         "Revisions", "2", "Et ou est", "Le pluriel"});
        inst.ecritValeurs("graphelo.ce", texteLesChats());
        inst.ecritValeurs("graphelo.rev",
                          {"Rev-et", "303,1", "REVISION : et / est", "\"On écrit est quand on peut dire était.\"",
                           "Pierre      Paul jouent.", "1", "22,1,8,3,4", "Et relie deux mots.", "Essaie : était.", "0",
                           "0", "0",
                           "Rev-pluriel", "1,1", "Les chat..", "1", "1,2,9,1,2", "Plusieurs : s.", "", "0", "0", "0"});
    }

    ~InstallationGraphelo()
    {
        // A page switch still waiting must not reach the next test.
        cadre::coquille::definitFabrique({});
        QCoreApplication::processEvents();
    }

    // The state of the run as the welcome and choice pages leave it for
    // text n of a level.
    void choisit(int niveau, int n, const QString &cle, const QString &titre)
    {
        graphelo::EtatGraphelo &g = graphelo::etatGraphelo();
        const graphelo::LectureDonnees d = graphelo::litDonnees();
        g.donnees = d.donnees;
        graphelo::chargeEnsembles(g.donnees, g.ensembles);
        g.niveau = niveau;
        g.numeroTexte = n;
        g.cleTexte = cle;
        g.titre = titre;
        g.fichierTexte = graphelo::niveaux().at(niveau).fichier;
        cadre::EtatCoquille &e = cadre::coquille::etat();
        e.nomEleve = "LEA";
        e.fichierRes = "LEA.res";
        if (e.resultat.isEmpty())
            e.resultat = QString(115, 'A');
        inst.ecritValeurs("LEA.res", {QStringLiteral("RESULT\u00A3"), "GRAPHELO", e.resultat});
    }
};
}
