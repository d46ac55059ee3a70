// Keeps a long run's resident memory flat: pictures that pages free are
// given back to the system, and the style's pixmap cache stays small.
#pragma once

namespace cadre {

// Large blocks (page images, window buffers) are mapped on their own, so
// that freeing them returns them to the system at once; the pixmap cache,
// which fills with the buttons of each page drawn in its own colours and
// never drawn again, is kept to a little more than a page's worth. Called
// once at the start of a program; calling it again changes nothing.
void limiteMemoire();
// Gives back to the system what the pages just closed leave: the style's
// cached pictures of their controls and the heap pages freed with them
// (the allocator keeps small blocks' pages otherwise).
void rendMemoireLibre();
}
