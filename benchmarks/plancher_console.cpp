// Floor of the text report's measurement: a console Qt program that prints
// one line.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << QStringLiteral("Plancher") << Qt::endl;
    return 0;
}
