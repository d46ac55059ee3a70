// The pupil's side of the teacher's texts: the section "GRAPHELO-MAITRE"
// of his results file, read when the sixth list opens and rewritten at the
// end of each teacher text.
#pragma once

#include "textesmaitre.h"

namespace graphelo {

// The string of the section, empty when the pupil has none yet.
QString litSuiviEleve();
// Notes the text in the section (created when missing), offering to try
// again as every store does; false when it stays unstored.
bool stockeSuiviMaitre(const SuiviMaitre &s);
}
