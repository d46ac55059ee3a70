// The mental-arithmetic drill: 104 ready-made operation types at 10 speeds.
#include "demarrage.h"
#include "navigation.h"

int main(int argc, char *argv[])
{
    return cadre::demarreProgramme(argc, argv, prestix::installeNavigation, prestix::PageAccueil);
}
