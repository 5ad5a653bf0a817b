#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "engine/platform/Memory.h"

namespace engine {
namespace {

std::size_t mappedBytes() {
    return mallinfo2().hblkhd;
}

TEST(Memory, APictureFreedGoesBackToTheSystemEveryTime) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    constexpr std::size_t kPicture = 1024 * 768 * 4;
    keepLargeBlocksOutOfTheHeap();
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        // Left to itself, the C library would put the second in its heap, and keep it there once freed.
        const std::size_t before = mappedBytes();
        void* volatile picture = std::malloc(kPicture);
        EXPECT_GE(mappedBytes() - before, kPicture);
        std::free(picture);
        EXPECT_EQ(mappedBytes(), before);
    }
}

}  // namespace
}  // namespace engine
