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
    // Held, the threshold also keeps the library from raising the one at which the free top of the heap goes back to
    // the system. A frame's small blocks would then give it back and take it again every frame, each time faulting its
    // pages in anew.
    constexpr int kFreeTopKept = 2 * 1024 * 1024;  // bytes; the main screen gives back and takes 0.5 to 1 MiB a frame
    mallopt(M_TRIM_THRESHOLD, kFreeTopKept);
#endif
}

}  // namespace engine
