#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

/// Copies a picture into the folder, under a name that no file there has, and gives that name. Logs the reason of a
/// failure.
[[nodiscard]] std::optional<std::filesystem::path> addToGallery(const std::filesystem::path& picture,
                                                                const std::filesystem::path& folder);

}  // namespace desktop
