/*
 * Shows the cheering girl while hearts are collected, and serves two places in the level. The
 * shared phase_4_char_view outlives the layer: the constructor reads it to choose the interlude,
 * and redirect_To_View reads it to choose the next scene.
 */
#include "decoration/Phase4_Char_View.h"

#include "decoration/CollectHearts.h"
#include "decoration/Phase4ChairView.h"
#include "decoration/Phase4Dressup.h"
#include "level/Girl.h"
#include "level/Motions.h"
#include "toolkit/TimedActions.h"

namespace game {

Phase4_Char_View::Phase4_Char_View()
    : ChainedLayer({.screenName = "Phase4_Char_View",
                    .background = "Phase_4_Wall_View_Background.png",
                    .movesHideButtons = false}) {
    girl_ = addCheeringGirl(*this);
    setTask<decoration::CollectHearts>(phase_4_char_view == 0 ? kFirstInterlude : kSecondInterlude);
    narrowLayer(*this, *background, kWideBackdropScale);
}

void Phase4_Char_View::redirect_To_View() {
    if (phase_4_char_view == 0) {
        handOverTo(Phase4ChairView::createScene());
        phase_4_char_view = 1;
    } else if (phase_4_char_view == 1) {
        handOverTo(Phase4Dressup::createScene());
        // Back to 0, so that playing the level again starts with the first interlude.
        phase_4_char_view = 0;
    }
}

void Phase4_Char_View::char_Random_Anim() {
    if (randomBelow(2) != 0) return;
    // The cheer plays once, and the idle is queued behind it to loop.
    girl_->run(
        act::sequence(SetAnimation::create(girl_, "Cheers", false), AddAnimation::create(girl_, "Cheers_Idle", true)));
}

}  // namespace game
