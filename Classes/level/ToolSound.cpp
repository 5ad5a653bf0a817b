/*
 * Starts and stops one sound effect according to what the tool does and the modes in its setup. An
 * action running on a separate node serves as the cooldown, and rubs are ignored until it ends.
 */
#include "level/ToolSound.h"

#include "toolkit/TimedActions.h"

namespace game {

using Playing = ToolSoundSetup::Playing;
using Stopping = ToolSoundSetup::Stopping;

ToolSound::ToolSound(LevelLayer& level, const ToolSoundSetup& setup)
    : setup_(setup), cooldown_(level.addChild(make<Node>())) {
    if (setup.playing == Playing::FromTheStart) play(true);
}

void ToolSound::onPickedUp() {
    if (setup_.playing != Playing::WhileHeld) return;
    // Comes before play, which overwrites the id needed to stop an earlier loop.
    stop();
    play(true);
}

void ToolSound::onRubbed() {
    if (cooldown_->runningActions() > 0) return;
    if (setup_.playing == Playing::WhileRubbing) {
        play();
        cooldown_->run(act::delay(setup_.cooldown));
    } else if (setup_.playing == Playing::CutAtCooldown) {
        cooldown_->run(SoundAction::create(setup_.file, setup_.cooldown));
    }
}

void ToolSound::onReleased() {
    if (setup_.stopping == Stopping::OnRelease) stop();
}

void ToolSound::onDone() {
    // Covers OnRelease too, as the work can be done while the tool is still held.
    if (setup_.stopping != Stopping::ByItself) stop();
}

}  // namespace game
