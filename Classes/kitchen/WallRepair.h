#pragma once

#include "kitchen/StrokeView.h"

// What the three steps share in which the wall over the stove is mended.
namespace game::kitchen {

/// Tools for the wall are held by their handles, and wait beside it.
constexpr ToolSetup wallTool(const char* picture, ToolIdle idle) {
    return handTool(picture, {868, 580}, idle, {0.8f, 0.8f});
}

inline ActionRef flyOff(const Tool& /*tool*/) {
    return act::jumpTo(2, {512, -300}, 200);
}

inline Sprite* addBareWall(LevelLayer& level, int z) {
    return level.addPicture("SecondView_Object1.png", {478, 351}, z);
}

inline void addGlue(LevelLayer& level) {
    level.addPicture("SecondView_Liquid.png", {484, 335}, 2);
}

}  // namespace game::kitchen
