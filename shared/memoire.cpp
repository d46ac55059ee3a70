/*
 * Caps the pixmap cache and, on request, empties it and trims the heap.
 */
#include "memoire.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cadre {

void limiteMemoire()
{
    QPixmapCache::setCacheLimit(2048); // Kio
}

void rendMemoireLibre()
{
    QPixmapCache::clear();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}
