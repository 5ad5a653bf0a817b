#pragma once

#include "support/Player.h"

namespace game::test {

/// How each view of a level is played, in their order.
using LevelScript = std::vector<ViewScript>;

LevelScript bathroomScript();
LevelScript bedroomScript();
LevelScript kitchenScript();
LevelScript decorationScript();

const LevelScript& scriptOfLevel(int level);
/// The number of a level's view that never ends by play: the one with the camera.
int cameraViewOf(int level);

// Rows for the views that most levels have.

ViewScript rubbing(const char* name, const SeenTool& tool);
ViewScript sweeping(const char* name, const SeenTool& tool, const Rect& area);
ViewScript popping(const char* name, const char* picture);
/// A view that ends by itself, in which a point of the layer is tapped meanwhile.
ViewScript watching(const char* name, Vec2 tapped);
/// A thing that the view lays out itself, and where a child would carry it before decorating.
struct Rearranged {
    const char* picture;
    Vec2 place;
};
/// Makes a piece of each kind in turn and carries it to its place, each a point of the layer where the finger lets go.
ViewScript decorating(const char* name, const char* buttonPicture, std::vector<Vec2> places,
                      std::vector<Rearranged> firstMoved = {});

}  // namespace game::test
