#include "desktop/Gallery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Takes the name by making an empty file, so that nobody else can take it meanwhile.
std::optional<fs::path> claimFreeName(const fs::path& folder) {
    for (int number = 1;; ++number) {
        const fs::path path = folder / engine::format("Tolvenhurst-%03d.png", number);
        if (std::FILE* file = std::fopen(path.c_str(), "wx")) {
            std::fclose(file);
            return path;
        }
        if (errno != EEXIST) {
            engine::reportBadFile(path, engine::format("cannot be written (%s)", std::strerror(errno)));
            return std::nullopt;
        }
    }
}

}  // namespace

std::optional<fs::path> addToGallery(const fs::path& picture, const fs::path& folder) {
    const auto content = engine::readFile(picture);
    if (!content) return std::nullopt;

    std::error_code ignored;
    fs::create_directories(folder, ignored);
    auto copy = claimFreeName(folder);
    if (!copy) return std::nullopt;
    if (!engine::writeFile(*copy, *content)) {
        fs::remove(*copy, ignored);
        return std::nullopt;
    }
    engine::logDebug("Saved %s", copy->c_str());
    return copy;
}

}  // namespace desktop
