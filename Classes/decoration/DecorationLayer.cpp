/*
 * Gives the layers of the decoration level their common setup, sprite helpers and way of moving
 * on. What differs between them comes in as a frame, part of which goes straight to the base
 * class. A finished task locks input and calls finishView, and the following goToNextView ends in
 * the derived layer's navigate.
 */
#include "decoration/DecorationLayer.h"

#include "level/Guides.h"
#include "level/Motions.h"
#include "shell/Routes.h"

namespace game {

DecorationLayer::DecorationLayer(const DecorationFrame& frame)
    : LevelLayer({.level = kDecoration,
                  .screenName = frame.screenName,
                  .tapSound = "otherbutton.mp3",
                  .hidesMoreButton = frame.hidesMoreButton,
                  .hasHintOverlay = frame.hasHintOverlay,
                  .particleZ = 101,
                  .vocalDelay = 0.7f,
                  .backKeyDelay = frame.backKeyDelay,
                  .entryLock = frame.entryLock,
                  .renewsLocks = true,
                  .movesHideButtons = frame.movesHideButtons}),
      background(addBackground(frame.background)),
      frame_(frame) {}

void DecorationLayer::announce(const char* line, float seconds) {
    // Stops every action run on the layer itself, not just a waiting line, so anything that has to
    // survive must be started afterwards.
    stopAllActions();
    say(line, seconds, 0.5f);
}

Sprite* DecorationLayer::addTrue(const std::string& picture, Vec2 position, int z) {
    auto* sprite = addPicture(picture, position, z);
    narrow({sprite}, kWideLayerScale);
    return sprite;
}

Sprite* DecorationLayer::addRoundMarker() {
    // Only the width is corrected in the wide window, while the height stays at 1.
    return addTargetMarker(*this, decoration::kMarkerZ, {isIphone5 ? kWideLayerScale : 1, 1});
}

void DecorationLayer::finishLastTask(float secondsToNextView) {
    lockInputForGood();
    finishView(secondsToNextView);
}

void DecorationLayer::handOverTo(Ref<Scene> next) {
    fadeTo(std::move(next), 0.5f);
}

void DecorationLayer::Start_Vocal() {
    if (frame_.openingLine != nullptr) audio().playEffect(frame_.openingLine);
    LevelLayer::Start_Vocal();
}

ActionRef decoration::blink() {
    return act::forever(act::fadeOut(0.75f), act::fadeIn(0.75f));
}

ActionRef decoration::springTo(float seconds, Vec2 position) {
    return act::eased(Ease::BackInOut, act::moveTo(seconds, position));
}

}  // namespace game
