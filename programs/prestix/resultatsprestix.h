// Results page of the drill: the operation, the speed level, the points,
// the appreciation of the score, the level raise, the record; stores the
// "PRESTIX" section and "systeme.prx" (or, for a custom operation,
// "résult.prx"), and holds the end-of-work frame.
#pragma once

#include <QWidget>

#include <functional>

namespace prestix {

class ResultatsPrestix : public QWidget {
    Q_OBJECT
public:
    explicit ResultatsPrestix(QWidget *parent = nullptr);
    // Load work: judges the series, stores it and writes the results text.
    void chargement();
};
}
