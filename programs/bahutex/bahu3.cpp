#include "bahu3.h"

namespace bahutex {

Bahu3::Bahu3(QWidget *parent) : QWidget(parent)
{
    setObjectName("bahu3");
}

}
