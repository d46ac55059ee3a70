// The reading and vocabulary program: 20 themes of eight steps each.
#include "demarrage.h"
#include "navigation.h"

int main(int argc, char *argv[])
{
    return cadre::demarreProgramme(argc, argv, lexo::installeNavigation, 0);
}
