/*
 * Cleans the table in two rubbing passes, each of which hands its pictures and a constant stroke
 * setup to rubAway and adds its own ending in complete. The spray pass also runs a timer that
 * puffs from construction until complete cancels it. The sponge pass plays its squelch as an
 * action on the water picture, so that the picture's running actions tell whether the sound is
 * still going.
 */
#include "kitchen/CleanTable.h"

namespace game::kitchen {
namespace {

constexpr const char* kPuffTimer = "SparyParticle";
constexpr const char* kSpongeSound = "Cleaning Sponge.mp3";

constexpr ToolSetup kSpray = [] {
    ToolSetup spray = handTool("TableView_Spray.png", {866, 265}, nullptr);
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

constexpr Vec2 kWater[]{{91, 313},  {271, 383}, {248, 229}, {221, 94},  {394, 156}, {483, 177},
                        {523, 123}, {610, 119}, {775, 131}, {867, 145}, {801, 320}, {865, 274},
                        {566, 354}, {473, 404}, {477, 248}, {625, 252}, {79, 244},  {301, 209}};

constexpr StrokeSetup kWiping{.tool = handTool("TableView_sponge.png", {885, 487}, toolRocking<10, 500>),
                              .sound = loopWhileHeld(kSpongeSound),
                              .trail = {.file = "WashingBubble.plist", .z = 1, .isPartOfTool = true},
                              .stampScale = {0.6f, 0.6f},
                              .stampRotation = -40,
                              .checkpoints = kWater};

Sprite* addWater(LevelLayer& level, int z) {
    return level.addPicture("TableView_Water.png", {506, 239}, z);
}

}  // namespace

SprayTable::SprayTable(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kTable);
    auto* dust = addTableDust(level, 1);
    addWater(level, 2);
    rubAway({background, dust}, kSpraying);

    Sprite& spray = tool().sprite();
    // The trail is part of the tool, so this place is relative to the sprite and travels with it.
    trail().setPosition({0, spray.size().height - 30});
    // After a first wait of 1 s, each round is 1 s of rest and two turns of 0.2 s, 1.4 s in all.
    // The turns of -5 and 5 cancel out, so the spray does not creep round.
    spray.run(
        act::sequence(act::delay(1), act::forever(act::delay(1), act::rotateBy(0.2f, -5), act::rotateBy(0.2f, 5))));
    level.schedule(kPuffTimer, 1.5f, [this] { SparyParticle(); });

    if (randomBelow(2) == 1) {
        level.say("GOOD NOW CLEAN THE TABLE .mp3", 2.27f, kLineDelay);
    } else {
        level.say("NOW USE THE SPRAY .mp3", 1.95f, kLineDelay);
    }
}

// The nod started in the constructor is one running action and the entry is another, hence the
// limit of 2: a touch is ignored until the entry is over.
void SprayTable::touchBegan(Vec2 point) {
    // Only during its entry does it do two things at once. On its way home it can be caught.
    if (tool().sprite().runningActions() < 2) StrokeView::touchBegan(point);
}

void SprayTable::touchEnded(Vec2 point) {
    toolSound().stop();
    StrokeView::touchEnded(point);
}

void SprayTable::SparyParticle() {
    // Read afresh for each puff, so that it leaves from wherever the spray is now, in the hand or
    // at rest.
    const Rect spray = tool().sprite().boundingBox();
    auto* puff = level_.addPicture(format("Sparay_%d.png", randomBelow(2) + 1), {spray.x - 20, spray.top() - 30}, 4);
    // The two run side by side: the puff drifts for 1 s, has faded at 1.5 s, and is then removed,
    // so puffs do not pile up on the layer.
    puff->run(act::sequence(act::spawn(act::moveBy(1, {-100, -30}), act::fadeOut(1.5f)), act::removeSelf()));
    toolSound().play();
}

void SprayTable::onPickedUp(Vec2 finger) {
    // Ends the nod, and a glide home that was caught midway. Left running, they would go on
    // turning and moving the spray under the finger.
    tool().sprite().stopAllActions();
    StrokeView::onPickedUp(finger);
}

void SprayTable::complete() {
    // The timer repeats until it is cancelled; without this the spray would puff on after the work
    // is done.
    level_.unschedule(kPuffTimer);
    StrokeView::complete();
}

SpongeTable::SpongeTable(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kTable);
    auto* dust = addTableDust(level, kBehindBackground);
    water_ = addWater(level, kBehindBackground);
    shine_ = level.addPicture("Shine.png", {478, 227});
    shine_->setScale({0.7f, 0.4f});
    // Unseen until complete starts its pulse, whose rounds take 0.5 + 0.2 + 0.5 = 1.2 s.
    shine_->setOpacity(0);

    rubAway({background, dust, water_}, kWiping);
    trail().setPosition(tool().sprite().size().centre());
    level.say("NOW USE THE SPONGE .mp3", 1.98f, kLineDelay);
}

void SpongeTable::onDragged(Vec2 /*finger*/) {
    // While a squelch is still running on the water, further drags start no second one on top of
    // it. A drag clear of the water starts none at all.
    if (water_->runningActions() > 0 || !water_->meets(tool().sprite())) return;
    squelch_ = SoundAction::create(kSpongeSound, 1);
    water_->run(squelch_);
}

void SpongeTable::onLetGo() {
    StrokeView::onLetGo();
    water_->stopAllActions();
    // Null if the sponge has not met the water yet.
    if (squelch_) audio().stopEffect(squelch_->getID());
}

void SpongeTable::complete() {
    StrokeView::complete();
    shine_->run(act::forever(act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f)));
}

}  // namespace game::kitchen
