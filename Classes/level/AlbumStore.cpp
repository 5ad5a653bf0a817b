#include "level/AlbumStore.h"

#include <cstring>
#include <set>

#include "shell/Design.h"

namespace game {
namespace {

namespace fs = std::filesystem;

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

/// Tells of each file once a run, however often the album is built again.
void reportOnce(const fs::path& file, const std::string& reason) {
    static std::set<fs::path> told;
    if (told.insert(file).second) reportBadFile(file, reason);
}

}  // namespace

void AlbumStore::setUpOnce() {
    if (settings().getBool(kIsSetUp)) return;
    for (int level = 0; level < kAlbumCount; ++level) {
        const AlbumStore album(level);
        album.findUnlistedPhotos();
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
    if (!fileExists(file)) {
        if (isTaken(id)) reportOnce(file, "is no file, and is left out of the album");
        return std::nullopt;
    }
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    const auto size = Image::pngSize(file);
    if (error || bytes > kLargestPhotoBytes ||
        (size && (size->width > kLargestPhoto.width || size->height > kLargestPhoto.height))) {
        reportOnce(file, "is larger than a photo can be");
        return std::nullopt;
    }
    return file;
}

bool AlbumStore::isDeleted(int id) const {
    // Only a flag that the album set to false: a value of another type is none of the album's doing.
    return settings().findBool(fileName(id)) == false;
}

bool AlbumStore::isTaken(int id) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(writablePath(fileName(id)), ignored));
}

int AlbumStore::nextId() const {
    // By the list rather than the in-use flags: should the two ever disagree, no listed photo is overwritten.
    const auto ids = photos();
    for (int id = 0; id < kCapacity; ++id) {
        if (!holds(ids, id) && (!isTaken(id) || isDeleted(id))) return id;
    }
    // Unlisted photos in the folder are listed before the next one is taken.
    return ids.size() + unlistedPhotos().size() == kCapacity ? ids.front() : kEmptySlot;
}

std::vector<int> AlbumStore::unlistedPhotos() const {
    const auto ids = photos();
    std::vector<std::pair<fs::file_time_type, int>> found;
    for (int id = 0; id < kCapacity; ++id) {
        const auto file = writablePath(fileName(id));
        std::error_code error;
        if (holds(ids, id) || isDeleted(id) || !fs::is_regular_file(fs::symlink_status(file, error))) continue;
        const auto time = fs::last_write_time(file, error);
        if (!error) found.emplace_back(time, id);
    }
    std::ranges::sort(found);
    std::vector<int> oldestFirst;
    oldestFirst.reserve(found.size());
    for (const auto& [time, id] : found) oldestFirst.push_back(id);
    return oldestFirst;
}

void AlbumStore::findUnlistedPhotos() const {
    const auto found = unlistedPhotos();
    if (found.empty()) return;
    auto ids = photos();
    for (const int id : found) {
        logDebug("Found %s unlisted", fileName(id).c_str());
        ids.push_back(id);
        settings().setBool(fileName(id), true);
    }
    list(ids);
}

Saved AlbumStore::add(const Image& photo) const {
    const auto folder = writablePath("");
    // A photo whose listing cannot be kept would be overwritten by the first photo of the next run.
    if (!settings().canStore())
        return Saved::failed(format("The game's settings in %s cannot be used.", folder.c_str()));
    findUnlistedPhotos();
    const int id = nextId();
    if (id == kEmptySlot) {
        logError("The album of level %d has no name left for a photo: the folder holds other things there", level_);
        return Saved::failed(format("Other things in %s take the album's names.", folder.c_str()));
    }
    const auto file = writablePath(fileName(id));
    const auto encoded = photo.encodePng();
    if (!encoded) {
        reportBadFile(file, "cannot be written (the picture cannot be encoded)");
        return Saved::failed("The picture cannot be encoded.");
    }
    const auto staged = engine::StagedFile::write(file, *encoded);
    if (staged == nullptr) return Saved::failedWith(errno, folder);
    // A name that holds nothing is taken first, so that a listing never names a photo that is not there. The photo
    // that a new one replaces goes only once the listing is stored, so that it stays if the listing cannot be.
    const bool replaces = isTaken(id);
    if (!replaces && !staged->placeAt(file)) {
        const int error = errno;
        reportBadFile(file, format("cannot be written (%s)", std::strerror(error)));
        return Saved::failedWith(error, folder);
    }

    auto ids = photos();
    if (std::erase(ids, id) > 0) {
        logDebug("i= %d", 0);
        logDebug("Del_Value = %d", id);
        settings().setString(kLastEvicted, fileName(id));
    }
    ids.push_back(id);
    settings().setBool(fileName(id), true);
    list(ids);
    if (!settings().storeOrUndo(listingKeys(id))) {
        const int error = errno;
        std::error_code ignored;
        if (!replaces) fs::remove(file, ignored);
        return Saved::failedWith(error, folder);
    }
    // Should this fail, the listing names the photo that was there, which stays whole.
    if (replaces && !staged->replace()) return Saved::failedWith(errno, folder);
    textures().clear();
    return Saved::as(file);
}

std::vector<std::string> AlbumStore::listingKeys(int id) const {
    std::vector<std::string> keys{fileName(id), kLastEvicted};
    for (int slot = 0; slot < kCapacity; ++slot) keys.push_back(slotKey(slot));
    return keys;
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
