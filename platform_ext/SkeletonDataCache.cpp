/*
 * Maps an atlas name to loaded skeleton data in two halves: the data sits in a global array, and
 * the settings hold a flag and a slot number for the atlas. acquire() prepares the slots, looks
 * the atlas up and loads it only on a miss, after which record() files it in the next slot.
 * reset() has to run before the first acquire() of a run, since it lets prepare() work again.
 */
#include "platform_ext/SkeletonDataCache.h"

namespace game {

std::array<CachedSkeleton, 200> mydata;

namespace {

constexpr const char* kIsPrepared = "IsAppOpenFirsTime_Spine";
constexpr const char* kNextSlot = "SpineIndex";
constexpr const char* kNextRecord = "SpineResetData";

constexpr int kFirstSlot = 1;
constexpr int kPlaceholders = 100;
constexpr int kSlotCount = std::tuple_size_v<decltype(mydata)>;
constexpr int kFirstRecord = 1000;  // the atlas names are stored, in load order, under "1000", "1001", ...

std::string loadedKey(const std::string& atlasFile) {
    return "SpineDataFlag_" + atlasFile;
}

std::string slotKey(const std::string& atlasFile) {
    return "SpineDataIndexNumber_" + atlasFile;
}

// Slots 1 to 199 are valid; 0 and anything from 200 up give null.
CachedSkeleton* slotAt(int index) {
    return index >= kFirstSlot && index < kSlotCount ? &mydata[static_cast<std::size_t>(index)] : nullptr;
}

void startBookkeeping(bool isPrepared) {
    settings().setInt(kNextSlot, kFirstSlot);
    settings().setBool(kIsPrepared, isPrepared);
    settings().setInt(kNextRecord, kFirstRecord);
    settings().flush();
}

/// An interrupted run can leave a flag behind, so the slot itself has the last word.
Ref<const SkeletonData> cached(const std::string& atlasFile) {
    if (!settings().getBool(loadedKey(atlasFile))) return nullptr;
    const CachedSkeleton* slot = slotAt(settings().getInt(slotKey(atlasFile)));
    // The name must match too, since a slot may have been emptied or refilled since its number was
    // stored.
    return slot != nullptr && slot->atlasFile == atlasFile ? slot->data : nullptr;
}

void record(const std::string& atlasFile, const Ref<const SkeletonData>& data) {
    const int index = settings().getInt(kNextSlot);
    CachedSkeleton* slot = slotAt(index);
    // With the slots used up nothing is recorded, so such an atlas is read again at each request.
    if (slot == nullptr) return;
    *slot = {atlasFile, data};

    const int nextRecord = settings().getInt(kNextRecord);
    settings().setBool(loadedKey(atlasFile), true);
    // The first atlas gets slot 1 and record "1000", the second slot 2 and "1001".
    settings().setInt(slotKey(atlasFile), index);
    settings().setInt(kNextSlot, index + 1);
    settings().setString(std::to_string(nextRecord), atlasFile);
    settings().setInt(kNextRecord, nextRecord + 1);
    settings().flush();
}

}  // namespace

void SkeletonDataCache::reset() {
    // No run records more atlases than there are slots, whatever a damaged count says.
    const int lastRecord = std::min(settings().getInt(kNextRecord), kFirstRecord + kSlotCount);
    for (int key = kFirstRecord; key <= lastRecord; ++key) {
        settings().setBool(loadedKey(settings().getString(std::to_string(key))), false);
    }
    startBookkeeping(false);
}

void SkeletonDataCache::prepare() {
    if (settings().getBool(kIsPrepared)) return;
    std::fill_n(slotAt(kFirstSlot), kPlaceholders, CachedSkeleton{.data = make<SkeletonData>()});
    // The next slot is 1 again, so loaded characters overwrite the placeholders.
    startBookkeeping(true);
}

Ref<const SkeletonData> SkeletonDataCache::acquire(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale) {
    prepare();
    if (auto data = cached(atlasFile)) return data;

    const auto atlas = Atlas::load(atlasFile);
    auto data = atlas ? SkeletonData::load(skeletonFile, *atlas, scale) : nullptr;
    if (data) {
        // A failed load is not recorded, so a later request tries the files again.
        record(atlasFile, data);
    } else {
        // The reader has named the file and the reason.
        logDebug("%s", atlas ? "Error reading skeleton data file." : "Error reading atlas file.");
    }
    return data;
}

void SkeletonDataCache::release() {
    // The flags stay set, but an emptied slot no longer matches its atlas, so the next request
    // loads it anew.
    mydata = {};
}

}  // namespace game
