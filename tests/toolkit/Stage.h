/*
 * Gives tests a headless game showing one bare layer, a helper that puts sprites on it, and a
 * matcher accepting points less than 0.002 away.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/HeadlessGame.h"

namespace game::test {

constexpr const char* kPicture = "Setting_Menu.png";
constexpr const char* kOtherPicture = "Setting_nxt.png";

/// The game with nothing on show but an empty layer.
class Stage : public testing::Test {
protected:
    Sprite* addSprite(Vec2 position = {}) {
        auto* sprite = stage->addChild(make<Sprite>(kPicture));
        sprite->setPosition(position);
        return sprite;
    }

    HeadlessGame game;
    // Must stay declared after game, because members are initialised in declaration order and this
    // calls game.
    Layer* stage = game.show(make<Layer>());
};

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.002f;
}

}  // namespace game::test
