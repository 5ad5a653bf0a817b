/*
 * Spins a single picture in and then leaves it pulsing; entrance and replay differ only in their
 * lead-in.
 */
#include "menus/TranslatedTitle.h"

namespace game {

TranslatedTitle::TranslatedTitle(const std::string& picture) : Title(picture) {
    spinInAfter(act::delay(0.5f));
}

float TranslatedTitle::replay() {
    board().stopAllActions();
    board().setScale(1);
    spinInAfter(act::scaleTo(0.5f, 0));
    // 0.5 seconds of shrinking plus 0.5 of swelling.
    return 1.0f;
}

void TranslatedTitle::spinInAfter(ActionRef leadIn) {
    board().run(act::sequence(std::move(leadIn), act::spawn(swell(), act::rotateBy(0.3f, 360)), pulse()));
}

}  // namespace game
