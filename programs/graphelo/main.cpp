// The dictation program: texts to read, endings and homophones to choose,
// erased words to retype.
#include "demarrage.h"
#include "navigation.h"

int main(int argc, char *argv[])
{
    return cadre::demarreProgramme(argc, argv, graphelo::installeNavigation, graphelo::PageAccueil);
}
