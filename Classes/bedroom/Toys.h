#pragma once

#include "level/LevelLayer.h"

// What lies about on the floor when the level begins.
namespace game::bedroom {

constexpr const char* kFloorCloseUp = "Phs2_MainView_Zoom_BG.png";
constexpr const char* kDust = "Phs2_MainView_Dust.png";
constexpr Vec2 kFloorDustPlace{390, 150};

struct Toy {
    int number;         ///< of its picture
    const char* sound;  ///< null for the one that is only looked at
    Vec2 fromAfar;
    Vec2 closer;
};

constexpr std::array<Toy, 7> kToys{{
    {1, "Ball Tap.mp3", {686, 169}, {690, 485}},
    {2, "Teddy 2 Tap.mp3", {475, 135}, {445, 435}},
    {3, "Taddy 1 Tap.mp3", {305, 210}, {260, 480}},
    {4, "Mouse Toy tap.mp3", {650, 50}, {414, 215}},
    {5, "Tap button.mp3", {220, 46}, {215, 115}},
    {6, "Tap button.mp3", {182, 130}, {160, 315}},
    {7, nullptr, {830, 250}, {835, 560}},
}};

/// The ball comes with its shadow, as its only child.
Sprite* addToy(LevelLayer& level, const Toy& toy, Vec2 position, int z);

/// Has it spring up from nothing to the scale that it has now.
void popIn(Sprite& toy);

}  // namespace game::bedroom
