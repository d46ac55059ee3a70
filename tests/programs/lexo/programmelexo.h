// The reading program over a small class folder, for the page tests.
#pragma once

#include "coquille.h"
#include "enregistrements.h"
#include "etatlexo.h"
#include "fakes.h"
#include "fichierlignes.h"
#include "lexo1.h"
#include "navigation.h"
#include "themesmaitre.h"

#include <QPointer>
#include <QtTest>

#include <memory>

#include "themeessai.h"

namespace {

using namespace lexo;

// Installation with the pupil PAUL, the theme "Essai" (theme 1) and a
// theme 2 whose data file is missing; with `duMaitre`, "Essai" is also the
// teacher's theme number 1 of the class folder, listed after the 20. The
// pages are the program's own.
struct Programme {
    tests::Installation inst;
    QPointer<QWidget> page;
    QList<int> codes;
    std::unique_ptr<Lexo1> accueil;
    bool duMaitre = false;

    explicit Programme(const QString &resultat = QString(), QSize ecran = QSize(640, 480), bool maitre = false)
        : duMaitre(maitre)
    {
        inst.ecran->taille = ecran;
        inst.ecritValeurs("systeme.gen", {"MAITRE", "0", "c:", "0", "0"});
        inst.ecritValeurs("systeme.LXO", {"LEXO", "13/12/2026", "20"});
        inst.ecritValeurs("elvactif.res", {"PAUL", "abc", "0"});
        if (resultat.isEmpty())
            inst.ecrit("PAUL.res", QByteArray());
        else
            inst.ecritValeurs("PAUL.res", {QStringLiteral("RESULT\u00A3"), "LEXO", resultat});
        QStringList titres = {"Essai", "essai", "Absent", "absent"};
        for (int i = 3; i <= 20; ++i)
            titres << QStringLiteral("Theme %1").arg(i) << QStringLiteral("t%1").arg(i);
        inst.ecritValeurs("titres.lxo", titres);
        inst.ecritValeurs("essai.lxo", kFixture);
        if (duMaitre) {
            inst.ecritValeurs("maitre.lxo", {"LEXO-MAITRE", "2", "1", "1", "Essai"});
            inst.ecrit("m0001.lxo", cadre::composeLignes(kFixture));
        }

        cadre::coquille::etat() = {};
        etatLexo() = {};
        installeNavigation();
        cadre::coquille::definitFabrique([this](int code) -> QWidget * {
            codes << code;
            QWidget *p = fabriquePage(code);
            page = p;
            return p;
        });
        accueil = std::make_unique<Lexo1>();
        cadre::coquille::definitPageAccueil(accueil.get());
        accueil->chargement();
        accueil->show();
        if (!QTest::qWaitForWindowExposed(accueil.get()))
            qFatal("welcome page never shown");
        accueil->cmdVersTravail_Click();
    }
    ~Programme()
    {
        cadre::coquille::definitFabrique({});
        if (page)
            page->close();
        QCoreApplication::processEvents();
        cadre::coquille::definitPageAccueil(nullptr);
    }

    // The page of the given kind once the splash page has opened it.
    template <class P>
    P *attends()
    {
        for (int i = 0; i < 50 && !qobject_cast<P *>(page.data()); ++i)
            QCoreApplication::processEvents();
        P *p = qobject_cast<P *>(page.data());
        if (p && !QTest::qWaitForWindowExposed(p))
            return nullptr;
        return p;
    }

    QString resultat() const
    {
        return cadre::chercheResultat("PAUL.res", "LEXO").chaine.value_or(QString());
    }
    QString progresMaitre() const
    {
        return cadre::chercheResultat("PAUL.res", maitre::kSection).chaine.value_or(QString());
    }
    // The letter of the theme played: of the 20-letter string, or of the
    // teacher's section.
    QChar lettre() const
    {
        if (duMaitre)
            return progresMaitre().isEmpty() ? QChar() : maitre::lettre(progresMaitre(), 1);
        return resultat().isEmpty() ? QChar() : resultat().at(0);
    }
    QStringList titresBoites() const
    {
        QStringList t;
        for (const tests::BoiteVue &b : inst.boites->vues)
            t << b.titre;
        return t;
    }
    const tests::BoiteVue &derniereBoite() const { return inst.boites->vues.last(); }
};
} // namespace
