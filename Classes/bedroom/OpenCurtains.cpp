/*
 * Shows the window and slides a curtain aside when it is tapped. closed_ holds the curtains still
 * to be opened; a tap removes one from it, and the view finishes when it is empty. addOpenWindow
 * builds the same window with the curtains already aside.
 */
#include "bedroom/OpenCurtains.h"

namespace game::bedroom {
namespace {

constexpr float kCurtainY = 440;
constexpr float kSlide = 350;

/// Returns the right curtain and the left.
std::vector<Sprite*> addWindow(LevelLayer& level, float rightX, float leftX) {
    constexpr const char* kCurtain = "Phs2_Window_View_Curtain.png";
    level.addBackground("Phs2_Window_View_Bg.png");
    auto* right = level.addPicture(kCurtain, {rightX, kCurtainY});
    auto* left = level.addPicture(kCurtain, {leftX, kCurtainY});
    left->setFlippedX(true);
    return {right, left};
}

}  // namespace

void addOpenWindow(LevelLayer& level) {
    addWindow(level, 1250, -210);
}

OpenCurtains::OpenCurtains(LevelLayer& level) : View(level), closed_(addWindow(level, 900, 130)) {
    level.hint_Layer->BlinkHint({630, 425}, 1);
    level.say("OPEN THE CURTAINS .mp3", 1.75f);
}

void OpenCurtains::touchBegan(Vec2 point) {
    // The right curtain comes first in the list, so it wins where the two overlap.
    const auto tapped = std::ranges::find_if(closed_, [&](const Sprite* curtain) { return curtain->contains(point); });
    if (tapped == closed_.end()) return;
    level_.Tap_Sound();
    level_.hint_Layer->HideHint();
    audio().playEffect("Curtain Open.mp3");

    Sprite& curtain = **tapped;
    // Each curtain leaves towards its own side: the right one goes from 900 to 1250.
    curtain.run(act::moveBy(2, {curtain.position().x > kDesignCentre.x ? kSlide : -kSlide, 0}));
    // An opened curtain must leave the list, or another tap would push it further. The reference
    // above points to the sprite, not to the list's entry, so it outlasts this.
    closed_.erase(tapped);
    if (closed_.empty()) level_.finishView(2.5f);
}

}  // namespace game::bedroom
