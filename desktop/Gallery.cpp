#include "desktop/Gallery.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {

namespace fs = std::filesystem;

std::optional<fs::path> addToGallery(const fs::path& picture, const fs::path& folder) {
    const auto content = engine::readFile(picture);
    if (!content) return std::nullopt;

    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Each name is taken only where nothing is yet, not even a link, and filled as it is taken, so that no file of the
    // user's is overwritten, and no other program's can be written through.
    for (int number = 1;; ++number) {
        const fs::path copy = folder / engine::format("Tolvenhurst-%03d.png", number);
        if (engine::writeNewFile(copy, *content)) {
            engine::logDebug("Saved %s", copy.c_str());
            return copy;
        }
        if (errno != EEXIST) {
            engine::reportBadFile(copy, engine::format("cannot be written (%s)", std::strerror(errno)));
            return std::nullopt;
        }
    }
}

}  // namespace desktop
