// Helpers of the launcher page tests: an installation folder with its
// start files, the launcher page on screen, a clean end.
#pragma once

#include "fakes.h"
#include "etat.h"
#include "fichierlignes.h"
#include "enregistrements.h"
#include "navigation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace tests {

// The page of that name now on screen, or null.
template <typename T = QWidget>
T *pageVisible(const QString &nom)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nom && w->isVisible())
            return qobject_cast<T *>(w);
    }
    return nullptr;
}

// Names of the launcher pages on screen.
inline QStringList pagesVisibles()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList noms;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName().startsWith(QLatin1String("depart")))
            noms.append(w->objectName());
    }
    noms.sort();
    return noms;
}

// Types a text key by key; letters beyond ASCII are sent as the key
// events a keyboard gives for them.
inline void frappe(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
}

// An installation folder with "systeme.gen" and this machine's active-pupil
// file (the installation's one too); the launcher state is that of a fresh start, and every page is closed at
// the end.
class Lanceur : public Installation {
public:
    explicit Lanceur(const QString &lecteur = QStringLiteral("c:"),
                     const QStringList &elvactif = {QStringLiteral("TOUTDEBUT"), QStringLiteral("0"),
                                                    QStringLiteral("0")})
    {
        lanceur::reinitialiseEtat();
        ecritValeurs(QStringLiteral("systeme.gen"),
                     {QStringLiteral("MAITRE"), QStringLiteral("0"), lecteur, QStringLiteral("0"),
                      QStringLiteral("0")});
        if (!elvactif.isEmpty()) {
            ecritValeurs(cadre::kFichierElvActif, elvactif);
            ecritValeurs(cadre::fichierElvActif(QString()), elvactif);
        }
    }
    ~Lanceur()
    {
        lanceur::fermePages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lanceur::reinitialiseEtat();
    }
    // Values of a line file, as the programs read them.
    QStringList valeurs(const QString &nom) const { return cadre::decoupeValeurs(lit(nom)); }
};
}
