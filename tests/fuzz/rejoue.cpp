// Without libFuzzer: runs a target over the files given (or the files of
// the folders given), the committed corpus in the test suite.
#include "commun.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    int n = 0;
    for (int i = 1; i < argc; ++i) {
        QStringList fichiers;
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files);
            while (it.hasNext())
                fichiers << it.next();
        } else {
            fichiers << arg;
        }
        fichiers.sort();
        for (const QString &f : fichiers) {
            QFile e(f);
            if (!e.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Illisible : %s\n", qPrintable(f));
                return 1;
            }
            const QByteArray octets = e.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(octets.constData()), size_t(octets.size()));
            ++n;
        }
    }
    std::printf("%d entrées rejouées\n", n);
    return n > 0 ? 0 : 1;
}
