/*
 * Moves a tool's sprite with two tagged actions, one for travelling and one for idling, so that
 * either can be replaced while the other runs on. The constructor sends the tool in; pickUp,
 * follow and putBack then carry it and send it home. After leave, pickUp refuses it for good.
 */
#include "level/Tool.h"

#include "toolkit/TimedActions.h"

namespace game {
namespace {

enum ActionTag { kTravel = 1, kIdle };

}  // namespace

ActionRef toolPulse(const Node& tool) {
    return beckon(2.5f, tool.scale());
}

ActionRef toolWobble(const Node& /*tool*/) {
    // One round takes 0.6 + 1.2 + 0.6 = 2.4 seconds and ends upright, so the next begins without a
    // jump.
    return act::forever(act::rotateTo(0.6f, -3), act::rotateTo(1.2f, 6), act::rotateTo(0.6f, 0));
}

Tool::Tool(LevelLayer& level, Plans& plans, const ToolSetup& setup)
    : level_(level),
      plans_(plans),
      setup_(setup),
      sprite_(level.addPicture(setup.picture, setup.home + setup.entry.from, setup.z)) {
    sprite_->setAnchor(setup.anchor);
    narrow({sprite_}, setup.narrowing);
    // Read after the narrowing and before any idling can change the scale, as pickUp restores this
    // value.
    restingScale_ = sprite_->scale();

    const ToolEntry& entry = setup.entry;
    ActionRef slide = act::eased(entry.ease, act::moveTo(entry.seconds, setup.home));
    if (entry.soundSeconds)
        slide = act::spawn(slide, SoundAction::create("Tool Entry & Exit.mp3", *entry.soundSeconds));
    travel(act::sequence(act::delay(entry.wait), slide));
    // With the default entry the idling waits 0.5 + 0.8 = 1.3 seconds, until the slide is over.
    idleAfter(setup.idling == ToolSetup::Idling::Always ? 0 : entry.wait + entry.seconds);
}

void Tool::setIdle(ToolIdle idle) {
    setup_.idle = idle;
    sprite_->stopActions(kIdle);
    idleAfter(0);
}

void Tool::lead(Node& companion, Vec2 offset) {
    companion_ = &companion;
    companionOffset_ = offset;
    placeCompanion();
    // On the companion, so that it moves after the tool in each frame.
    companion.schedule("follow the tool", 0, plans_.guard([this] { placeCompanion(); }));
}

bool Tool::pickUp(Vec2 point) {
    const bool isOutOfReach = hasLeft_ || (!setup_.canBeCaught && sprite_->isRunningAction(kTravel));
    if (isOutOfReach || !sprite_->contains(point) || !setup_.reach.contains(point)) return false;

    isHeld_ = true;
    Vec2 grip = point - position();
    // With a limit of {50, 80}, a grip of {70, 30} becomes {50, 30}: the tool is then carried 20
    // further right than it lay, closer to the finger.
    if (const auto limit = setup_.furthestGrip) grip = {std::min(grip.x, limit->x), std::min(grip.y, limit->y)};
    carryOffset_ = setup_.lift.value_or(-Vec2{std::trunc(grip.x), std::trunc(grip.y)});
    sprite_->stopActions(kTravel);
    if (setup_.idling == ToolSetup::Idling::ExceptInHand) {
        sprite_->stopActions(kIdle);
        sprite_->setScale(restingScale_);
    }
    return true;
}

void Tool::follow(Vec2 point) {
    if (setup_.followsRightOf && point.x <= *setup_.followsRightOf) return;
    sprite_->setPosition(carriedAt(point));
    placeCompanion();
}

void Tool::putBack() {
    goHome();
    if (setup_.putBack.lock) level_.lockInput(*setup_.putBack.lock);
}

void Tool::goHome() {
    isHeld_ = false;
    travel(act::eased(setup_.putBack.ease, act::moveTo(setup_.putBack.seconds, setup_.home)));
    // Idling that pickUp stopped resumes once the tool is home; idling that went on in the hand is
    // not started over.
    if (!sprite_->isRunningAction(kIdle)) idleAfter(setup_.putBack.seconds);
}

void Tool::leave() {
    sprite_->stopActions(kIdle);
    leave(act::sequence(act::moveTo(0.2f, setup_.home), act::moveTo(0.2f, setup_.home + Vec2{1000, 0})));
}

// Unlike the overload without a way, this one lets the idling run on.
void Tool::leave(ActionRef way) {
    isHeld_ = false;
    hasLeft_ = true;
    travel(std::move(way));
}

void Tool::travel(ActionRef way) {
    sprite_->stopActions(kTravel);
    sprite_->run(std::move(way), kTravel);
}

void Tool::idleAfter(float seconds) {
    // The idle function is called now, not after the delay, so toolPulse takes the scale of this
    // moment. That is why pickUp resets the scale when it stops the idling.
    if (setup_.idle != nullptr) sprite_->run(act::sequence(act::delay(seconds), setup_.idle(*sprite_)), kIdle);
}

void Tool::placeCompanion() const {
    if (companion_ != nullptr) companion_->setPosition(position() + companionOffset_);
}

}  // namespace game
