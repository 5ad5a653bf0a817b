#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// How screens lead to each other without knowing each other. The game fills the table before it launches.
struct Routes {
    using SceneMaker = Ref<Scene> (*)();

    SceneMaker splash = nullptr;
    SceneMaker levelScreen = nullptr;
    SceneMaker stickerWall = nullptr;
    SceneMaker bathroom = nullptr;
    SceneMaker bedroom = nullptr;
    SceneMaker kitchen = nullptr;
    SceneMaker decoration = nullptr;
    Ref<Layer> (*album)() = nullptr;

    /// The first view of the level with that number, or null when there is no such level.
    [[nodiscard]] Ref<Scene> level(int number) const;
};

inline Routes routes;

/// Replaces the running scene behind the round mask, as between menus and levels.
void roundFadeTo(Ref<Scene> scene);
/// Replaces the running scene through black.
void fadeTo(Ref<Scene> scene, float seconds);

}  // namespace game
