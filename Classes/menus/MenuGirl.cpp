/*
 * Plays a girl's idle glances and her answer to a tap on one animation track. A running action
 * serves as the clock: it lasts as long as the queued animations, and char_Random_Anim adds
 * nothing until it has ended.
 */
#include "menus/MenuGirl.h"

#include <array>

#include "shell/Design.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/TimedActions.h"

namespace game {
namespace {

constexpr std::array kGlances{"Idle_Left", "Idle_Right", "Idle_Left", "Idle_Down"};
constexpr const char* kBlink = "Idle_EB";

}  // namespace

MenuGirl::MenuGirl(Setup setup)
    : SkeletonAnimation(setup.rig + ".json", setup.rig + ".atlas"), setup_(std::move(setup)) {
    setPosition(setup_.position);
    setScale(setup_.scale);
    setAnimation(kAnimationTrack, setup_.firstIdle, true);
    schedule(&MenuGirl::char_Random_Anim, 1.5f, 1.0f);
}

void MenuGirl::touch(Vec2 point) {
    if (tag() == kBusyTag || !contains(point)) return;
    // Drops the queued glances and their delay, so that the reaction starts at once and the new
    // delay counts only its own animations.
    clearTracks();
    stopAllActions();
    setTag(kBusyTag);
    audio().playEffect(setup_.giggle);
    float seconds = queue(randomOf(setup_.reactions));
    // The blink loops until something else plays, but just one round of it counts towards the busy
    // time.
    if (setup_.blinksAfterTap) seconds += queue(kBlink, true);
    run(act::sequence(act::delay(seconds), TagChange::create(kReadyTag)));
}

void MenuGirl::char_Random_Anim() {
    if (runningActions() > 0) return;
    if (setup_.glancesAtOnce) clearTracks();
    float seconds = 0;
    // Without glancesAtOnce, the glance waits its turn behind whatever the track is playing.
    for (const char* animation : {randomOf(kGlances), "Idle", kBlink}) seconds += queue(animation);
    run(act::delay(seconds));  // keeps the next ticks away
}

float MenuGirl::queue(const std::string& animation, bool loop) {
    addAnimation(kAnimationTrack, animation, loop);
    return GetAnimationDuration(this, animation);
}

}  // namespace game
