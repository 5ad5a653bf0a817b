/*
 * Runs a rubbing stage from the tool's pick-up to the finished view. rubAway must come first,
 * since it creates the canvas, arrow, sparkles and checkpoints that the touch handlers use. Each
 * drag moves the canvas's stamp, and the stamp then serves as the hit box for dirt, arrow and
 * checkpoints. When the checkpoints are complete, the rest of the canvas is cleared and the tool
 * leaves.
 */
#include "level/RubbingView.h"

#include "level/Guides.h"

namespace game {
namespace {

constexpr int kPraisedCount = 15;
constexpr float kPraiseCooldown = 10;

}  // namespace

void RubbingView::rubAway(const std::vector<Node*>& before, const RubbingSetup& setup) {
    setup_ = setup;
    canvas_ = RevealCanvas::addTo(level_, setup.stamp);
    canvas_->clearTexture(before);
    arrow_ = addGuideArrow(level_);
    shine_ = addShine(level_);
    bringTool(setup.tool, setup.sound);

    std::vector<Vec2> places;
    for (const Grid& grid : setup.checkpoints) std::ranges::copy(grid.points(), std::back_inserter(places));
    coverage_ = std::make_unique<Coverage>(places, setup.coverage);
}

void RubbingView::onPickedUp(Vec2 /*finger*/) {
    // The stamp is a hit box even before the first stroke, so it needs a place from the pick-up
    // on.
    stamp().setPosition(setup_.stampWaitsAt.value_or(workingEnd()));
    if (coverage_->counted() < setup_.guide.untilCounted) arrow_->setPosition(setup_.guide.at);
}

void RubbingView::onDragged(Vec2 finger) {
    // This comes before the tests below because it brings the stamp to its new place; a move of
    // one unit or less leaves it where it was.
    canvas_->rub(finger, workingEnd());

    const bool isOnDirt = dirt_ == nullptr || stamp().meets(*dirt_);
    const Vec2 sparkles = setup_.sparkles ? tool().position() + *setup_.sparkles : stamp().position();
    shine_->setPosition(isOnDirt ? sparkles : ParkPosition);
    if (arrow_->meets(setup_.guide.yieldsToTool ? tool().sprite() : stamp())) park(arrow_);
    onRubbed(isOnDirt);

    if (coverage_->test(stamp())) logDebug("Dummy_For_Floor_Counter===%d", coverage_->counted());
    praiseHalfway();
    if (coverage_->isComplete()) complete();
}

void RubbingView::onLetGo() {
    for (Node* node : std::initializer_list<Node*>{arrow_, shine_, &stamp()}) park(node);
}

void RubbingView::onRubbed(bool isOnDirt) {
    if (isOnDirt) toolSound().onRubbed();
}

void RubbingView::praiseHalfway() {
    // The count can stay at 15 over many moves. The delay run on the canvas has no visible effect
    // and serves as a timer: while it runs, the praise is not repeated.
    if (coverage_->counted() != kPraisedCount || canvas_->runningActions() > 0) return;
    level_.appreciation_Vocal();
    canvas_->run(act::delay(kPraiseCooldown));
}

void RubbingView::complete() {
    onCleaned();
    toolSound().onDone();
    // The guide arrow is left as it stands: only a stroke over it, or a release, puts it away.
    park(shine_);
    park(&stamp());
    canvas_->clear();
    level_.burst(setup_.burst);
    tool().leave();
    level_.finishView(1);
}

}  // namespace game
