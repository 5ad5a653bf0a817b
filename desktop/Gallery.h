#pragma once

#include <string_view>

#include "engine/storage/Saved.h"

namespace desktop {

/// Puts a picture into the folder, under a name that no file there has, and gives that name. Logs the reason of a
/// failure.
[[nodiscard]] engine::Saved addToGallery(std::string_view picture, const std::filesystem::path& folder);

}  // namespace desktop
