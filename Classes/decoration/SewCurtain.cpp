/*
 * Takes the curtain through three scenes, a cut and then two taps, with phase_4_check_certain_view
 * holding the scene that comes next. The cut and the first tap store the next mode before they
 * call finishWithoutStep, while the last tap calls finishView. Both tap scenes share one touch
 * handler and differ in their pictures and in what onTapped does.
 */
#include "decoration/SewCurtain.h"

namespace game::decoration {
namespace {

constexpr Vec2 kMarkerPlace{557, 336};
// Fifteen checkpoints straight down x = 556, from y = 620 to 620 - 14 * 40 = 60.
constexpr Grid kCutLine{.first = {556, 620}, .step = {0, -40}, .rows = 15};

}  // namespace

CutCurtain::CutCurtain(DecorationLayer& layer) : ScissorsView(layer, eraser({4, 4})) {
    auto* cloth = layer.addTrue("Phase_4_Card_View_curtain_1.png", {556, 323});
    auto* line = layer.addTrue("Phase_4_Card_View_curtain_line.png", {558, 327});
    line->setScaleY(1.01f);
    cutOut(cloth, line, {.checkpoints = kCutLine.points(), .marker = kMarkerPlace});
}

void CutCurtain::onLetGo() {
    ScissorsView::onLetGo();
    restartSnipping();
}

void CutCurtain::render_complated() {
    layer_.addTrue("Phase_4_Card_View_curtain_2.png", {553, 332}, kOverCanvasZ);
    phase_4_check_certain_view = kAddRibbons;
    layer_.finishWithoutStep(1);
}

TapCurtain::TapCurtain(DecorationLayer& layer, const char* picture, Vec2 place)
    : View(layer), curtain_(layer.addTrue(picture, place, kOverCanvasZ)), marker_(layer.addRoundMarker()) {
    marker_->setPosition(kMarkerPlace);
}

void TapCurtain::touchBegan(Vec2 point) {
    if (level_.isFinished() || !curtain_->contains(point)) return;
    park(marker_);
    // Locked before the scene's own reaction, so that one tap counts once.
    level_.lockInputForGood();
    onTapped();
}

AddRibbons::AddRibbons(DecorationLayer& layer) : TapCurtain(layer, "Phase_4_Card_View_curtain_3.png", {552, 324}) {
    layer.addTrue("Phase_4_Card_View_curtain_4.png", {553, 284}, kOverCanvasZ);
}

void AddRibbons::onTapped() {
    TapSound();
    audio().playEffect("Curtain Ribben Sparkle 2.mp3");
    phase_4_check_certain_view = kTieBack;
    level_.finishWithoutStep(1);
}

void TieBack::onTapped() {
    audio().playEffect("Curtain Ribben Sparkle 3.mp3");
    level_.finishView(1);
}

}  // namespace game::decoration
