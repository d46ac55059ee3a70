// Play page of the drawer game.
#pragma once

#include <QWidget>

namespace bahutex {

class Bahu3 : public QWidget {
    Q_OBJECT
public:
    explicit Bahu3(QWidget *parent = nullptr);
};

}
