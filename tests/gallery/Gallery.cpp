/*
 * Builds the path of a gallery picture and makes its folder on the way.
 */
#include "Gallery.h"

namespace game::test {

std::filesystem::path galleryFile(const std::string& area, const std::string& name) {
    const auto folder = std::filesystem::path(GALLERY_FOLDER) / area;
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

}  // namespace game::test
