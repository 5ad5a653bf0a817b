#include "level/AlbumStore.h"

#include "shell/Design.h"

namespace game {
namespace {

constexpr const char* kIsSetUp = "IsAlbumSet";
constexpr const char* kLastEvicted = "Delete1";
constexpr int kAlbumCount = 7;

/// A photo is a snapshot of the window, which has the design size whatever the screen. A larger picture is one that
/// the game did not make, and could take the memory of a whole album.
constexpr Size kLargestPhoto = kDesignSize;
/// More than such a picture takes even unpacked, with alpha (3 MB).
constexpr std::uintmax_t kLargestPhotoBytes = 4 << 20;

bool holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void AlbumStore::setUpOnce() {
    if (settings().getBool(kIsSetUp)) return;
    for (int level = 0; level < kAlbumCount; ++level) {
        const AlbumStore album(level);
        album.list(album.photos());
    }
    settings().setBool(kIsSetUp, true);
    settings().flush();
}

std::vector<int> AlbumStore::photos() const {
    std::vector<int> ids;
    for (int slot = 0; slot < kCapacity; ++slot) {
        const int id = settings().getInt(slotKey(slot), kEmptySlot);
        if (id >= 0 && id < kCapacity && !holds(ids, id)) ids.push_back(id);
    }
    return ids;
}

std::optional<std::filesystem::path> AlbumStore::photoFile(int id) const {
    auto file = writablePath(fileName(id));
    if (!fileExists(file)) return std::nullopt;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    const auto size = Image::pngSize(file);
    if (error || bytes > kLargestPhotoBytes ||
        (size && (size->width > kLargestPhoto.width || size->height > kLargestPhoto.height))) {
        reportBadFile(file, "is larger than a photo can be");
        return std::nullopt;
    }
    return file;
}

int AlbumStore::nextId() const {
    // By the list rather than the in-use flags: should the two ever disagree, no listed photo is overwritten.
    const auto ids = photos();
    for (int id = 0; id < kCapacity; ++id) {
        if (!holds(ids, id)) return id;
    }
    return ids.front();
}

bool AlbumStore::add(const Image& photo) const {
    const int id = nextId();
    if (!photo.savePng(writablePath(fileName(id)))) return false;
    textures().clear();

    auto ids = photos();
    if (std::erase(ids, id) > 0) {
        logDebug("i= %d", 0);
        logDebug("Del_Value = %d", id);
        settings().setString(kLastEvicted, fileName(id));
    }
    ids.push_back(id);
    settings().setBool(fileName(id), true);
    list(ids);
    return true;
}

void AlbumStore::remove(int id) const {
    auto ids = photos();
    std::erase(ids, id);
    settings().setBool(fileName(id), false);
    list(ids);
}

void AlbumStore::list(const std::vector<int>& ids) const {
    for (int slot = 0; slot < kCapacity; ++slot) {
        settings().setInt(slotKey(slot), slot < std::ssize(ids) ? ids[static_cast<std::size_t>(slot)] : kEmptySlot);
    }
    settings().flush();
}

}  // namespace game
