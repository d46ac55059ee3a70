// The keyboard's place seen from across the classroom: the focus of
// buttons, option buttons, check boxes and list rows drawn as a thick
// frame, black inside yellow (readable on dark and light pages alike),
// instead of the style's thin line.
#pragma once

namespace cadre {

// Installs it over the application's style; once, at start.
void installeFocusVisible();
}
