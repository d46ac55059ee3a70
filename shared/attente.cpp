#include "attente.h"

#include "plateforme.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace cadre {
void attente(double zdelai)
{
    if (zdelai <= 0)
        return;
    Horloge &h = plateforme::horloge();
    const double debut = h.secondes();
    // A short timer wakes the loop up between two readings of the clock,
    // so the wait handles events as they come without spinning the CPU.
    QTimer reveil;
    reveil.start(1);
    for (;;) {
        if (secondesEcoulees(debut, h.secondes()) >= zdelai)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}
}
