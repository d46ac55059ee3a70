// The drawer game: a mental-arithmetic game on a cabinet of 24 drawers.
#include "demarrage.h"
#include "navigation.h"

int main(int argc, char *argv[])
{
    return cadre::demarreProgramme(argc, argv, bahutex::installeNavigation, bahutex::PageAccueil);
}
