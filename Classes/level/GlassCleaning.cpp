/*
 * Ties the tool's mist or froth to the rubbing, so that each effect ends with the work.
 */
#include "level/GlassCleaning.h"

namespace game {

void SprayingView::spray(const std::vector<Node*>& before, const Node* dirt, const RubbingSetup& setup) {
    rubAway(before, setup);
    setDirt(dirt);
    // onCleaned() stops this mist, so spray() must have run before the cleaning can end.
    mist_ = addMist(tool(), kWaterMist, {0, 235});
    startPuffing(plans(), *mist_, toolSound());
}

void SprayingView::onCleaned() {
    stopPuffing(plans());
    mist_->stop();
}

void SpongingView::sponge(const std::vector<Node*>& before, const Node* dirt, const RubbingSetup& setup) {
    rubAway(before, setup);
    setDirt(dirt);
    froth_ = std::make_unique<Froth>(tool());
}

void SpongingView::onRubbed(bool isOnDirt) {
    RubbingView::onRubbed(isOnDirt);
    froth_->setFrothing(isOnDirt);
}

void SpongingView::onLetGo() {
    RubbingView::onLetGo();
    // A lifted sponge may still lie over the dirt.
    froth_->setFrothing(false);
}

}  // namespace game
