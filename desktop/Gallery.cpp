#include "desktop/Gallery.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyStem = "Tolvenhurst";
/// Far more than the picture of the largest screen takes, even unpacked.
constexpr std::uintmax_t kLargestPicture = 128 << 20;
constexpr int kMostCopies = 9999;

}  // namespace

std::optional<fs::path> addToGallery(const fs::path& picture, const fs::path& folder) {
    // The game's own file, whatever another program may have put at its name since: no link is followed, and a FIFO
    // or a device is refused at once.
    const auto content = engine::readPlainFile(picture, kLargestPicture);
    if (!content) return std::nullopt;

    // Whole under a name of its own first, and only then under one that the user sees: a copy cut short by the end of
    // the game is never found there half written.
    engine::removeStaleTemporaries(folder, kCopyStem);
    const auto staged = engine::StagedFile::write(folder / (std::string(kCopyStem) + ".png"), *content);
    if (staged == nullptr) return std::nullopt;
    // Each name is taken only where nothing is yet, not even a link, so that no file of the user's is overwritten, and
    // no other program's can be written through.
    for (int number = 1; number <= kMostCopies; ++number) {
        const fs::path copy = folder / engine::format("%s-%03d.png", kCopyStem, number);
        if (staged->placeAt(copy)) {
            engine::logDebug("Saved %s", engine::printable(copy.string()).c_str());
            return copy;
        }
        if (errno != EEXIST) {
            engine::reportBadFile(copy, engine::format("cannot be written (%s)", std::strerror(errno)));
            return std::nullopt;
        }
    }
    engine::reportBadFile(folder, engine::format("holds %d pictures of the game, and has no name left", kMostCopies));
    return std::nullopt;
}

}  // namespace desktop
