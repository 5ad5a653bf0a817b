#pragma once

#include <filesystem>

namespace desktop {

/// Copies a picture into the folder, under a name that no file there has. Logs the reason of a failure.
[[nodiscard]] bool addToGallery(const std::filesystem::path& picture, const std::filesystem::path& folder);

}  // namespace desktop
