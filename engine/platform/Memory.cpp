#include "engine/platform/Memory.h"

#include <cstdlib>  // which says whether the C library is the GNU one
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 128 * 1024;  // bytes; the library's own first choice, held
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace engine
