/*
 * A spray bottle wets a dusty table, and a repeating timer makes it puff with a picture and a
 * sound. Until it is picked up the bottle nods to draw attention. Touches pass through to the
 * stroke logic except during the entry, and picking it up stops its own movements. The timer ends
 * with the task.
 */
#include "kitchen/SprayTable.h"

namespace game::kitchen {
namespace {

// The same name starts the timer in the constructor and ends it in complete, so both must use it.
constexpr const char* kPuffTimer = "SparyParticle";

constexpr ToolSetup kSpray = [] {
    ToolSetup spray = handTool("TableView_Spray.png", {866, 265}, nullptr);
    // No offset, so the bottle doesn't travel in from elsewhere.
    spray.entry.from = {};
    spray.canBeCaught = true;
    return spray;
}();

constexpr Vec2 kDust[]{{167, 345}, {209, 314}, {148, 158}, {377, 328}, {396, 289}, {584, 369}, {539, 289}, {472, 176},
                       {391, 166}, {524, 113}, {623, 119}, {778, 134}, {677, 295}, {764, 352}, {785, 280}, {593, 388}};

constexpr StrokeSetup kSpraying{.tool = kSpray,
                                .sound = {.file = "Cleaning Spray.mp3", .playing = ToolSoundSetup::Playing::Now},
                                .trail = {.file = "WaterSpray.plist", .z = -1, .isPartOfTool = true},
                                .stampScale = {0.6f, 0.6f},
                                .stampRotation = -40,
                                .workingEnd = {-80, 100},
                                .checkpoints = kDust};

}  // namespace

SprayTable::SprayTable(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kTable);
    auto* dust = addTableDust(level, 1);
    addTableWater(level, 2);
    rubAway({background, dust}, kSpraying);

    Sprite& spray = tool().sprite();
    trail().setPosition({0, spray.size().height - 30});
    // The two turns of 5 degrees cancel out, so the nodding never adds up to a tilt.
    spray.run(
        act::sequence(act::delay(1), act::forever(act::delay(1), act::rotateBy(0.2f, -5), act::rotateBy(0.2f, 5))));
    plans().schedule(kPuffTimer, 1.5f, [this] { SparyParticle(); });

    if (randomBelow(2) == 1) {
        level.say("GOOD NOW CLEAN THE TABLE .mp3", 2.27f, kLineDelay);
    } else {
        level.say("NOW USE THE SPRAY .mp3", 1.95f, kLineDelay);
    }
}

void SprayTable::touchBegan(Vec2 point) {
    // Only during its entry does it do two things at once. On its way home it can be caught.
    if (tool().sprite().runningActions() < 2) StrokeView::touchBegan(point);
}

void SprayTable::touchEnded(Vec2 point) {
    toolSound().stop();
    StrokeView::touchEnded(point);
}

void SprayTable::SparyParticle() {
    const Rect spray = tool().sprite().boundingBox();
    // The picture number is 1 or 2. The puff starts 20 left of the bottle's bounding box and 30
    // below its top, and so follows the bottle wherever it is.
    auto* puff = level_.addPicture(format("Sparay_%d.png", randomBelow(2) + 1), {spray.x - 20, spray.top() - 30}, 4);
    // The drift takes 1 second and the fade 1.5, so the puff is removed only when fully faded.
    // Without that, each tick would leave a sprite behind.
    puff->run(act::sequence(act::spawn(act::moveBy(1, {-100, -30}), act::fadeOut(1.5f)), act::removeSelf()));
    toolSound().play();
}

void SprayTable::onPickedUp(Vec2 finger) {
    // The nodding repeats forever and would go on in the hand. This also stops a trip home when
    // the bottle is caught on its way.
    tool().sprite().stopAllActions();
    StrokeView::onPickedUp(finger);
}

void SprayTable::complete() {
    // Ended first, so no new puff appears while the view finishes.
    plans().unschedule(kPuffTimer);
    StrokeView::complete();
}

}  // namespace game::kitchen
