#include "desktop/Gallery.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyStem = "Tolvenhurst";
constexpr int kMostCopies = 9999;

}  // namespace

engine::Saved addToGallery(std::string_view picture, const fs::path& folder) {
    // Whole under a name of its own first, and only then under one that the user sees: a copy cut short by the end of
    // the game is never found there half written.
    engine::removeStaleTemporaries(folder, kCopyStem);
    const auto staged = engine::StagedFile::write(folder / (std::string(kCopyStem) + ".png"), picture);
    if (staged == nullptr) return engine::Saved::failedWith(errno, folder);
    // Each name is taken only where nothing is yet, not even a link, so that no file of the user's is overwritten, and
    // no other program's can be written through.
    for (int number = 1; number <= kMostCopies; ++number) {
        const fs::path copy = folder / engine::format("%s-%03d.png", kCopyStem, number);
        if (staged->placeAt(copy)) {
            engine::logDebug("Saved %s", engine::printable(copy.string()).c_str());
            return engine::Saved::as(copy);
        }
        if (const int error = errno; error != EEXIST) {
            engine::reportBadFile(copy, engine::format("cannot be written (%s)", std::strerror(error)));
            return engine::Saved::failedWith(error, folder);
        }
    }
    engine::reportBadFile(folder, engine::format("holds %d pictures of the game, and has no name left", kMostCopies));
    return engine::Saved::failed(engine::format("It holds %d pictures of the game already.", kMostCopies));
}

}  // namespace desktop
