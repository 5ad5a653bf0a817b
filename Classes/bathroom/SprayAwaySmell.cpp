/*
 * Fades the clouds of smell together while the spray is dragged, and ends the view when they are
 * faint enough. One opacity, smell_, stands for all the clouds: onDragged lowers it through
 * setSmell, and it also decides whether the guide arrow is still wanted. Letting go pauses the
 * fading without losing what has been reached.
 */
#include "bathroom/SprayAwaySmell.h"

#include "level/Guides.h"
#include "level/Spray.h"

namespace game::bathroom {
namespace {

struct Cloud {
    Vec2 position;
    float height;
};

constexpr std::array<Cloud, 7> kClouds{{{{715, 575}, 1},
                                        {{870, 385}, 1},
                                        {{555, 185}, 1},
                                        {{400, 640}, 0.7f},
                                        {{130, 415}, 0.7f},
                                        {{310, 270}, 0.7f},
                                        {{110, 165}, 0.7f}}};

constexpr ToolSetup kFreshener{
    .picture = "Phs1_BathRoom_ZoomView_Spray2.png", .home = {890, 200}, .reach = kBelowButtons, .lift = Vec2{0, 80}};

constexpr Vec2 kNozzle{-100, 130};
constexpr std::uint8_t kGuidedAbove = 200;
constexpr std::uint8_t kFaintestSmell = 10;

}  // namespace

SprayAwaySmell::SprayAwaySmell(LevelLayer& level) : ToolView(level) {
    level.addBackground("Phs1_BathRoom_ZoomView_Bg.png");
    for (const auto& [position, height] : kClouds) {
        auto* cloud = clouds_.emplace_back(level.addNarrowed("Phs1_BathRoom_ZoomView_Dust.png", position));
        cloud->setScaleY(height);
        cloud->run(act::forever(swell(1, cloud->scale())));
    }
    arrow_ = addGuideArrow(level);
    shine_ = addShine(level);

    // The tool has to be brought first, since addMist and startPuffing work on tool() and
    // toolSound().
    bringTool(kFreshener, {.file = kSpraySound, .playing = ToolSoundSetup::Playing::Now});
    mist_ = addMist(tool(), kWaterMist, {28, 275}, 10);
    startPuffing(plans(), *mist_, toolSound());
    level.say("EEEUUU LET'S USE THE SPRAY TO REMOVE THIS TERRIBLE SMELL .mp3", 4.45f);
}

void SprayAwaySmell::onPickedUp(Vec2 /*finger*/) {
    // A player who has already brought the opacity down to 200 or less gets no arrow on the next
    // pick-up.
    if (smell_ > kGuidedAbove) arrow_->setPosition({555, 310});
}

void SprayAwaySmell::onDragged(Vec2 /*finger*/) {
    shine_->setPosition(tool().position() + kNozzle);
    if (smell_ < kGuidedAbove) park(arrow_);
    // Each move takes one step. From 255, 245 moves bring the opacity to 10, and the next move
    // completes the view, so the last faint steps are skipped.
    if (smell_ > kFaintestSmell) {
        setSmell(smell_ - 1);
    } else {
        complete();
    }
}

void SprayAwaySmell::onLetGo() {
    stopPuffing(plans());
    park(arrow_);
    park(shine_);
}

void SprayAwaySmell::setSmell(std::uint8_t opacity) {
    smell_ = opacity;
    for (Sprite* cloud : clouds_) cloud->setOpacity(opacity);
}

void SprayAwaySmell::complete() {
    setSmell(0);
    // The spray is still in hand here, so the puffing, arrow and shine are ended without waiting
    // for the finger to lift.
    onLetGo();
    toolSound().onDone();
    park(mist_);
    level_.burst({512, 250});
    tool().leave();
    level_.appreciation_Vocal();
    level_.finishView(1);
}

}  // namespace game::bathroom
