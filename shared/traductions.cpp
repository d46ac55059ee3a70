#include "traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cadre {

QString dossierTraductionsQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool chargeTraductionsQt()
{
    // The suite is French whatever the session's language: "qt_fr" gathers
    // the catalogues of the Qt modules ("qtbase_fr" for the widgets).
    auto *traducteur = new QTranslator(QCoreApplication::instance());
    const QLocale francais(QLocale::French, QLocale::France);
    if (!traducteur->load(francais, QStringLiteral("qt"), QStringLiteral("_"), dossierTraductionsQt())
        && !traducteur->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"), dossierTraductionsQt())) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

} // namespace cadre
