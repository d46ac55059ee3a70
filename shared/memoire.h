// Keeps a long run's resident memory flat: what pages free is given back
// to the system, and the style's pixmap cache stays small.
#pragma once

namespace cadre {

// The pixmap cache, which fills with the buttons of each page drawn in
// their own colours and never drawn again, is kept to a little more than
// a page's worth. Called once at the start of a program; calling it again
// changes nothing.
void limiteMemoire();
// Gives back to the system what the pages just closed leave: the style's
// cached pictures of their controls and the heap pages freed with them
// (the allocator keeps them otherwise, page images included). Done after
// a page change rather than on every free, which would make each new page
// image fault in fresh memory.
void rendMemoireLibre();
}
