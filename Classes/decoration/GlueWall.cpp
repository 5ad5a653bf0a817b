#include "decoration/GlueWall.h"

namespace game::decoration {
namespace {

constexpr const char* kBottle = "Phase_4_Wall_View_main_Object-1.png";
constexpr const char* kSqueezedBottle = "Phase_4_Wall_View_main_Object-2.png";

constexpr std::array<std::pair<const char*, Vec2>, 2> kMarks{
    {{"Phase_4_Wall_View_Object-4.png", {244, 245}}, {"Phase_4_Wall_View_Object-5.png", {758, 245}}}};

const ScratchArea kGlueLine{
    .workingEnd = {-35, 5},
    .checkpoints = {{29, 189},  {82, 206},  {146, 228}, {209, 242}, {271, 266}, {333, 286}, {391, 301},
                    {443, 318}, {489, 333}, {534, 321}, {587, 307}, {629, 294}, {672, 281}, {720, 267},
                    {767, 255}, {817, 239}, {863, 225}, {904, 214}, {944, 202}, {992, 187}},
    .checkpointScale = 3};

}  // namespace

GlueWall::GlueWall(DecorationLayer& layer, NextStage next)
    : ScratchView(layer, eraser({3, 3})), next_(std::move(next)) {
    for (const auto& [picture, place] : kMarks) {
        layer.addPicture(picture, place);
        hints_.emplace_back(layer.addPicture(picture, place, kOverCanvasZ))->run(blink());
    }

    ToolSetup bottle = craftTool(kBottle, {800, 290});
    bottle.narrowing = kWideLayerScale;
    bottle.anchor = {0.1f, 0.15f};
    bringTool(bottle, kGlueSound);
    // The bottle squeezes on for as long as the view lasts, also once it has left and the wall parts are fitted. The
    // timer is the bottle's own, so that what it changes is there for as long as it runs.
    Sprite* squeezed = &tool().sprite();
    squeezed->schedule(
        "tool_texture_change", 0.5f, [squeezed] { tool_texture_change(*squeezed); }, 0.1f);
    reset({}, kGlueLine);
}

void GlueWall::tool_texture_change(Sprite& bottle) {
    bottle.setPicture(bottle.picture() == kBottle ? kSqueezedBottle : kBottle);
}

void GlueWall::onPickedUp(Vec2 finger) {
    ScratchView::onPickedUp(finger);
    toolSound().endCooldown();
}

bool GlueWall::isAtWork(Vec2 /*finger*/) {
    return std::ranges::any_of(hints_, [this](const Sprite* hint) { return hint->meets(tool().sprite()); });
}

void GlueWall::onComplete() {
    sendToolAway();
    layer_.burst({499, 330}, 0.1f);
    layer_.announce("NOW PLACE IT .mp3", 1.5f);
    plans().scheduleOnce("next stage", 0.5f, next_);
}

}  // namespace game::decoration
