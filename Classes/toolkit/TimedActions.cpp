/*
 * Builds the sound and picture steps; the picture step hands its change to the target as a
 * sequence.
 */
#include "toolkit/TimedActions.h"

namespace game {

Ref<SoundAction> SoundAction::create(std::string file, float duration, bool loop) {
    return make<SoundAction>(std::move(file), duration, loop);
}

SoundAction::SoundAction(std::string file, float duration, bool loop)
    : TimedAction(duration), file_(std::move(file)), loop_(loop) {}

Ref<ImageChange> ImageChange::create(std::string file, float duration) {
    return make<ImageChange>(std::move(file), duration);
}

void ImageChange::onStart(Node& target) {
    // The wait lasts duration() seconds, then a single picture is shown as an animation.
    target.run(act::sequence(act::delay(duration()), act::animate({file_}, 0.1f)));
}

}  // namespace game
