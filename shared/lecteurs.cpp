/*
 * Maps drive-letter file names onto folders. The folder of drive A comes from an override set at
 * run time, else from the environment, else from a folder under the current one.
 */
#include "lecteurs.h"

#include <QDir>
#include <QFileInfo>

namespace cadre::lecteurs {
namespace {
QString &surcharge()
{
    static QString s;
    return s;
}
}

QString dossierA()
{
    if (!surcharge().isEmpty())
        return surcharge();
    const QString env = qEnvironmentVariable("TREMPLIN_LECTEUR_A");
    if (!env.isEmpty())
        return env;
    return QDir::current().absoluteFilePath(QStringLiteral("disquette"));
}

void definitDossierA(const QString &dossier) { surcharge() = dossier; }

bool surLecteurA(const QString &nom) { return nom.startsWith(QLatin1String("a:"), Qt::CaseInsensitive); }

QString chemin(const QString &nom, int *err)
{
    if (err)
        *err = erreur::Aucune;
    if (surLecteurA(nom)) {
        const QString dossier = dossierA();
        // A missing folder only sets the error; the path is still returned, so callers must check
        // *err.
        if (!QFileInfo(dossier).isDir()) {
            if (err)
                *err = erreur::DisqueNonPret;
        }
        // The drive prefix is cut off, so "a:X.RES" becomes X.RES inside that folder.
        return QDir(dossier).filePath(nom.mid(2));
    }
    if (nom.startsWith(QLatin1String("c:"), Qt::CaseInsensitive))
        return QDir::current().filePath(nom.mid(2));
    return QDir::current().filePath(nom);
}
}
