#pragma once

#include <array>

#include "platform_ext/Prelude.h"

namespace game {

struct CachedSkeleton {
    std::string atlasFile;
    Ref<const SkeletonData> data;
};

/// The slots of the cache. Slot 0 is never used.
extern std::array<CachedSkeleton, 200> mydata;

/// Reads each character once in a run, however many scenes show it. Its bookkeeping lives in the settings.
class SkeletonDataCache {
public:
    SkeletonDataCache() = delete;

    /// At launch: takes back what the previous run recorded.
    static void reset();
    /// Fills the first slots with empty skeletons, once in a run.
    static void prepare();
    /// The first load of an atlas decides the data for all later ones. Null when a file won't load.
    static Ref<const SkeletonData> acquire(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    /// Lets go of the textures, which must not outlive the drawing surface.
    static void release();
};

}  // namespace game
