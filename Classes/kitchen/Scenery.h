#pragma once

#include "level/LevelLayer.h"
#include "level/Motions.h"

// What several of the kitchen's views show.
namespace game::kitchen {

constexpr const char* kWall = "SecondView_Background.png";
constexpr const char* kFloor = "SecondView_Background2.png";
constexpr const char* kFloorDust = "SecondView_Dust.png";
constexpr const char* kFlower = "SecondView_Flower.png";
constexpr const char* kTable = "TableView_Background.png";
constexpr const char* kSink = "BassingView_Background.png";
constexpr const char* kCupFoam = "BassingView_Bubble_Cup.png";

/// Where the four tiles of the wall have their flowers. The child paints the last.
constexpr std::array<Vec2, 4> kFlowerPlaces{{{370, 466}, {370, 235}, {590, 235}, {590, 466}}};

/// A task is told so long after its view has opened.
constexpr float kLineDelay = 1;

/// The background of a view that narrows its whole layer.
inline Sprite* addWideBackground(LevelLayer& level, const char* picture) {
    auto* background = level.addBackground(picture);
    narrowLayer(level, *background, kWideBackdropScale);
    return background;
}

inline Sprite* addTableDust(LevelLayer& level, int z) {
    return level.addPicture("TableView_Dust.png", {456, 238}, z);
}

inline Sprite* addTableWater(LevelLayer& level, int z) {
    return level.addPicture("TableView_Water.png", {506, 239}, z);
}

}  // namespace game::kitchen
