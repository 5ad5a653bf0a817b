#pragma once

#include <set>

#include "platform_ext/Prelude.h"

// What a view puts before the child, told by the names of its pictures.
namespace game::test {

/// The pictures of the running view that are shown and lie in the window, also those that others cover, with those
/// its children carry; the progress layer and the overlays of every view left out.
std::multiset<std::string> picturesInSight();

/// A picture as a canvas is to hold it.
struct Copied {
    std::string picture;
    Vec2 position;
    Vec2 scale{1, 1};
};

/// Whether the view's canvas holds just these pictures, drawn in this order at full opacity, as it did when it was
/// filled.
bool canvasHolds(const std::vector<Copied>& pictures);

}  // namespace game::test
