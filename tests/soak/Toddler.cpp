/*
 * Turns a seeded stream of random numbers into rough handling of the game. fidget() draws a
 * handful of acts by weight, and act() carries out each one through the game's touch, key, window
 * and background calls. isFingerDown_ remembers a press without a release, which can last beyond
 * one call of fidget(). All choices draw on random_ in turn, so adding, removing or reordering a
 * draw changes everything that a seed replays afterwards.
 */
#include "soak/Toddler.h"

#include <algorithm>

#include "shell/Design.h"

namespace game::test {
namespace {

/// How often each act is chosen, against the others.
constexpr std::array kWeights{
    30,  // Tap
    20,  // Drag
    8,   // Scribble
    8,   // LoseRelease
    3,   // Back
    4,   // Resize
    2,   // Background
    20,  // Pause
    1,   // PutDown
};

constexpr Size kStartingWindow{1280, 768};

}  // namespace

void Toddler::fidget(bool mayLeave) {
    // Weights are found by the number of the act, so kWeights has to keep the order of Act. With
    // leave a tap has 30 chances in 96; without it only 27 remain, 20 of them for a pause.
    auto weights = kWeights;
    if (!mayLeave) {
        for (const Act act : {Act::Tap, Act::Drag, Act::Scribble, Act::LoseRelease, Act::Back}) {
            weights.at(static_cast<std::size_t>(act)) = 0;
        }
    }
    std::discrete_distribution<int> choice(weights.begin(), weights.end());
    // One to eight acts, as upTo() includes its limit.
    for (int acts = 1 + upTo(7); acts > 0; --acts) act(static_cast<Act>(choice(random_)));
    // Half the time a finger left down stays down into whatever is played next.
    if (isFingerDown_ && upTo(1) == 0) {
        game_.release();
        isFingerDown_ = false;
    }
}

void Toddler::restoreWindow() {
    if (game_.host.frame == kStartingWindow) return;
    game_.host.frame = kStartingWindow;
    game_.draw();
}

void Toddler::act(Act act) {
    switch (act) {
        case Act::Tap:
            game_.tap(anywhere());
            isFingerDown_ = false;
            break;
        case Act::Drag:
            game_.press(anywhere());
            game_.slideTo(anywhere(), between(4, 60));
            game_.release();
            isFingerDown_ = false;
            break;
        case Act::Scribble:
            game_.press(anywhere());
            for (int turns = 2 + upTo(10); turns > 0; --turns) game_.slideTo(anywhere(), between(8, 120));
            game_.release();
            isFingerDown_ = false;
            break;
        case Act::LoseRelease:
            // Pressed, perhaps moved a little, and then the release never arrives: the next press comes instead.
            game_.press(anywhere());
            if (upTo(1) == 0) game_.slideTo(nearby(game_.finger(), 80), 10);
            isFingerDown_ = true;
            break;
        case Act::Back:
            game_.pressBack();
            // One time in four the key is pressed twice in a row.
            if (upTo(3) == 0) game_.pressBack();
            break;
        case Act::Resize:
            // From 320 by 240 up to 1280 by 768, so never larger than the starting window.
            game_.host.frame = {static_cast<float>(320 + upTo(960)), static_cast<float>(240 + upTo(528))};
            game_.draw();
            game_.step(upTo(30));
            game_.draw();
            break;
        case Act::Background:
            game_.application().enterBackground();
            game_.wait(between(0.1f, 40));
            game_.application().enterForeground();
            break;
        case Act::Pause:
            game_.wait(between(0, 2.5f));
            if (upTo(4) == 0) game_.draw();
            break;
        case Act::PutDown:
            game_.wait(between(10, 90));
            break;
    }
}

// Each axis is shifted and clamped by itself: from x = 30, a shift of -50 gives -20, which becomes
// 0.
Vec2 Toddler::nearby(Vec2 point, float reach) {
    return {std::clamp(point.x + between(-reach, reach), 0.0f, kDesignSize.width),
            std::clamp(point.y + between(-reach, reach), 0.0f, kDesignSize.height)};
}

// Each axis has one chance in ten of lying exactly on an edge, so about one point in a hundred is
// a corner.
Vec2 Toddler::anywhere() {
    // Now and then right at an edge, where the host clamps the finger.
    const float x = upTo(9) == 0 ? static_cast<float>(upTo(1)) * kDesignSize.width : between(0, kDesignSize.width);
    const float y = upTo(9) == 0 ? static_cast<float>(upTo(1)) * kDesignSize.height : between(0, kDesignSize.height);
    return {x, y};
}

}  // namespace game::test
