// The by-pupil and by-exercise reports over any results file, every
// program's data files being present.
#include "commun.h"

#include "rapport.h"
#include "enregistrements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each of these sixteen names gets its report by exercise.
    static const char *const programmes[] = {"BAHUTEX", "GRAPHELO", "PRESTIX", "LEXO",     "MYSTRA", "ENIGLO",
                                             "ZORB",    "TIVU",     "CHIFRALO", "TESSEL",  "FABRO",  "VORTILLE",
                                             "KIPO",    "ENOZ",     "INDA",    "MOZA"};
    fuzz::prepare();
    const QByteArray octets(reinterpret_cast<const char *>(data), qsizetype(size));
    // The pupil list names PAUL and ANNE, each followed by one more line. Both pupils' results
    // files get the same input bytes.
    fuzz::ecrit(cadre::kFichierListeElv, "PAUL\r\nx\r\nANNE\r\ny\r\n");
    fuzz::ecrit(QStringLiteral("PAUL.res"), octets);
    fuzz::ecrit(QStringLiteral("ANNE.res"), octets);
    // The reports are discarded: this target only checks that building them does not crash.
    resultats::rapportEleve(QStringLiteral("PAUL"));
    for (const char *p : programmes)
        resultats::rapportExercice(QString::fromLatin1(p));
    return 0;
}
