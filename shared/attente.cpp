#include "attente.h"

#include "platform.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace cadre {
void attente(double zdelai)
{
    if (zdelai <= 0)
        return;
    Clock &h = plateforme::horloge();
    const double debut = h.secondes();
    for (;;) {
        double ecoule = h.secondes() - debut;
        if (ecoule < 0) // past midnight
            ecoule += 86400.0;
        if (ecoule >= zdelai)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
}
