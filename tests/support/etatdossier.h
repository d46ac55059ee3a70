// What a folder holds, to check that a run changed nothing in it: every
// file under it with its content, a link as its target, a folder as such.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace tests {

// `sauf`: a folder under `dossier` left out (the class folder in its parent).
inline QMap<QString, QByteArray> etatDossier(const QString &dossier, const QString &sauf = QString())
{
    QMap<QString, QByteArray> e;
    const QString exclu = sauf.isEmpty() ? QString() : QDir(sauf).absolutePath() + QLatin1Char('/');
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString chemin = fi.absoluteFilePath();
        if (!exclu.isEmpty() && (chemin + QLatin1Char('/')).startsWith(exclu))
            continue;
        QFile f(chemin);
        e.insert(chemin, fi.isSymLink()                                  ? "-> " + fi.symLinkTarget().toUtf8()
                         : fi.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                      : QByteArray("<dossier>"));
    }
    return e;
}
}
