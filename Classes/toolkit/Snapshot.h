#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The node and its children as they look now, at the window's size and free of the banner's squeeze.
Image snapshotOf(Node& node);

/// Writes the picture that the Java side shares or puts into the gallery. When that fails, the player is told, and
/// the caller must not hand on the file: it may hold an older picture.
[[nodiscard]] bool saveShareImage(const Image& image);
/// The PNG that saveShareImage last wrote, for a host that copies it: what lies at the file's name by then may be
/// another program's. Nothing before the first, or after one that failed.
[[nodiscard]] const std::optional<std::string>& savedShareImage();

/// Offers a snapshot of the node on the share sheet, provided that it could be saved.
void shareSnapshotOf(Node& node);

}  // namespace game
