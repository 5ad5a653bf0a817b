/*
 * Plays hints on three sprites that the constructor adds once and every later hint reuses. The
 * sprites start transparent and far away; beginHint clears what the last hint left running and
 * puts the sprite in place, and the motion then fades it in. endHint stops the sprite and makes it
 * transparent again. The hand serves the blinking, one-way and two-way hints, so starting one of
 * these ends the one before.
 */
#include "toolkit/HintAnimation.h"

namespace game {
namespace {

constexpr Vec2 kUnusedPosition{1000000, 1000000};
constexpr Vec2 kHiddenPosition{10000, 100000};
constexpr Vec2 kOneWayShift{50, 0};
constexpr int kRingZ = 100000;

void beginHint(Sprite& sprite, Vec2 position) {
    sprite.stopAllActions();
    sprite.setRotation(0);
    // A one-way slide hides its sprite for part of each round. If it was stopped just then, the
    // sprite would stay hidden without this line.
    sprite.setVisible(true);
    sprite.setPosition(position);
}

void endHint(Sprite& sprite) {
    sprite.stopAllActions();
    sprite.setPosition(kHiddenPosition);
    sprite.setOpacity(0);
}

// The fade of no length makes the sprite opaque the moment the delay ends. `repeats` must not be
// negative, since the cast would turn -1 into more than four thousand million rounds.
void appearAndRepeat(Sprite& sprite, float delay, int repeats, ActionRef round) {
    sprite.run(act::sequence(act::delay(delay), act::fadeIn(0),
                             act::repeat(static_cast<std::uint32_t>(repeats), std::move(round))));
}

// The sprite is hidden while it jumps back to the start, so the player sees movement in one
// direction only. Both ends are shifted by 50: a slide from x 100 to 300 runs from 150 to 350.
// With 2 seconds and 3 repeats it lasts 3 times 2.2, or 6.6 seconds, after the delay.
void slideOneWay(Sprite& sprite, float delay, Vec2 from, Vec2 to, int repeats, int seconds) {
    beginHint(sprite, from + kOneWayShift);
    appearAndRepeat(sprite, delay, repeats,
                    act::sequence(act::moveTo(static_cast<float>(seconds), to + kOneWayShift), act::hide(),
                                  act::place(from + kOneWayShift), act::delay(0.2f), act::show()));
}

void pulseRing(Sprite& ring, Vec2 position, float delay, float size, float smallest) {
    const float largest = 0.8f * size;
    beginHint(ring, position);
    ring.setScale(size);
    ring.setZ(kRingZ);
    ring.run(act::sequence(act::delay(delay), act::fadeIn(0.01f), act::scaleTo(0, largest)));
    ring.run(
        act::forever(act::scaleTo(0.5f, smallest), act::delay(0.01f), act::scaleTo(0.5f, largest), act::delay(0.01f)));
}

}  // namespace

// The sprites are made in the order in which the class declares them, which is also the order in
// which they become children.
HintAnimation::HintAnimation()
    : handSprite(addHiddenPicture("Indication_Hand.png")),
      arrowSprite(addHiddenPicture("Arrow_Indication.png")),
      ringSprite(addHiddenPicture("Indication.png")) {}

Sprite* HintAnimation::addHiddenPicture(const std::string& picture) {
    auto* sprite = addChild(make<Sprite>(picture));
    sprite->setPosition(kUnusedPosition);
    sprite->setOpacity(0);
    return sprite;
}

// The blinking must be started first, because beginHint stops all actions and would cancel the
// scaling. The blink runs from the call on, unseen at scale 0, so the hand can appear in
// mid-blink: a round takes 1.5 seconds, and a delay of 2 shows it 0.5 seconds into the second.
void HintAnimation::BlinkHint(Vec2 position, float delay) {
    BlinkHint(position);
    handSprite->setScale(0);
    handSprite->run(act::sequence(act::delay(delay), act::scaleTo(0, 1)));
}

void HintAnimation::BlinkHint(Vec2 position) {
    beginHint(*handSprite, position);
    handSprite->run(act::forever(act::fadeIn(0.5f), act::delay(0.5f), act::fadeOut(0.3f), act::delay(0.2f)));
}

void HintAnimation::HideHint() {
    endHint(*handSprite);
    HideRoundHint();
}

void HintAnimation::OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeats,
                                        int seconds) {
    slideOneWay(*handSprite, delay, {fromX, fromY}, {toX, toY}, repeats, seconds);
}

void HintAnimation::OneWayHintAnimation_dorvik(float delay, float fromX, float fromY, float toX, float toY, int repeats,
                                               int seconds) {
    slideOneWay(*arrowSprite, delay, {fromX, fromY}, {toX, toY}, repeats, seconds);
}

// Uses the points as given, without the shift of the one-way slide. `seconds` is for each way, so
// 1 second and 3 repeats take 6 seconds after the delay.
void HintAnimation::TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeats,
                                        int seconds) {
    const auto eachWay = static_cast<float>(seconds);
    beginHint(*handSprite, {fromX, fromY});
    appearAndRepeat(*handSprite, delay, repeats,
                    act::sequence(act::moveTo(eachWay, {toX, toY}), act::moveTo(eachWay, {fromX, fromY})));
}

void HintAnimation::RoundHint(Vec2 position, float delay) {
    pulseRing(*ringSprite, position, delay, 1, 0.3f);
}

void HintAnimation::RoundHint_small(Vec2 position, float delay) {
    pulseRing(*ringSprite, position, delay, 0.5f, 0.1f);
}

void HintAnimation::HideRoundHint() {
    endHint(*ringSprite);
}

}  // namespace game
