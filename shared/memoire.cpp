#include "memoire.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cadre {

void limiteMemoire()
{
#if defined(__GLIBC__)
    // A fixed threshold: by default glibc raises it to the size of the
    // largest block freed, and from then on keeps page-sized images in its
    // heap after their page has gone.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
