/*
 * Keeps the rubbing game that the scratch views share: a canvas drawn with the old picture is
 * erased under the tool, and checkpoints tell when enough is gone. A subclass brings a tool and
 * calls reset; drags then rub and count until complete hides the canvas and calls onComplete.
 * Another reset starts the next stage.
 */
#include "decoration/ScratchView.h"

#include "level/Guides.h"

namespace game::decoration {

ActionRef brushWobble(const Node& /*brush*/) {
    return act::forever(act::rotateTo(1.5f, -10), act::rotateTo(1.5f, 0));
}

ToolSetup craftTool(const char* picture, Vec2 home) {
    return {.picture = picture,
            .home = home,
            .z = kToolZ,
            .narrowing = 1,
            .entry = {.from = {kOffstageX - home.x, 0},
                      .wait = 0,
                      .seconds = 0.5f,
                      .ease = Ease::BackInOut,
                      .soundSeconds = std::nullopt},
            .idle = nullptr,
            .idling = ToolSetup::Idling::Always,
            .lift = Vec2{},
            .putBack = {.seconds = 0.5f, .lock = 0.5f}};
}

namespace {

/// One canvas serves every stage of a view, each with its own eraser.
RevealCanvas* canvasFor(DecorationLayer& layer, const EraseStamp& stamp) {
    for (const Ref<Node>& child : layer.children()) {
        if (auto* canvas = dynamic_cast<RevealCanvas*>(child.get())) {
            canvas->setStamp(stamp);
            return canvas;
        }
    }
    return RevealCanvas::addTo(layer, stamp, kCanvasZ);
}

}  // namespace

ScratchView::ScratchView(DecorationLayer& layer, const EraseStamp& stamp)
    : ToolView(layer),
      layer_(layer),
      canvas_(canvasFor(layer, stamp)),
      marker_(layer.addRoundMarker()),
      shine_(addShine(layer, kOverCanvasZ)) {}

void ScratchView::reset(std::vector<Node*> before, const ScratchArea& area) {
    if (const Node* scene = layer_.parent()) logDebug("getScale====%f", scene->scale().y);
    // The background goes in front of the list so that it is drawn first, with the old pictures on
    // top of it.
    before.insert(before.begin(), layer_.background);
    canvas_->clearTexture(before, kBlack);
    canvas_->setVisible(true);
    area_ = area;
    coverage_ = std::make_unique<Coverage>(
        area.checkpoints,
        CoverageRule{.picture = "fire.png", .scale = area.checkpointScale, .order = CoverageRule::Order::AllAtOnce});
}

void ScratchView::sendToolAway() {
    tool().setIdle(nullptr);
    tool().leave(act::moveTo(0.5f, {kOffstageX, tool().position().y}));
}

void ScratchView::onPickedUp(Vec2 finger) {
    canvas_->stamp().setPosition(finger);
    canvas_->beginStroke(finger);
    previousPoint_ = finger;
    if (area_.marker) marker_->setPosition(*area_.marker);
}

void ScratchView::onDragged(Vec2 finger) {
    shine_->setPosition(finger);
    park(marker_);
    logDebug("%f", distance(previousPoint_, finger));
    if (canvas_->rub(finger, finger + area_.workingEnd)) previousPoint_ = finger;
    if (isAtWork(finger)) toolSound().onRubbed();

    // There is no coverage before the first reset or after a stage is complete, and a drag may
    // still come in then.
    if (coverage_) countCheckpoints();
}

void ScratchView::countCheckpoints() {
    // One rub can reach several checkpoints. If the count goes from 3 to 5, onCounted is called
    // with 4 and then with 5, so no number is skipped.
    int counted = coverage_->counted();
    coverage_->test(canvas_->stamp());
    while (counted < coverage_->counted()) onCounted(++counted);
    if (coverage_->isComplete()) complete();
}

void ScratchView::complete() {
    // This has to come before onComplete, which may call reset and set up a new coverage that must
    // survive.
    coverage_ = nullptr;
    canvas_->setVisible(false);
    park(shine_);
    if (area_.showsButtonsWhenDone) layer_.progress_Bar->show_Button();
    toolSound().onDone();
    onComplete();
}

}  // namespace game::decoration
