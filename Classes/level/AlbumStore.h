#pragma once

#include <vector>

#include "platform_ext/Prelude.h"

namespace game {

/// The photos of one level: PNG files in the writable folder, listed in the settings by their ids.
class AlbumStore {
public:
    static constexpr int kCapacity = 20;
    static constexpr int kEmptySlot = -1;

    explicit AlbumStore(int level) : level_(level) {}

    /// On the very first run, or the first after the settings were lost: lists the photos that every album finds in the
    /// writable folder, oldest first, and marks the other slots as empty.
    static void setUpOnce();

    /// Oldest first.
    [[nodiscard]] std::vector<int> photos() const;
    [[nodiscard]] std::string fileName(int id) const { return format("My_Album_%d_%d.png", id, level_); }
    /// The photo's file, unless it is lost, is no file or is larger than a photo of the game's can be. Each of those is
    /// reported once a run.
    [[nodiscard]] std::optional<std::filesystem::path> photoFile(int id) const;
    /// The id that the next photo gets: the lowest free one, or in a full album the oldest photo's. A free id is one
    /// whose name holds no file, or only a photo that was deleted from the album.
    [[nodiscard]] int nextId() const;

    /// Writes the photo and its listing together, in a full album in place of the oldest. Photos of this album that lie
    /// in the folder unlisted are listed first. Fails, with the album as it was, when either cannot be written, or when
    /// the settings cannot be stored this run, since the next run would overwrite a photo that it cannot list.
    [[nodiscard]] Saved add(const Image& photo) const;
    /// Takes the photo off the list. Its file stays until the id is used again.
    void remove(int id) const;

private:
    [[nodiscard]] std::string slotKey(int slot) const { return format("Saved_Album_Photo_%d_%d", slot, level_); }
    void list(const std::vector<int>& ids) const;
    /// The keys that a new photo changes.
    [[nodiscard]] std::vector<std::string> listingKeys(int id) const;
    /// Whether a file or anything else lies at the id's name.
    [[nodiscard]] bool isTaken(int id) const;
    /// Whether the album itself gave up the photo at the id's name, whose file stays until the id is used again.
    [[nodiscard]] bool isDeleted(int id) const;
    /// Its photos that lie in the folder without its knowing them, oldest first.
    [[nodiscard]] std::vector<int> unlistedPhotos() const;
    /// Lists them after those that it knows.
    void findUnlistedPhotos() const;

    int level_;
};

}  // namespace game
