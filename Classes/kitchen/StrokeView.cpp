/*
 * Runs a rubbing view from pick-up to finish: finger moves wipe the canvas, while a timer tests
 * the canvas's stamp against the checkpoints in every frame that the tool is held. rubAway has to
 * come first, as it makes the tool, canvas, trail and coverage that the touch handlers use. Once
 * all checkpoints have counted, complete stops the timer, sends the tool off and ends the view.
 */
#include "kitchen/StrokeView.h"

namespace game::kitchen {
namespace {

constexpr int kCanvasZ = 2;
constexpr const char* kCountingTimer = "checkisViewDone";

}  // namespace

// Takes 2.7 seconds in all (0.4 + 0.5 + 1.8), which fits into the 3 that a StrokeSetup waits by
// default before the next view.
ActionRef homeAndDropAt(const Tool& tool, float x) {
    return act::sequence(act::moveTo(0.4f, tool.home()), act::delay(0.5f), act::jumpTo(1.8f, {x, -400}, 200));
}

ActionRef homeAndDrop(const Tool& tool) {
    return homeAndDropAt(tool, tool.home().x);
}

void StrokeView::rubAway(const std::vector<Node*>& before, const StrokeSetup& setup) {
    setup_ = setup;
    const EraseStamp stamp{.picture = "SecondView_Object3_Brush.png",
                           .scale = setup.stampScale,
                           .blend = kEraseRectangle,
                           .placing = EraseStamp::Placing::AlongThePath,
                           .anchor = {0.8f, 0.8f},
                           .rotation = setup.stampRotation};
    canvas_ = RevealCanvas::addTo(level_, stamp, kCanvasZ);
    canvas_->clearTexture(before);
    bringTool(setup.tool, setup.sound);
    // Needs the tool in place, since a trail that is part of it becomes a child of its sprite.
    addTrail();
    setDummyForRender();
}

void StrokeView::addTrail() {
    const TrailSetup& trail = setup_.trail;
    Node& parent = trail.isPartOfTool ? static_cast<Node&>(tool().sprite()) : level_;
    trail_ = parent.addChild(make<ParticleSystem>(trail.file), trail.z);
    trail_->setPosition(trail.offset);
    trail_->stop();
}

void StrokeView::setDummyForRender() {
    const CoverageRule rule{
        .picture = kFlower, .scale = 0.1f, .order = setup_.order, .contactsNeeded = setup_.framesOfContact};
    coverage_ = std::make_unique<Coverage>(std::vector(setup_.checkpoints.begin(), setup_.checkpoints.end()), rule);
}

void StrokeView::onPickedUp(Vec2 finger) {
    // One that is caught on its way is at home there from now on.
    tool().setHome(tool().position());
    lastFinger_ = finger;
    if (!setup_.trail.isPartOfTool && setup_.trail.isParkedAtPickUp) park(trail_);
    trail_->restart();
    plans().schedule(kCountingTimer, 0, [this] { checkisViewDone(); });
}

void StrokeView::touchMoved(Vec2 point) {
    if (!isHolding()) return;
    // A shorter move leaves lastFinger_ alone, so slow movement adds up to a stroke. It also keeps
    // `units` in strokeTo at 1 or more, which the division there needs.
    if (distance(lastFinger_, point) > 1) strokeTo(point);
    onDragged(point);
}

void StrokeView::strokeTo(Vec2 finger) {
    const Vec2 from = std::exchange(lastFinger_, finger);

    // The stretch of the finger's path along which the tool can follow.
    std::optional<Vec2> first;
    Vec2 last;
    const int units = static_cast<int>(distance(from, finger));
    // Tries both ends: 3.7 units give 3 steps and 4 points. Barred points are skipped without
    // splitting the stretch, which runs from the first allowed point to the last.
    for (int i = 0; i <= units; ++i) {
        const Vec2 point = lerp(from, finger, static_cast<float>(i) / static_cast<float>(units));
        if (setup_.canGoTo != nullptr && !setup_.canGoTo(tool().carriedAt(point))) continue;
        if (!first) first = point;
        last = point;
    }
    if (!first) return;

    // The tool moves first, since the rub and the trail are placed from its new position.
    tool().follow(last);
    canvas_->beginStroke(*first);
    canvas_->rub(last, tool().position() + setup_.workingEnd);
    if (!setup_.trail.isPartOfTool) trail_->setPosition(tool().position() + setup_.trail.offset);
}

void StrokeView::onLetGo() {
    plans().unschedule(kCountingTimer);
    trail_->stop();
}

void StrokeView::checkisViewDone() {
    coverage_->test(canvas_->stamp());
    if (coverage_->isComplete()) complete();
}

void StrokeView::complete() {
    toolSound().onDone();
    // Unschedules the test, so that the view is not finished again in the next frame.
    onLetGo();
    tool().leave(setup_.exit(tool()));
    canvas_->clear();
    level_.finishView(setup_.secondsToNextView);
}

}  // namespace game::kitchen
