#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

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

TEST(Memory, SmallBlocksFreedAtTheTopOfTheHeapAreKeptForTheNext) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    // As a frame takes them and gives them back: together far more than the library's first trim threshold.
    constexpr int kBlocks = 16;
    constexpr std::size_t kBlock = 64 * 1024;
    keepLargeBlocksOutOfTheHeap();
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) block = std::malloc(kBlock);
    const std::size_t heap = mallinfo2().arena;
    for (void* block : blocks) std::free(block);
    EXPECT_EQ(mallinfo2().arena, heap) << "the free top of the heap went back to the system";
}

}  // namespace
}  // namespace engine
