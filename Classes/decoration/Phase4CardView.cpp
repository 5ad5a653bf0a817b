/*
 * Chains four card tasks on one screen: each of the first three is given a callback that sets the
 * next task in its place, and the last has none. To add a stage, link it into this chain; navigate
 * then leaves for the girl's interlude.
 */
#include "decoration/Phase4CardView.h"

#include "decoration/CraftCard.h"
#include "decoration/Phase4_Char_View.h"

namespace game {

Phase4CardView::Phase4CardView()
    : ChainedLayer({.screenName = "Phase4CardView",
                    .background = "Phase_4_Card_View_Background.png",
                    .openingLine = "TAKE THE SCISSORS AND CUT IT .mp3",
                    .entryLock = std::nullopt}) {
    phase_4_card = particle_Layer;
    setTask<decoration::CutCard>(kCardCraft, [this] { render_complated(); });
}

void Phase4CardView::render_complated() {
    setTask<decoration::PaintCard>(kCardCraft, [this] { render_complated_two(); });
}

void Phase4CardView::render_complated_two() {
    setTask<decoration::GlueCard>(kCardCraft, [this] { render_complated_three(); });
}

void Phase4CardView::render_complated_three() {
    setTask<decoration::PlaceHouse>(kCardCraft);
}

void Phase4CardView::navigate() {
    handOverTo(Phase4_Char_View::createScene());
}

}  // namespace game
