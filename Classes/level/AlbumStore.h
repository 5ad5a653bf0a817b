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

    /// On the very first run: marks the slots of every album as empty.
    static void setUpOnce();

    /// Oldest first.
    [[nodiscard]] std::vector<int> photos() const;
    [[nodiscard]] std::string fileName(int id) const { return format("My_Album_%d_%d.png", id, level_); }
    /// The photo's file, unless it is lost or is larger than a photo of the game's can be. The latter is reported.
    [[nodiscard]] std::optional<std::filesystem::path> photoFile(int id) const;
    /// The id that the next photo gets: the lowest free one, or in a full album the oldest photo's.
    [[nodiscard]] int nextId() const;

    /// Writes the photo, and only then lists it, in a full album in place of the oldest.
    /// Returns false, with the album as it was, when it could not be written.
    [[nodiscard]] bool add(const Image& photo) const;
    /// Takes the photo off the list. Its file stays until the id is used again.
    void remove(int id) const;

private:
    [[nodiscard]] std::string slotKey(int slot) const { return format("Saved_Album_Photo_%d_%d", slot, level_); }
    void list(const std::vector<int>& ids) const;

    int level_;
};

}  // namespace game
